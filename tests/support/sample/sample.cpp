#include "support/sample/sample.h"

#include "framework/context/aplikace.h"
#include "framework/context/uniq.h"
#include "platform/core/text.h"
#include "practice/core/settings.h"
#include "practice/schema/schema.h"
#include "support/sample/vocabulary.h"
#include "tables/druhock.h"
#include "tables/druhpol.h"
#include "tables/eo_latka.h"
#include "tables/eo_nemoc.h"
#include "tables/jdg4.h"
#include "tables/karta.h"
#include "tables/leky.h"
#include "tables/magistr.h"
#include "tables/ockovani.h"
#include "tables/odborn.h"
#include "tables/pojistov.h"
#include "tables/poukazy.h"
#include "tables/recepty.h"
#include "tables/szm.h"
#include "tables/ucty.h"
#include "tables/uctyleky.h"
#include "tables/uctyvyk.h"
#include "tables/uhrady.h"
#include "tables/vykony.h"

#include <QRandomGenerator>
#include <QScopeGuard>

#include <array>
#include <map>
#include <set>

namespace zepir {
namespace {

using namespace vocabulary;

constexpr int kLinesPerAccount = 5;
const QDate kOpenMonth(2025, 3, 1);
const char* const kDoctor = "MUDr.Lékař";

struct Vaccine {
    const char* kind; ///< of the practice's types of vaccination
    const char* code;
    const char* name;
    const char* disease;
    const char* abbreviation;
    const char* diseaseName;
};

const Vaccine kVaccines[] = {
    {"TETANUS", "0200141", "TETAVAX", "A35", "TETAN", "Tetanus"},
    {"MOPAVAC", "0200152", "PRIORIX", "B05", "SPALN", "Spalničky"},
    {"ALDITEPERA", "0200163", "BOOSTRIX", "A36", "ZASKR", "Záškrt"},
    {"POLIO", "0200174", "IMOVAX POLIO", "A80", "DEOBR", "Dětská obrna"},
};

/// What the vouchers prescribe, listed among the practice's medical devices.
const Code kDevice = {"0080234", "Obinadlo elastické fixační"};

class Generator {
public:
    explicit Generator(Database database) : database_(std::move(database)), pointValue_("1.10"_d) {}

    void addCodeLists();
    void addDrug();
    void addPatient();
    void addAccount(QDate date, const QString& closedMark);
    void addRecipes();
    void addPrescription(QDate date);
    void addVoucher(QDate date);
    void addVaccinationTypes();
    void addVaccination(QDate date);
    void moveCounters() const;

    QDate dayFrom(QDate first, int days) { return first.addDays(random_.bounded(days)); }

private:
    const auto& any(const auto& list) { return list[random_.bounded(int(std::size(list)))]; }

    template <typename Table>
    RecordOf<Table> add(RecordOf<Table> row)
    {
        row.set(Table::id, ++lastIds_[Table::id.table]).set(Table::vystavil, "Vzor");
        database_.append(row.set(Table::datvyst, DateTime(kOpenMonth)));
        return row;
    }

    template <typename Table>
    void addCodes(const auto& codes)
    {
        for (const Code& code : codes)
            add(RecordOf<Table>().set(Table::kod, code.kod).set(Table::naz, code.naz));
    }

    QString newBirthNumber(QDate born, bool woman);
    void addProcedureLine(RecordOf<UCTY>& account);
    void addDrugLine(RecordOf<UCTY>& account);

