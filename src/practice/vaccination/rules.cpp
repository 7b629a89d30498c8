#include "practice/vaccination/rules.h"

#include "framework/context/uniq.h"
#include "platform/core/postcode.h"
#include "platform/expr/expr.h"
#include "practice/vaccination/registry_client.h"
#include "tables/c_pozvanky.h"
#include "tables/curuzis_davky.h"
#include "tables/curuzis_mojeockovani.h"
#include "tables/curuzis_vakcinace.h"
#include "tables/eo_latka.h"
#include "tables/karta.h"
#include "tables/ockovani.h"
#include "tables/uzis_ces.h"
#include "tables/vakcin.h"

#include <QHash>

#include <algorithm>

namespace zepir {
namespace {

struct Rule {
    const char* kod;
    const char* nazev;
};
constexpr Rule kPolio{"POLIO", "Dětská obrna"};
constexpr Rule kRubella{"RUBEOLA", "Zarděnky"};
constexpr Rule kDtp{"ALDITEPERA", "Záškrt, tetanus a černý kašel"};
constexpr Rule kMmr{"MOPAVAC", "Spalničky a příušnice"};
constexpr Rule kTetanus{"TETANUS", "Tetanus"};

constexpr int kMostDoses = 7;

bool inMonth(QDate date, int year, int month)
{
    return date.isValid() && date.year() == year && date.month() == month;
}

/// The card's values of a line of the print cursor, cut to its widths.
void fillPatient(Record& line, const Record& patient)
{
    const auto cut = [&](const char* field, const QString& value) {
        line.set(field, value.left(line.definition().field(field).width));
    };
    cut("jmeno", patient.get<QString>("jmeno"));
    cut("rod_cis", patient.get<QString>("rod_cis"));
    cut("adr1",
        streetLine(patient.get<QString>("adr1"), patient.get<QString>("cis_pop"), patient.get<QString>("cis_ori")));
    cut("psc", postcodeWritten(patient.get<QString>("psc"), patient.get<QString>("kod2")));
    cut("adr2", patient.get<QString>("adr2"));
    cut("telefon", patient.get<QString>("telefon"));
}

QString routeOfDose(const QString& code)
{
    const QString route = code.trimmed().toUpper();
    if (route == "ID")
        return "IDINJ";
    if (route == "SC")
        return "SQ";
    return route == "IM" || route == "PO" ? route : QString();
}

} // namespace

std::optional<int> monthOf(const QString& typed)
{
    bool isNumber = false;
    const int month = typed.trimmed().toInt(&isNumber);
    if (!isNumber || month < 1 || month > 12)
        return std::nullopt;
    return month;
}

QString twoDigits(int month)
{
    return QString::number(month).rightJustified(2, '0');
}

bool isTetanusVaccination(const Record& vaccination, const QString& diseases)
{
    const QString kod = vaccination.get<QString>("kod").trimmed().toUpper();
    return kod.startsWith("TETANUS") || kod.startsWith("TAT") || kod.startsWith("ALDITEPERA") ||
           vaccination.get<QString>("nemockod").trimmed().toUpper().startsWith("A35") ||
           vaccination.get<QString>("nemoczkr").trimmed().toUpper().startsWith("TETAN") ||
           diseases.toUpper().contains("A35");
}

std::vector<Invitation> invitationsFor(QDate born, const QString& birthNumber, QDate lastTetanus, int year, int month)
{
    std::vector<Invitation> found;
    const auto add = [&](const Rule& rule) { found.push_back({rule.kod, rule.nazev}); };
    if (born.isValid()) {
        const bool polioMonth = month == 3 || month == 5;
        if (polioMonth && born.year() == year - 1)
            add(kPolio);
        if (polioMonth && born.year() == year - 2)
            add(kPolio);
        if (month == 5 && born.year() == year - 13)
            add(kPolio);
        if (inMonth(born, year - 2, month))
            add(kRubella);
        if (inMonth(born, year - 12, month) && birthNumber.mid(3, 2).toInt() > 50)
            add(kRubella);
        if (inMonth(born, year - 3, month))
            add(kDtp);
        if (inMonth(born, year - 6, month))
            add(kDtp);
        if (inMonth(born.addMonths(15), year, month))
            add(kMmr);
        if (inMonth(born.addMonths(21), year, month))
            add(kMmr);
        if (inMonth(born, year - 14, month))
            add(kTetanus);
    }
    if (inMonth(lastTetanus, year - 10, month))
        add(kTetanus);
    return found;
}

Cursor invitations(const Database& practice, int year, int month)
{
    QHash<QString, QString> diseases;
    for (const auto& vaccine : practice.rows<EO_LATKA>())
        diseases.insert(vaccine[EO_LATKA::kod].trimmed(), vaccine[EO_LATKA::nemoci]);
    QHash<int, QDate> lastTetanus;
    for (const auto& given : practice.rows<OCKOVANI>().where(Expr::field("datum") != QDate())) {
        const QDate date = given[OCKOVANI::datum];
        if (!isTetanusVaccination(given, diseases.value(given[OCKOVANI::ocklatka].trimmed())))
            continue;
        QDate& latest = lastTetanus[given[OCKOVANI::id_hlava]];
        latest = std::max(latest, date);
    }

    auto lines = CursorOf<C_POZVANKY>::temporary();
    const QString period = QString::number(year) + '/' + twoDigits(month);
    int id = 100;
    for (const auto& patient : practice.rows<KARTA>().inStoredOrder()) {
        // As the office's lists leave them out: the envelope would go to the family.
        if (patient[KARTA::dat_umr].isValid())
            continue;
        const int patientId = patient[KARTA::id];
        for (const Invitation& due : invitationsFor(patient[KARTA::dat_nar], patient[KARTA::rod_cis],
                                                    lastTetanus.value(patientId), year, month)) {
            Record line = lines.blank();
            line.set("id", ++id).set("id_hlava", patientId);
            fillPatient(line, patient);
            line.set("kod", due.kod).set("nazev", due.nazev).set("objednan", period);
            lines.append(line);
        }
    }
    return std::move(lines);
}

std::optional<QDate> endOfOrderedMonth(const QString& objednan)
{
    const QString text = objednan.trimmed();
    bool yearOk = false;
    bool monthOk = false;
    const int year = text.left(4).toInt(&yearOk);
    const int month = text.right(2).toInt(&monthOk);
    if (!yearOk || !monthOk || text.size() < 6 || month < 1 || month > 12 || year < 1)
        return std::nullopt;
    const QDate first(year, month, 1);
    return first.addMonths(1).addDays(-1);
}

Cursor missedVaccinations(const Database& practice, const MissedChoice& choice, QDate today)
{
    QString prefix;
    if (choice.nTypObd == 3) {
        const auto month = monthOf(choice.cMes);
        prefix = choice.cRok.trimmed() + '/' + (month ? twoDigits(*month) : QString());
    }
    const QString vaccine = choice.cDruhOck.trimmed().toUpper();

    std::vector<Record> chosen;
    for (const auto& ordered : practice.rows<OCKOVANI>().where(Expr::field("datum") == QDate()).inStoredOrder()) {
        if (choice.nTypDruh == 2 && !ordered[OCKOVANI::nazev].toUpper().contains(vaccine))
            continue;
        if (choice.nTypObd == 2) {
            const auto end = endOfOrderedMonth(ordered[OCKOVANI::objednan]);
            if (!end || !(today > *end))
                continue;
        }
        if (choice.nTypObd == 3 && !ordered[OCKOVANI::objednan].startsWith(prefix))
            continue;
        chosen.push_back(ordered);
    }
    // One pass over the cards serves all the lines.
    QHash<int, std::optional<Record>> cards;
    for (const Record& ordered : chosen)
        cards.insert(ordered.get<int>("id_hlava"), std::nullopt);
    if (!cards.isEmpty()) {
        for (const auto& card : practice.rows<KARTA>()) {
            if (const auto wanted = cards.find(card[KARTA::id]); wanted != cards.end())
                *wanted = Record(card);
        }
    }
    auto lines = CursorOf<C_POZVANKY>::temporary();
    int id = 100;
    for (const Record& ordered : chosen) {
        const int patientId = ordered.get<int>("id_hlava");
        const std::optional<Record>& card = cards[patientId];
        if (card && card->get<QDate>("dat_umr").isValid())
            continue;
        Record line = lines.blank();
        line.set("id", ++id).set("id_hlava", patientId);
        if (card)
            fillPatient(line, *card);
        line.set("kod", ordered.get<QString>("kod")).set("nazev", ordered.get<QString>("nazev"));
        line.set("objednan", ordered.get<QString>("objednan"));
        lines.append(line);
    }
    return std::move(lines);
}

std::optional<QString> keptDoseRefusal(const Record& stored, const Record& edited)
{
    QStringList where;
    if (stored.get<bool>("euzis"))
        where << "ISIN ÚZIS";
    if (stored.get<bool>("ecuzo"))
        where << "CÚzO SÚKL";
    if (where.isEmpty())
        return std::nullopt;
    const QString sent = where.join(" a ");
    if (edited.isDeleted())
        return QString("Očkování odeslané do %1 nelze vymazat, zůstává tam zapsané.").arg(sent);
    if (!edited.hasValuesOf(stored))
        return QString("Očkování odeslané do %1 nelze měnit, zůstává tam zapsané tak, jak bylo odesláno.").arg(sent);
    return std::nullopt;
}

bool isSameDose(const Record& one, const Record& other)
{
    const auto vaccineOf = [](const Record& dose) {
        const QString code = dose.get<QString>("ocklatka").trimmed();
        return code.isEmpty() ? dose.get<QString>("nazev").trimmed().toUpper() : code;
    };
    const QDate day = one.get<QDate>("datum");
    return day.isValid() && day == other.get<QDate>("datum") && !vaccineOf(one).isEmpty() &&
           vaccineOf(one) == vaccineOf(other) &&
           one.get<QString>("sarze").trimmed().toUpper() == other.get<QString>("sarze").trimmed().toUpper();
}

void addBlankLabels(Cursor& labels, int count)
{
    for (int id = 1; id <= count; ++id)
        labels.append(labels.blank().set("id", id));
    labels.setOrder("id");
    labels.first();
}

QString covidVaccineName(const QString& code)
{
    static const QHash<QString, QString> kNames = {
        {"CO01", "Comirnaty (BioNTech Manufacturing GmbH)"},
        {"CO02", "COVID-19 Vaccine Moderna (Moderna Biotech Spain, S.L.)"},
        {"CO03", "VAXZEVRIA (AstraZeneca)"},
        {"CO04", "COVID-19 Vaccine Janssen (Johnson & Johnson)"},
    };
    return kNames.value(code.trimmed());
}

void nameMyVaccinations(Cursor& vaccinations)
{
    std::vector<RecNo> rows;
    for (const Record& row : vaccinations.rows())
        rows.push_back(row.recno());
    vaccinations.update(rows, [](Record& row) {
        if (row.get<QString>("typockovaninazev").trimmed().isEmpty() &&
            row.get<QString>("typockovanikod").trimmed() == "CO19")
            row.set("typockovaninazev", "SARS-CoV-2 (ICD 11 XN109, SNOMED CT 840533007)");
        if (row.get<QString>("ockovacilatkanazev").trimmed().isEmpty())
            row.set("ockovacilatkanazev", covidVaccineName(row.get<QString>("ockovacilatkakod")));
    });
    vaccinations.setOrder(CURUZIS_MOJEOCKOVANI::tags::datumvakcinace);
    vaccinations.first();
}

Result<CopyCounts> copyRegistryVaccinations(const Database& practice, const Record& patient, const Cursor& cases,
                                            const Cursor& doses)
{
    // The copy writes the practice's vaccinations, whichever window asks for it.
    if (!mayWriteVaccinations())
        return Error{0, kNoVaccinationRight};
    const QString birthNumber = patient.get<QString>("rod_cis");
    const int patientId = patient.get<int>("id");
    std::vector<Record> caseRows;
    std::vector<Record> newDoses;
    int newCases = 0;
    for (const Record& registryCase : cases.rows()) {
        if (registryCase.get<QString>("typockovanikod").trimmed() != "CO19")
            continue;
        const QString caseId = registryCase.get<QString>("id").trimmed();
        if (caseId.isEmpty())
            continue;
        std::vector<Record> given;
        for (const Record& dose : doses.rows()) {
            if (dose.get<QString>("vakcinaceid").trimmed() == caseId)
                given.push_back(dose);
        }
        std::ranges::stable_sort(given, [](const Record& one, const Record& other) {
            return one.get<DateTime>("datumvakcinace") < other.get<DateTime>("datumvakcinace");
        });

        auto stored = practice.rows<VAKCIN>().where(Expr::field("idvakc") == caseId).first();
        Record row = stored ? Record(*stored) : Record(RecordOf<VAKCIN>());
        if (!stored) {
            ++newCases;
            row.set(VAKCIN::idvakc, caseId.left(13)).set(VAKCIN::id_hlava, patientId);
        }
        row.set(VAKCIN::rod_cis, birthNumber).set(VAKCIN::jmeno, patient.get<QString>("jmeno").left(30));
        if (const QDate indicated = registryCase.get<QDate>("datumindikace"); indicated.isValid())
            row.set(VAKCIN::datum, indicated);
        const QStringList indications =
            registryCase.get<QString>("indikace").split(QRegularExpression("[,; ]+"), Qt::SkipEmptyParts);
        for (int slot = 0; slot < 3; ++slot)
            row.set("indi" + QString::number(slot + 1), indications.value(slot).left(3));
        row.set(VAKCIN::indijina, registryCase.get<QString>("indikacejina").left(40));
        row.set(VAKCIN::typocko, "CO19").set(VAKCIN::typnaz, registryCase.get<QString>("typockovaninazev").left(60));
        row.set(VAKCIN::stav, registryCase.get<QString>("stav").left(12));
        for (int slot = 1; slot <= std::min<int>(kMostDoses, int(given.size())); ++slot) {
            const Record& dose = given[slot - 1];
            const QString n = QString::number(slot);
            row.set("iddav" + n, dose.get<QString>("id").left(13));
            row.set("latka" + n, dose.get<QString>("ockovacilatkakod").left(4));
            row.set("nazev" + n, dose.get<QString>("ockovacilatkanazev").left(60));
            row.set("datdav" + n, dose.get<DateTime>("datumvakcinace").date());
            row.set("sarze" + n, dose.get<QString>("sarze").left(30));
            row.set("cesta" + n, dose.get<QString>("aplikacnicestakod").left(2));
            row.set("misto" + n, dose.get<QString>("mistoaplikacekod").left(2));
            row.set("datexp" + n, dose.get<DateTime>("expirace").date());
            row.set("pozn" + n, dose.get<QString>("poznamka").left(60));
            row.set("prac" + n, dose.get<QString>("subjekt_nazevpracoviste").left(60));
        }
        caseRows.push_back(row);

        for (int order = 1; order <= int(given.size()); ++order) {
            const Record& dose = given[order - 1];
            const QString number = dose.get<QString>("id").trimmed();
            if (number.isEmpty() || practice.rows<OCKOVANI>().where(Expr::field("cisdavky") == number).exists())
                continue;
            const QString name = dose.get<QString>("ockovacilatkanazev").trimmed();
            RecordOf<OCKOVANI> record;
            record.set(OCKOVANI::id_hlava, patientId).set(OCKOVANI::rod_cis, birthNumber);
            record.set(OCKOVANI::jmeno, patient.get<QString>("jmeno").left(30)).set(OCKOVANI::typ, "1");
            record.set(OCKOVANI::datum, dose.get<DateTime>("datumvakcinace").date());
            record.set(OCKOVANI::nazev,
                       (name.isEmpty() ? covidVaccineName(dose.get<QString>("ockovacilatkakod")) : name).left(70));
            record.set(OCKOVANI::sarze, dose.get<QString>("sarze").left(50));
            record.set(OCKOVANI::datexp, dose.get<DateTime>("expirace").date());
            record.set(OCKOVANI::pordav, QString::number(order).left(2));
            record.set(OCKOVANI::aplcesta, routeOfDose(dose.get<QString>("aplikacnicestakod")));
            record.set(OCKOVANI::euzis, true).set(OCKOVANI::cisdavky, number.left(36));
            newDoses.push_back(record);
        }
    }
    if (caseRows.empty())
        return CopyCounts{};

    // Numbers are drawn before the transaction, which then only writes.
    int nextCase = newCases > 0 ? nove_id("VAKCIN", newCases) : 0;
    int nextDose = newDoses.empty() ? 0 : nove_id("OCKOVANI", int(newDoses.size()));
    const Status stored = practice.transact([&] {
        for (Record& row : caseRows) {
            if (row.recno() > 0) {
                practice.update(row);
                continue;
            }
            row.set("id", nextCase++);
            practice.append(row);
        }
        for (Record& dose : newDoses) {
            dose.set("id", nextDose++);
            practice.append(dose);
        }
    });
    if (!stored)
        return stored.error();
    return CopyCounts{newCases, int(newDoses.size())};
}

Result<RouteConversion> convertRoutes(const Database& practice)
{
    QHash<QString, QString> routes;
    for (const auto& route : practice.rows<UZIS_CES>())
        routes.insert(route[UZIS_CES::suklkod].trimmed().toUpper(), route[UZIS_CES::kod]);
    const auto routeOf = [&](const Record& row) { return routes.value(row.get<QString>("cesta").trimmed().toUpper()); };
    // ISIN keeps a dose with the route that it was sent with; a route filled in here would be the card's alone. The
    // central store got no route, and a dose that only it holds still goes to ISIN with the converted one.
    const auto sent = [](const Record& row) { return row.get<bool>("euzis"); };
    RouteConversion conversion;
    const Status done = practice.transact([&] {
        const Rows empty = practice.rows<OCKOVANI>().where(Expr::field("aplcesta") == QString());
        const Rows convertible = empty.where([&](const Record& row) { return !routeOf(row).isEmpty(); });
        conversion.kept = int(convertible.where(sent).count());
        conversion.changed =
            int(convertible.where([&](const Record& row) { return !sent(row); }).update([&](Record& row) {
                row.set("aplcesta", routeOf(row));
            }));
    });
    if (!done)
        return done.error();
    return conversion;
}

} // namespace zepir
