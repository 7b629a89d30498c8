#pragma once

#include "framework/selection/colvyber.h"
#include "framework/ui/agenda/frmpgf.h"
#include "framework/ui/agenda/posting.h"
#include "framework/ui/agenda/zibkolekce.h"
#include "framework/ui/edit/frmedit.h"
#include "framework/ui/grid/zibgrd.h"

namespace zepir {

class frmhlav;

/// What Ctrl+F8 hands to the dialog of old documents: the form, on whose open tables it works, and its main table.
struct OldDocumentCall {
    frmhlav* form = nullptr;
    QString alias;
    bool archiveData = false;
};

/// The standard agenda: the page "Seznam" lists the main table, "Karta" shows its current record, and a form may add
/// pages with the record's lines.
///
///     class frmUcty : public frmhlav {
///     public:
///         frmUcty() : frmhlav("frmUcty", "Účty")
///         {
///             cpristup = &uprava.iZibEvid;
///             Zibgrd1().column(UCTY::hciv);
///             Page2.field({ucty_, UCTY::hciv});
///             zibgrd& lines = addLineGrid(addLinePage("\\<Výkony", vykony_, UCTY::hciv, UCTYVYK::hciv), vykony_);
///             lines.column(UCTYVYK::vkod).editor();
///         }
///
///     private:
///         void vymazpod() override { vykony_.rows().remove(); }
///
///         CursorOf<UCTY>& ucty_ = open<UCTY>();
///         CursorOf<UCTYVYK>& vykony_ = open<UCTYVYK>();
///     };
class frmhlav : public frmpgf {
public:
    static constexpr int kListPage = 0;
    static constexpr int kCardPage = 1;

    /// The list. It is put on its page at the first call.
    zibgrd& Zibgrd1();
    bool isListAgenda() const override { return true; }
    bool isPicker() const { return bool(chosen_); }

    bool pridejh() override;
    /// Adds a line to the table in front, with a new id, the link to the main record and its defaults.
    virtual bool pridejv();
    /// For a caller that fills the new record or line itself: no defaults, and no edit mode until it calls zmena().
    bool pridejh2();
    bool pridejv2();
    /// Edits a copy of the current record.
    virtual bool copydok();
    /// Refuses a record that the user may not change or that another station is changing.
    bool zmena() override;
    bool uloz(bool lBezValidace = false) override;
    /// With the newer selection engine, the selection dialog; the list then shows the records that it found.
    void filtr() override;

    /// With the application's `lZibOwnList`, the list shows a cursor of the main table's fields and tags and a mark
    /// `U_SEL`, which the form's plug-ins fill; the card still shows the main table.
    bool llOwnList = false;
    QString lcOwnListAlias;

    /// The posting engine, when the form's product posts; the form keeps it for its lifetime. It brings the re-post
    /// button along.
    void setPosting(std::unique_ptr<Posting> posting);
    Posting* posting() const { return Zibuct.get(); }
    /// The re-posting dialog `dlg_magical` over the current document.
    void preuctov();
    /// The re-post button is there only while the engine wants posting.
    ButtonState buttonState(const QString& button) const override;
    /// The page that shows the document's journal lines, -1 when none does.
    int lozauctpage = -1;
    /// Ctrl+F8: the dialog that marks the current document as one of an earlier period, by the firm's bookkeeping.
    void prepni_stary();

protected:
    frmhlav(const QString& name, const QString& caption);

    int postingPage() const override { return Zibuct ? Zibuct->dej_uctpage() : -1; }

    /// A grid for a page of lines; its editable columns follow the form's mode.
    zibgrd& addLineGrid(Panel& page, Cursor& lines, const QString& name = "zibgrd2");

    /// Makes the form a modal window with an OK button. OK, Enter, a double click or a save hand the current record to
    /// `chosen` and close it.
    void makePicker(const QString& caption, std::function<void(const Record&)> chosen);

    /// Warns, and returns false, when a document's date is not the working date.
    static bool apldatum_warn(QDate dDatumD, const QString& cText = {});

    void Init() override;
    void Activate() override;
    bool KeyPress(QKeyCombination key) override;
    void pageActivated() override;
    void filterChanged() override;
    void showList() override { showPage(kListPage); }

    void zauctuj0() override;
    void zauctuj() override;
    void zauctuj1() override;
    void vymazzauct() override;
    /// Whether the save posts: an engine, its journal open, and a numeric link on the main table.
    bool postsOnSave() const;

    Panel& Page1;
    Panel& Page2;
    zibkolekce Zibcopyrec;
    /// What the form offers for selecting; its list's table unless the constructor declares others.
    colvyber zibvyber{*this};
    /// The settings of the pages' controls. A product with `lFrmEdit` applies them at opening, loads their defaults
    /// into a new record and refuses to save one whose mandatory fields are empty.
    frmedit_ Frmedit_1{*this, Zibpgf1};

private:
    void choose();
    void useOwnList();
    bool addLine(bool withDefaults);
    bool takeNewRecord(RecNo from);

    zibgrd* list_ = nullptr;
    bool llngselectioncursor_ = false;
    /// The list page's caption as designed, to which the filters' suffixes are added.
    const QString& designedCaption();
    QString linitpg1caption_;

protected:
    /// False leaves the tasks out of the list's mark of attachments.
    bool taskMarks = true;

private:
    std::function<void(const Record&)> chosen_;
    std::unique_ptr<Posting> Zibuct;
};

} // namespace zepir
