#include "framework/ui/dialogs/tool_windows.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/settings.h"
#include "framework/context/status.h"

#include <QScreen>

namespace zepir {

frmbubble::frmbubble(const QString& pcText1, const QString& pcText2) : zibform("frmbubble")
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    const bool tester = oApp.sys_pltf_developer || oApp.sys_pltf_betauser;
    body().setContentsMargins(5, 5, 5, 5);
    body().text(tester ? pcText1 + " (" + pcText2 + ")" : pcText1);
}

void frmbubble::enterEvent(QEnterEvent* /*event*/)
{
    close();
}

frmcpanel::frmcpanel() : zibform("frmcpanel", "Ovládací panel")
{
    // Taken as the stored value, so that no later save of the settings writes it.
    const Binding inMemory([] { return Value(aplconfig.lZibVyberNG()); },
                           [](const Value& value) { oApp.oAConfig.setStored(aplconfig.lZibVyberNG, value); }, {});
    body()
        .check("Nové experimentální výběry", inMemory)
        .tip("Zkusit vybírat data pomocí nového dialogu (EXPERIMENTAL)");
    body().text("POZOR! Změna těchto nastavení není ukládána!").alarm();
    body().text("Tato nastavení by měl používat pouze vyškolený zástupce firmy ORMELA").note();
    refresh();
    move(screen()->availableGeometry().right() - sizeHint().width(), 0);
}

dlgmodifytemplate::dlgmodifytemplate(const QString& pcType, const QString& pcTemplateName,
                                     const QString& pcTemplateDescription)
    : zibform("dlgmodifytemplate",
              QString("Návrhář šablony '%1' pro %2 '%3'")
                  .arg(pcTemplateName, pcType == "R" ? "sestavu" : "štítek", pcTemplateDescription))
{
    makeModal(true);
    setWindowState(Qt::WindowMaximized);
}

statbarmsg::statbarmsg()
{
    timer_.setSingleShot(true);
    timer_.setInterval(500);
    timer_.callOnTimeout([] { statusText({}); });
}

void statbarmsg::show(const QString& cStatBarMsg)
{
    statusText("  " + cStatBarMsg);
    timer_.start();
}

zibcmd& cmblupa(Panel& panel, bool& llDetail)
{
    zibcmd& button = panel.button("", [&llDetail] { llDetail = !llDetail; }).named("cmblupa").hint("Podrobnosti");
    panel.form().onRefresh(&button, [&button, &llDetail] { button.icon(llDetail ? "lupaminus" : "lupaplus"); });
    return button;
}

zibtxt& cntminc(Panel& panel, const Decimal& denomination, int& count, const QString& name)
{
    Panel& row = panel.row();
    row.display("", [denomination] { return denomination; }).mask("9 999.99").hint("Hodnota");
    zibtxt& entry =
        row.field("", count).mask("99999").named(name.isEmpty() ? "pocet_" + denomination.toString() : name);
    entry.hint("Počet");
    row.display("", [denomination, &count] { return denomination * count; }).mask("999 999 999.99").hint("Částka");
    return entry;
}

void cntprnpreview_old(Panel& panel)
{
    Panel& group = panel.group("Náhled dokumentu").visibleIf([] { return !aplconfig.lZibPrinting2014(); });
    for (const char* line :
         {"Náhled umožňuje :", "* prohlížení", "* rychlý pohyb", "* tisk s výběrem stran", "* přizpůsobení velikosti"})
        group.text(line);
}

} // namespace zepir
