#include "practice/codelists/update/choice_dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace zepir {
namespace {

/// A table of one control a cell, which keeps the ticks and their versions in line.
class Cells : public QWidget {
public:
    explicit Cells(Panel& parent) : QWidget(&parent), form_(parent.form()), grid_(new QGridLayout(this))
    {
        grid_->setContentsMargins({});
        grid_->setVerticalSpacing(3);
        grid_->setHorizontalSpacing(16);
        grid_->setColumnStretch(0, 1);
    }

    Panel& at(int line, int column)
    {
        auto* cell = new Panel(form_, this, Panel::Flow::Across);
        grid_->addWidget(cell, line, column);
        return *cell;
    }

private:
    Form& form_;
    QGridLayout* grid_;
};

zibtxt& addVersion(Panel& cell, const QString& name, const QString& version, const QString& tip)
{
    zibtxt& box = cell.display("", Binding::holding(version)).named(name).chars(5).hint(tip).displayOnly();
    box.lineEdit()->setAccessibleName(tip);
    return box;
}

} // namespace

dlg_aktcis::dlg_aktcis(const OfferedVersions& cNov, const std::vector<PublishedList>& lists, const QString& title)
    : dlgwiz("dlg_aktcis", title), cNov_(cNov)
{
    setHelpContextId(kUpdateHelpId);
    Cells& cells = body().add(new Cells(body()));
    int column = 0;
    for (const char* heading : {"Vyberte číselníky:", "Použ.verze", "Nová"})
        cells.at(0, column++).text(heading).bold();

    int line = 0;
    for (const PublishedList& list : lists) {
        if (!list.isForThisPractice())
            continue;
        const QString offered = cNov.value(list.name, kNoVersion);
        const bool isNewer = leadingNumber(offered) > leadingNumber(list.usedVersion());
        llAkt_[list.name] = isNewer;
        zibchk& tick = cells.at(++line, 0).check(list.caption, llAkt_[list.name]);
        tick.named("chk" + list.name).hint(list.tip).enabledIf([offered] { return offered != kNoVersion; });
        addVersion(cells.at(line, 1), "txtVer" + list.name, list.usedVersion(), "Používaná verze číselníku.");
        zibtxt& fresh = addVersion(cells.at(line, 2), "txtNov" + list.name, offered, "Nová verze číselníku.");
        if (isNewer)
            fresh.lineEdit()->setStyleSheet("color: red");
    }
}

OfferedVersions dlg_aktcis::chosen() const
{
    OfferedVersions ticked;
    for (const auto& [list, isTicked] : llAkt_) {
        if (isTicked)
            ticked[list] = cNov_[list];
    }
    return ticked;
}

bool dlg_aktcis::accept()
{
    return !chosen().isEmpty() || refuse("Nevybrali jste ani jeden číselník!");
}

dlg_aktvyk::dlg_aktvyk() : dlgwiz("dlg_aktvyk", "Aktualizace sazebníku výkonů")
{
    setHelpContextId(kUpdateHelpId);
    Panel& scope = body().group("Do sazebníku nahrát:");
    scope.radio("", lnTypAkt, {"\\<všechny výkony", "jenom \\<skupiny 008 a 009"}).named("opgTyp").confirmsWith(cmdOk);
}

dlg_aktpzt::dlg_aktpzt() : dlgwiz("dlg_aktpzt", "Aktualizace zdravotnických prostředků")
{
    setHelpContextId(kUpdateHelpId);
    const Choices scopes = {"úplně \\<všechny typy ZP", "provést \\<optimalizovaný výběr (*)",
                            "\\<minimální počet ZP (**)"};
    body().group("Do číselníku nahrát:").radio("", lnTypAkt, scopes).named("opgTyp").confirmsWith(cmdOk);
    body().text("(*) vymaže kódy 04,05,07,08,09,10,12,13,14,17,53,64,67,68,69 a 70").note();
    body().text("(**) ponechá jen kódy 01,06,11,15,56,59,60 a 81").note();
}

} // namespace zepir
