#include "framework/firms/demo_firm.h"

#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/db/folders.h"
#include "framework/db/practice.h"
#include "framework/db/product_schema.h"
#include "framework/db/shipped_rows.h"
#include "framework/firms/datzdroj.h"
#include "platform/core/clock.h"
#include "platform/os/paths.h"
#include "platform/widgets/notice.h"

namespace zepir {
namespace {

constexpr char kDemoName[] = "Demonstrační ordinace";

/// Writes the shipped rows into the new practice, and moves its counters of ids past them.
Status fillDemo(const QString& folder, const QString& data)
{
    auto database = Database::open(databaseIn(folder), OpenMode::Exclusive);
    ZEPIR_TRY(database);
    auto settings = zumpa::open(joinPath(folder, kFirmConfigFile), zumpa::Table::Firm);
    ZEPIR_TRY(settings);
    std::vector<std::pair<QString, int>> lastIds;
    ZEPIR_TRY(database->transact([&] {
        for (const TableDef& table : productSchema().tables()) {
            const Cursor rows = shippedRows(data, table);
            if (rows.count() == 0)
                continue;
            database->cursor(table.name).appendAll(rows.rows());
            if (!table.hasField("id"))
                continue;
            int last = 0;
            for (const Record& row : rows.rows())
                last = std::max(last, row.get<int>("id"));
            lastIds.emplace_back(table.name, last);
        }
    }));
    for (const auto& [table, id] : lastIds)
        ZEPIR_TRY((*settings)->ulozuniq(table, id));
    return {};
}

} // namespace

bool createDemoFirm()
{
    // The chooser offers it only to a product that ships such data.
    const QString data = oApp.oMojeAplikace->cDemoData;
    const QString folder = withSlash(joinPath(oApp.datovy_zdroj, "DATA1"));
    Status made;
    {
        const WaitWindow waiting("Probíhá instalace demonstračních dat");
        made = zaloz_firmu(folder, {.name = kDemoName, .year = Clock::today().year()}) ? fillDemo(folder, data)
                                                                                       : Status(Error{0, QString()});
    }
    if (!made) {
        msg::fatalchyba("Nepodařilo se připravit demonstrační data do adresáře " + folder + "." +
                            (made.error().text.isEmpty() ? QString() : "\n" + made.error().text),
                        "Chyba při přípravě demonstračních dat");
        return false;
    }
    oApp.oDatovyZdroj->firms().pridej_firmu(folder);
    return true;
}

} // namespace zepir
