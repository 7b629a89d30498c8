#include "practice/prescriptions/prescription_print.h"

#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/ui/base/zibfrm.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"
#include "practice/prescriptions/prescriptions_page.h"
#include "tables/karta.h"
#include "tables/pojistov.h"

namespace zepir {

dlg_tiskrec::dlg_tiskrec() : dlgwiz("dlg_tiskrec", "Tisk receptu/poukazu")
{
    body()
        .check(" Tisk do předtištěného formuláře", intoForm_)
        .named("chkTiskDoForm")
        .hint("Tisknout do předtištěného formuláře nebo na bílý papír?");
}

void dlg_tiskrec::aboutToShow()
{
    intoForm_ = intoFormOfInsurer.value_or(fconfig.lZibFormRecept());
}

bool dlg_tiskrec::accept()
{
    llTiskBlank = !intoForm_;
    if (!intoFormOfInsurer && intoForm_ != fconfig.lZibFormRecept())
        (void)fconfig.lZibFormRecept.save(intoForm_);
    return true;
}

namespace {

/// Where the pre-printed prescription's corner lies: that of the kind of form to which the print-form settings assign
/// the insurer, the first whose list names it, else that of the VZP form of 2009, which is the one that is printed.
std::pair<Decimal, Decimal> cornerFor(const QString& insurer)
{
    const QString code = insurer.trimmed();
    const struct {
        const Setting<QString>& insurers;
        const Setting<Decimal>& rows;
        const Setting<Decimal>& columns;
    } kinds[] = {{fconfig.cZibRecTypPuv, fconfig.nZibRecPuvRad, fconfig.nZibRecPuvSl},
                 {fconfig.cZibRecTypVzp, fconfig.nZibRecVzpRad, fconfig.nZibRecVzpSl},
                 {fconfig.cZibRecTypVz9, fconfig.nZibRecVz9Rad, fconfig.nZibRecVz9Sl},
                 {fconfig.cZibRecTypSir, fconfig.nZibRecSirRad, fconfig.nZibRecSirSl}};
    for (const auto& kind : kinds)
        if (!code.isEmpty() && kind.insurers().contains(code))
            return {kind.rows(), kind.columns()};
    return {fconfig.nZibRecVz9Rad(), fconfig.nZibRecVz9Sl()};
}

/// Where an insurer has a prescription form assigned, it says whether that form is pre-printed.
std::optional<bool> intoFormOf(const QString& insurer)
{
    const auto row = practiceDatabase().find(POJISTOV::kod, insurer.trimmed());
    if (insurer.trimmed().isEmpty() || !row || (*row)[POJISTOV::recept].trimmed().isEmpty())
        return std::nullopt;
    return (*row)[POJISTOV::recdoform];
}

/// Asks for the paper and prints; nothing when the user may not print or cancels.
void printForm(PrintRequest request, std::optional<bool> intoFormOfInsurer = std::nullopt)
{
    dlg_tiskrec paper;
    paper.intoFormOfInsurer = intoFormOfInsurer;
    if (!paper.run())
        return;
    request.values["llTiskBlank"] = paper.llTiskBlank;
    printReport(request);
}

} // namespace

void printPrescription(const RecordOf<RECEPTY>& prescription)
{
    if (!mayPrint(PrintArea::Ordin))
        return;
    if (const QString fault = prescriptionFault(prescription); !fault.isEmpty()) {
        msg::vystraha(fault, "Tisk receptu");
        return;
    }
    const auto condition = RECEPTY::id == prescription[RECEPTY::id];
    // A second paper form of a prescription that the repository holds would be a second prescription.
    if (prescription[RECEPTY::erecept] && !prescription[RECEPTY::carkod].trimmed().isEmpty()) {
        printReport({.report = "RecPruv", .title = "Průvodka eReceptu", .condition = condition});
        return;
    }
    const auto patient = practiceDatabase().find(KARTA::id, prescription[RECEPTY::id_hlava]);
    const QString insurer = patient ? (*patient)[KARTA::hpoj] : QString();
    const auto [rows, columns] = cornerFor(insurer);
    printForm({.report = "Recept",
               .title = "Recept VZP-10/2009",
               .condition = condition,
               .values = {{"lnRecRad", rows}, {"lnRecSl", columns}}},
              intoFormOf(insurer));
}

void printVoucher(const RecordOf<POUKAZY>& voucher)
{
    if (mayPrint(PrintArea::Ordin))
        printForm({.report = "PoukazZP",
                   .title = "Poukaz na zdravotnické prostředky",
                   .condition = POUKAZY::id == voucher[POUKAZY::id]});
}

} // namespace zepir
