#include "practice/prints/module.h"

#include "framework/context/aplikace.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/context/pub.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "framework/data/dlgoddo.h"
#include "platform/expr/functions.h"
#include "platform/table/database.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"
#include "practice/prints/print_forms.h"
#include "tables/chorob.h"

#include <algorithm>

namespace zepir {
namespace {

constexpr int kPrintsHelp = 509100;
constexpr int kDailyRecordsHelp = 505250;

namespace publics {
inline constexpr Public<bool> llHlava{"llHlava"};
inline constexpr Public<int> lnOdrad{"lnOdrad"};
inline constexpr Public<QDate> ldDatOd{"ldDatOd"};
inline constexpr Public<QDate> ldDatDo{"ldDatDo"};
} // namespace publics

/// The help topic and the right of an action; false, after a word, when the user may not print.
bool prepare(int helpId, std::optional<PrintArea> guard)
{
    if (helpId != 0)
        oApp.oMojeAplikace->nHelpId = helpId;
    return !guard || mayPrint(*guard);
}

void addReport(const QString& action, int helpId, std::optional<PrintArea> guard, const QString& report,
               const QString& title)
{
    menuActions().add(action, [=] {
        if (prepare(helpId, guard))
            printReport({.report = report, .title = title});
    });
}

void addForm(const QString& action, int helpId, std::optional<PrintArea> guard, const QString& form, int variant)
{
    menuActions().add(action, [=] {
        if (prepare(helpId, guard))
            oApp.oSession->spustform(form, variant);
    });
}

/// The daily records of the chosen days, each with its patient's header.
void hromach()
{
    if (!prepare(kDailyRecordsHelp, PrintArea::Ordin))
        return;
    dlgoddo period;
    period.lcTitulek = "Hromadný tisk chorobopisů";
    period.lcText = "Tisknout denní záznamy:";
    period.ldOd = firstOfMonth(workingDate());
    period.ldDo = workingDate();
    if (!period.run())
        return;
    oApp.oPub.set(publics::llHlava, true);
    oApp.oPub.set(publics::lnOdrad, 0);
    oApp.oPub.set(publics::ldDatOd, period.ldOd);
    oApp.oPub.set(publics::ldDatDo, period.ldDo);
    // Through the public values, so that every record of both end days counts whatever its time.
    const Expr day = Expr::call(Fn::Ttod, {Expr::field(CHOROB::datum.name)});
    const Expr condition = Expr::binary(Op::And, Expr::binary(Op::GreaterEqual, day, Expr::field("oPub", "ldDatOd")),
                                        Expr::binary(Op::LessEqual, day, Expr::field("oPub", "ldDatDo")));
    // Patient by patient, each one's records in their order.
    std::vector<RecordOf<CHOROB>> records;
    for (const auto& record : oApp.database->rows<CHOROB>())
        records.push_back(record);
    std::ranges::stable_sort(records, [](const RecordOf<CHOROB>& one, const RecordOf<CHOROB>& other) {
        return std::pair(one[CHOROB::rod_cis], one[CHOROB::datum]) <
               std::pair(other[CHOROB::rod_cis], other[CHOROB::datum]);
    });
    auto chorob = CursorOf<CHOROB>::temporary();
    chorob.database()
        .transact([&] {
            for (const auto& record : records)
                chorob.append(record);
        })
        .orThrow();
    chorob.first();
    // The template heads each patient's records only when no patient is named, and the card's prints leave the last
    // patient they printed in the public values.
    printReport({.report = "Chorob",
                 .title = "Hromadný tisk chorobopisů",
                 .cursor = &chorob,
                 .condition = condition,
                 .values = {{"lcJmeno", QString()}}});
}

} // namespace

void registerPrints()
{
    using enum PrintArea;
    // A list of no agenda may show anything of the practice.
    setUnownedPrintRule([] { return muzu_tam(uprava.iZibOrdin, personalDataLevel()); });
    addReport("soupis", kPrintsHelp, Kartot, "Soupis", "Soupis pacientů");
    addReport("paczam", kPrintsHelp, Kartot, "PacZam", "Soupis pacientů podle zaměstnavatelů");
    addReport("pacpoj", kPrintsHelp, {}, "PacPoj", "Počty pacientů podle pojišťoven");
    addReport("nezaplac", 0, Platby, "Nezaplac", "Nezaplacená ošetření");
    addReport("neuzuct", kPrintsHelp, Ordin, "NeuzUct", "Neuzavřené účty");
    addReport("neuzpoj", kPrintsHelp, {}, "NeuzPoj", "Neuzavřené účty podle pojišťoven");
    menuActions().add("hromach", hromach);

    addForm("osetpac", kPrintsHelp, Ordin, "TiskOset", 1);
    addForm("osetpoc", kPrintsHelp, {}, "TiskOset", 2);
    for (int variant = 1; variant <= 9; ++variant)
        addForm(QString("tisvyk%1").arg(variant), kPrintsHelp, Ordin, "TiskVyk", variant);
    for (int variant : {1, 2, 3, 6, 8, 9})
        addForm(QString("tislek%1").arg(variant), kPrintsHelp, Ordin, "TiskLek", variant);
    for (int variant = 1; variant <= 4; ++variant)
        addForm(QString("statist%1").arg(variant), kPrintsHelp, {}, "Statist", variant);
    addForm("tispla1", 0, {}, "TiskPla", 1);
    addForm("tispla2", 0, {}, "TiskPla", 2);

    for (const QString form : {"TiskOset", "TiskVyk", "TiskLek", "Statist", "TiskPla"}) {
        forms().add(form, [form](const std::any& variant) -> std::unique_ptr<QWidget> {
            const int number = variant.has_value() ? std::any_cast<int>(variant) : 1;
            if (!findVariant(form, number))
                return nullptr;
            return std::make_unique<PrintForm>(form, number);
        });
    }
}

} // namespace zepir
