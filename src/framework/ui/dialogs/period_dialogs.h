#pragma once

#include "framework/context/product.h"
#include "framework/context/pub.h"
#include "framework/ui/dialogs/dlgwiz.h"

namespace zepir {

namespace publics {
/// The period, or its end, as report headings print it.
inline constexpr Public<QString> cOdDo{"cOdDo"};
inline constexpr Public<QString> cDo{"cDo"};
} // namespace publics

/// "Od 01.04.2025 do 05.04.2025", in the language of the practice's prints.
QString periodText(QDate from, QDate to);

/// Asks for a period and for the date that it applies to.
class dlgoddojake : public dlgwiz {
public:
    dlgoddojake();

    QDate ldOd = firstOfMonth(workingDate());
    QDate ldDo = workingDate();
    QString lcText = "Zadejte datum pro výběr:";
    QString lcTitulek = "Zadání období";
    QString lcOd = "od";
    QString lcDo = "do";
    bool ljedenrok = false; ///< the period must lie within one calendar year
    int lnTyp = 1;

protected:
    void aboutToShow() override { setWindowTitle(lcTitulek); }
    bool accept() override;
};

/// Asks for the day up to which records are to be erased; it offers `ldOd`.
class dlgvymazdo : public dlgwiz {
public:
    dlgvymazdo();

    QDate ldOd = firstOfMonth(workingDate());
    QDate ldDo = workingDate();
    QString lcText = "Vymazat všechny záznamy...";
    QString lcTitulek = "Zadání období";

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    QDate entered_;
};

} // namespace zepir
