#pragma once

#include "framework/ui/base/zibdlg.h"
#include "platform/table/cursor.h"
#include "tables/tiskstat.h"

class QDate;

namespace zepir {

class Database;

/// One report of a print or statistics form: the form's name and the variant that its menu item passes.
struct PrintVariant {
    QString form;
    int number = 0;
    QString report;
    QString title;
    bool asksForCode = false; ///< the report is of one code's patients
};

/// Nothing for a variant that no menu item passes.
const PrintVariant* findVariant(const QString& form, int number);
const std::vector<PrintVariant>& printVariants();

/// What the form asks: the period, and optionally the doctor, the insurer and the code. Empty means all.
struct PrintFilter {
    QDate od;
    QDate doDne;
    QString lekar;
    QString pojistovna;
    QString kod;
};

/// The rows of the variant's report, counted and summed from the practice's records, one per key in key order.
CursorOf<TISKSTAT> countRows(const Database& db, const PrintVariant& variant, const PrintFilter& filter);

/// The form of a family of prints: a period (the working month), a doctor and an insurer; the variant picks the
/// report.
class PrintForm : public zibdlg {
public:
    PrintForm(const QString& form, int variant);

    PrintFilter filter;

protected:
    bool accept() override;

private:
    const PrintVariant& variant_;
};

/// The patient's age on a day, in whole years; -1 when the birth number spells no date.
int ageOn(const QString& birthNumber, QDate day);
/// The age groups of the statistics: "0-4", "5-9", ..., "85 a více".
QString ageGroup(int age);

} // namespace zepir
