#include "framework/db/common_tables.h"

#include "framework/db/dbcontrol.h"
#include "tables/prackal.h"
#include "tables/sablov.h"
#include "tables/slofra.h"
#include "tables/slonaz.h"
#include "tables/slovnik.h"
#include "tables/znackyw.h"

namespace zepir {

QList<TableDef> commonTables()
{
    return {PRACKAL::definition(), SLOFRA::definition(), SLONAZ::definition(), ZNACKYW::definition(),
            SABLOV::definition()};
}

Status withCommonDatabaseAlone(const std::function<void(Database&)>& work)
{
    return attempt([&]() -> Status {
        Database common = commonDatabase();
        ZEPIR_TRY(common.reopen(OpenMode::Exclusive));
        const Status done = common.transact([&] { work(common); });
        ZEPIR_TRY(common.reopen(OpenMode::Shared));
        return done;
    });
}

void slouceni_slovniku(Cursor& shared, const Rows& program)
{
    for (const Record& entry : program) {
        auto known = shared.allRows().matching(SLOVNIK::cesky, entry[SLOVNIK::cesky]).first();
        if (!known) {
            shared.append(entry);
            continue;
        }
        for (const auto& language : {SLOVNIK::ang, SLOVNIK::nem, SLOVNIK::slo}) {
            if ((*known)[language].isEmpty())
                known->set(language, entry[language]);
        }
        shared.update(*known);
    }
}

} // namespace zepir
