#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "practice/vaccination/rules.h"

namespace zepir {

/// "Pozvánky k očkování": asks for a month, then prints the invitations that the schedule gives and their labels.
class frmOckoPozv : public dlgwiz {
public:
    frmOckoPozv();

    QString cRok;
    QString cMes;

protected:
    void showModal() override;
    bool accept() override;

private:
    QString year_;
    QString month_;
    QString schedule_;
    bool chosen_ = false;
};

/// "Neprovedená očkování": the vaccinations ordered and not given, and their labels.
class frmOckoNepr : public dlgwiz {
public:
    frmOckoNepr();

    int nTypDruh = 1;
    QString cDruhOck;
    int nTypObd = 1;
    QString cMes;
    QString cRok;

protected:
    void showModal() override;
    bool accept() override;

private:
    MissedChoice choice_;
    bool chosen_ = false;
};

/// The end of both runs: the list in birth-number order, its report, then the labels. `empty` is said instead when
/// there is nothing to print.
void printVaccinationList(Cursor& lines, const QString& report, const QString& title, const QString& empty);

} // namespace zepir
