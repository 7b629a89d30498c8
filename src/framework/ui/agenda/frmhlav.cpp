#include "framework/ui/agenda/frmhlav.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/selection/dlgvyber_ng.h"
#include "framework/ui/agenda/dlg_magical.h"
#include "framework/ui/base/zibdlg.h"
#include "framework/ui/grid/personal_data.h"
#include "framework/ui/kody/outside.h"
#include "platform/core/clock.h"
#include "platform/widgets/notice.h"

namespace zepir {
namespace {

void warnOfWorkingDate()
{
    if (!uziconfig.lZibDatum_Warn() || workingDate() == Clock::today())
        return;
    notice(QString(15, ' ') + "!POZOR!\n\nPracovní (Shift-F6) datum je " + dtoc(workingDate()) + "\n\n" +
           QString(17, ' ') + "!POZOR!");
    if (uziconfig.lZibDatum_Wav())
        hlaseni(uziconfig.cZibWarn_Wav());
}

} // namespace

frmhlav::frmhlav(const QString& name, const QString& caption)
    : frmpgf(name, caption), Page1(addPage("\\<Seznam")), Page2(addPage("\\<Karta"))
{
    Page1.setContentsMargins(6, 6, 6, 6);
    Page1.enabledIf([this] { return (!luloz() && !cancelRefused()) || activePage() == kListPage; });

    using Do = AgendaAction;
    actions.offer({Do::zmena, Do::pridejh, Do::pridejv, Do::vymazh, Do::vymazv, Do::uloz, Do::vratit, Do::copydok,
                   Do::hledej, Do::suma, Do::tisk, Do::mmedia});
    actions[Do::pridejv].run = [this] { pridejv(); };
    actions[Do::copydok].run = [this] { copydok(); };
    actions[Do::vyber].run = [this] { oApp.oSession->spustoform("frmvyber", &zibvyber); };
    actions[Do::vyber].enabledIf = [this] { return zibvyber.llEnable(); };
}

zibgrd& frmhlav::Zibgrd1()
{
    if (!list_) {
        list_ = &addGrid(Page1, mainTable());
        list_->zib_savedesign().laddcolumns(maskedFields);
        list_->incrementalSearchIf([this] { return !luloz(); }).onMove([this] { pohyb(); });
    }
    return *list_;
}

zibgrd& frmhlav::addLineGrid(Panel& page, Cursor& lines, const QString& name)
{
    return addGrid(page, lines, name).editableIf([this] { return luloz(); }).onMove([this] { pohyb(); });
}

const QString& frmhlav::designedCaption()
{
    // Taken the first time that it is needed, which for a form that filters as it is made comes before Init.
    if (linitpg1caption_.isNull())
        linitpg1caption_ = Zibpgf1.tabText(kListPage);
    return linitpg1caption_;
}

void frmhlav::Init()
{
    if (vmmedia())
        mmediainit(Zibgrd1(), mainTable().alias(), taskMarks);
    designedCaption();
    // The criteria name a field alone, a query and the word index name it with its table.
    zibvyber.withheld.clear();
    for (const QString& field : maskedFields)
        zibvyber.withheld << field << mainTable().definition().name + '.' + field;
    for (const QString& field : withheldFieldsOf(mainTable().definition()))
        zibvyber.withheld << field << mainTable().definition().name + '.' + field;
    zibvyber.defvyber(Zibgrd1());
    // After the selection has taken the main table for its own.
    if (aplconfig.lZibOwnList())
        useOwnList();
    zibvyber.aktalias = [this] { return aktalias().alias(); };
    // The selection exports what the form shows, so it asks what the form's own exports ask.
    zibvyber.npravo = [this] { return rightLevel(); };
    llngselectioncursor_ = aplconfig.lZibVyberNG();
    frmpgf::Init();
    if (Zibuct)
        lozauctpage = Zibuct->dej_uctpage();
    if (oApp.oMojeAplikace->lFrmEdit)
        Frmedit_1.frm_design("INIT");
    if (activePage() == kListPage)
        Zibgrd1().setFocus();
}

void frmhlav::useOwnList()
{
    TableDef shape = mainTable().definition();
    shape.name = "c_maintab";
    shape.rowRule.clear();
    shape.fields << FieldDef{"U_SEL", FieldType::Logical};
    Cursor& own = session().add(Cursor::temporary(shape), shape.name);
    llOwnList = true;
    lcOwnListAlias = own.alias();
    Zibgrd1().switch_cs(own);
}

void frmhlav::Activate()
{
    Zibgrd1().endSearch();
    warnOfWorkingDate();
    frmpgf::Activate();
    run_plugin_method("ACTIVATE");
}

void frmhlav::pageActivated()
{
    Zibgrd1().endSearch();
    if (activePage() != kListPage) {
        frmpgf::pageActivated();
        return;
    }
    // The record just saved may no longer meet the filter.
    leaveHiddenRow(mainTable());
    setdbe(nullptr);
    pohyb();
    Zibgrd1().setFocus();
}

void frmhlav::filtr()
{
    if (!llngselectioncursor_ || !aplconfig.lZibVyberNG() || !zibvyber.llEnable())
        return frmapp::filtr();
    zibvyber.init_tables();
    dlgvyber_ng dialog(zibvyber, windowTitle());
    if (dialog.refused() || !dialog.run())
        return;
    SynchRequest found = SynchRequest::among(dialog.result);
    found.restoreWindow = false;
    zibsynch(found);
}

void frmhlav::filterChanged()
{
    zibvyber.lcInitialFiltr = filter.lcvyberinitialfiltr();
    // An unchanged caption is left alone: setting it lays the whole tab frame out and repaints it.
    if (const QString caption = designedCaption() + filter.captionSuffix();
        !luloz() && Zibpgf1.tabText(kListPage) != caption)
        Zibpgf1.setTabText(kListPage, caption);
}

bool frmhlav::KeyPress(QKeyCombination key)
{
    if (key == (Qt::CTRL | Qt::Key_F8)) {
        prepni_stary();
        return true;
    }
    const bool switchesFilter = key == (Qt::CTRL | Qt::Key_P) || key == (Qt::CTRL | Qt::Key_G);
    if (switchesFilter && activePage() != kListPage)
        return true;
    if (!frmpgf::KeyPress(key))
        return false;
    // The user goes on in the list that the switch has just narrowed or widened.
    if (switchesFilter) {
        const std::vector<GridColumn*> shown = Zibgrd1().shownColumns();
        if (!shown.empty())
            Zibgrd1().focusColumn(*shown.front());
    }
    return true;
}

void frmhlav::prepni_stary()
{
    const bool taxRecords = firconfig.lZibDanEvid();
    const QString dialog = taxRecords ? "dlgstarde" : "dlgstary";
    Cursor& main = mainTable();
    // The dialog writes the form's tables itself, so an edit in progress is never swept into its transaction.
    if (luloz() || main.eof() || !main.definition().hasField(taxRecords ? "starde" : "stara") ||
        !forms().contains(dialog) || !standsNow())
        return;
    std::unique_ptr<QWidget> made = forms().at(dialog).make(OldDocumentCall{this, main.alias(), ArchivData});
    if (auto* modal = dynamic_cast<Form*>(made.get()))
        modal->showModal();
    made.reset();
    refresh();
}

bool frmhlav::pridejh()
{
    if (!finishEdit())
        return false;
    // pridef() must find the main table in front.
    if (&aktalias() != &mainTable())
        showPage(kCardPage);
    if (!frmpgf::pridejh())
        return false;
    if (oApp.oMojeAplikace->lFrmEdit) {
        Frmedit_1.frm_values();
        edit_.defaults = mainTable().record();
    }
    return true;
}

bool frmhlav::pridejh2()
{
    if (!finishEdit())
        return false;
    const RecNo from = mainTable().recno();
    if (from >= 0)
        appendWithId(mainTable());
    return takeNewRecord(from);
}

bool frmhlav::takeNewRecord(RecNo from)
{
    beginNewRecord(from);
    if (!run_plugin_method("PRIDEJ_HLAVNI_V2")) {
        discardEdit();
        return false;
    }
    showPage(kCardPage);
    return true;
}

bool frmhlav::copydok()
{
    if (npravo() < int(Access::Add)) {
        msg::info("V této evidenci nemáte právo vytvářet doklady!", "Uživatelská práva");
        return false;
    }
    const RecNo original = mainTable().recno();
    if (original <= 0) {
        msg::info("Bohužel, není možné vytvořit kopii dokladu, protože není vybrán žádný doklad.");
        return false;
    }
    const auto unlessEditing = qScopeGuard([this] {
        if (!luloz())
            discardEdit();
    });
    return Zibcopyrec.copyrec(mainTable()) && takeNewRecord(original) && zmena();
}

bool frmhlav::pridejv()
{
    if (!addLine(true) || (!luloz() && !zmena()))
        return false;
    pohyb();
    set_focus(FocusCall::Again);
    return true;
}

bool frmhlav::pridejv2()
{
    return addLine(false);
}

bool frmhlav::addLine(bool withDefaults)
{
    Cursor& lines = aktalias();
    if (&lines == &mainTable() || !commit())
        return false;
    const RecNo from = lines.recno();
    appendWithId(lines);
    const RecNo added = lines.recno();
    linkLine();
    edit_.lpridanov = true;
    if (withDefaults)
        pridef();
    if (run_plugin_method(withDefaults ? "PRIDEJ_VEDLEJSI" : "PRIDEJ_VEDLEJSI_V2"))
        return true;
    lines.revertRow(added);
    lines.goTo(from);
    edit_.lpridanov = false;
    return false;
}

bool frmhlav::zmena()
{
    if (mainTable().eof()) {
        msg::info("Není vybrán žádný záznam.");
        return false;
    }
    if (!luloz() && !mayEdit(lpridanoh()))
        return false;
    if (!lpridanoh() && !mayChangeRecord()) {
        msg::varovani("Tento doklad nemáte právo měnit.", "Oprava");
        return false;
    }
    if (!lockRecord("Oprava"))
        return false;
    frmpgf::zmena();
    if (activePage() == kListPage)
        showPage(kCardPage);
    else if (lpridanoh() || !activeControl() || !activeControl()->isEditable())
        set_focus();
    return run_plugin_method("ZMENA_DOKLADU");
}

bool frmhlav::uloz(bool lBezValidace)
{
    if (oApp.oMojeAplikace->lFrmEdit && !lBezValidace && luloz() && (!commit() || !Frmedit_1.frm_valid()))
        return false;
    if (!frmpgf::uloz(lBezValidace))
        return false;
    if (isPicker())
        choose();
    return true;
}

void frmhlav::makePicker(const QString& caption, std::function<void(const Record&)> chosen)
{
    chosen_ = std::move(chosen);
    setWindowTitle(caption);
    makeModal(true);
    buttons().button(cmdok, [this] { choose(); }).named("cmdOk1");
}

void frmhlav::choose()
{
    // A save that this question leads to has made the choice itself.
    if (!finishEdit() || isHidden())
        return;
    if (!mainTable().eof())
        chosen_(mainTable().record());
    fkonec();
}

bool frmhlav::apldatum_warn(QDate dDatumD, const QString& cText)
{
    if (!uziconfig.lZibDatum_Warn() || dDatumD == workingDate())
        return true;
    const QString standard = "Byl změněn datum dokladu z " + dtoc(dDatumD) + " na " + dtoc(workingDate()) +
                             ". Překontrolujte a upravte datumy na dokladu!";
    msg::varovani(cText.isEmpty() ? standard : cText, "Kontrola datumu");
    return false;
}

} // namespace zepir

