#include "framework/context/msg.h"
#include "framework/db/upgrade.h"
#include "sibling/schema/schema.h"

// Only the steps of the running version are ever run, so each lists all that the data of an older one need.

namespace zepir {
namespace {

using Action = void (*)(const PracticeFiles&);

/// What a program version does to the firms of some older data versions.
struct FirmStep {
    QString version;
    QStringList oldVersions;
    std::vector<Action> actions = {};
};

/// The documents' due date was kept in `splatno`; `splatnost` is the one that is read now.
void moveDueDates(const PracticeFiles& firm)
{
    for (const char* table : {"POH1", "POH2", "ZAV1", "ZAV2"}) {
        firm.database.rows(table).update([](Record& row) {
            if (!row.get<QDate>("splatnost").isValid() && row.get<QDate>("splatno").isValid())
                row.set("splatnost", row.get<QDate>("splatno"));
        });
    }
}

/// A set-off's line named the document that it settles by its number and symbol only, which a later document of
/// that number could take: it keeps its document's kind, side and id now, where its number names one only.
void keepSettledDocuments(const PracticeFiles& firm)
{
    struct Evidence {
        const char* pv;
        const char* sparevid;
        const char* table;
        const char* number;
    };
    static const Evidence evidences[] = {
        {"P", "FAK", "POH1", "doklad"},  {"P", "ZAL", "POH3", "doklad"},  {"P", "OST", "POH2", "doklad"},
        {"P", "OPA", "POH4", "evidcis"}, {"V", "FAK", "ZAV1", "doklad"},  {"V", "ZAL", "ZAV3", "doklad"},
        {"V", "OST", "ZAV2", "doklad"},  {"V", "OPA", "ZAV4", "evidcis"}, {"V", "JSD", "ZAV_JCD", "doklad"}};
    for (const char* table : {"ZAPOC1R", "ZAPOC1RC"}) {
        firm.database.rows(table).update([&](Record& line) {
            const QString number = line.get<QString>("faktura").trimmed();
            const QString symbol = line.get<QString>("variabil").trimmed();
            if (number.isEmpty() || line.get<int>("id_evid") != 0)
                return;
            std::vector<std::pair<const Evidence*, int>> named;
            for (const Evidence& evidence : evidences) {
                if (!firm.database.hasTable(evidence.table))
                    continue;
                for (const Record& document : firm.database.rows(evidence.table).matching(evidence.number, number))
                    if (symbol.isEmpty() || document.get<QString>("variabil").trimmed() == symbol)
                        named.emplace_back(&evidence, document.get<int>("id"));
            }
            if (named.size() != 1)
                return;
            line.set("sparevid", QString(named.front().first->sparevid))
                .set("id_evid", named.front().second)
                .set("pv", QString(named.front().first->pv));
        });
    }
}

std::vector<FirmStep> firmSteps()
{
    return {
        {"2026.4", {"", "2026.2", "2026.3"}, {moveDueDates, keepSettledDocuments}},
        // The word index's occurrences are stored packed: the rebuild stores those of the older data so.
        {"2027.1", {"2026.4"}},
        {"2027.1", {"", "2026.2", "2026.3"}, {moveDueDates, keepSettledDocuments}},
    };
}

bool run(const FirmStep& step, const PracticeFiles& firm)
{
    const Status done = firm.database.transact([&] {
        for (const Action action : step.actions)
            action(firm);
    });
    if (!done)
        msg::fatalchyba(done.error().text);
    return done.ok();
}

} // namespace

bool SiblingSchema::upgtbl(const QString& oldVersion, const PracticeFiles& firm) const
{
    return runVersionStep(firmSteps(), oldVersion, [&](const FirmStep& step) { return run(step, firm); });
}

} // namespace zepir
