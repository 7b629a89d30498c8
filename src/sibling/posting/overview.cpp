#include "sibling/posting/overview.h"
#include "sibling/posting/overview_fields.h"

#include "framework/context/aplikace.h"
#include "platform/table/declaration.h"
#include "sibling/core/series_sides.h"
#include "sibling/core/settings.h"

#include <algorithm>
#include <map>
#include <set>

namespace zepir::sibling {
using namespace overview;

namespace {

/// The lines of `vysledek`, both overviews' common part first; `ev_llJeOD`, the money journal's columns and the
/// expected entry's totals belong to the tax records' overview only.
QString resultDeclaration(const QString& name, bool money)
{
    QString text = "table " + name + " \"Přehled zaúčtování\"\n";
    text += "    ev_id       I\n";
    if (money)
        text += "    ev_lljeod   L\n    ev_lljedz   L\n";
    text += "    ev_druh     C(5)\n"
            "    ev_doklad   C(10)\n"
            "    ev_variabil C(10)\n"
            "    ev_datum    D\n"
            "    ev_kcs      N(17,4)\n"
            "    ev_kcs_kalk N(17,4)\n";
    if (money)
        text += "    ev_zaklad   N(14,2)\n    ev_dan      N(14,2)\n    ev_id_evid  I\n    ev_sparevid C(3)\n"
                "    ev_pv       C(1)\n";
    text += "    ev_denik    I\n"
            "    ev_name     C(10)\n"
            "    ev_cislo    N(2)\n"
            "    ev_comment  C(40)\n"
            "    ud_id       I\n"
            "    ud_datum    D\n"
            "    ud_druh     C(5)\n"
            "    ud_doklad   C(10)\n"
            "    ud_obsah    C(40)\n"
            "    ud_datprip  D\n"
            "    ud_obdobi   C(2)\n"
            "    ud_kcs      N(14,2)\n"
            "    ud_variabil C(10)\n"
            "    ud_schvale  L\n"
            "    ud_kcsneza  N(17,4)\n"
            "    ud_kcszaok  N(17,4)\n"
            "    ud_dogener  L\n"
            "    gen_kcs     N(17,4)\n"
            "    celkem_kcs  N(17,4)\n"
            "    suma_kcs    N(17,4)\n";
    if (money)
        text += "    celkem_od   N(17,4)\n    celkem_rl   N(17,4)\n    celkem_zak  N(17,4)\n    celkem_dph  N(17,4)\n";
    text += "    lcelkem     L\n"
            "    cchyba      C(255)\n"
            "    lchyba      L\n"
            "    lotaznik    L\n"
            "    cnt_porcis  N(7)\n"
            "    ur_id       I\n"
            "    ur_idhlava  I\n"
            "    ur_text     C(40)\n"
            "    ur_stred    C(5)\n"
            "    ur_zakazka  C(10)\n"
            "    ur_aktivit  C(10)\n"
            "    ur_typzmenymd C(3)\n"
            "    ur_typzmenyd C(3)\n"
            "    ur_ico      C(10)\n"
            "    ur_sklad    C(3)\n"
            "    ur_md       C(6)\n"
            "    ur_d        C(6)\n";
    if (money)
        text += "    ur_sloupec  C(6)\n";
    text += "    ur_odecist  L\n"
            "    ur_kcs      N(17,4)\n";
    if (money)
        text += "    ur_nazsl    C(40)\n";
    text += "    tag ev_doklad\n"
            "    tag ud_datprip\n"
            "    tag ev_id\n"
            "    tag ud_id\n"
            "    tag ud_id_u unique = ud_id\n"
            "    tag ev_id_u unique = ev_id\n";
    return text;
}

/// What the overview reads of an evidence's document, by the evidence's own fields.
struct Document {
    int id = 0;
    QString druh, doklad, variabil;
    QDate datum;
    Decimal kcs, kcsKalk;
    int denik = 0;
};

Document documentOf(const QString& evidence, const Record& row)
{
    Document document{.id = integer(row, "id"),
                      .druh = text(row, "druh"),
                      .doklad = text(row, "doklad"),
                      .kcs = number(row, "kcs"),
                      .denik = integer(row, "id_denik")};
    document.kcsKalk = document.kcs;
    static const QStringList paying = {"POKLAD",  "POKLAD_Z", "BANKA",  "DANZAL", "ZAPOC1",
                                       "POKLADC", "POKLADZC", "BANKAC", "ZAPOC1C"};
    const bool hasSymbol = evidence != "SKLPOH" && evidence != "MZD6" &&
                           (paying.contains(evidence) ||
                            QStringList{"POH1", "ZAV1", "DPH_ODNA", "UCT5", "UCT5C", "ZAV_JCD"}.contains(evidence));
    document.variabil = hasSymbol ? text(row, "variabil") : QString(10, ' ');
    if (paying.contains(evidence)) {
        document.datum = date(row, "zaplaceno");
    } else if (evidence == "POH1" || evidence == "ZAV1") {
        document.datum = date(row, "pripad");
    } else if (evidence == "DPH_ODNA") {
        document.datum = date(row, text(row, "pv").toUpper() == "P" ? "narok_dat" : "odvod_dat");
        document.kcs = document.kcsKalk = number(row, "castka_dan");
    } else if (evidence == "UCT5" || evidence == "UCT5C") {
        document.datum = date(row, "uskut");
    } else if (evidence == "SKLPOH") {
        document.datum = date(row, "datump");
        document.kcs = document.kcsKalk = number(row, "cenacelk");
    } else if (evidence == "ZAV_JCD") {
        document.datum = date(row, "dosla");
        document.kcsKalk = number(row, "dan5") + number(row, "dan22") + number(row, "dan3") + number(row, "spotrdan") +
                           number(row, "clo");
    } else if (evidence == "MZD6") {
        const QDate first(text(row, "rok").toInt(), text(row, "mesic").toInt(), 1);
        document.datum = first.isValid() ? first.addMonths(1).addDays(-1) : QDate();
    } else {
        document.datum = date(row, "datum");
    }
    return document;
}

/// The accounts of one document type, as the ten pairs of its prescriptions.
using AccountPairs = std::vector<std::pair<QString, QString>>;

std::map<QString, AccountPairs> documentTypes(const Database& database)
{
    static const std::pair<const char*, const char*> fields[] = {
        {"md", "d"},       {"md22", "d22"},         {"md5", "d5"},         {"md3", "d3"},       {"md0", "d0"},
        {"mdosv", "dosv"}, {"zalohamd", "zalohad"}, {"dan22md", "dan22d"}, {"dan5md", "dan5d"}, {"dan3md", "dan3d"}};
    std::map<QString, AccountPairs> types;
    for (const Record& row : database.rows("CISDOKL")) {
        AccountPairs& pairs = types[text(row, "druh")];
        for (const auto& [debit, credit] : fields)
            pairs.emplace_back(text(row, debit), text(row, credit));
    }
    return types;
}

/// Whether a line of a cash or bank document stands beside its series' prescriptions. A line that pays a document
/// posts the desk's account against the paid document's, a pair that no prescription names: a cash line stands when
/// the desk's account is on the side where its series has it, and not when it is on the other; a bank statement
/// moves its account to either side.
bool paysOnItsSide(const QString& evidence, const AccountPairs& pairs, const QString& md, const QString& d)
{
    const auto debits = [&](const QString& account) {
        return std::ranges::any_of(pairs, [&](const auto& pair) { return pair.first == account; });
    };
    const auto credits = [&](const QString& account) {
        return std::ranges::any_of(pairs, [&](const auto& pair) { return pair.second == account; });
    };
    if (evidence.startsWith("BANKA"))
        return debits(md) || debits(d);
    if (!evidence.startsWith("POKLAD"))
        return false;
    return (debits(md) && !debits(d) && !credits(md)) || (credits(d) && !credits(md) && !debits(d));
}

/// The accounting period of the firm's year.
std::pair<QDate, QDate> accountingPeriod()
{
    if (fconfig.lZibHospRok())
        return {fconfig.dZibHospRokOd(), fconfig.dZibHospRokDo()};
    const int year = fconfig.cZibRok().trimmed().toInt();
    return {QDate(year, 1, 1), QDate(year, 12, 31)};
}

/// The amounts-only mode of the request, with its tolerance; off unless the caller set it with the right type.
std::pair<bool, Decimal> amountsOnly()
{
    const std::optional<Value> mode = oApp.oPub.find("JenRozdilvCastkachProPrehledZauctovani");
    if (!mode || !std::holds_alternative<bool>(*mode) || !std::get<bool>(*mode))
        return {false, {}};
    const std::optional<Value> tolerance = oApp.oPub.find("RozdilvCastkachProPrehledZauctovani");
    return {true, tolerance && isNumeric(typeOf(*tolerance)) ? as<Decimal>(*tolerance) : Decimal()};
}

} // namespace

const TableDef& vysledekDefinition()
{
    static const TableDef definition = parseTable(resultDeclaration("vysledek", false)).orThrow();
    return definition;
}

const TableDef& vysledekDeDefinition()
{
    static const TableDef definition = parseTable(resultDeclaration("vysledek", true)).orThrow();
    return definition;
}

Expr renamedCentre(const Expr& condition)
{
    switch (condition.op()) {
    case Op::Constant:
        return condition;
    case Op::Field:
        return condition.name().compare("stred", Qt::CaseInsensitive) == 0 ? Expr::field(condition.alias(), "stredisko")
                                                                           : condition;
    case Op::Call: {
        std::vector<Expr> arguments;
        for (const Expr& argument : condition.operands())
            arguments.push_back(renamedCentre(argument));
        return Expr::call(condition.function(), std::move(arguments));
    }
    case Op::Not:
    case Op::Negate:
        return Expr::unary(condition.op(), renamedCentre(condition.operands().front()));
    default: {
        const std::vector<Expr>& operands = condition.operands();
        Expr result = renamedCentre(operands.front());
        for (std::size_t index = 1; index < operands.size(); ++index)
            result = Expr::binary(condition.op(), result, renamedCentre(operands[index]));
        return result;
    }
    }
}

QString prehl_bug(const QString& pcPuvChyba, const QString& pcChyba)
{
    return pcPuvChyba.isEmpty() ? pcChyba : pcPuvChyba + " / " + pcChyba;
}

PostingOverview::PostingOverview(Database database) : database(std::move(database))
{
    lzibdanevid = fconfig.lZibDanEvid();
}

void PostingOverview::closeResults()
{
    vysledek_.reset();
    vysl_kumul_.reset();
}

QStringList PostingOverview::evidences() const
{
    if (lzibdanevid)
        return {"POKLAD", "POKLAD_Z", "BANKA", "ZAPOC1", "DANZAL", "UCT5", "POH1", "POH2", "ZAV1", "ZAV2", "ZAV_JCD"};
    return {"POKLAD", "POKLADC", "POKLAD_Z", "POKLADZC", "BANKA",    "BANKAC", "ZAPOC1", "ZAPOC1C", "POH1",  "POH2",
            "ZAV1",   "ZAV2",    "ZAV_JCD",  "DANZAL",   "DPH_ODNA", "UCT5",   "UCT5C",  "MZD6",    "SKLPOH"};
}

bool PostingOverview::prehlzauct(const QString& zdrsoub)
{
    const QString evidence = zdrsoub.trimmed().toUpper();
    if (lzibdanevid)
        return prehlzauct_de(evidence);
    const bool payroll = evidence == "MZD6";
    const auto [onlyAmounts, tolerance] = amountsOnly();
    const auto [periodFrom, periodTo] = accountingPeriod();
    const QString headersTable = request.llStara ? "UCT2C" : "UCT2";
    const QString linesTable = request.llStara ? "UCT2RC" : "UCT2R";
    const std::map<QString, AccountPairs> types = documentTypes(database);
    const QString comment = database.hasTable(evidence) ? database.storedDefinition(evidence).comment : QString();
    const TableDef& definition = vysledekDefinition();

    // One group of rows for each selected document: a row for each of its journal lines, or one without a line.
    std::vector<std::vector<Record>> documents;
    std::set<int> wrongSided;
    std::map<QString, QString> stockKinds;
    for (const Record& found : selected(database, evidence, request.lcPuvPodminka && request.lcDlgPodminka)) {
        const Document document = documentOf(evidence, found);
        if (!wrongSide(database, evidence, found, &stockKinds).isEmpty())
            wrongSided.insert(document.id);
        Record base(definition);
        base.set("ev_id", document.id)
            .set("ev_druh", document.druh)
            .set("ev_doklad", document.doklad)
            .set("ev_variabil", document.variabil)
            .set("ev_datum", document.datum)
            .set("ev_kcs", document.kcs)
            .set("ev_kcs_kalk", document.kcsKalk)
            .set("ev_denik", document.denik)
            .set("ev_name", evidence)
            .set("ev_comment", comment);
        if (const std::optional<Record> header = database.rows(headersTable).matching("id", document.denik).first();
            header && document.denik != 0) {
            base.set("ud_id", integer(*header, "id"))
                .set("ud_datum", date(*header, "datum"))
                .set("ud_druh", text(*header, "druh"))
                .set("ud_doklad", text(*header, "doklad"))
                .set("ud_obsah", text(*header, "obsah"))
                .set("ud_datprip", date(*header, "datpripad"))
                .set("ud_obdobi", text(*header, "obdobi"))
                .set("ud_kcs", number(*header, "kcs"))
                .set("ud_variabil", text(*header, "variabil"))
                .set("ud_schvale", header->get<bool>("schvaleno"))
                .set("ud_kcsneza", number(*header, "kcsnezauct"))
                .set("ud_kcszaok", number(*header, "kcszaokr"));
        }
        std::vector<Record> rows;
        for (const Record& line : database.rows(linesTable).matching("id_hlava", document.denik).inStoredOrder()) {
            Record row = base;
            row.set("ur_id", integer(line, "id"))
                .set("ur_idhlava", integer(line, "id_hlava"))
                .set("ur_text", text(line, "text"))
                .set("ur_stred", text(line, "stred"))
                .set("ur_zakazka", text(line, "zakazka"))
                .set("ur_aktivit", text(line, "aktivita"))
                .set("ur_typzmenymd", text(line, "typzmenymd"))
                .set("ur_typzmenyd", text(line, "typzmenyd"))
                .set("ur_ico", text(line, "ico"))
                .set("ur_sklad", text(line, "sklad"))
                .set("ur_md", text(line, "md"))
                .set("ur_d", text(line, "d"))
                .set("ur_odecist", line.get<bool>("odecist"))
                .set("ur_kcs", number(line, "kcs"));
            rows.push_back(row);
        }
        if (rows.empty())
            rows.push_back(base);

        // What the journal document did not post, and its rounding, as rows of their own after its lines.
        if (base.get<int>("ud_id") != 0) {
            Record& first = rows.front();
            const auto generated = [&](const char* label, const Decimal& amount) {
                Record copy = first;
                copy.set("ud_dogener", true)
                    .set("ur_id", 0)
                    .set("ur_text", QString(label))
                    .set("ur_stred", QString())
                    .set("ur_zakazka", QString())
                    .set("ur_aktivit", QString())
                    .set("ur_sklad", QString())
                    .set("ur_md", QString())
                    .set("ur_d", QString())
                    .set("ur_kcs", Decimal())
                    .set("ur_odecist", false)
                    .set("gen_kcs", amount);
                return copy;
            };
            std::vector<Record> added;
            if (const Decimal notPosted = first.get<Decimal>("ud_kcsneza"); !notPosted.isZero()) {
                added.push_back(generated("Nezaúčtováno", notPosted).set("ud_kcszaok", Decimal()));
                first.set("ud_kcsneza", Decimal());
            }
            if (const Decimal rounding = first.get<Decimal>("ud_kcszaok"); !rounding.isZero()) {
                added.push_back(generated("Zaokrouhlení", rounding).set("ud_kcsneza", Decimal()));
                first.set("ud_kcszaok", Decimal());
            }
            rows.insert(rows.end(), added.begin(), added.end());
        }

        // The dialog's filters drop documents without a journal header too.
        std::erase_if(rows, [&](const Record& row) {
            const bool noHeader = row.get<int>("ud_id") == 0;
            return (request.lnTyp == 4 &&
                    (noHeader || outside(row.get<QDate>("ud_datprip"), request.ldOd, request.ldDo))) ||
                   (request.llSchvaleno && (noHeader || !row.get<bool>("ud_schvale")));
        });
        if (!rows.empty())
            documents.push_back(std::move(rows));
    }

    for (std::vector<Record>& rows : documents) {
        Decimal total, absolute;
        for (const Record& row : rows) {
            if (row.get<int>("ud_id") == 0)
                continue;
            const Decimal amount = row.get<Decimal>("ur_kcs");
            total += (row.get<bool>("ur_odecist") ? -amount : amount) + row.get<Decimal>("gen_kcs");
            absolute += amount.abs();
        }
        for (Record& row : rows)
            row.set("celkem_kcs", total).set("suma_kcs", absolute);
        rows.back().set("lcelkem", true);

        // The checks, in the order of their table; the first two stop the others.
        QStringList found;
        bool missing = false;
        const auto once = [&](const QString& finding) {
            if (!found.contains(finding))
                found << finding;
        };
        for (Record& row : rows) {
            const bool noHeader = row.get<int>("ud_id") == 0;
            const int denik = row.get<int>("ev_denik");
            bool question = false;
            if (denik == 0) {
                once("Je prázdná záložka zaúčtování! Doklad neexistuje v dokladovém ani v řádkovém deníku!");
                missing = true;
            }
            if (denik != 0 && noHeader && row.get<int>("ur_id") != 0) {
                once("Doklad neexistuje v dokladovém deníku, ale v řádkovém deníku ano!");
                missing = true;
            }
            if (missing)
                continue;
            const QString evDruh = row.get<QString>("ev_druh").trimmed();
            const QString udDruh = row.get<QString>("ud_druh").trimmed();
            const bool last = row.get<bool>("lcelkem");
            const Decimal evKcs = row.get<Decimal>("ev_kcs");
            const Decimal kalk = row.get<Decimal>("ev_kcs_kalk");
            const Decimal celkem = row.get<Decimal>("celkem_kcs");
            if (onlyAmounts) {
                if (last) {
                    const Decimal exact = celkem - kalk;
                    const Decimal rounded = celkem.rounded(2) - kalk.rounded(2);
                    if (exact.abs() > tolerance || rounded.abs() > tolerance) {
                        once("Nesouhlasí částky dokladů  zaúčtování - evidence = " +
                             (exact.abs() > tolerance ? exact : rounded).toGrouped(4).trimmed());
                        question = true;
                    }
                }
                row.set("lotaznik", question);
                continue;
            }
            if (!payroll) {
                if (evDruh != udDruh)
                    once("Nesouhlasí druhy dokladu.");
                if (!types.contains(evDruh))
                    once("Ev. druh dokladu nenalezen v Dokladové řadě.");
                if (!types.contains(udDruh))
                    once("Druh dokladu z úč. dokladu nenalezen v Dokladové řadě.");
            }
            if (row.get<QString>("ev_doklad").trimmed() != row.get<QString>("ud_doklad").trimmed())
                once("Nesouhlasí č. dokladu.");
            const QString symbol = row.get<QString>("ev_variabil").trimmed();
            if (!symbol.isEmpty() && symbol != row.get<QString>("ud_variabil").trimmed())
                once("Nesouhlasí variabilní symbol");
            const QDate evDatum = row.get<QDate>("ev_datum");
            if (evDatum.isValid() && evDatum != row.get<QDate>("ud_datprip"))
                once("Nesouhlasí datum úč. případu");
            const QString md = row.get<QString>("ur_md").trimmed();
            const QString d = row.get<QString>("ur_d").trimmed();
            if (!row.get<bool>("ud_dogener") && (md.isEmpty() || d.isEmpty()) && !evKcs.isZero()) {
                found << "Nekompletní kontace";
                question = true;
            }
            if (last && evKcs.isZero() && row.get<Decimal>("suma_kcs").isZero() && evidence != "SKLPOH") {
                once("Nulový doklad bez zaúčtování");
                question = true;
            }
            if (last && differ(kalk, celkem)) {
                once("Nesouhlasí částky dokladů");
                question = true;
            }
            if (outside(row.get<QDate>("ud_datprip"), periodFrom, periodTo))
                found << "Datum úč. případu neodpovídá účetnímu období";
            if (const auto type = types.find(udDruh);
                type != types.end() && !md.isEmpty() && !d.isEmpty() &&
                std::ranges::find(type->second, std::pair(md, d)) == type->second.end() &&
                !paysOnItsSide(evidence, type->second, md, d) && !request.llNeDD)
                found << "Účetní kontace na stranách MD/D není uvedena v Dokladové řadě";
            if (wrongSided.contains(row.get<int>("ev_id")))
                once(kWrongSide);
            row.set("lotaznik", question);
        }
        markFindings(rows, found);
    }

    std::vector<Record> rows;
    for (std::vector<Record>& document : documents) {
        const bool error = document.front().get<bool>("lchyba");
        const bool keep = [&] {
            switch (request.lnRuzneRozuct) {
            case 2:
                return !error;
            case 3:
            case 5:
                return error;
            default:
                return true;
            }
        }();
        if (!keep)
            continue;
        for (Record& row : document) {
            if (request.lnRuzneRozuct == 4 &&
                !(row.get<Decimal>("ev_kcs").isZero() && row.get<Decimal>("suma_kcs").isZero()))
                continue;
            rows.push_back(std::move(row));
        }
    }
    finish(rows, definition);
    return vysledek_->count() > 0;
}

/// The result in the requested order, each document with its running number.
void PostingOverview::finish(std::vector<Record>& rows, const TableDef& definition)
{
    vysledek_.emplace(Cursor::temporary(definition));
    vysledek_->setAlias("vysledek");
    for (const Record& row : rows)
        vysledek_->append(row);
    if (request.lnTrideni == 1)
        vysledek_->setOrder("ev_doklad");
    else if (request.lnTrideni == 2)
        vysledek_->setOrder("ud_datprip");
    std::vector<std::pair<RecNo, QString>> order;
    for (const Record& row : vysledek_->rows())
        order.emplace_back(row.recno(), row.get<QString>("ev_doklad"));
    int number = 0;
    std::optional<QString> previous;
    for (const auto& [recno, doklad] : order) {
        if (!previous || *previous != doklad)
            ++number;
        previous = doklad;
        vysledek_->update({recno}, [number](Record& row) { row.set("cnt_porcis", number); });
    }
    vysledek_->first();
}

bool PostingOverview::prehlzauct_all()
{
    const Expr dialog = request.lcDlgPodminka;
    const bool centre = std::ranges::any_of(
        fieldsOf(dialog), [](const Expr& field) { return field.name().compare("stred", Qt::CaseInsensitive) == 0; });
    const Expr stock = centre ? renamedCentre(dialog) : dialog;
    const QStringList list = evidences();
    for (int position = 1; position <= list.size(); ++position) {
        const QString& evidence = list[position - 1];
        if (centre)
            request.lcDlgPodminka = evidence == "SKLPOH" ? stock : dialog;
        if (!prehlzauct(evidence))
            continue;
        if (!vysl_kumul_) {
            vysl_kumul_.emplace(Cursor::temporary(vysledek_->definition()));
            vysl_kumul_->setAlias("vysl_kumul");
        }
        // In the order that the request asked for.
        for (Record row : vysledek_->rows()) {
            row.set("ev_cislo", position);
            vysl_kumul_->append(row);
        }
        vysledek_.reset();
    }
    return vysl_kumul_ && vysl_kumul_->count() > 0;
}

} // namespace zepir::sibling
