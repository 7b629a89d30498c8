#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/db/common_tables.h"
#include "framework/db/data_source.h"
#include "framework/db/default_data.h"
#include "framework/db/shipped_rows.h"
#include "framework/db/upgrade.h"
#include "framework/sys/versions.h"
#include "practice/core/practice_schema.h"
#include "practice/core/upgrade_actions.h"
#include "tables/znackyw.h"

// Only the steps of the running version are ever run, so each lists all that the data of an older one need.

namespace zepir {
namespace {

using namespace upgrade;
using Action = void (*)(const PracticeFiles&);

/// What a program version does to the data of some older versions.
struct TableStep {
    QString version;
    QStringList oldVersions;
    QString interfaceVersion = {};
    QStringList refills = {};
    std::vector<Action> actions = {};
};

std::vector<TableStep> tableSteps()
{
    const QStringList lists2014{"DRUHVYS", "CISZEMI", "CISZAM"};
    const QStringList allLists2014 = QStringList("CISCSSZ") + lists2014;
    const Action closedFlags = copyClosedFlags;
    const Action names = fillPrescriptionNames;
    const Action formFlag = setPrescriptionFormFlag;
    const Action administrator = setInsuranceAdministrator;
    return {
        {"2014.1", {"2013.1"}, "6.2.24", {}, {closedFlags, names}},
        {"2014.2", {"2014.1"}, "6.2.24", {"CISCSSZ"}},
        {"2014.2", {"2013.1"}, "6.2.24", {"CISCSSZ"}, {closedFlags, names}},
        {"2014.3", {"2014.2"}, "6.2.24", lists2014, {setCountries, splitCards}},
        {"2014.3", {"2014.1"}, "6.2.24", allLists2014, {setCountries, splitCards}},
        {"2014.3", {"2013.1"}, "6.2.24", allLists2014, {closedFlags, names, setCountries, splitCards}},
        {"2015.1", {"2014.3"}, {}, lists2014, {formFlag}},
        {"2015.1", {"2014.2"}, {}, lists2014, {setCountries, splitCards, formFlag}},
        {"2015.1", {"2014.1"}, {}, allLists2014, {setCountries, splitCards, formFlag}},
        {"2015.1", {"2013.1"}, {}, allLists2014, {closedFlags, names, setCountries, splitCards, formFlag}},
        {"2015.2", {"2015.1"}, {}, {"DPECE"}, {widenPaymentNumbers}},
        {"2016.1", {"2015.2"}},
        {"2016.1", {"2015.1"}, {}, {"DPECE"}, {widenPaymentNumbers}},
        {"2016.2", {"2016.1"}, "6.2.31"},
        {"2016.3", {"2016.2"}, {}, {}, {moveRootMarks}},
        {"2016.3", {"2016.1"}, "6.2.31", {}, {moveRootMarks}},
        {"2017.1", {"2016.2"}, {}, {}, {moveRootMarks}},
        {"2017.1", {"2016.1"}, "6.2.31", {}, {moveRootMarks}},
        {"2017.2", {"2017.1"}, {}, {}, {addPaymentsOfPaidTreatments}},
        {"2018.2", {"2018.1"}, {}, {}, {setLastPaymentDates}},
        {"2019.2", {"2019.1"}, {}, {"CISODB"}, {splitAddressBook}},
        {"2020.1", {"2019.2"}, {}, {"CISODB"}, {administrator, lockSickNotes}},
        {"2020.1", {"2019.1"}, {}, {"CISODB"}, {splitAddressBook, administrator, lockSickNotes}},
        {"2020.2", {"2020.1"}, {}, {"SUKL_CES", "SUKL_FOR", "SUKL_LEC", "SUKL_KLP"}, {fillPermanentAddresses}},
        {"2020.2", {"2019.2"}, {}, {"CISODB"}, {administrator, setPermanentCountry, lockSickNotes}},
        {"2020.2", {"2019.1"}, {}, {"CISODB"}, {splitAddressBook, administrator, setPermanentCountry, lockSickNotes}},
        {"2021.1", {"2020.2", "2020.3"}, {}, {}, {squeezePostcodes}},
        {"2022.1", {"2021.1", "2021.2", "2021.3"}, {}, {}, {setVaccinationCodes}},
        {"2026.1", {"2025.1", "2025.2", "2025.3", "2025.4"}},
        // The insurer's device list keeps its group (SZM.typ): the rebuild adds the field, empty until the list is
        // loaded again, and a device without a group is offered to every voucher. Data taken over from the generation
        // before data versions carry none.
        {"2026.3", {"", "2026.1", "2026.2"}},
        // The host's archives of cash documents and bank statements keep every field of their evidence, and its
        // foreign cash documents their old mark: the rebuild adds them, empty in rows archived before.
        {"2026.4", {"", "2026.1", "2026.2", "2026.3"}},
        // The word index's occurrences are stored packed, which a program before cannot read, and a prescription
        // keeps the drug list's prices to the haller: the rebuild stores the older data's occurrences packed as well,
        // widens RECEPTY's prices and reads those of older rows as they were.
        {"2027.1", {"", "2026.1", "2026.2", "2026.3", "2026.4"}},
    };
}

bool run(const TableStep& step, const PracticeFiles& practice)
{
    // Every grid returns to its designed columns.
    vymaz_spolecne("_DESIGN");
    if (!std::ranges::all_of(step.refills, [&](const QString& table) { return napln_tab(practice, table); }))
        return false;
    const Status done = practice.database.transact([&] {
        if (!step.interfaceVersion.isEmpty())
            setInterfaceVersion(practice, step.interfaceVersion);
        for (const Action action : step.actions)
            action(practice);
    });
    if (!done)
        msg::fatalchyba(done.error().text);
    return done.ok();
}

/// Replaces the marks by the shipped ones; those that `keeps` names keep the user's procedure and text.
void renewMarks(Database& common, const std::function<bool(int id)>& keeps)
{
    const std::vector<Record> old = common.rows("ZNACKYW").toList();
    common.dropTable("ZNACKYW").orThrow();
    common.createTable(ZNACKYW::definition()).orThrow();
    common.cursor<ZNACKYW>().appendAll(shippedRows("spolecne", ZNACKYW::definition()).rows());
    for (const Record& mark : old) {
        if (keeps(mark[ZNACKYW::id])) {
            common.matching(ZNACKYW::id, mark[ZNACKYW::id]).update([&](auto& row) {
                row.set(ZNACKYW::kod1, mark[ZNACKYW::kod1]).set(ZNACKYW::text, mark[ZNACKYW::text]);
            });
        }
    }
}

} // namespace

bool PracticeSchema::upghla() const
{
    const QString version = currentDataVersion();
    if (version == "2026.1") {
        const auto isNoFilling = [](int id) { return (id >= 60 && id <= 72) || (id >= 75 && id <= 106); };
        return withCommonDatabaseAlone([&](Database& common) { renewMarks(common, isNoFilling); }).ok();
    }
    const int addedMark = version == "2014.2" ? 105 : version == "2016.1" ? 106 : 0;
    const auto addMark = [&](Database& common) {
        if (!common.rows("ZNACKYW").matching("id", addedMark).exists())
            renewMarks(common, [](int) { return true; });
    };
    return addedMark == 0 || withCommonDatabaseAlone(addMark);
}

bool PracticeSchema::upgtbl(const QString& oldVersion, const PracticeFiles& practice) const
{
    return runVersionStep(tableSteps(), oldVersion, [&](const TableStep& step) { return run(step, practice); });
}

bool PracticeSchema::upgcfg(const QString& /*oldVersion*/, config& settings) const
{
    const QString version = currentDataVersion();
    if (settings.level() == Level::Application && (version == "2014.1" || version == "2014.2")) {
        for (const auto* setting : {&aplconfig.lZibPrintingNG, &aplconfig.lZibPrinting2014, &aplconfig.lZibFirmCaching})
            settings.set(*setting, false);
    }
    return true;
}

} // namespace zepir