    Database database_;
    Decimal pointValue_;
    QRandomGenerator random_{2025};
    std::map<QString, int> lastIds_;
    std::set<QString> birthNumbers_;
    std::vector<RecordOf<LEKY>> drugList_;
    std::vector<RecordOf<KARTA>> patients_;
    int drugs_ = 0;
    int accounts_ = 0;
    int prescriptions_ = 0;
    int vouchers_ = 0;
    int vaccinations_ = 0;
};

void Generator::addCodeLists()
{
    // A new practice comes with default rows, which the sample's own replace.
    for (const char* table : {"POJISTOV", "JDG4", "ODBORN", "UHRADY", "DRUHPOL"})
        database_.cursor(table).zap();
    // The batch's invoices are addressed to the insurers' head offices.
    const std::map<QString, std::array<const char*, 3>> addresses = {
        {"111", {"Orlická 2020/4", "130 00", "Praha 3"}},       {"201", {"Drahobejlova 1404/4", "190 00", "Praha 9"}},
        {"205", {"Jeremenkova 161/11", "703 00", "Ostrava"}},   {"207", {"Roškotova 1225/1", "140 00", "Praha 4"}},
        {"211", {"Vinohradská 2577/178", "130 00", "Praha 3"}},
    };
    for (const Code& insurer : kInsurers) {
        RecordOf<POJISTOV> row = RecordOf<POJISTOV>()
                                     .set(POJISTOV::kod, insurer.kod)
                                     .set(POJISTOV::naz, insurer.naz)
                                     .set(POJISTOV::bod, pointValue_);
        if (const auto address = addresses.find(insurer.kod); address != addresses.end()) {
            const auto& [street, postcode, place] = address->second;
            row.set(POJISTOV::adr1, street).set(POJISTOV::psc, postcode).set(POJISTOV::adr2, place);
        }
        add(row);
    }
    for (const Procedure& procedure : kProcedures) {
        add(RecordOf<VYKONY>()
                .set(VYKONY::kod, procedure.kod)
                .set(VYKONY::naz, procedure.naz)
                .set(VYKONY::bod, procedure.points)
                .set(VYKONY::pma, procedure.material));
    }
    addCodes<JDG4>(kDiagnoses);
    addCodes<ODBORN>(kSpecialties);
    addCodes<UHRADY>(kCompensations);
    addCodes<DRUHPOL>(kDrugGroups);
    add(RecordOf<SZM>()
            .set(SZM::kod, kDevice.kod)
            .set(SZM::naz, kDevice.naz)
            .set(SZM::typ, "01")
            .set(SZM::mj, "KS")
            .set(SZM::uhp, 100));
}

void Generator::addDrug()
{
    QString name;
    for (int syllable = 0; syllable < 4; ++syllable)
        name += any(kSyllables);
    const QString strength = QString::number(5 * random_.bounded(1, 100)) + "MG";
    const QString atc = any(kAtcGroups);
    const Decimal price = Decimal::fromScaled(random_.bounded(2'000, 90'000), 2);
    drugList_.push_back(add(RecordOf<LEKY>()
                                .set(LEKY::kod, zeroPadded(++drugs_, 7))
                                .set(LEKY::naz, name)
                                .set(LEKY::dop, strength + " TBL 30")
                                .set(LEKY::sila, strength)
                                .set(LEKY::mfc, price)
                                .set(LEKY::max, price * 3 / 4)
                                .set(LEKY::atc, atc)
                                .set(LEKY::atc3, atc)
                                .set(LEKY::atc1, atc)));
}

/// Nine digits before 1954; from then on ten, which together divide by 11.
QString Generator::newBirthNumber(QDate born, bool woman)
{
    const QString date = born.toString("yy") + zeroPadded(born.month() + (woman ? 50 : 0), 2) + born.toString("dd");
    for (;;) {
        QString digits = date + zeroPadded(random_.bounded(1, 1000), 3);
        if (born.year() >= 1954)
            digits += QString::number(digits.toInt() % 11);
        if (digits.size() <= 10 && birthNumbers_.insert(digits).second)
            return digits.insert(6, u'/').insert(4, u'-').insert(2, u'-');
    }
}

void Generator::addPatient()
{
    const bool woman = random_.bounded(2) == 1;
    const QDate born = dayFrom(QDate(1935, 1, 1), 80 * 365);
    const QString surname = any(kSurnames)[woman];
    const QString firstName = any(kFirstNames)[woman];
    const Code& town = any(kTowns);
    RecordOf<KARTA> card;
    card.set(KARTA::jmeno, surname + " " + firstName).set(KARTA::prij, surname).set(KARTA::jm, firstName);
    card.set(KARTA::dat_nar, born).set(KARTA::rod_cis, newBirthNumber(born, woman));
    card.set(KARTA::pojistka, digitsOnly(card[KARTA::rod_cis])).set(KARTA::hpoj, any(kInsurers).kod);
    card.set(KARTA::adr1, any(kStreets));
    card.set(KARTA::cis_pop, QString::number(random_.bounded(1, 900)));
    card.set(KARTA::psc, town.kod).set(KARTA::adr2, town.naz);
    card.set(KARTA::dat_reg, dayFrom(QDate(2015, 1, 1), 5 * 365)).set(KARTA::lekar, kDoctor);
    patients_.push_back(add(card));
}

void Generator::addProcedureLine(RecordOf<UCTY>& account)
{
    const Procedure& procedure = any(kProcedures);
    RecordOf<UCTYVYK> line;
    line.set(UCTYVYK::hciv, account[UCTY::hciv]).set(UCTYVYK::id_hlava, account[UCTY::id_hlava]);
    line.set(UCTYVYK::vdat, account[UCTY::hdat]).set(UCTYVYK::vodb, account[UCTY::hodb]);
    line.set(UCTYVYK::vkod, procedure.kod).set(UCTYVYK::vpoc, 1).set(UCTYVYK::vbod, procedure.points);
    line.set(UCTYVYK::pma, procedure.material).set(UCTYVYK::cenbod, pointValue_ * procedure.points);
    add(line.set(UCTYVYK::provedl, kDoctor).set(UCTYVYK::vukl, account[UCTY::hukl]));

    account.set(UCTY::hbod, account[UCTY::hbod] + line[UCTYVYK::vbod]);
    account.set(UCTY::hpma, account[UCTY::hpma] + line[UCTYVYK::pma]);
    account.set(UCTY::hcenbod, account[UCTY::hcenbod] + line[UCTYVYK::cenbod]);
}

void Generator::addDrugLine(RecordOf<UCTY>& account)
{
    RecordOf<UCTYLEKY> line;
    line.set(UCTYLEKY::hciv, account[UCTY::hciv]).set(UCTYLEKY::id_hlava, account[UCTY::id_hlava]);
    line.set(UCTYLEKY::ldat, account[UCTY::hdat]).set(UCTYLEKY::ltyp, "1").set(UCTYLEKY::lmnoz, 1);
    line.set(UCTYLEKY::lkod, zeroPadded(random_.bounded(drugs_) + 1, 7));
    line.set(UCTYLEKY::lcena, Decimal::fromScaled(random_.bounded(2'000, 30'000), 2));
    add(line.set(UCTYLEKY::provedl, kDoctor).set(UCTYLEKY::lukl, account[UCTY::hukl]));
    account.set(UCTY::hcena, line[UCTYLEKY::lcena]);
}

void Generator::addAccount(QDate date, const QString& closedMark)
{
    const RecordOf<KARTA>& patient = any(patients_);
    RecordOf<UCTY> account;
    account.set(UCTY::hciv, zeroPadded(2 * ++accounts_, 7)).set(UCTY::hdat, date).set(UCTY::hukl, closedMark);
    account.set(UCTY::id_hlava, patient[KARTA::id]).set(UCTY::hrod, patient[KARTA::rod_cis]);
    account.set(UCTY::hjmeno, patient[KARTA::jmeno]).set(UCTY::hcip, patient[KARTA::pojistka]);
    account.set(UCTY::hpoj, patient[KARTA::hpoj]).set(UCTY::hodb, "001").set(UCTY::lekar, kDoctor);
    account.set(UCTY::hpridg, any(kDiagnoses).kod);
    for (int line = 0; line < kLinesPerAccount; ++line)
        addProcedureLine(account);
    if (drugs_ > 0 && accounts_ % 10 == 0)
        addDrugLine(account);
    add(account.set(UCTY::hcelkem, account[UCTY::hpma] + account[UCTY::hcena] + account[UCTY::hcenbod]));
}

void Generator::addRecipes()
{
    for (const char* name : kRecipes)
        add(RecordOf<MAGISTR>()
                .set(MAGISTR::nazev, name)
                .set(MAGISTR::s11, "Misce fiat unguentum.")
                .set(MAGISTR::s12, "D.S. Zevně 2x denně."));
}

void Generator::addPrescription(QDate date)
{
    const RecordOf<KARTA>& patient = any(patients_);
    const int number = ++prescriptions_;
    RecordOf<RECEPTY> prescription;
    prescription.set(RECEPTY::id_hlava, patient[KARTA::id]).set(RECEPTY::rod_cis, patient[KARTA::rod_cis]);
    prescription.set(RECEPTY::jmeno, patient[KARTA::jmeno].left(30)).set(RECEPTY::datum, date);
    prescription.set(RECEPTY::platdo, date.addDays(14)).set(RECEPTY::modrpruh, number % 50 == 0);
    const auto item = [&](AnyField code, AnyField name, AnyField supplement, AnyField packages, AnyField price,
                          AnyField insurer, AnyField payment, AnyField dosage) {
        // A drug of the practice's list, as it stands there.
        const RecordOf<LEKY>& drug = any(drugList_);
        Record& row = prescription;
        row.set(code, drug[LEKY::kod]).set(name, drug[LEKY::naz]).set(supplement, drug[LEKY::dop]);
        row.set(packages, Decimal(random_.bounded(1, 4))).set(price, drug[LEKY::mfc]);
        row.set(insurer, drug[LEKY::max]).set(payment, "P").set(dosage, "1-0-1");
    };
    if (number % 40 == 0 || drugList_.empty()) {
        prescription.set(RECEPTY::ltyp, "2").set(RECEPTY::rad1, any(kRecipes)).set(RECEPTY::exporig, Decimal(1));
        prescription.set(RECEPTY::rad3, "2x denně");
    } else {
        prescription.set(RECEPTY::ltyp, "1");
        item(RECEPTY::kod, RECEPTY::rad1, RECEPTY::doplnek, RECEPTY::exporig, RECEPTY::cena, RECEPTY::max,
             RECEPTY::uhrada, RECEPTY::rad3);
        if (number % 3 == 0)
            item(RECEPTY::kod2, RECEPTY::rad21, RECEPTY::doplnek2, RECEPTY::exporig2, RECEPTY::cena2, RECEPTY::max2,
                 RECEPTY::uhrada2, RECEPTY::rad23);
    }
    if (number % 4 == 0) {
        const DateTime sent(date, QTime(9, 30));
        prescription.set(RECEPTY::erecept, true).set(RECEPTY::dat_odesl, sent).set(RECEPTY::dat_prij, sent.addSecs(2));
        prescription.set(RECEPTY::id_zpravy, QString("5c1e4a0e-0000-4000-8000-%1").arg(number, 12, 10, QChar('0')));
        prescription.set(RECEPTY::carkod, zeroPadded(number, 12));
    }
    add(prescription);
}

void Generator::addVoucher(QDate date)
{
    const RecordOf<KARTA>& patient = any(patients_);
    const int number = ++vouchers_;
    RecordOf<POUKAZY> voucher;
    voucher.set(POUKAZY::id_hlava, patient[KARTA::id]).set(POUKAZY::rod_cis, patient[KARTA::rod_cis]);
    voucher.set(POUKAZY::jmeno, patient[KARTA::jmeno].left(30)).set(POUKAZY::datum, date);
    voucher.set(POUKAZY::typpouk, "LEC").set(POUKAZY::ltyp, "1").set(POUKAZY::skupina, "01");
    voucher.set(POUKAZY::kod, kDevice.kod).set(POUKAZY::nazev, kDevice.naz).set(POUKAZY::mnoz, 2);
    voucher.set(POUKAZY::stavschv, "NEVYZADUJE_SCHVALENI");
    if (number % 2 == 0) {
        const DateTime sent(date, QTime(10, 15));
        voucher.set(POUKAZY::epoukaz, true).set(POUKAZY::dat_odesl, sent).set(POUKAZY::dat_prij, sent.addSecs(3));
        voucher.set(POUKAZY::id_zpravy, QString("7a2b5c3d-0000-4000-8000-%1").arg(number, 12, 10, QChar('0')));
        voucher.set(POUKAZY::carkod, "EP" + zeroPadded(number, 10));
    }
    add(voucher);
}

void Generator::addVaccinationTypes()
{
    for (const auto& [kod, naz] : {std::pair{"TETANUS", "Tetanus"},
                                   {"TBC", "Tuberkulóza"},
                                   {"MOPAVAC", "Spalničky a příušnice"},
                                   {"ALDITEPERA", "Záškrt, tetanus a černý kašel"},
                                   {"POLIO", "Dětská obrna"}})
        add(RecordOf<DRUHOCK>().set(DRUHOCK::kod, kod).set(DRUHOCK::naz, naz));
    for (const Vaccine& vaccine : kVaccines) {
        add(RecordOf<EO_LATKA>()
                .set(EO_LATKA::kod, vaccine.code)
                .set(EO_LATKA::naz, vaccine.name)
                .set(EO_LATKA::nemoci, vaccine.disease));
        add(RecordOf<EO_NEMOC>()
                .set(EO_NEMOC::kod, vaccine.disease)
                .set(EO_NEMOC::zkratka, vaccine.abbreviation)
                .set(EO_NEMOC::naz, vaccine.diseaseName));
    }
}

/// Every third vaccination is only ordered, for the month after its date.
void Generator::addVaccination(QDate date)
{
    const RecordOf<KARTA>& patient = any(patients_);
    const Vaccine& vaccine = any(kVaccines);
    const int number = ++vaccinations_;
    RecordOf<OCKOVANI> vaccination;
    vaccination.set(OCKOVANI::id_hlava, patient[KARTA::id]).set(OCKOVANI::rod_cis, patient[KARTA::rod_cis]);
    vaccination.set(OCKOVANI::jmeno, patient[KARTA::jmeno].left(30)).set(OCKOVANI::typ, "1");
    vaccination.set(OCKOVANI::kod, vaccine.kind).set(OCKOVANI::nazev, vaccine.name);
    vaccination.set(OCKOVANI::nemockod, vaccine.disease).set(OCKOVANI::nemoczkr, vaccine.abbreviation);
    vaccination.set(OCKOVANI::ocklatka, vaccine.code);
    vaccination.set(OCKOVANI::objednan, date.addMonths(1).toString("yyyy/MM"));
    if (number % 3 != 0) {
        vaccination.set(OCKOVANI::datum, date).set(OCKOVANI::sarze, "S" + zeroPadded(number, 6));
        vaccination.set(OCKOVANI::datexp, date.addYears(1)).set(OCKOVANI::pordav, QString::number(number % 3));
        vaccination.set(OCKOVANI::aplcesta, "IM").set(OCKOVANI::aplmisto, "LUA").set(OCKOVANI::typvakc, "PRIMO");
    }
    add(vaccination);
}

void Generator::moveCounters() const
{
    for (const auto& [table, id] : lastIds_)
        oApp.oUniq->nastav_id(table, id).orThrow();
    fconfig.cZibPoslAmb.save(zeroPadded(2 * accounts_, 7)).orThrow();
    // The user's own workplace, as a doctor who bills has it, so that his first line brings no warning.
    if (isBlank(uconfig.cZibIcp()))
        uconfig.cZibIcp.save("01234567").orThrow();
}

} // namespace

void fillSample(Database database, const SampleSize& size)
{
    database.setRowRulesEnabled(false);
    const auto restoreRules = qScopeGuard([&] { database.setRowRulesEnabled(true); });
    Generator generator(database);
    Transaction transaction(database);

    generator.addCodeLists();
    for (int i = 0; i < size.drugs; ++i)
        generator.addDrug();
    for (int i = 0; i < size.patients; ++i)
        generator.addPatient();
    const QDate start = kOpenMonth.addYears(-5);
    for (int i = 0; i < size.closedAccounts; ++i)
        generator.addAccount(start.addDays(start.daysTo(kOpenMonth) * i / size.closedAccounts), "X");
    for (int i = 0; i < size.openAccounts; ++i)
        generator.addAccount(generator.dayFrom(kOpenMonth, kOpenMonth.daysInMonth()), "");
    // Drawn last, so that the rows before are what they always were.
    if (size.prescriptions > 0 || size.vouchers > 0)
        generator.addRecipes();
    for (int i = 0; i < size.prescriptions; ++i)
        generator.addPrescription(start.addDays(start.daysTo(kOpenMonth) * i / size.prescriptions));
    for (int i = 0; i < size.vouchers; ++i)
        generator.addVoucher(start.addDays(start.daysTo(kOpenMonth) * i / size.vouchers));

    if (size.vaccinations > 0)
        generator.addVaccinationTypes();
    for (int i = 0; i < size.vaccinations; ++i)
        generator.addVaccination(start.addDays(start.daysTo(kOpenMonth) * i / size.vaccinations));

    transaction.commit().orThrow();
    if (oApp.oUniq)
        generator.moveCounters();
}

Database createSample(const QString& path, const SampleSize& size)
{
    Database database = gen_db(path).orThrow();
    fillSample(database, size);
    return database;
}

} // namespace zepir