namespace zepir {

bool frmhlav::postsOnSave() const
{
    if (!Zibuct)
        return false;
    // The session's cursors are its own; reaching them from a const form reads nothing.
    DataSession& cursors = const_cast<frmhlav*>(this)->session();
    if (!cursors.find("UCT2") || !cursors.find("UCT2R"))
        return false;
    const TableDef& main = mainTable().definition();
    if (!main.hasField("id_denik"))
        return false;
    const FieldType type = main.field("id_denik").type;
    return type == FieldType::Integer || type == FieldType::Numeric;
}

void frmhlav::setPosting(std::unique_ptr<Posting> posting)
{
    Zibuct = std::move(posting);
    ActionOffer& repost = actions[AgendaAction::preuctov];
    repost.offered = Zibuct != nullptr;
    repost.run = [this] { preuctov(); };
    repost.enabledIf = [this] { return Zibuct && Zibuct->luctovat(); };
}

ButtonState frmhlav::buttonState(const QString& button) const
{
    ButtonState state = frmpgf::buttonState(button);
    if (actionNamed(button) == AgendaAction::preuctov && !(Zibuct && Zibuct->luctovat()))
        state.visible = state.enabled = false;
    return state;
}

void frmhlav::preuctov()
{
    if (!postsOnSave() || mainTable().eof())
        return;
    dlg_magical(*this).run();
    refresh();
}

void frmhlav::zauctuj0()
{
    if (postsOnSave())
        Zibuct->zauct_an();
}

void frmhlav::zauctuj()
{
    if (!postsOnSave())
        return;
    Zibuct->zauctuj();
    for (const auto& [text, detail] : Zibuct->refusals())
        bug_add(text, detail);
}

void frmhlav::vymazzauct()
{
    if (postsOnSave() && !mainTable().eof())
        Zibuct->vymaz_doklad();
}

void frmhlav::zauctuj1()
{
    if (postsOnSave())
        Zibuct->zobraz_chyby();
}

} // namespace zepir
