#pragma once

#include "framework/ui/agenda/frmapp.h"
#include "framework/ui/agenda/setenvironment.h"

#include <QPointer>

namespace zepir {

/// An agenda with pages. The page in front decides which table the toolbar acts on.
class frmpgf : public frmapp {
public:
    /// Counted from 0.
    int activePage() const { return Zibpgf1.currentIndex(); }
    void showPage(int page) { Zibpgf1.setCurrentIndex(page); }
    /// Null until Init.
    setenvironment_* environment() const { return Setenvironment.get(); }
    /// The posting page, from Init on; -1 when the form has none.
    int loZauctPage = -1;
    /// The posting page's member that shows the journal document, and whether the form shows it.
    QPointer<QWidget> pg_zauctDD;
    bool JePageZauctovani = false;
    /// The journal lines that the posting page edits: of the accounting journal, or in tax records of the cash book
    /// for cash, bank, offset and general documents and of the expected journal for the others.
    QString postingLines() const;

protected:
    frmpgf(const QString& name, const QString& caption);

    /// A page about the main record.
    Panel& addPage(const QString& caption);
    /// A page with the lines of the main record: the rows of `lines` whose field `link` holds the record's `key`.
    /// `lines` needs a tag named like `link`; from now on it shows those rows only, whichever page is in front. Without
    /// `follow` the form links the lines to the record itself, as through `setenvironment_`.
    Panel& addLinePage(const QString& caption, Cursor& lines, AnyField key = "id", AnyField link = "id_hlava",
                       bool follow = true);

    /// Runs after another page has come to the front.
    virtual void pageActivated();
    /// The page that shows the document's journal lines, as the posting engine finds it; -1 when there is none.
    virtual int postingPage() const { return -1; }
    /// The posting page came to the front: its journal lines become the table that the toolbar acts on, and the
    /// header's delete button goes off. The form is drawn again only at the end.
    virtual void pg_zauct_acti();
    virtual void pg_zauct_acti_preset() {}
    virtual void pg_zauct_acti_postset() {}
    /// Keeps the posting page when it holds the member of its books, `pg_zauct` or in tax records `pg_zauctDE`
    /// (captioned "Peněžní deník"), and drops it, when it is the last page, without one or when `pChciVypnout`.
    /// Returns the page count.
    int nastavpagezauctovani(bool pChciVypnout = false);
    enum class FocusCall {
        Once,   ///< the first time on a visit of the page
        Again,  ///< forgetting where it was put before
        LookUp, ///< moving nothing
    };
    /// While editing, and while the form or the installation asks for it, gives the focus to the first control of the
    /// page in front that takes input, and returns it; never on the list page.
    QWidget* set_focus(FocusCall call = FocusCall::Once);
    /// The form's own wish for `set_focus`; the practice's agendas have it.
    bool lZibSetFocus = true;
    /// Makes a new line of the page in front belong to the main record.
    void linkLine();
    /// A journal line about to go leaves with its amount, as the posting page hears.
    void lineDeleting(Cursor& lines) override;

    /// The page is shown only to a user who may enter `area`: once another station has lowered him below it, it is
    /// withdrawn at his next look or action.
    void pageNeeds(int page, const Right& area);
    bool withdrawsWithheld() override;

    void Init() override;
    /// An edit begins a new visit of the page for `set_focus`.
    bool zmena() override;

    zibpgf& Zibpgf1;
    /// Links the tables of the pages to the main table. Made at Init, unless the form has made one of its own that
    /// registers its pages.
    std::unique_ptr<setenvironment_> Setenvironment;

private:
    struct LinePage {
        Cursor* lines;
        QString key;
        QString link;
    };

    /// Hides the page, and the first page comes to the front, when the user's level no longer allows it; true then,
    /// and he has been told.
    bool withdrawsPage(int page);

    std::map<int, LinePage> linePages_;
    std::map<int, const Right*> pageRights_;
    /// The first control inside, in the order of the Tab key, that takes input; a grid does also while read-only.
    static QWidget* get_1st_obj(QWidget& container);
    /// The page on which `set_focus` last put the focus, and the control that it chose there.
    QString setfocusmem;
    QString setfocusnam;
};

} // namespace zepir
