#include "practice/prescriptions/recvypis.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/pub.h"
#include "platform/expr/expr.h"
#include "platform/table/database.h"
#include "platform/widgets/notice.h"
#include "practice/core/print_guard.h"
#include "tables/karta.h"
#include "tables/pojistov.h"
#include "tables/recepty.h"

#include <unordered_map>

namespace zepir {
namespace {

const char* const kTitle = "Výpis receptů podle léků";

} // namespace

CursorOf<CRECEPTY> drugLines(const Database& practice, QDate from, QDate to, const QString& insurer)
{
    std::unordered_map<int, QString> insurers;
    if (!insurer.isEmpty()) {
        for (const auto& patient : practice.rows<KARTA>())
            insurers.emplace(patient[KARTA::id], patient[KARTA::hpoj]);
    }
    auto lines = CursorOf<CRECEPTY>::temporary();
    const Rows period = practice.rows<RECEPTY>().where(between(Expr::field("datum"), from, to));
    for (const Record& prescription : period) {
        if (!insurer.isEmpty()) {
            const auto card = insurers.find(prescription[RECEPTY::id_hlava]);
            if (card == insurers.end() || card->second != insurer)
                continue;
        }
        const struct {
            AnyField kod, rad1, doplnek, exporig, cena, max;
        } items[] = {
            {RECEPTY::kod, RECEPTY::rad1, RECEPTY::doplnek, RECEPTY::exporig, RECEPTY::cena, RECEPTY::max},
            {RECEPTY::kod2, RECEPTY::rad21, RECEPTY::doplnek2, RECEPTY::exporig2, RECEPTY::cena2, RECEPTY::max2},
        };
        for (const auto& item : items) {
            const QString code = prescription.get<QString>(item.kod);
            const QString name = prescription.get<QString>(item.rad1);
            if (code.isEmpty() && name.isEmpty())
                continue;
            lines.append(RecordOf<CRECEPTY>()
                             .set(CRECEPTY::datum, prescription[RECEPTY::datum])
                             .set(CRECEPTY::ltyp, prescription[RECEPTY::ltyp])
                             .set(CRECEPTY::rod_cis, prescription[RECEPTY::rod_cis])
                             .set(CRECEPTY::jmeno, prescription[RECEPTY::jmeno])
                             .set(CRECEPTY::kod, code)
                             .set(CRECEPTY::rad1, name.left(31))
                             .set(CRECEPTY::doplnek, prescription.get<QString>(item.doplnek).left(19))
                             .set(CRECEPTY::exporig, prescription.get<Decimal>(item.exporig))
                             .set(CRECEPTY::cena, prescription.get<Decimal>(item.cena))
                             .set(CRECEPTY::max, prescription.get<Decimal>(item.max)));
        }
    }
    lines.setOrder(CRECEPTY::tags::rad1);
    lines.first();
    return lines;
}

CursorOf<CRECSOUC> drugTotals(const CursorOf<CRECEPTY>& lines)
{
    struct Total {
        RecordOf<CRECEPTY> first;
        Decimal count, packages, price, insurer;
    };
    // A drug is its code; only a line without one is known by its name.
    std::map<QString, Total> totals;
    for (const auto& line : lines.rows()) {
        const QString code = line[CRECEPTY::kod];
        Total& total =
            totals.try_emplace(code.isEmpty() ? "N" + line[CRECEPTY::rad1] : "K" + code, Total{line}).first->second;
        const Decimal packages = line[CRECEPTY::exporig];
        total.count += 1;
        total.packages += packages;
        total.price += line[CRECEPTY::cena] * packages;
        total.insurer += line[CRECEPTY::max] * packages;
    }
    auto summed = CursorOf<CRECSOUC>::temporary();
    for (const auto& [key, total] : totals) {
        summed.append(RecordOf<CRECSOUC>()
                          .set(CRECSOUC::kod, total.first[CRECEPTY::kod])
                          .set(CRECSOUC::rad1, total.first[CRECEPTY::rad1])
                          .set(CRECSOUC::doplnek, total.first[CRECEPTY::doplnek])
                          .set(CRECSOUC::radku, total.count)
                          .set(CRECSOUC::baleni, total.packages)
                          .set(CRECSOUC::cena, total.price)
                          .set(CRECSOUC::max, total.insurer));
    }
    summed.setOrder(CRECSOUC::tags::rad1);
    summed.first();
    return summed;
}

frmRecVypis::frmRecVypis() : dlgwiz("frmRecVypis", kTitle)
{
    setHelpContextId(505500);
    Panel& form = body();
    form.text("Zadejte období pro výběr receptů:");
    Panel& period = form.row();
    period.date("od", ldOd).named("txtOd");
    period.date("do", ldDo).named("txtDo");
    form.radio("Výpis tisknout:", lnSoucet, {"\\<jmenovitě", "\\<součtově"}).named("Zibopg1").confirmsWith(cmdOk, 2);
    form.radio("Do výpisu zahnrout:", lnTyp, {"pacienty \\<všech pojišťoven", "jen pacienty \\<pojišťovny"})
        .named("Zibopg2")
        .confirmsWith(cmdOk, 2);
    const Choices insurers([] {
        std::vector<Choice> rows;
        for (const auto& insurer : practiceDatabase().rows<POJISTOV>())
            rows.push_back({insurer[POJISTOV::kod], insurer[POJISTOV::kod] + '\t' + insurer[POJISTOV::naz]});
        return rows;
    });
    form.combo("Pojišťovna", lcPojistov, insurers).named("txtPojistov").hint("Zdravotní pojišťovna.").enabledIf([this] {
        return lnTyp == 2;
    });
}

bool frmRecVypis::accept()
{
    if (ldOd > ldDo) {
        msg::vystraha("Nesmyslně zadané období!", "Výpis receptů");
        return false;
    }
    if (lnTyp == 2 && lcPojistov.trimmed().isEmpty()) {
        msg::vystraha("Kód pojišťovny musí být vyplněn!", "Výpis receptů");
        return false;
    }
    return true;
}

void frmRecVypis::cancelled()
{
    oApp.oPub.set(publics::lRetVal, false);
}

void recvypis()
{
    if (!mayPrint(PrintArea::Ordin))
        return;
    frmRecVypis dialog;
    if (!dialog.run())
        return;
    const QString insurer = dialog.lnTyp == 2 ? dialog.lcPojistov.trimmed() : QString();
    std::optional<CursorOf<CRECEPTY>> lines;
    {
        const WaitWindow building("Sestavuji výpis receptů podle léků. Čekejte...");
        lines = drugLines(practiceDatabase(), dialog.ldOd, dialog.ldDo, insurer);
    }
    if (lines->eof()) {
        msg::info("V zadaném období nebyly vystaveny žádné recepty.", "Výpis receptů");
        return;
    }
    const DrugListing listing =
        drugListing(std::move(*lines), dialog.lnSoucet == 2, dialog.ldOd, dialog.ldDo, dialog.lnTyp, insurer);
    printReport(listing.request());
}

DrugListing drugListing(CursorOf<CRECEPTY> lines, bool summed, QDate from, QDate to, int typ, const QString& insurer)
{
    NoCaseMap<Value> values{{"dOd", from}, {"dDo", to}, {"lSoucet", summed}, {"nTyp", typ}, {"cPojistov", insurer}};
    if (!summed)
        return {std::move(lines), CursorOf<CRECSOUC>::temporary(), std::move(values)};
    CursorOf<CRECSOUC> totals = drugTotals(lines);
    return {CursorOf<CRECEPTY>::temporary(), std::move(totals), std::move(values)};
}

PrintRequest DrugListing::request() const
{
    PrintRequest print{"RecVypis", kTitle};
    print.values = values;
    print.cursors = {&lines, &totals};
    return print;
}

} // namespace zepir
