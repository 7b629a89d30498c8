#include "sibling/posting/overview_dialog.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/registry.h"
#include "framework/print/rendering.h"
#include "sibling/core/settings.h"
#include "sibling/posting/overview.h"

namespace zepir::sibling {
namespace {

constexpr char kTitle[] = "Přehled zaúčtování";

/// The report of the firm's mode: the money journals' one in the tax records.
QString reportOf(bool taxRecords)
{
    return taxRecords ? "AutPre2S" : "AutPre2";
}

Cursor printed(Cursor& result)
{
    Cursor copy = result.clone();
    copy.setAlias("vysledek");
    return copy;
}

} // namespace

DLG_AUTO1::DLG_AUTO1(bool all) : zibdlg("DLG_AUTO1", kTitle), all_(all)
{
    const int year = fconfig.cZibRok().trimmed().toInt();
    ldOd = fconfig.lZibHospRok() ? fconfig.dZibHospRokOd() : QDate(year, 1, 1);
    ldDo = fconfig.lZibHospRok() ? fconfig.dZibHospRokDo() : QDate(year, 12, 31);
    const PostingOverview overview(*oApp.database);
    const QStringList evidences = overview.evidences();
    lcEvidence = evidences.contains("POH1") ? "POH1" : evidences.front();
    if (!all_) {
        body()
            .combo("Evidence", lcEvidence,
                   [evidences] {
                       std::vector<Choice> list;
                       for (const QString& name : evidences) {
                           const QString comment = oApp.database->hasTable(name)
                                                       ? oApp.database->storedDefinition(name).comment
                                                       : QString();
                           list.push_back({name, name + '\t' + comment});
                       }
                       return list;
                   })
            .named("cmbEvidence");
    }
    body().check("Jen účetní případy v období", llObdobi).named("chkObdobi");
    Panel& period = body().row("Datum případu");
    period.date("od", ldOd).named("txtOd").enabledIf([this] { return llObdobi; });
    period.date("do", ldDo).named("txtDo").enabledIf([this] { return llObdobi; });
    body().check("Jen schválené doklady", llSchvaleno).named("chkSchvaleno");
    body().field("Středisko", lcStred).maxLength(5).named("txtStred");
    body()
        .radio("Doklady", lnRuzneRozuct,
               {"všechny", "jen správné", "jen chybné", "nulové bez zaúčtování", "jen s rozdílem v částkách"})
        .named("opgRuzneRozuct");
    body().spin("Povolený rozdíl", lnRozdil, Decimal(), Decimal(1000000)).named("spnRozdil").enabledIf([this] {
        return lnRuzneRozuct == 5;
    });
    body()
        .radio("Třídění", lnTrideni, {"podle čísla dokladu", "podle data případu", "v pořadí pořízení"})
        .named("opgTrideni");
    body().check("Nekontrolovat kontace podle Dokladové řady", llNeDD).named("chkNeDD");
}

bool DLG_AUTO1::accept()
{
    if (llObdobi && (!ldOd.isValid() || !ldDo.isValid() || ldOd > ldDo))
        return refuse("Nesmyslně zadané rozmezí!");
    PostingOverview overview(*oApp.database);
    PrehledPozadavek& request = overview.request;
    request.lcDlgPodminka = lcStred.trimmed().isEmpty() ? Expr() : Expr::field("stred") == lcStred.trimmed();
    request.lcDlgPodminka2 = request.lcDlgPodminka;
    request.lnTyp = llObdobi ? 4 : 0;
    request.ldOd = ldOd;
    request.ldDo = ldDo;
    request.llSchvaleno = llSchvaleno;
    request.lnRuzneRozuct = lnRuzneRozuct;
    request.lnTrideni = lnTrideni;
    request.llNeDD = llNeDD;
    // The amounts-only mode goes with the fifth choice.
    oApp.oPub.AddProperty("JenRozdilvCastkachProPrehledZauctovani", lnRuzneRozuct == 5);
    oApp.oPub.AddProperty("RozdilvCastkachProPrehledZauctovani", lnRozdil);
    const bool found = all_ ? overview.prehlzauct_all() : overview.prehlzauct(lcEvidence);
    if (!found) {
        msg::info("Výběru neodpovídá žádný doklad.", kTitle);
        return false;
    }
    const Cursor result = printed(all_ ? *overview.vysl_kumul() : *overview.vysledek());
    printReport({.report = reportOf(overview.lzibdanevid), .title = kTitle, .cursor = &result});
    return true;
}

void registerPostingOverview()
{
    const auto open = [](bool all) {
        if (uprava.iZibUct() < 30) {
            msg::vystraha("Nemáte právo tisknout přehledy účetnictví.", kTitle);
            return;
        }
        DLG_AUTO1(all).run();
    };
    menuActions().add("all_pr", [open] { open(false); });
    menuActions().add("all_pr_all", [open] { open(true); });
    // Printed without the dialog, a report shows every evidence of the firm.
    addReportPreparation("PrehledZauctovani", [](const QStringList& words, const ReportData& data) {
        return attempt([&]() -> Result<std::vector<Cursor>> {
            const auto given = [](const Cursor* cursor) { return cursor && equalsNoCase(cursor->alias(), "vysledek"); };
            if (given(data.cursor) || std::ranges::any_of(data.cursors, given))
                return std::vector<Cursor>();
            PostingOverview overview(*oApp.database);
            overview.lzibdanevid = words.contains("S", Qt::CaseInsensitive);
            std::vector<Cursor> prepared;
            if (overview.prehlzauct_all())
                prepared.push_back(overview.vysl_kumul()->clone());
            else
                prepared.push_back(
                    Cursor::temporary(overview.lzibdanevid ? vysledekDeDefinition() : vysledekDefinition()));
            prepared.back().setAlias("vysledek");
            return prepared;
        });
    });
}

} // namespace zepir::sibling
