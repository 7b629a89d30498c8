#include "framework/ui/dialogs/rtfcontrols.h"

#include "platform/widgets/panel.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QTextCharFormat>
#include <QTextEdit>

namespace zepir {

QStringList cbofontname::fonts()
{
    return QFontDatabase::families();
}

QStringList cbofontsize::filllist(const QString& font)
{
    QList<int> offered = QFontDatabase::pointSizes(font);
    if (offered.isEmpty() || QFontDatabase::isSmoothlyScalable(font))
        offered = QFontDatabase::standardSizes();
    QStringList sizes;
    for (const int size : offered)
        if (size >= nsmallestfont && size <= nlargestfont)
            sizes << QString::number(size);
    return sizes;
}

rtfcontrols::rtfcontrols(Panel& panel, QTextEdit& editor) : editor_(editor)
{
    Panel& bar = panel.row();
    const QFont current = editor.currentFont();
    fontName_ = current.family();
    sizes_ = cbofontsize::filllist(fontName_);
    fontSize_ = QString::number(qRound(current.pointSizeF())).trimmed();
    font_ = &bar.combo("", fontName_, cbofontname::fonts())
                 .named("Cbofontname1")
                 .hint("Volba písma pro vybraný text.")
                 .onChange([this] { fontPicked(); });
    size_ = &bar.combo("", fontSize_, [this] { return sizes_; })
                 .named("Cbofontsize1")
                 .hint("Velikost písma pro vybraný text.")
                 .chars(4)
                 .onChange([this] { sizePicked(); });
    bar.button("B", [this] { toggle(QTextFormat::FontWeight); }).named("cmdBold").hint("Vybraný text tučně.");
    bar.button("I", [this] { toggle(QTextFormat::FontItalic); }).named("cmdItalic").hint("Vybraný text kurzívou.");
    bar.button("C", [this] { pickColour(); }).named("cmdColor").hint("Barva vybraného textu.");
    bar.button("U", [this] { toggle(QTextFormat::FontUnderline); })
        .named("cmdUnderline")
        .hint("Podtrhnout vybraný text.");
}

void rtfcontrols::fontPicked()
{
    sizes_ = cbofontsize::filllist(fontName_);
    QTextCharFormat format;
    format.setFontFamilies({fontName_});
    editor_.mergeCurrentCharFormat(format);
}

void rtfcontrols::sizePicked()
{
    if (const double size = fontSize_.toDouble(); size > 0) {
        QTextCharFormat format;
        format.setFontPointSize(size);
        editor_.mergeCurrentCharFormat(format);
    }
}

void rtfcontrols::toggle(int property)
{
    const QTextCharFormat now = editor_.currentCharFormat();
    QTextCharFormat format;
    if (property == QTextFormat::FontWeight)
        format.setFontWeight(now.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
    else if (property == QTextFormat::FontItalic)
        format.setFontItalic(!now.fontItalic());
    else
        format.setFontUnderline(!now.fontUnderline());
    editor_.mergeCurrentCharFormat(format);
}

void rtfcontrols::pickColour()
{
    // Storno of the colour dialog gives no colour, and so changes nothing.
    if (const QColor colour = QColorDialog::getColor(Qt::red, &editor_, "Barva písma"); colour.isValid()) {
        QTextCharFormat format;
        format.setForeground(colour);
        editor_.mergeCurrentCharFormat(format);
    }
}

} // namespace zepir
