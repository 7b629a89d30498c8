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

#include <QHash>

#include <unordered_map>

namespace zepir {
namespace {

const char* const kTitle = "Výpis receptů podle léků";

} // namespace

namespace {

struct Item {
    AnyField kod, rad1, doplnek, exporig, cena, max;
};
const Item kItems[] = {
    {RECEPTY::kod, RECEPTY::rad1, RECEPTY::doplnek, RECEPTY::exporig, RECEPTY::cena, RECEPTY::max},
    {RECEPTY::kod2, RECEPTY::rad21, RECEPTY::doplnek2, RECEPTY::exporig2, RECEPTY::cena2, RECEPTY::max2},
};

/// One drug of a prescription, with its texts as a line of `CRECEPTY` holds them: cut to the width, without trailing
/// blanks. The totals need no more, and no record a line.
struct DrugLine {
    const Record* prescription = nullptr;
    QString kod, rad1, doplnek;
    Decimal exporig, cena, max;
};

QString cut(QStringView text, int width)
{
    text = text.left(width);
    while (text.endsWith(u' '))
        text.chop(1);
    return text.toString();
}

/// The prescriptions of the period, and their drug lines in their stored order, which point into them.
struct PeriodLines {
    std::vector<Record> prescriptions;
    std::vector<DrugLine> lines;
};

PeriodLines linesOf(const Database& practice, QDate from, QDate to, const QString& insurer)
{
    std::unordered_map<int, QString> insurers;
    if (!insurer.isEmpty()) {
        for (const Record& patient : practice.rows<KARTA>().Rows::toList({KARTA::id, KARTA::hpoj}))
            insurers.emplace(patient.get<int>(KARTA::id), patient.get<QString>(KARTA::hpoj));
    }
    QList<AnyField> fields{RECEPTY::id_hlava, RECEPTY::datum, RECEPTY::ltyp, RECEPTY::rod_cis, RECEPTY::jmeno};
    for (const Item& item : kItems)
        fields << item.kod << item.rad1 << item.doplnek << item.exporig << item.cena << item.max;
    const TableDef& line = CRECEPTY::definition();
    const int codeWidth = line.fields[line.indexOf(CRECEPTY::kod)].width;
    const int nameWidth = line.fields[line.indexOf(CRECEPTY::rad1)].width;
    const int supplementWidth = line.fields[line.indexOf(CRECEPTY::doplnek)].width;

    PeriodLines period;
    const Rows rows = practice.rows<RECEPTY>().where(between(Expr::field("datum"), from, to));
    for (Record& row : rows.toList(fields)) {
        if (!insurer.isEmpty()) {
            const auto card = insurers.find(row.get<int>(RECEPTY::id_hlava));
            if (card == insurers.end() || card->second != insurer)
                continue;
        }
        period.prescriptions.push_back(std::move(row));
    }
    for (const Record& prescription : period.prescriptions) {
        for (const Item& item : kItems) {
            const QString code = prescription.get<QString>(item.kod);
            const QString name = prescription.get<QString>(item.rad1);
            if (code.isEmpty() && name.isEmpty())
                continue;
            period.lines.push_back({&prescription, cut(code, codeWidth), cut(name, nameWidth),
                                    cut(prescription.get<QString>(item.doplnek), supplementWidth),
                                    prescription.get<Decimal>(item.exporig), prescription.get<Decimal>(item.cena),
                                    prescription.get<Decimal>(item.max)});
        }
    }
    return period;
}

CursorOf<CRECEPTY> cursorOf(const PeriodLines& period)
{
    std::vector<Record> rows;
    rows.reserve(period.lines.size());
    for (const DrugLine& line : period.lines) {
        const RecordOf<RECEPTY> prescription(*line.prescription);
        rows.push_back(RecordOf<CRECEPTY>()
                           .set(CRECEPTY::datum, prescription[RECEPTY::datum])
                           .set(CRECEPTY::ltyp, prescription[RECEPTY::ltyp])
                           .set(CRECEPTY::rod_cis, prescription[RECEPTY::rod_cis])
                           .set(CRECEPTY::jmeno, prescription[RECEPTY::jmeno])
                           .set(CRECEPTY::kod, line.kod)
                           .set(CRECEPTY::rad1, line.rad1)
                           .set(CRECEPTY::doplnek, line.doplnek)
                           .set(CRECEPTY::exporig, line.exporig)
                           .set(CRECEPTY::cena, line.cena)
                           .set(CRECEPTY::max, line.max));
    }
    auto cursor = CursorOf<CRECEPTY>::temporary();
    cursor.appendAll(std::move(rows));
    cursor.setOrder(CRECEPTY::tags::rad1);
    cursor.first();
    return cursor;
}

/// As the lines' tag on name and supplement makes its key: the name filled to its width, then the supplement.
QByteArray nameKeyOf(const DrugLine& line)
{
    return sortKey(line.rad1.leftJustified(31) + line.doplnek);
}

/// The lines summed per drug code, or per name for a line without a code. Each drug is named by its first line in the
/// order of the lines' tag on name and supplement, as the lines would be listed.
CursorOf<CRECSOUC> totalsOf(const std::vector<DrugLine>& lines)
{
    struct Total {
        const DrugLine* first;
        std::optional<QByteArray> key; ///< of the first line, once another line of the drug is named otherwise
        Decimal count, packages, price, insurer;
    };
    // By the code, or by the name of a line without one: each in a hash of its own, so that a code never meets a name.
    QHash<QStringView, Total> byCode, byName;
    byCode.reserve(qsizetype(lines.size()));
    byName.reserve(qsizetype(lines.size()));
    for (const DrugLine& line : lines) {
        auto& totals = line.kod.isEmpty() ? byName : byCode;
        const QStringView key = line.kod.isEmpty() ? QStringView(line.rad1) : QStringView(line.kod);
        auto found = totals.find(key);
        const bool isNew = found == totals.end();
        if (isNew)
            found = totals.emplace(key, Total{&line, {}});
        Total& total = found.value();
        // Lines named alike have the same key, and most lines of a drug are: only the others need theirs.
        if (!isNew && (line.rad1 != total.first->rad1 || line.doplnek != total.first->doplnek)) {
            if (!total.key)
                total.key = nameKeyOf(*total.first);
            if (QByteArray key = nameKeyOf(line); key < *total.key) {
                total.first = &line;
                total.key = std::move(key);
            }
        }
        total.count += 1;
        total.packages += line.exporig;
        total.price += line.cena * line.exporig;
        total.insurer += line.max * line.exporig;
    }
    std::vector<Record> rows;
    rows.reserve(size_t(byCode.size() + byName.size()));
    for (const auto* totals : {&byCode, &byName}) {
        for (const Total& total : *totals) {
            rows.push_back(RecordOf<CRECSOUC>()
                               .set(CRECSOUC::kod, total.first->kod)
                               .set(CRECSOUC::rad1, total.first->rad1)
                               .set(CRECSOUC::doplnek, total.first->doplnek)
                               .set(CRECSOUC::radku, total.count)
                               .set(CRECSOUC::baleni, total.packages)
                               .set(CRECSOUC::cena, total.price)
                               .set(CRECSOUC::max, total.insurer));
        }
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
    std::vector<DrugLine> each;
    for (const auto& line : lines.rows().inStoredOrder())
        each.push_back({nullptr, line[CRECEPTY::kod], line[CRECEPTY::rad1], line[CRECEPTY::doplnek],
                        line[CRECEPTY::exporig], line[CRECEPTY::cena], line[CRECEPTY::max]});
    return totalsOf(each);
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
    const PeriodLines period = linesOf(practice, from, to, insurer);
    NoCaseMap<Value> values = listingValues(summed, from, to, typ, insurer);
    const bool isEmpty = period.lines.empty();
    if (!summed)
        return {cursorOf(period), CursorOf<CRECSOUC>::temporary(), std::move(values), isEmpty};
    return {CursorOf<CRECEPTY>::temporary(), totalsOf(period.lines), std::move(values), isEmpty};
}

PrintRequest DrugListing::request() const
{
    PrintRequest print{"RecVypis", kTitle};
    print.values = values;
    print.cursors = {&lines, &totals};
    return print;
}

} // namespace zepir
