#pragma once

#include "framework/firms/firm.h"
#include "framework/ui/base/zibdlg.h"

#include <array>

// The dialogs of the practice manager. They only ask; the manager does the work.

namespace zepir {

/// Asks for a new practice.
class dlgpridejfirmu : public zibdlg {
public:
    dlgpridejfirmu();

    QString txtNazev;
    QString txtData;
    QString txtLogo;
    QString txtPoznamka;
    int txtRok;

private:
    bool accept() override;
};

/// Asks what to change in a practice, or where to copy it.
class dlgzmenfirmu : public zibdlg {
public:
    enum class Operation { Change, Copy };

    dlgzmenfirmu(Operation operation, const Firm& firm);

    QString ZibtxtNazev;
    QString Zibtxtdata;
    QString Zibtxtlogo;
    int txtRok;
    QString txtPoznamka;

private:
    bool accept() override;

    const Operation typ_operace;
    const Firm present_;
    Control* name_ = nullptr;
    Control* folder_ = nullptr;
    Control* year_ = nullptr;
};

/// Asks which subfolders go with a practice that is being removed.
class dlgvymazfirmu : public zibdlg {
public:
    explicit dlgvymazfirmu(const Firm& firm);

    /// The names of those that are ticked.
    QStringList subfolders() const;

private:
    std::array<bool, 7> ticked_ = {};
    bool all_ = false;
};

} // namespace zepir
