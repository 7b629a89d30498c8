#pragma once

#include "practice/billing/windows/batch_overview.h"
#include "tables/regpac.h"
#include "tables/regpacr.h"

namespace zepir {

/// The overview of all doctors' batches of registration forms.
class frmRegPac : public BatchOverview {
public:
    frmRegPac();

    void tisk() override;

private:
    void addList();
    void addCard();
    void addCommands();
    void addPatients();
    void printForRow(const QString& report, const QString& title) const;
    void printPatients() const { printForRow("RegPac", "Registrovaní pacienti"); }
    void vymazpod() override;

    CursorOf<REGPAC>& regpac_ = open<REGPAC>();
    CursorOf<REGPACR>& regpacr_ = open<REGPACR>();
};

} // namespace zepir
