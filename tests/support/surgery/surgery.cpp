#include "support/surgery/surgery.h"

#include "practice/core/tooth_kind.h"
#include "tables/jdg4.h"
#include "tables/odborn.h"

namespace zepir {

namespace {

template <class List>
RecordOf<List> entry(const char* code, const char* name)
{
    return RecordOf<List>().set(List::kod, code).set(List::naz, name);
}

} // namespace

Surgery::Surgery()
{
    station.add(entry<POJISTOV>("111", "Všeobecná zdravotní pojišťovna").set(POJISTOV::bod, "1.10"_d));
    station.add(entry<POJISTOV>("201", "Vojenská pojišťovna").set(POJISTOV::bod, 1).set(POJISTOV::icozar, "20100001"));
    station.add(entry<ODBORN>("001", "Všeobecné praktické lékařství"));
    station.add(entry<ODBORN>("014", "Klinická stomatologie"));
    station.add(entry<JDG4>("Z000", "Celkové lékařské vyšetření"));
    station.add(entry<JDG4>("I10", "Esenciální hypertenze"));
    station.add(entry<VYKONY>("09543", "Klinické vyšetření").set(VYKONY::bod, 200));
    station.add(entry<VYKONY>("09119", "Odběr krve ze žíly").set(VYKONY::bod, 35).set(VYKONY::pma, 8));
    station.add(entry<LEKY>("0012345", "ALBEFEN 400").set(LEKY::max, "50.50"_d).set(LEKY::mfc, 70));
}

Patient Surgery::addPatient(const QString& name, const QString& number)
{
    return station.add(Patient().set(KARTA::jmeno, name).set(KARTA::rod_cis, number).set(KARTA::hpoj, "111"));
}

Account Surgery::addAccount(const Patient& patient, QDate day)
{
    const Account draft = accounts.draft(patient).set(UCTY::hdat, day);
    const Account opened = accounts.write(draft, ProcedureEntry{.vdat = day, .vkod = "09543"}).orThrow();
    return accounts.write(opened, DrugEntry{.ldat = day, .lkod = "0012345", .lmnoz = 2}).orThrow();
}

void Surgery::TearDown()
{
    if (!db.isOpen())
        return;
    for (const auto& line : db.rows<UCTYVYK>())
        EXPECT_EQ(toothKindFault(line[UCTYVYK::vkod], line[UCTYVYK::lokalita]), "")
            << "stored on account " << line[UCTYVYK::hciv].toStdString();
}

} // namespace zepir
