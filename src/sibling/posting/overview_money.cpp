#include "sibling/posting/overview.h"
#include "sibling/posting/overview_fields.h"

#include "sibling/core/series_sides.h"

#include <algorithm>
#include <map>
#include <set>

namespace zepir::sibling {
using namespace overview;

namespace {

/// How the tax records' overview reads an evidence.
struct Profile {
    QString symbol, day;
    bool receivable = false; ///< uses the expected journal
    QString kind, side;      ///< its pairing, for receivables and payables
};

Profile profileOf(const QString& evidence)
{
    if (evidence == "DANZAL" || evidence == "POKLAD" || evidence == "POKLAD_Z" || evidence == "BANKA" ||
        evidence == "ZAPOC1")
        return {"variabil", "zaplaceno"};
    if (evidence == "POH1" || evidence == "ZAV1")
        return {"variabil", "pripad", true, "FAK", evidence == "POH1" ? "P" : "V"};
    if (evidence == "POH2" || evidence == "ZAV2")
        return {{}, "datum", true, "OST", evidence == "POH2" ? "P" : "V"};
    if (evidence == "ZAV_JCD")
        return {"variabil", "dosla", true, "JSD", "V"};
    if (evidence == "UCT5")
        return {"variabil", "uskut"};
    return {{}, "datum"};
}

} // namespace

bool PostingOverview::prehlzauct_de(const QString& zdrsoub)
{
    const QString evidence = zdrsoub.trimmed().toUpper();
    const Profile profile = profileOf(evidence);
    const bool advance = evidence == "DANZAL";
    const bool paying = !profile.receivable && !advance;
    const TableDef& definition = vysledekDeDefinition();
    const QString comment = database.hasTable(evidence) ? database.storedDefinition(evidence).comment : QString();
    QStringList types;
    for (const Record& row : database.rows("CISDOKL"))
        types << text(row, "druh");
    const bool expected = database.hasTable("UCT9R");

    std::vector<std::vector<Record>> documents;
    std::set<int> wrongSided, unevenSetOffs;
    const bool setOff = evidence == "ZAPOC1";
    std::map<QString, QString> stockKinds;
    const Expr dialog = profile.receivable ? request.lcDlgPodminka2 : request.lcDlgPodminka;
    for (const Record& found : selected(database, evidence, request.lcPuvPodminka && dialog)) {
        Record base(definition);
        const int id = integer(found, "id");
        if (!wrongSide(database, evidence, found, &stockKinds).isEmpty())
            wrongSided.insert(id);
        const int denik = integer(found, "id_denik");
        const Decimal kcs = number(found, "kcs");
        Decimal kalk = kcs;
        if (evidence == "ZAV_JCD")
            kalk = number(found, "dan5") + number(found, "dan22") + number(found, "dan3") + number(found, "spotrdan") +
                   number(found, "clo");
        base.set("ev_id", id)
            .set("ev_lljeod", profile.receivable)
            .set("ev_lljedz", advance)
            .set("ev_druh", text(found, "druh"))
            .set("ev_doklad", text(found, "doklad"))
            .set("ev_variabil", profile.symbol.isEmpty() ? QString(10, ' ') : text(found, profile.symbol))
            .set("ev_datum", date(found, profile.day))
            .set("ev_kcs", kcs)
            .set("ev_kcs_kalk", kalk)
            .set("ev_denik", denik)
            .set("ev_name", evidence)
            .set("ev_comment", comment);
        if (advance) {
            // The second reduced rate counts as the others do.
            base.set("ev_zaklad", number(found, "zakladosv") + number(found, "zaklad0") + number(found, "zaklad1") +
                                      number(found, "zaklad2") + number(found, "zaklad3"))
                .set("ev_dan", number(found, "dan1") + number(found, "dan2") + number(found, "dan3"));
        }
        if (profile.receivable)
            base.set("ev_id_evid", id).set("ev_sparevid", profile.kind).set("ev_pv", profile.side);
        else
            base.set("ev_id_evid", integer(found, advance ? "id_puv" : "id_evid"))
                .set("ev_sparevid", text(found, advance ? "puvevid" : "sparevid"))
                .set("ev_pv", text(found, "pv"));

        // The money-journal documents: a receivable's payments by its pairing, any other by its link.
        // A document paying several invoices (a statement, a set-off) is paired by its first; each of its lines
        // is paired by the invoice it pays, so a receivable counts only its own lines.
        const auto pairs = [&](const Record& row) {
            return integer(row, "id_evid") == id && text(row, "sparevid") == profile.kind &&
                   text(row, "pv").toUpper() == profile.side;
        };
        const auto pairedLine = [&](const Record& line) { return integer(line, "id_evid") != 0; };
        std::vector<Record> headers;
        for (const Record& header : database.rows("UCT8").inStoredOrder()) {
            bool belongs = !profile.receivable ? denik != 0 && integer(header, "id") == denik : pairs(header);
            if (profile.receivable && !belongs)
                belongs = database.rows("UCT8R").matching("id_hlava", integer(header, "id")).where(pairs).exists();
            if (belongs)
                headers.push_back(header);
        }
        std::vector<Record> rows;
        // A set-off realises as much income as expense.
        Decimal income, expense;
        for (const Record& header : headers) {
            Record document = base;
            document.set("ud_id", integer(header, "id"))
                .set("ud_datum", date(header, "datum"))
                .set("ud_druh", text(header, "druh"))
                .set("ud_doklad", text(header, "doklad"))
                .set("ud_obsah", text(header, "obsah"))
                .set("ud_datprip", date(header, "datpripad"))
                .set("ud_obdobi", QString("00"))
                .set("ud_kcs", number(header, "kcs"))
                .set("ud_variabil", text(header, "variabil"))
                .set("ud_schvale", logical(header, "schvaleno"));
            bool any = false;
            for (const Record& line :
                 database.rows("UCT8R").matching("id_hlava", integer(header, "id")).inStoredOrder()) {
                if (profile.receivable && (pairedLine(line) ? !pairs(line) : !pairs(header)))
                    continue;
                Record row = document;
                // The line carries the symbol of what it paid; the header only the document's own.
                if (profile.receivable && pairedLine(line) && !text(line, "variabil").trimmed().isEmpty())
                    row.set("ud_variabil", text(line, "variabil"));
                const QString column = text(line, "sloupec");
                const std::optional<Record> account =
                    column.isEmpty() ? std::nullopt : database.rows("UCTOSN").matching("ucet", column).first();
                row.set("ur_id", integer(line, "id"))
                    .set("ur_idhlava", integer(line, "id_hlava"))
                    .set("ur_text", text(line, "text"))
                    .set("ur_stred", text(line, "stred"))
                    .set("ur_zakazka", text(line, "zakazka"))
                    .set("ur_aktivit", text(line, "aktivita"))
                    .set("ur_typzmenymd", text(line, "typzmenymd"))
                    .set("ur_typzmenyd", text(line, "typzmenyd"))
                    .set("ur_ico", text(line, "ico"))
                    .set("ur_md", QString("999999"))
                    .set("ur_d", QString("999999"))
                    .set("ur_sloupec", column)
                    .set("ur_odecist", logical(line, "odecist"))
                    .set("ur_kcs", number(line, "kcs"))
                    .set("ur_nazsl", account ? text(*account, "nazev") : QString());
                (text(line, "pv").toUpper() == "V" ? expense : income) +=
                    logical(line, "odecist") ? -number(line, "kcs") : number(line, "kcs");
                rows.push_back(row);
                any = true;
            }
            if (!any)
                rows.push_back(document);
        }
        if (rows.empty())
            rows.push_back(base);

        std::erase_if(rows, [&](const Record& row) {
            const bool none = row.get<int>("ud_id") == 0;
            return (request.lnTyp == 4 &&
                    (none || outside(row.get<QDate>("ud_datprip"), request.ldOd, request.ldDo))) ||
                   (request.llSchvaleno && (none || !row.get<bool>("ud_schvale")));
        });
        if (rows.empty())
            continue;

        Decimal total, absolute, entry, realised, base_, vat;
        for (const Record& row : rows) {
            if (row.get<int>("ud_id") == 0)
                continue;
            const Decimal amount = row.get<Decimal>("ur_kcs");
            total += row.get<bool>("ur_odecist") ? -amount : amount;
            absolute += amount.abs();
        }
        // One that realises receivables against payables settles what one side does; one of a column alone is its
        // lines.
        if (setOff && !income.isZero() && !expense.isZero()) {
            total = income;
            if (income != expense)
                unevenSetOffs.insert(id);
        }
        if (profile.receivable && expected) {
            const QString vatColumn = (profile.side == "P" ? cZibSloupecDphP : cZibSloupecDphV).trimmed();
            for (const Record& line : database.rows("UCT9R").matching("id_hlava", denik).inStoredOrder()) {
                const int sign = logical(line, "odecist") ? -1 : 1;
                const Decimal amount = number(line, "kcs") * sign;
                const Decimal paid = number(line, "real_kcs") * sign;
                entry += amount;
                realised += paid;
                (text(line, "sloupec").startsWith(vatColumn) ? vat : base_) += amount - paid;
            }
        }
        for (Record& row : rows)
            row.set("celkem_kcs", total)
                .set("suma_kcs", absolute)
                .set("celkem_od", entry)
                .set("celkem_rl", realised)
                .set("celkem_zak", base_)
                .set("celkem_dph", vat);
        rows.back().set("lcelkem", true);
        documents.push_back(std::move(rows));
    }

    // The checks, document by document; each stands on its own rows alone.
    for (std::vector<Record>& rows : documents) {
        QStringList found;
        const auto once = [&](const QString& finding) {
            if (!found.contains(finding))
                found << finding;
        };
        bool empty = false;
        for (Record& row : rows) {
            if (row.get<int>("ev_denik") == 0) {
                once(profile.receivable
                         ? "Je prázdná záložka Peněžní deník! Doklad neexistuje v Očekávaném deníku!"
                         : "Je prázdná záložka Peněžní deník! Doklad neexistuje v dokladovém ani v řádkovém "
                           "Peněžním deníku!");
                empty = true;
            }
            if (empty)
                continue;
            const bool withMoney = !profile.receivable || row.get<int>("ud_id") != 0;
            const bool last = row.get<bool>("lcelkem");
            const QString evDruh = row.get<QString>("ev_druh").trimmed();
            const QString udDruh = row.get<QString>("ud_druh").trimmed();
            const Decimal evKcs = row.get<Decimal>("ev_kcs");
            const Decimal kalk = row.get<Decimal>("ev_kcs_kalk");
            const Decimal celkem = row.get<Decimal>("celkem_kcs");
            bool question = false;
            if (paying && evDruh != udDruh)
                once("Nesouhlasí druhy dokladu.");
            if (!types.contains(evDruh))
                once("Ev. druh dokladu nenalezen v Dokladové řadě.");
            if (withMoney && !types.contains(udDruh))
                once("Druh dokladu z úč. dokladu nenalezen v Dokladové řadě.");
            if (paying && row.get<QString>("ev_doklad").trimmed() != row.get<QString>("ud_doklad").trimmed())
                once("Nesouhlasí č. dokladu.");
            const QString symbol = row.get<QString>("ev_variabil").trimmed();
            if (withMoney && !symbol.isEmpty() && symbol != row.get<QString>("ud_variabil").trimmed())
                once("Nesouhlasí variabilní symbol");
            const QDate day = row.get<QDate>("ev_datum");
            if (!profile.receivable && day.isValid() && day != row.get<QDate>("ud_datprip"))
                once("Nesouhlasí datum případu (platba x zaúčtování)");
            if (withMoney && row.get<QString>("ur_sloupec").trimmed().isEmpty() && !evKcs.isZero()) {
                found << "Chybějící sloupec Peněžního deníku";
                question = true;
            }
            if (last && evidence != "SKLPOH" && evKcs.isZero() && row.get<Decimal>("suma_kcs").isZero()) {
                once("Nulový doklad bez zaúčtování");
                question = true;
            }
            if (last && !profile.receivable &&
                (differ(kalk, celkem) || unevenSetOffs.contains(row.get<int>("ev_id")))) {
                once("Nesouhlasí částky dokladů");
                question = true;
            }
            if (last && profile.receivable && differ(kalk, row.get<Decimal>("celkem_od"))) {
                once("Nesouhlasí částka dokladu a celkem v Očekávaném deníku");
                question = true;
            }
            if (last && profile.receivable && differ(celkem, row.get<Decimal>("celkem_rl")))
                once("Nesouhlasí celkem zaplaceno v Očekávaném deníku a celkem v Peněžním deníku");
            if (wrongSided.contains(row.get<int>("ev_id")))
                once(kWrongSide);
            row.set("lotaznik", question);
        }
        markFindings(rows, found);
    }

    std::vector<Record> rows;
    for (std::vector<Record>& document : documents) {
        for (Record& row : document) {
            const bool error = row.get<bool>("lchyba");
            const bool keep = request.lnRuzneRozuct == 2   ? !error
                              : request.lnRuzneRozuct == 3 ? error
                              : request.lnRuzneRozuct == 4
                                  ? row.get<Decimal>("ev_kcs").isZero() && row.get<Decimal>("suma_kcs").isZero()
                                  : true;
            if (keep)
                rows.push_back(std::move(row));
        }
    }
    finish(rows, definition);
    return vysledek_->count() > 0;
}

} // namespace zepir::sibling
