#include "sibling/accounting/job_evaluation.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/ui/base/zibfrm.h"
#include "framework/ui/grid/personal_data.h"
#include "platform/office/sheet_writer.h"
#include "sibling/accounting/dlgexpdat.h"
#include "sibling/core/job_views.h"
#include "sibling/core/settings.h"

#include <QDesktopServices>
#include <QUrl>

#include <map>

namespace zepir::sibling {
namespace {

constexpr char kView[] = "VyhZak";

const TableDef& evaluationTable()
{
    static const TableDef table = [] {
        TableDef definition;
        definition.name = kView;
        definition.fields = {
            {.name = "zakazka", .type = FieldType::Character, .width = 10, .caption = "Zakázka"},
            {.name = "nazev", .type = FieldType::Character, .width = 40, .caption = "Název"},
            {.name = "vynosy", .type = FieldType::Numeric, .width = 14, .decimals = 2, .caption = "Výnosy"},
            {.name = "naklady", .type = FieldType::Numeric, .width = 14, .decimals = 2, .caption = "Náklady"},
            {.name = "vysledek", .type = FieldType::Numeric, .width = 14, .decimals = 2, .caption = "Výsledek"},
        };
        return definition;
    }();
    return table;
}

bool within(QDate day, QDate from, QDate to)
{
    return (!from.isValid() || day >= from) && (!to.isValid() || day <= to);
}

struct Sums {
    Decimal vynosy, naklady;
};

/// Adds the lines of a view: `amount` is the field of the amount, `date` of the document's date, and `revenue`
/// tells of a line whether it is a revenue.
void addView(std::map<QString, Sums>& jobs, const Cursor& view, const char* amount, const char* date,
             const std::function<bool(const Record&)>& revenue, const JobRange& range)
{
    for (const Record& line : view.rows()) {
        const auto job = jobs.find(line.get<QString>("zakazka").trimmed());
        if (job == jobs.end() || !within(line.get<QDate>(date), range.od, range.doDne))
            continue;
        (revenue(line) ? job->second.vynosy : job->second.naklady) += line.get<Decimal>(amount);
    }
}

} // namespace

Cursor jobEvaluation(const Database& firm, const JobRange& range)
{
    std::map<QString, Sums> jobs;
    std::map<QString, QString> names;
    {
        DataSession session;
        for (const Record& job : session.open(firm, "ZAK1").rows()) {
            if (!within(job.get<DateTime>("datvyst").date(), range.zakOd, range.zakDo))
                continue;
            const QString code = job.get<QString>("zakazka").trimmed();
            jobs[code];
            names[code] = job.get<QString>("nazev");
        }
    }
    const JobFilter filter = JobFilter::fromPublicValues();
    const auto always = [](bool answer) { return [answer](const Record&) { return answer; }; };
    const auto receipt = [](const Record& line) { return line.get<QString>("pv").trimmed() == "P"; };
    addView(jobs, DejPoh1View(firm, "cPoh1", filter), "kcraduct", "Datum", always(true), range);
    addView(jobs, DejZav1View(firm, "cZav1", filter), "kcrad", "Datum", always(false), range);
    addView(jobs, DejPokladView(firm, "cPoklad", filter), "kcs", "zaplaceno", receipt, range);
    addView(jobs, DejVUDView(firm, "cVud", filter), "kcs", "uskut", receipt, range);
    addView(jobs, DejMzdyView(firm, "cMzdy", filter), "kcs", "datum", always(false), range);

    Cursor result = Cursor::temporary(evaluationTable());
    result.setAlias(kView);
    for (const auto& [code, sums] : jobs) {
        Record row = result.blank();
        row.set("zakazka", code);
        row.set("nazev", names[code]);
        row.set("vynosy", sums.vynosy);
        row.set("naklady", sums.naklady);
        row.set("vysledek", sums.vynosy - sums.naklady);
        result.append(row);
    }
    result.first();
    return result;
}

void vyhodnoceni_zakazek()
{
    // Printed or written to a file, the documents' sums leave the program; asked before the dialog journals it.
    if (!mayTakeOut(uprava.iZibDoklady(), int(Access::Print), "Vyhodnocení zakázek"))
        return;
    dlgexpdat dialog;
    dialog.lcAlias = kView;
    dialog.lDatumZakOd = dialog.lDatumOd = QDate(workingDate().year(), 1, 1);
    dialog.lDatumZakDo = dialog.lDatumDo = workingDate();
    if (!dialog.run())
        return;
    const Cursor evaluation =
        jobEvaluation(practiceDatabase(), {dialog.lDatumZakOd, dialog.lDatumZakDo, dialog.lDatumOd, dialog.lDatumDo});
    if (dialog.lnFormat == 1) {
        printReport({.report = "VyhZak", .cursor = &evaluation});
        return;
    }
    std::vector<SheetColumn> columns;
    for (const FieldDef& field : evaluationTable().fields)
        columns.push_back({field.caption, double(std::max(field.width, 10))});
    const auto writer =
        SheetWriter::create(dialog.lnFormat == 2 ? SheetFormat::Excel5 : SheetFormat::Excel2, kView, columns);
    for (const Record& row : evaluation.rows()) {
        SheetRow cells;
        for (const FieldDef& field : evaluationTable().fields)
            cells.push_back({row.value(field.name), field.decimals > 0 ? field.decimals : -1});
        writer->addRow(cells);
    }
    if (const Status saved = writer->save(dialog.lcSoubXls); !saved) {
        msg::vystraha("Data se nepodařilo uložit do souboru " + dialog.lcSoubXls + ": " + saved.error().text,
                      "Export dat");
        return;
    }
    if (dialog.llSpustExcel)
        QDesktopServices::openUrl(QUrl::fromLocalFile(dialog.lcSoubXls));
}

} // namespace zepir::sibling
