#include "practice/core/upgrade_actions.h"

#include "framework/config/user_accounts.h"
#include "framework/config/zumpa.h"
#include "platform/core/text.h"
#include "tables/adresar.h"
#include "tables/hpn.h"
#include "tables/karta.h"
#include "tables/krizw.h"
#include "tables/ockovani.h"
#include "tables/platby.h"
#include "tables/platbyp.h"
#include "tables/pojistov.h"
#include "tables/recepty.h"
#include "tables/ucty.h"
#include "tables/uctyleky.h"
#include "tables/uctyvyk.h"

namespace zepir::upgrade {
namespace {

constexpr char kCzechRepublic[] = "Česká republika";

QString withoutBlanks(QString text)
{
    return text.remove(u' ');
}

void changeText(const Rows& rows, const char* field, const std::function<QString(const QString&)>& change)
{
    rows.update([&](Record& row) { row.set(field, change(row.get<QString>(field))); });
}

Rows settingRows(const PracticeFiles& practice, const QString& owner, const QString& key)
{
    return practice.store->rows({"CHODNOTA", owner, key});
}

void splitAddressIn(Record& row, AnyField street)
{
    if (const auto address = splitAddress(row.get<QString>(street))) {
        row.set(street, address->street).set("cis_pop", address->cis_pop);
        if (!address->cis_ori.isNull())
            row.set("cis_ori", address->cis_ori);
    }
}

} // namespace

std::optional<StreetAddress> splitAddress(const QString& address)
{
    const QString text = address.trimmed();
    const qsizetype blank = text.lastIndexOf(u' ');
    if (blank < 0)
        return {};
    const QString number = text.mid(blank + 1);
    const qsizetype slash = number.indexOf(u'/');
    return StreetAddress{text.left(blank), number.left(slash), slash < 0 ? QString() : number.mid(slash + 1)};
}

PersonName splitName(const QString& name)
{
    const QString text = name.trimmed() + "  ";
    const qsizetype first = text.indexOf(u' ');
    const qsizetype second = text.indexOf(u' ', first + 1);
    return {text.left(first), text.mid(first + 1, second - first - 1), rtrim(text.mid(second))};
}

void setInterfaceVersion(const PracticeFiles& practice, const QString& version)
{
    practice.store->ulozhodnotu("CHODNOTA", "CAKTDR", version, kFirConfig).orThrow();
}

void copyClosedFlags(const PracticeFiles& practice)
{
    const Database& db = practice.database;
    const auto flagOf = [&](const QString& number) {
        const auto account = db.find(UCTY::hciv, number);
        return account ? (*account)[UCTY::hukl] : QString();
    };
    db.rows<UCTYVYK>().update([&](auto& line) { line.set(UCTYVYK::vukl, flagOf(line[UCTYVYK::hciv])); });
    db.rows<UCTYLEKY>().update([&](auto& line) { line.set(UCTYLEKY::lukl, flagOf(line[UCTYLEKY::hciv])); });
}

void fillPrescriptionNames(const PracticeFiles& practice)
{
    practice.database.matching(RECEPTY::jmeno, "").update([&](auto& prescription) {
        if (const auto card = practice.database.find(KARTA::rod_cis, prescription[RECEPTY::rod_cis]))
            prescription.set(RECEPTY::jmeno, (*card)[KARTA::jmeno]);
    });
}

void setCountries(const PracticeFiles& practice)
{
    for (const char* table : {"ADRESAR", "KARTA"})
        practice.database.rows(table).update([](Record& row) { row.set("stat", kCzechRepublic).set("kod2", "CZ"); });
}

void splitCards(const PracticeFiles& practice)
{
    practice.database.rows<KARTA>().update([](RecordOf<KARTA>& card) {
        splitAddressIn(card, KARTA::adr1);
        const PersonName name = splitName(card[KARTA::jmeno]);
        card.set(KARTA::jmeno, card[KARTA::jmeno].trimmed());
        card.set(KARTA::prij, name.prij).set(KARTA::jm, name.jm).set(KARTA::titul, name.titul);
    });
}

void splitAddressBook(const PracticeFiles& practice)
{
    practice.database.rows<ADRESAR>().update([](Record& row) { splitAddressIn(row, ADRESAR::ulice); });
}

void setPrescriptionFormFlag(const PracticeFiles& practice)
{
    practice.database.rows<POJISTOV>().set(POJISTOV::recdoform, true);
}

void widenPaymentNumbers(const PracticeFiles& practice)
{
    // A number that already has its seven digits would lose the last two.
    const auto widened = [](const QString& number) { return number.size() > 5 ? number : "00" + number; };
    changeText(settingRows(practice, kFirConfig, "CPOSLPLATBA"), "hodn_chr", widened);
    for (const char* table : {"PLATBY", "PLATBYR"})
        changeText(practice.database.rows(table), "cislo", widened);
}

void moveRootMarks(const PracticeFiles& practice)
{
    static const QStringList rootMarks{"99", "45", "60", "61", "62", "64", "PK"};
    practice.database.rows<KRIZW>().update([](Record& chart) {
        for (const QString half : {"hl", "hp", "dl", "dp"}) {
            for (int number = 1; number <= 8; ++number) {
                const QString tooth = half + QString::number(number);
                for (const QString& field : {tooth + '2', tooth + '1'}) {
                    if (rootMarks.contains(chart.get<QString>(field)))
                        chart.set(tooth + '3', chart.value(field)).set(field, "");
                }
            }
        }
    });
}

void addPaymentsOfPaidTreatments(const PracticeFiles& practice)
{
    const auto paid = practice.database.rows<PLATBY>().where([](const auto& treatment) {
        return treatment[PLATBY::cena1] != 0 && treatment[PLATBY::cena2] >= treatment[PLATBY::cena1];
    });
    const int count = int(paid.count());
    int id = count > 0 ? practice.store->dejuniq("PLATBYP", count) : 0;
    paid.update([&](RecordOf<PLATBY>& treatment) {
        practice.database.append(RecordOf<PLATBYP>()
                                     .set(PLATBYP::id, id++)
                                     .set(PLATBYP::id_hlava, treatment[PLATBY::id])
                                     .set(PLATBYP::zapldatum, treatment[PLATBY::datum2])
                                     .set(PLATBYP::zaplkcs, treatment[PLATBY::cena2])
                                     .set(PLATBYP::zaplzpusob, "Převod"));
        treatment.set(PLATBY::ukonceno, true);
    });
}

void setLastPaymentDates(const PracticeFiles& practice)
{
    practice.database.rows<PLATBY>().update([&](auto& treatment) {
        QDate latest;
        for (const auto& payment : practice.database.matching(PLATBYP::id_hlava, treatment[PLATBY::id]))
            latest = std::max(latest, payment[PLATBYP::zapldatum]);
        treatment.set(PLATBY::datum2, latest);
    });
}

void setInsuranceAdministrator(const PracticeFiles& practice)
{
    practice.database.rows<KARTA>().set(KARTA::sprpoj, "101");
}

void setPermanentCountry(const PracticeFiles& practice)
{
    practice.database.rows<KARTA>().update(
        [](auto& card) { card.set(KARTA::trvkod2, "CZ").set(KARTA::trvstat, kCzechRepublic); });
}

void lockSickNotes(const PracticeFiles& practice)
{
    practice.database.rows<HPN>().set(HPN::zamek, "X");
}

void fillPermanentAddresses(const PracticeFiles& practice)
{
    static const QStringList barePrefixes{"+420", "+420/", "+421", "+421/", "0"};
    constexpr std::pair<Field<KARTA, QString>, Field<KARTA, QString>> copies[] = {
        {KARTA::trvuli, KARTA::adr1},  {KARTA::trvcp, KARTA::cis_pop}, {KARTA::trvco, KARTA::cis_ori},
        {KARTA::trvobec, KARTA::adr2}, {KARTA::trvpsc, KARTA::psc},    {KARTA::trvkod2, KARTA::kod2},
        {KARTA::trvstat, KARTA::stat},
    };
    practice.database.rows<KARTA>().update([&](RecordOf<KARTA>& card) {
        for (const auto& [permanent, contact] : copies)
            card.set(permanent, card[contact]);
        if (barePrefixes.contains(card[KARTA::telefon].trimmed()))
            card.set(KARTA::telefon, "");
    });
}

void squeezePostcodes(const PracticeFiles& practice)
{
    changeText(settingRows(practice, kFirConfig, "CPSC"), "hodn_chr", withoutBlanks);
    for (const UserAccount& user : dejuzivatele(*practice.store))
        changeText(settingRows(practice, user.uzivatel, "CFAKPSC"), "hodn_chr", withoutBlanks);

    const std::pair<const char*, QStringList> postcodes[] = {
        {"ADRESAR", {"psc"}},
        {"DOLEVA", {"vpsc", "vodpsc"}},
        {"KARTA", {"psc", "trvpsc", "zaspsc", "zam1psc", "zam2psc", "zam3psc"}},
        {"LABOR", {"psc"}},
        {"LABUCTY", {"psc"}},
        {"POJISTOV", {"psc"}},
        {"HPN", {"psc", "zampsc"}},
        {"HOL", {"psc"}},
        {"ZOL", {"psc"}},
    };
    for (const auto& table : postcodes) {
        practice.database.rows(table.first).update([&](Record& row) {
            for (const QString& field : table.second)
                row.set(field, withoutBlanks(row.get<QString>(field)));
        });
    }
}

void setVaccinationCodes(const PracticeFiles& practice)
{
    static const std::map<QString, std::pair<QString, QString>> diseases{
        {"TBC", {"Z232", "TBC"}},      {"TETANUS", {"A35", "TETAN"}}, {"TAT", {"A35", "TETAN"}},
        {"ALTEANA", {"A35", "TETAN"}}, {"RUBEOLA", {"B06", "ZARDE"}}, {"POLIOMYELITIDA", {"A80", "DEOBR"}},
    };
    practice.database.rows<OCKOVANI>().update([](RecordOf<OCKOVANI>& shot) {
        if (const auto disease = diseases.find(shot[OCKOVANI::kod].toUpper()); disease != diseases.end())
            shot.set(OCKOVANI::nemockod, disease->second.first).set(OCKOVANI::nemoczkr, disease->second.second);
        if (shot[OCKOVANI::odecet] != 0)
            shot.set(OCKOVANI::pordav, shot[OCKOVANI::odecet].toString(0));
        shot.set(OCKOVANI::sarze, shot[OCKOVANI::cvs].trimmed());
    });
}

} // namespace zepir::upgrade
