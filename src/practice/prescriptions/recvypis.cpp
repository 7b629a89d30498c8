#include "practice/prescriptions/recvypis.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/pub.h"
#include "platform/core/collation.h"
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

namespace {

/// The drug lines of the period in the prescriptions' stored order, of which only the fields of a line are read.
std::vector<Record> linesOf(const Database& practice, QDate from, QDate to, const QString& insurer)
{
    std::unordered_map<int, QString> insurers;
    if (!insurer.isEmpty()) {
        for (const Record& patient : practice.rows<KARTA>().Rows::toList({KARTA::id, KARTA::hpoj}))
            insurers.emplace(patient.get<int>(KARTA::id), patient.get<QString>(KARTA::hpoj));
    }
    const struct {
        AnyField kod, rad1, doplnek, exporig, cena, max;
    } items[] = {
        {RECEPTY::kod, RECEPTY::rad1, RECEPTY::doplnek, RECEPTY::exporig, RECEPTY::cena, RECEPTY::max},
        {RECEPTY::kod2, RECEPTY::rad21, RECEPTY::doplnek2, RECEPTY::exporig2, RECEPTY::cena2, RECEPTY::max2},
    };
    QList<AnyField> fields{RECEPTY::id_hlava, RECEPTY::datum, RECEPTY::ltyp, RECEPTY::rod_cis, RECEPTY::jmeno};
    for (const auto& item : items)
        fields << item.kod << item.rad1 << item.doplnek << item.exporig << item.cena << item.max;

    std::vector<Record> lines;
    const Rows period = practice.rows<RECEPTY>().where(between(Expr::field("datum"), from, to));
    for (const Record& row : period.toList(fields)) {
        const RecordOf<RECEPTY> prescription(row);
        if (!insurer.isEmpty()) {
            const auto card = insurers.find(prescription[RECEPTY::id_hlava]);
            if (card == insurers.end() || card->second != insurer)
                continue;
        }
        for (const auto& item : items) {
            const QString code = prescription.get<QString>(item.kod);
            const QString name = prescription.get<QString>(item.rad1);
            if (code.isEmpty() && name.isEmpty())
                continue;
            lines.push_back(RecordOf<CRECEPTY>()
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
    return lines;
}

CursorOf<CRECEPTY> cursorOf(std::vector<Record> lines)
{
    auto cursor = CursorOf<CRECEPTY>::temporary();
    cursor.appendAll(std::move(lines));
    cursor.setOrder(CRECEPTY::tags::rad1);
    cursor.first();
    return cursor;
}

/// The lines summed per drug code, or per name for a line without a code. Each drug is named by its first line in the
/// order of the lines' tag on name and supplement, as the lines would be listed.
CursorOf<CRECSOUC> totalsOf(const std::vector<Record>& lines)
{
    struct Total {
        const Record* first;
        QByteArray key;
        Decimal count, packages, price, insurer;
    };
    std::map<QString, Total> totals;
    for (const Record& row : lines) {
        const RecordOf<CRECEPTY> line(row);
        const QString code = line[CRECEPTY::kod];
        // As the tag makes its key: the name filled to its width, then the supplement.
        QByteArray key = sortKey(line[CRECEPTY::rad1].leftJustified(31) + line[CRECEPTY::doplnek]);
        const auto [found, isNew] =
            totals.try_emplace(code.isEmpty() ? "N" + line[CRECEPTY::rad1] : "K" + code, Total{&row, key});
        Total& total = found->second;
        if (!isNew && key < total.key) {
            total.first = &row;
            total.key = std::move(key);
        }
        const Decimal packages = line[CRECEPTY::exporig];
        total.count += 1;
        total.packages += packages;
        total.price += line[CRECEPTY::cena] * packages;
        total.insurer += line[CRECEPTY::max] * packages;
    }
    std::vector<Record> rows;
    rows.reserve(totals.size());
    for (const auto& [key, total] : totals) {
        const RecordOf<CRECEPTY> first(*total.first);
        rows.push_back(RecordOf<CRECSOUC>()
                           .set(CRECSOUC::kod, first[CRECEPTY::kod])
                           .set(CRECSOUC::rad1, first[CRECEPTY::rad1])
                           .set(CRECSOUC::doplnek, first[CRECEPTY::doplnek])
                           .set(CRECSOUC::radku, total.count)
                           .set(CRECSOUC::baleni, total.packages)
                           .set(CRECSOUC::cena, total.price)
                           .set(CRECSOUC::max, total.insurer));
    }
    auto summed = CursorOf<CRECSOUC>::temporary();
    summed.appendAll(std::move(rows));
    summed.setOrder(CRECSOUC::tags::rad1);
    summed.first();
    return summed;
}

NoCaseMap<Value> listingValues(bool summed, QDate from, QDate to, int typ, const QString& insurer)
{
    return {{"dOd", from}, {"dDo", to}, {"lSoucet", summed}, {"nTyp", typ}, {"cPojistov", insurer}};
}

} // namespace

CursorOf<CRECEPTY> drugLines(const Database& practice, QDate from, QDate to, const QString& insurer)
{
    return cursorOf(linesOf(practice, from, to, insurer));
}

CursorOf<CRECSOUC> drugTotals(const CursorOf<CRECEPTY>& lines)
{
    return totalsOf(lines.rows().inStoredOrder().Rows::toList());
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
    form.combo("Pojišťovna", lcPojistov, insurers)
        .named("txtPojistov")
        .hint("Zdravotní pojišťovna.")
        .opensWhenEmpty()
        .aplValid([this]() -> Verdict {
            if (!lcPojistov.trimmed().isEmpty())
                return true;
            msg::vystraha("Kód pojišťovny musí být vyplněn!", "Výpis receptů");
            return Verdict::stay();
        })
        .enabledIf([this] { return lnTyp == 2; });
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
    // The report reads them, and they stay for whatever runs after the listing.
    for (const auto& [name, value] :
         listingValues(dialog.lnSoucet == 2, dialog.ldOd, dialog.ldDo, dialog.lnTyp, dialog.lcPojistov))
        oApp.oPub.AddProperty(name, value);
    std::optional<DrugListing> listing;
    {
        const WaitWindow building("Sestavuji výpis receptů podle léků. Čekejte...");
        listing =
            drugListing(practiceDatabase(), dialog.ldOd, dialog.ldDo, dialog.lnSoucet == 2, dialog.lnTyp, insurer);
    }
    if (listing->isEmpty) {
        msg::info("V zadaném období nebyly vystaveny žádné recepty.", "Výpis receptů");
        return;
    }
    printReport(listing->request());
}

DrugListing drugListing(CursorOf<CRECEPTY> lines, bool summed, QDate from, QDate to, int typ, const QString& insurer)
{
    NoCaseMap<Value> values = listingValues(summed, from, to, typ, insurer);
    if (!summed)
        return {std::move(lines), CursorOf<CRECSOUC>::temporary(), std::move(values)};
    CursorOf<CRECSOUC> totals = drugTotals(lines);
    return {CursorOf<CRECEPTY>::temporary(), std::move(totals), std::move(values)};
}

DrugListing drugListing(const Database& practice, QDate from, QDate to, bool summed, int typ, const QString& insurer)
{
    std::vector<Record> lines = linesOf(practice, from, to, insurer);
    NoCaseMap<Value> values = listingValues(summed, from, to, typ, insurer);
    const bool isEmpty = lines.empty();
    if (!summed)
        return {cursorOf(std::move(lines)), CursorOf<CRECSOUC>::temporary(), std::move(values), isEmpty};
    return {CursorOf<CRECEPTY>::temporary(), totalsOf(lines), std::move(values), isEmpty};
}

PrintRequest DrugListing::request() const
{
    PrintRequest print{"RecVypis", kTitle};
    print.values = values;
    print.cursors = {&lines, &totals};
    return print;
}

} // namespace zepir
