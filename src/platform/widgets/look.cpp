#include "platform/widgets/look.h"

#include "platform/widgets/flat_style.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QToolTip>
#include <QTranslator>

namespace zepir {
namespace {

QPalette lightPalette()
{
    QPalette palette(look::kWindow, look::kWindow);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, look::kText);
        palette.setColor(QPalette::Disabled, role, QColor(0x8b, 0x95, 0xa1));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, look::kBand);
    palette.setColor(QPalette::AlternateBase, look::kWindow);
    palette.setColor(QPalette::Highlight, look::kAccent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, look::kAccent);
    palette.setColor(QPalette::PlaceholderText, look::kMutedText);
    palette.setColor(QPalette::ToolTipBase, look::kNotice);
    palette.setColor(QPalette::ToolTipText, Qt::white);
    return palette;
}

/// The theme's pictures are dark lines, which the usual selection colour would swallow.
QPalette menuPalette()
{
    QPalette palette = lightPalette();
    palette.setColor(QPalette::Highlight, look::kAccentLight.darker(106));
    palette.setColor(QPalette::HighlightedText, look::kText);
    return palette;
}

void useIconTheme()
{
    const QStringList installed =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory);
    QIcon::setThemeSearchPaths(QStringList(QApplication::applicationDirPath() + "/icons") + installed);
    QIcon::setThemeName("breeze");
}

/// The toolkit's own Czech lacks the kinds of file that its file dialog lists.
class FileKinds : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        static const QHash<QByteArray, QString> kinds{
            {"Folder", "Složka"},  {"File Folder", "Složka"}, {"File", "Soubor"},    {"%1 File", "Soubor %1"},
            {"Drive", "Jednotka"}, {"Shortcut", "Zástupce"},  {"Alias", "Zástupce"}, {"Unknown", "Neznámý"},
        };
        return qstrcmp(context, "QAbstractFileIconProvider") == 0 ? kinds.value(source) : QString();
    }

    bool isEmpty() const override { return false; }
};

void speakCzech()
{
    QLocale::setDefault(QLocale(QLocale::Czech));
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_cs", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    QApplication::installTranslator(new FileKinds(qApp));
}

} // namespace

void applyLook()
{
    static bool applied = false;
    if (std::exchange(applied, true))
        return;

    QApplication::setStyle(new FlatStyle);
    QApplication::setPalette(lightPalette());
    QApplication::setPalette(menuPalette(), "QMenu");
    QToolTip::setPalette(lightPalette());
    QFont font({"Segoe UI", "Liberation Sans"}, 10);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    useIconTheme();
    speakCzech();
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QColor textColourOn(const QColor& background)
{
    // Perceived brightness, as the eye weighs the channels.
    const int brightness = (299 * background.red() + 587 * background.green() + 114 * background.blue()) / 1000;
    return brightness < 128 ? QColor(Qt::white) : look::kText;
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace zepir
