#pragma once

#include "framework/selection/colvyber.h"
#include "framework/selection/criteria.h"
#include "framework/ui/base/zibdlg.h"

#include <QTabWidget>
#include <QToolButton>

#include <map>
#include <optional>

class QGridLayout;
class QScrollArea;

namespace zepir {

class dlgvyber_ng;

/// A favourite field of the selection dialog: a table and a field, numbered in the order of their addition.
struct Favourite {
    QString alias_name;
    QString field_name;
    int field_no = 0;
};

/// The favourites of one computer, system user and agenda form, in a file of their own in the common folder.
class Favourites {
public:
    explicit Favourites(const QString& formName);
    /// "stanice_marie_frmucty.dbf" in the common folder.
    QString file() const;
    void restore_popular();
    /// Nothing before `restore_popular`: a list never read would empty the file.
    void save_popular() const;
    void add_popular(const QString& table, const QString& field);
    void remove_popular(const QString& table, const QString& field);
    /// By `field_no`.
    std::vector<Favourite> rows() const;

private:
    QString stem_;
    bool restored_ = false;
    std::vector<Favourite> rows_;
};

/// Where the n-th container of a page stands: its column and row, from 1, with `maxRows` rows to a column.
std::pair<int, int> cellOf(int order, int maxRows);
/// The mask of a field's value box.
QString criteriaMask(const FieldDef& field);

/// One criterion of the selection dialog: an optional key and red tag, the field's description, and a value box.
class cntcriteria : public QWidget {
public:
    cntcriteria(dlgvyber_ng& dialog, const QString& table, const FieldDef& field, bool llpopular);

    QString zib_fieldtable; ///< in small letters
    QString zib_fieldname;
    QChar zib_fieldtype;
    int zib_fieldlen = 0;
    int zib_fielddec = 0;
    bool llpopular;
    bool recommended = false;
    bool indexed = false;
    int liorder = 0;

    /// The typed value, or nothing while the box is empty.
    std::optional<Value> value() const;
    Control& box() const { return *box_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    dlgvyber_ng& dialog_;
    Control* box_ = nullptr;
    class QCompleter* completer_ = nullptr;
    Value typed_;
};

/// The pages of the selection dialog: the favourites, then one page per table of the agenda's selection.
class zibpgf_ng : public QTabWidget {
public:
    zibpgf_ng(dlgvyber_ng& dialog, QWidget* parent);

    struct Page {
        QString lcAliasName; ///< "_w_popular" on the favourites page
        bool criteria_shown = false;
        bool filter_named = false;
        QScrollArea* scrlist = nullptr;
        QGridLayout* cells = nullptr;
        std::vector<cntcriteria*> containers;
    };

    bool prepare_pgf();
    void prepare_scrlist(int page);
    void prepare_popular();
    void changed_red_flag(int state);
    /// The criteria of every page that has been shown, in page order.
    std::vector<const cntcriteria*> criteria() const;
    Page& page(int index) { return pages_[size_t(index)]; }
    int max_rows() const { return maxRows_; }
    void relayout(Page& page, const std::vector<cntcriteria*>& shown);

private:
    cntcriteria* addContainer(Page& page, const QString& table, const FieldDef& field, bool popular);

    dlgvyber_ng& dialog_;
    std::vector<Page> pages_;
    bool llprepared_ = false;
    int maxRows_ = 1;
};

/// "Výběr záznamů": one box per field on pages of fields; the ids of the main records that meet every filled box.
class dlgvyber_ng : public zibdlg {
public:
    /// Refuses a selection without its one main table, saying so; `refused()` then holds.
    dlgvyber_ng(colvyber& definition, const QString& evidCaption);
    ~dlgvyber_ng() override;

    bool refused() const { return refused_; }
    bool lldesigner = false;
    std::vector<std::pair<QString, colvyber::TableKind>> laTables;
    QString lcparenthlavicka;
    /// The ids found by the last search that closed the dialog.
    std::vector<int> result;

    /// The filled criteria, in page order.
    std::vector<Param> dej_params() const;
    /// True when records were found.
    bool get_result();

    colvyber& definition() const { return definition_; }
    zibpgf_ng& pgfCriteria() const { return *pages_; }
    Favourites& favourites() { return favourites_; }
    QToolButton& Cmdredtag() const { return *redTag_; }

    void setVisible(bool visible) override;

private:
    void toggleDesigner();
    void toggleRedTag();

    colvyber& definition_;
    Favourites favourites_;
    zibpgf_ng* pages_ = nullptr;
    QToolButton* designer_ = nullptr;
    QToolButton* redTag_ = nullptr;
    bool refused_ = false;
};

/// The ids of the main records that meet all criteria, each once; with `initial` (the agenda's own filters) too. A
/// text or memo criterion holds where the field begins with the typed text.
Result<std::vector<int>> selectedIds(const colvyber& definition, const QString& main, const std::vector<Param>& params,
                                     const Expr& initial);

} // namespace zepir
