#pragma once

#include "framework/context/msg.h"
#include "framework/context/rights.h"
#include "framework/context/session_form.h"
#include "framework/ui/agenda/agenda_actions.h"
#include "framework/ui/agenda/agenda_filter.h"
#include "framework/ui/agenda/edit_state.h"
#include "framework/ui/agenda/navigation.h"
#include "framework/ui/agenda/save_pipeline.h"
#include "framework/ui/agenda/window_place.h"
#include "framework/ui/base/zibfrm.h"

namespace zepir {

class FilterTags;
class GridColumn;
class vyber;
class zibgrd;
struct SumRow;

/// The base of every agenda: a window over one main table that is either browsed or has one record edited.
/// A form derives from `frmhlav` or `frmjed`, opens its main table first, and declares its controls in its constructor.
///
/// The controls of the body are read-only while browsing. The operations below test no right; the user reaches them
/// only through pressButton(), which does.
class frmapp : public zibfrm, public SessionForm, public ToolbarClient, public SavePhases {
public:
    ~frmapp() override;

    /// The table that was opened first.
    Cursor& mainTable() const;
    /// The table that the user works in: the main one, or the lines in front.
    Cursor& aktalias() const { return lines_ ? *lines_ : mainTable(); }
    /// The user's right level in this form: 10 to 90, or 99 when it is open to all.
    int npravo() const { return cpristup ? (*cpristup)() : 99; }
    /// The object name, with the instance's number from the second on.
    QString instanceName() const { return place_.instanceName(); }

    int gdprLevel() const override { return npravogdpr; }
    /// The level that the form's prints and exports ask: of `cpristuptisk` where it is set, else the form's own.
    int rightLevel() const override { return cpristuptisk ? (*cpristuptisk)() : npravo(); }
    bool worksOn(const QString& table) const override;
    /// A picker is open to all: whoever may fill a field may look its code up.
    bool mayOpen() const override;

    /// Reads the user's standing and rights again, as another station may have changed them, and tells him when he is
    /// removed or may no longer be in the window; false then. Every action of the window and of its pages asks it.
    bool standsNow();

    ButtonState buttonState(const QString& button) const override;
    void pressButton(const QString& button, Gesture gesture = Gesture::Click) override;

    // Editing.

    bool luloz() const override { return edit_.luloz; }
    bool lpridanoh() const { return edit_.lpridanoh; }
    bool lpridanov() const { return edit_.lpridanov; }
    /// Whether the user's level lets him add a record (`isNew`) or change one, whichever button or run asks; if not,
    /// he has been told. A form whose pages edit lines of another area says so.
    virtual bool mayEdit(bool isNew) const;

    /// The tag agenda of a form that carries record tags, and the tags that its filter offers; empty and null else.
    QString cAgendaStit;
    std::shared_ptr<FilterTags> oFilterTags;
    /// The older posting path's findings, "0" or "1" for each position, and its answer to posting again.
    QString cZauctStat = "0000000000";
    bool lZauctuj = false;
    /// The form shows archived documents.
    bool ArchivData = false;
    /// A test that the main record may be deleted, asked before the question; it tells the user itself why not.
    class DeletionTest {
    public:
        virtual ~DeletionTest() = default;
        virtual bool test() = 0;
    };
    std::unique_ptr<DeletionTest> ZibVymazH;

    bool isrun_uloz() const { return saving_; }

    /// Adds a main record with a new id and its defaults, and edits it.
    virtual bool pridejh();
    /// Enters edit mode on the current record.
    virtual bool zmena();
    /// Takes over what is being typed and runs the phases of `SavePhases`. After a failure the edit goes on.
    virtual bool uloz(bool lBezValidace = false);
    void vratit() override;
    /// Deletes the main record after a question, in which `llDefault` preselects Ano.
    virtual bool vymazh(bool llDefault = false);
    /// Deletes the line in front; the deletion is stored with the main record.
    virtual bool vymazv(bool llDefault = false);
    /// Ends the edit by asking whether to save: Yes (stored), No (discarded) or Cancel (the edit goes on).
    Answer chcesulozit();
    bool bylazmena();
    bool fkonec() override;

    // Browsing.

    /// Moves in the main table.
    void presunh(Move move);
    /// Runs after every move and every change of mode.
    virtual void pohyb();
    /// Puts the filters of `filter` in force again after the form has changed them.
    void set_filter();
    /// Narrows the table in front by the user's condition. One that no main record meets is given up with a message.
    void setUserFilter(const Expr& condition);
    /// Asks for that condition.
    virtual void filtr();
    /// Forgets the user's filter of the table in front.
    void filtrr();
    bool zibsynch(const SynchRequest& request) override;
    /// The records of a selection that the list shows, while no other filter of the user's replaced it.
    const std::vector<int>* selection() const;
    virtual void hledej();
    /// Shows the rows of sumsOf().
    virtual void suma();
    virtual void recinfo();
    /// Opens the attachments of the current record of the table in front.
    virtual void mmedia();
    /// Switches the header's delete button off, where the form offers it, until the form returns to browsing or
    /// rozsvitvymazh() switches it on again.
    void zhasnivymazh();
    /// Switches it on again, while browsing.
    void rozsvitvymazh();

    /// Whether the form offers attachments: `frmhlav` and `frmjed` do, unless a form withdraws them.
    bool vmmedia() const { return actions[AgendaAction::mmedia].offered && actions[AgendaAction::mmedia].run; }

    // Actions that do something only where a form says what.

    virtual void tisk() {}
    virtual void exdat();
    virtual void hkf9() {}
    virtual void hkf10() {}
    virtual void hkf11() {}
    virtual void hkf12() {}

protected:
    frmapp(const QString& name, const QString& caption);

