#pragma once

#include "framework/selection/criteria_rows.h"
#include "framework/selection/query.h"
#include "framework/selection/working_lists.h"
#include "framework/ui/base/zibfrm.h"

#include <QPointer>

namespace zepir {

class tbrvyber_ng;
class zibgrd;

/// "Hledání a výběry": free criteria over an agenda's tables, the matches in a list, and the way back to the agenda.
/// The working lists are cursors of its own session; the query runs over the agenda's cursors, and its result stays
/// in memory.
class frmvyber : public zibfrm {
public:
    explicit frmvyber(colvyber* definition);
    ~frmvyber() override;

    colvyber& loDefinice;
    const AgendaEnv env;
    /// The agenda's level when the selection opened.
    int liPravo = 99;
    /// That level, or the agenda's as the user stands now where it is lower.
    int levelNow() const;
    int liPravoGDPR = 0;
    /// What the agenda's print and export ask for, and never less than the right to print.
    int exportLevel() const;
    QString lcSQLcommand;
    /// The key of the active template; empty while none is.
    QString lcTemplate;

    cntparams& criteria() const { return *cntparams_; }
    Cursor& wFields() const { return fields_; }
    Cursor& wColumns() const { return columns_; }
    /// `_w_profile`: the stored criteria of the active template, as last read.
    std::vector<Param> profile;

    /// Runs the criteria on screen: "Provést výběr ...".
    void select();
    /// Runs `lcSQLcommand`, or first offers it on the SQL page to a user who has that page.
    void process_sql();
    /// The result of the last run, if there was one.
    Cursor* vysledek() { return result_ ? &result_->rows : nullptr; }

    bool najdi_zaznam();
    bool najdi_zaznamy();
    void exportXml();
    void exportXls();
    void select_sel();

    // The stores of the user's templates and choices.
    void templates_restore();
    void templates_save();
    void profiles_restore(const QString& key);
    void profiles_save(const QString& key, const std::vector<Param>& params);
    void criterias(bool save, const QString& key);
    void columns(bool save, const QString& key);
    /// Loads the template's criteria and shows them as rows.
    void showTemplate(const QString& key);

protected:
    /// Esc closes the window from any of its controls, the result grid too.
    bool escape() override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void open_w_tables();
    /// Whether the word index can be searched, after making it again when a rebuild was cut off.
    bool fullTextReady() const;
    void init_faze2();
    void showProfile();
    void chooseFields();
    void chooseColumns();
    void init_grid(bool marksOnly = false);
    void setrid_cur(int column);
    bool agendaIsOpen() const;
    bool mayExport(const QString& title) const;
    QString idColumn() const;

    QPointer<zibfrm> agenda_;
    QString agendaCaption_;
    QStringList withheld_;
    Cursor& fields_;
    Cursor& columns_;
    zibpgf* pages_ = nullptr;
    cntparams* cntparams_ = nullptr;
    QWidget* gridHolder_ = nullptr;
    QPointer<zibgrd> grid_;
    std::optional<QueryResult> result_;
    std::unique_ptr<tbrvyber_ng> toolbar_;
    bool hasSqlPage_ = false;
    bool closed_ = false;
};

} // namespace zepir
