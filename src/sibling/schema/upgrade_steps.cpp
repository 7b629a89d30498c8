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

std::vector<FirmStep> firmSteps()
{
    return {
        {"2026.4", {"", "2026.2", "2026.3"}, {moveDueDates}},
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