    /// Fields of the form's tables that it shows only masked, so no filter, selection or added column may offer them.
    QStringList maskedFields;

    /// Gives a new main record or line (see aktalias()) its defaults.
    virtual void pridef() {}
    /// Deletes what belongs to the main record that is being deleted; it runs inside the transaction.
    virtual void vymazpod() {}
    /// The user has agreed to delete the current line of `lines`, which is still there.
    virtual void lineDeleting(Cursor& /*lines*/) {}
    /// Takes the main record's posting off the books before it is deleted, inside the same transaction.
    virtual void vymazzauct() {}
    /// Locks what the deletion changes beside the record, before its transaction, so that a wait for another station
    /// holds none; false refuses the deletion, having said why.
    virtual bool lockForDeletion() { return true; }
    /// Runs once the deletion of `record` is committed: the time to erase its files. The files of the attachments that
    /// this form added to the record go when `lanomazatmmprilohy` is on; their rows wait for the clean-up.
    virtual void vymaz_mm(const Record& record);
    bool lanomazatmmprilohy = false;
    /// Makes a column of a list the mark of each record of `table`: the user's own visible task, unless `tasks` is
    /// false, and its attachments.
    GridColumn& mmediainit(zibgrd& grid, const QString& table, bool tasks = true);
    bool faze1_test() override;
    /// What the sums window tells of the listed records; at first only their number.
    virtual std::vector<SumRow> sumsOf(const Rows& shown) const;

    /// The rights have just been read again: a form hides what they no longer let the user see, and tells him; true
    /// then, and the action that asked does not run.
    virtual bool withdrawsWithheld() { return false; }
    /// Whether the user's level still lets him into the window.
    bool mayStay() const;
    /// Tells the user that his rights refuse what he asked, and shows the buttons as they now are.
    void refuseByRights() const;

    /// Runs once, after the constructor and before the form first appears.
    virtual void Init();
    /// Runs whenever the form comes to the front.
    virtual void Activate();
    /// Sees every key before the controls; true uses it up.
    virtual bool KeyPress(QKeyCombination key);
    /// The user's filter or the form's has been put in force.
    virtual void filterChanged() {}
    /// Brings the list of records to the front, where the form has one.
    virtual void showList() {}

    /// False when the user wants to go on with the edit in progress.
    bool finishEdit() { return !luloz() || chcesulozit() != Answer::Cancel; }
    /// Adds a row with nothing but its new id.
    static void appendWithId(Cursor& table);
    /// Takes the main table's current, unsaved row as the new record; cancelling returns to the row `from`.
    void beginNewRecord(RecNo from);
    /// Drops the pending changes and returns to browsing.
    void discardEdit();
    /// Makes `lines` the table that the user works in; null is the main table.
    void setdbe(Cursor* lines);
    /// Whether the main record meets `filter.cfiltrpristup2`.
    bool mayChangeRecord() const;
    /// Locks the main record, or tells the user who is in the way.
    bool lockRecord(const QString& title);
    /// False when a plug-in refuses the event.
    bool run_plugin_method(const QString& event) const { return !plugins_ || plugins_(event); }
    /// A plug-in has refused the last cancel ("VRATIT"), which keeps the list out of reach until a save or cancel.
    bool cancelRefused() const { return cancelRefused_; }

    /// Shows the shortcut menu of that name, followed by the saved reports of the grid in the focus, as a right click
    /// on the print button does with `cTiskMenu`. Without a name, the reports alone.
    void tiskr(const QString& menu);
    /// The form's own shortcut menu of prints; empty when it has none.
    QString cTiskMenu;
    /// Of two cursors over one table, drops the changes of the second before each save.
    void konk_alias(Cursor& discarded) { discardedAlias_ = &discarded; }

    void aboutToShow() override;
    bool escape() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    /// The area of rights that the form belongs to; null opens it to all.
    const Right* cpristup = nullptr;
    /// The area whose level every print and export of the form needs, where it is not the form's own.
    const Right* cpristuptisk = nullptr;
    AgendaActions actions;
    AgendaFilter filter;
    /// False makes a form that is always in edit mode.
    bool vtoolbar = true;
    /// Answers the next question whether to save with Ano.
    bool lnemsgchcesulozit = false;
    /// The level needed to see personal data in selections and prints.
    int npravogdpr = 30;

    EditState edit_;

private:
    void bindActions();
    /// At the user's level, or at the one given.
    ButtonState stateOf(AgendaAction action, std::optional<int> level = std::nullopt) const;
    bool run(AgendaAction action, Gesture gesture = Gesture::Click);
    /// Whether the action is still available at the level as it stands; if not, the user has been told.
    bool mayStill(AgendaAction action);
    bool tb_hotkeys(Qt::Key key);
    bool diagnosticKey(Qt::Key key);
    bool confirmCancel() const;
    void activateNextForm();
    void setActive(bool active);
    void rereadRecord();
    void returnToBrowsing();
    Status deleteRecord();
    /// Whether the user, as he stands now, may delete the current record; if not, he has been told.
    bool mayDeleteNow();
    /// The form's pending rows, and their words in the full-text index, in the caller's transaction.
    Status writeWithWordIndex(const Database& database);

    Cursor* lines_ = nullptr;
    Cursor* discardedAlias_ = nullptr;
    WindowPlace place_{*this};
    PluginEvents plugins_;
    NoCaseMap<std::shared_ptr<class vyber>> oParaVyber; ///< by the table's alias
    bool started_ = false;
    bool saving_ = false;
    bool cancelRefused_ = false;
    bool lvymazh_ = true;
    Expr selectionFilter_;
    std::vector<int> selectionIds_;
};

} // namespace zepir
