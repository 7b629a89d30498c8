#pragma once

#include "framework/db/dbcontrol.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/table/xbase.h"
#include "practice/import/import_rules.h"

#include <memory>

namespace zepir {

inline constexpr char kImportTitle[] = "Načtení dat";
inline constexpr int kImportHelpId = 590300;

/// The wizard that brings a practice's data over from the previous generation. OK tests the source and takes the
/// practice for itself; the rest of the run follows once the wizard has closed.
class frmPrevod : public dlgwiz {
public:
    frmPrevod();

    void showModal() override;

    QString cConfigZdroje;
    int nFormatZdroje = 1;
    bool lVycistit = false;
    bool lVybralUzi = false;

protected:
    bool accept() override;

private:
    void pickFile();
    /// `nactivoltis` and `nactikorvi`: the same steps, the edition's names exchanged.
    void nacti(Edition edition);
    std::optional<qint64> vyberuzi(const XBaseTable& config);

    zibtxt* txtConfigZdroje_;
    std::unique_ptr<ExclusiveAccess> alone_;
};

/// The choice among the users of an old installation.
class frmPrevod_0 : public dlgwiz {
public:
    explicit frmPrevod_0(const XBaseTable& config);

    int nUzivatel = 1;

protected:
    bool accept() override;
};

} // namespace zepir
