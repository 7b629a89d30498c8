#include "practice/prescriptions/recvypis.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/context/pub.h"
#include "platform/core/collation.h"
#include "platform/expr/expr.h"
#include "platform/table/database.h"
#include "platform/widgets/notice.h"
#include "practice/core/print_guard.h"
#include "tables/karta.h"
#include "tables/pojistov.h"
#include "tables/recepty.h"

#include <string>
#include <string_view>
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

/// One drug of a prescription, with its texts as a line of `CRECEPTY` holds them (cut to the width, without trailing
/// blanks), in UTF-8, and its prices in hallers, as both tables keep them. The texts are valid while their row is.
struct DrugLine {
    QByteArrayView kod, rad1, doplnek;
    qint64 packages = 0, price = 0, insurer = 0;
};

/// The first `width` characters of a stored text, without trailing blanks. Stored text keeps to one code page, whose
/// characters are each one unit of a QString, as the widths count them.
QByteArrayView cut(QByteArrayView text, int width)
{
    qsizetype end = 0;
    for (int characters = 0; end < text.size() && characters < width; ++characters) {
        ++end;
        while (end < text.size() && (uchar(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    text = text.first(end);
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

QString decoded(QByteArrayView text)
{
    return QString::fromUtf8(text);
}

/// Where the fields that the listing reads lie in the rows of its question, found once for all of them.
struct Positions {
    /// The prescription's own fields only `withPrescription`: the totals need none of them.
    Positions(const TableDef& rows, bool withPrescription)
    {
        if (withPrescription) {
            datum = rows.positionOf(RECEPTY::datum);
            ltyp = rows.positionOf(RECEPTY::ltyp);
            rodCis = rows.positionOf(RECEPTY::rod_cis);
            jmeno = rows.positionOf(RECEPTY::jmeno);
        }
        for (size_t i = 0; i < std::size(kItems); ++i) {
            const Item& item = kItems[i];
            items[i] = {rows.positionOf(item.kod),     rows.positionOf(item.rad1), rows.positionOf(item.doplnek),
                        rows.positionOf(item.exporig), rows.positionOf(item.cena), rows.positionOf(item.max)};
        }
    }

    int datum = -1, ltyp = -1, rodCis = -1, jmeno = -1;
    struct {
        int kod, rad1, doplnek, exporig, cena, max;
    } items[std::size(kItems)];
};

using LineVisit = std::function<void(const Record& prescription, const Positions& at, const DrugLine& line)>;

/// Visits the drug lines of the prescriptions dated in the period, of all patients or of those whom the card now gives
/// the insurer `insurer`, in their stored order, without keeping the prescriptions, which are read `withPrescription`
/// or with their drugs alone.
void eachLine(const Database& practice, QDate from, QDate to, const QString& insurer, bool withPrescription,
              const LineVisit& visit)
{
    std::unordered_map<int, QString> insurers;
    if (!insurer.isEmpty()) {
        for (const Record& patient : practice.rows<KARTA>().Rows::toList({KARTA::id, KARTA::hpoj}))
            insurers.emplace(patient.get<int>(KARTA::id), patient.get<QString>(KARTA::hpoj));
    }
    QList<AnyField> fields;
    if (!insurer.isEmpty())
        fields << RECEPTY::id_hlava;
    if (withPrescription)
        fields << RECEPTY::datum << RECEPTY::ltyp << RECEPTY::rod_cis << RECEPTY::jmeno;
    for (const Item& item : kItems)
        fields << item.kod << item.rad1 << item.doplnek << item.exporig << item.cena << item.max;
    const TableDef& line = CRECEPTY::definition();
    const int codeWidth = line.fields[line.indexOf(CRECEPTY::kod)].width;
    const int nameWidth = line.fields[line.indexOf(CRECEPTY::rad1)].width;
    const int supplementWidth = line.fields[line.indexOf(CRECEPTY::doplnek)].width;

    std::optional<Positions> at;
    const Rows rows = practice.rows<RECEPTY>().where(between(Expr::field("datum"), from, to));
    rows.forEach(fields, [&](Record&& prescription) {
        if (!insurer.isEmpty()) {
            const auto card = insurers.find(prescription.get<int>(RECEPTY::id_hlava));
            if (card == insurers.end() || card->second != insurer)
                return;
        }
        if (!at)
            at.emplace(prescription.definition(), withPrescription);
        for (const auto& item : at->items) {
            const QByteArrayView code = cut(prescription.textBytes(item.kod), codeWidth);
            const QByteArrayView name = cut(prescription.textBytes(item.rad1), nameWidth);
            if (code.isEmpty() && name.isEmpty())
                continue;
            visit(prescription, *at,
                  {code, name, cut(prescription.textBytes(item.doplnek), supplementWidth),
                   prescription.get<Decimal>(item.exporig).toScaled(0),
                   prescription.get<Decimal>(item.cena).toScaled(2), prescription.get<Decimal>(item.max).toScaled(2)});
        }
    });
}

CursorOf<CRECEPTY> cursorOf(const Database& practice, QDate from, QDate to, const QString& insurer)
{
    // The rows are made of the temporary table's own blank row, which its writing then takes as it stands.
    auto cursor = CursorOf<CRECEPTY>::temporary();
    std::vector<Record> rows;
    eachLine(practice, from, to, insurer, true,
             [&](const Record& prescription, const Positions& at, const DrugLine& line) {
                 rows.push_back(RecordOf<CRECEPTY>(cursor.blank())
                                    .set(CRECEPTY::datum, prescription.get<QDate>(at.datum))
                                    .set(CRECEPTY::ltyp, prescription.get<QString>(at.ltyp))
                                    .set(CRECEPTY::rod_cis, prescription.get<QString>(at.rodCis))
                                    .set(CRECEPTY::jmeno, prescription.get<QString>(at.jmeno))
                                    .set(CRECEPTY::kod, decoded(line.kod))
                                    .set(CRECEPTY::rad1, decoded(line.rad1))
                                    .set(CRECEPTY::doplnek, decoded(line.doplnek))
                                    .set(CRECEPTY::exporig, Decimal(line.packages))
                                    .set(CRECEPTY::cena, Decimal::fromScaled(line.price, 2))
                                    .set(CRECEPTY::max, Decimal::fromScaled(line.insurer, 2)));
             });
    cursor.appendAll(std::move(rows));
    cursor.setOrder(CRECEPTY::tags::rad1);
    cursor.first();
    return cursor;
}

/// Hashes stored texts and the bytes of a line alike, so that looking a line up copies nothing.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

std::string_view viewOf(QByteArrayView text)
{
    return {text.data(), size_t(text.size())};
}

/// The lines summed per drug code, or per name for a line without a code. Each drug is named by its first line in the
/// order of the lines' tag on name and supplement, as the lines would be listed.
class DrugTotals {
public:
    void add(const DrugLine& line)
    {
        // By the code, or by the name of a line without one: each in a hash of its own, so that a code never meets a
        // name. Only a drug's first line copies its texts.
        auto& totals = line.kod.isEmpty() ? byName_ : byCode_;
        const std::string_view key = viewOf(line.kod.isEmpty() ? line.rad1 : line.kod);
        auto found = totals.find(key);
        if (found == totals.end()) {
            found = totals.emplace(key, Total{}).first;
            found->second.name = viewOf(line.rad1);
            found->second.supplement = viewOf(line.doplnek);
        } else if (Total& total = found->second;
                   viewOf(line.rad1) != total.name || viewOf(line.doplnek) != total.supplement) {
            // Lines named alike have the same key, and most lines of a drug are: only the others need theirs.
            if (!total.key)
                total.key = nameKeyOf(total.name, total.supplement);
            if (QByteArray other = nameKeyOf(viewOf(line.rad1), viewOf(line.doplnek)); other < *total.key) {
                total.name = viewOf(line.rad1);
                total.supplement = viewOf(line.doplnek);
                total.key = std::move(other);
            }
        }
        Total& total = found->second;
        total.count += 1;
        total.packages += line.packages;
        total.price += line.price * line.packages;
        total.insurer += line.insurer * line.packages;
    }

    CursorOf<CRECSOUC> cursor() const
    {
        // The rows are made of the temporary table's own blank row, which its writing then takes as it stands.
        auto summed = CursorOf<CRECSOUC>::temporary();
        const RecordOf<CRECSOUC> blank = summed.blank();
        std::vector<Record> rows;
        rows.reserve(byCode_.size() + byName_.size());
        for (const auto* totals : {&byCode_, &byName_}) {
            for (const auto& [key, total] : *totals) {
                rows.push_back(RecordOf<CRECSOUC>(blank)
                                   .set(CRECSOUC::kod, totals == &byCode_ ? QString::fromStdString(key) : QString())
                                   .set(CRECSOUC::rad1, QString::fromStdString(total.name))
                                   .set(CRECSOUC::doplnek, QString::fromStdString(total.supplement))
                                   .set(CRECSOUC::radku, Decimal(total.count))
                                   .set(CRECSOUC::baleni, Decimal(total.packages))
                                   .set(CRECSOUC::cena, Decimal::fromScaled(total.price, 2))
                                   .set(CRECSOUC::max, Decimal::fromScaled(total.insurer, 2)));
            }
        }
        // Stored in the order that they are listed in, as the hashes' order means nothing.
        summed.appendAllInOrderOf(CRECSOUC::tags::rad1, std::move(rows));
        summed.setOrder(CRECSOUC::tags::rad1);
        summed.first();
        return summed;
    }

private:
    struct Total {
        std::string name, supplement;  ///< of the drug's first line, in UTF-8
        std::optional<QByteArray> key; ///< of that line, once another line of the drug is named otherwise
        qint64 count = 0, packages = 0, price = 0, insurer = 0;
    };

    /// As the lines' tag on name and supplement makes its key: the name filled to its width, then the supplement.
    static QByteArray nameKeyOf(std::string_view name, std::string_view supplement)
    {
        return sortKey(QString::fromUtf8(name.data(), qsizetype(name.size())).leftJustified(31) +
                       QString::fromUtf8(supplement.data(), qsizetype(supplement.size())));
    }

    std::unordered_map<std::string, Total, TextHash, std::equal_to<>> byCode_, byName_;
};

NoCaseMap<Value> listingValues(bool summed, QDate from, QDate to, int typ, const QString& insurer)
{
    return {{"dOd", from}, {"dDo", to}, {"lSoucet", summed}, {"nTyp", typ}, {"cPojistov", insurer}};
}

} // namespace

CursorOf<CRECEPTY> drugLines(const Database& practice, QDate from, QDate to, const QString& insurer)
{
    return cursorOf(practice, from, to, insurer);
}

CursorOf<CRECSOUC> drugTotals(const CursorOf<CRECEPTY>& lines)
{
    DrugTotals totals;
    for (const auto& line : lines.rows().inStoredOrder()) {
        const QByteArray code = line[CRECEPTY::kod].toUtf8();
        const QByteArray name = line[CRECEPTY::rad1].toUtf8();
        const QByteArray supplement = line[CRECEPTY::doplnek].toUtf8();
        totals.add({code, name, supplement, line[CRECEPTY::exporig].toScaled(0), line[CRECEPTY::cena].toScaled(2),
                    line[CRECEPTY::max].toScaled(2)});
    }
    return totals.cursor();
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
    oApp.oMojeAplikace->nHelpId = 505500;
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
    NoCaseMap<Value> values = listingValues(summed, from, to, typ, insurer);
    if (!summed) {
        CursorOf<CRECEPTY> lines = cursorOf(practice, from, to, insurer);
        const bool isEmpty = lines.rows().count() == 0;
        return {std::move(lines), CursorOf<CRECSOUC>::temporary(), std::move(values), isEmpty};
    }
    DrugTotals totals;
    bool isEmpty = true;
    eachLine(practice, from, to, insurer, false, [&](const Record&, const Positions&, const DrugLine& line) {
        isEmpty = false;
        totals.add(line);
    });
    return {CursorOf<CRECEPTY>::temporary(), totals.cursor(), std::move(values), isEmpty};
}

PrintRequest DrugListing::request() const
{
    PrintRequest print{"RecVypis", kTitle};
    print.values = values;
    print.cursors = {&lines, &totals};
    return print;
}

} // namespace zepir
