#include "framework/app/help.h"

#include "framework/app/stress_test.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/sys/programs.h"
#include "framework/ui/base/zibform.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/widgets/notice.h"
#include "platform/widgets/panel.h"

#include <QApplication>
#include <QTextBrowser>

namespace zepir {
namespace {

QString helpFolder()
{
    return oApp.oMojeAplikace->cHelpAdr;
}

/// A product's pages take the framework's look unless they bring their own.
QString helpStyleSheet()
{
    const QString own = helpFolder() + "style.css";
    return fileExists(own) ? own : ":/data/help/style.css";
}

QString contentsPage()
{
    return withExtension(oApp.oMojeAplikace->cNazevHelpu.toLower(), "html");
}

class HelpWindow : public zibform {
public:
    HelpWindow() : zibform("frmhelp", "Nápověda"), browser_(body().fill(new QTextBrowser))
    {
        browser_.setObjectName("helpText");
        browser_.setAccessibleName("Text nápovědy");
        browser_.document()->setDocumentMargin(18);
        browser_.document()->setDefaultStyleSheet(QString::fromUtf8(readFile(helpStyleSheet()).orThrow()));
        sideButtons().button("\\<Obsah", [this] { showTopic(contentsPage()); }).icon("home");
        sideButtons().button("\\<Předchozí", [this] { browser_.backward(); }).icon("go-previous").enabledIf([this] {
            return browser_.isBackwardAvailable();
        });
        setCancelButton(buttons().button("\\<Zavřít", [this] { close(); }));
        connect(&browser_, &QTextBrowser::sourceChanged, this, [this] { refresh(); });
        setOpeningSize(820, 620);
    }

    void showTopic(const QString& topic) { browser_.setSource(QUrl("qrc" + helpFolder() + topic)); }

private:
    QTextBrowser& browser_;
};

void showHelp(const QString& topic)
{
    // Only a window that belongs to the modal one can be used while that is up.
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : oApp.mainWindow.data();
    static QPointer<HelpWindow> window;
    if (window && window->parentWidget() != owner)
        delete window;
    if (!window) {
        window = new HelpWindow;
        window->setParent(owner, Qt::Window);
    }
    window->showTopic(topic);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void napoveda()
{
    const QString title = "Chyba při inicializaci aplikace!";
    const QString& name = oApp.oMojeAplikace->cNazevHelpu;
    if (name.isEmpty())
        msg::fatalchyba("Soubor s nápovědou neurčen!", title);
    else if (!fileExists(helpFolder() + contentsPage()))
        msg::fatalchyba("Soubor s nápovědou (" + name + ") nenalezen!", title);
}

QString helpTopic(int contextId, const QStringList& inFront)
{
    std::vector<QStringList> topics;
    for (const QString& line : QString::fromUtf8(readFile(helpFolder() + "topics.txt").orThrow()).split(u'\n'))
        if (!line.startsWith(u'#') && !line.trimmed().isEmpty())
            topics.push_back(line.simplified().split(u' '));
    for (const QString& name : inFront)
        for (const QStringList& words : topics)
            if (!name.isEmpty() && words.mid(1).contains(name))
                return words.first();
    for (const QStringList& words : topics)
        if (words.mid(1).contains(QString::number(contextId)))
            return words.first();
    return contentsPage();
}

void help()
{
    if (aplconfig.lZibStressTest())
        return stressTest();
    const zib2000& product = *oApp.oMojeAplikace;
    const int id = product.nHelpId != 0 ? product.nHelpId : product.nHelpId_zakl;
    if (oApp.sys_pltf_betauser)
        notice(QString("Startuji Help %1 (ON) s ID = %2").arg(product.cNazevHelpu).arg(id, 10),
               std::chrono::seconds(5));
    QStringList inFront;
    QWidget* front = QApplication::focusWidget();
    if (!front)
        front = QApplication::activeModalWidget();
    for (QWidget* widget = front; widget; widget = widget->parentWidget())
        inFront << widget->objectName();
    showHelp(helpTopic(id, inFront));
}

void prirucka()
{
    const QString& name = oApp.oMojeAplikace->cDistPDF;
    const QString manual = joinPath(oApp.sys_projpath, extensionOf(name).isEmpty() ? name + ".pdf" : name);
    if (!name.isEmpty() && fileExists(manual))
        sys_runexe(manual);
    else // No manual ships with the program, and a menu row that does nothing at all would look broken.
        showHelp(contentsPage());
}

} // namespace zepir
