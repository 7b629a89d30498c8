#pragma once

#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/ui/dialogs/dlgwiz.h"

#include <functional>

namespace zepir {

/// Asks for a period, or for one date, and leaves its text for report headings in the public value `cOdDo`.
class dlgoddo : public dlgwiz {
public:
    dlgoddo();

    QString lcTitulek = "Zadání období";
    QString lcText = "Zadejte datum pro výběr:";
    QString lcOd = "od";
    QString lcDo = "do";
    QDate ldOd = firstOfMonth(workingDate());
    QDate ldDo = workingDate();
    bool lOd = true;        ///< false asks for `ldDo` alone
    bool ljedenrok = false; ///< the period must lie within one calendar year

protected:
    void aboutToShow() override { setWindowTitle(lcTitulek); }
    bool accept() override;
};

/// A list of a period: the period asked for, then its report printed.
class PeriodPrint : public dlgoddo {
public:
    using Print = std::function<PrintRequest(QDate from, QDate to)>;

    PeriodPrint(const QString& name, int helpId, const QString& title, const QString& text, Print print);
    /// Asks for one day, proposing `day`; the report gets it as both ends.
    PeriodPrint(const QString& name, int helpId, const QString& title, const QString& text, QDate day, Print print);

protected:
    bool accept() override;

private:
    Print print_;
};

} // namespace zepir
