#pragma once

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "platform/report/report_context.h"
#include "platform/table/cursor.h"
#include "sibling/core/settings.h"
#include "sibling/host/app.h"
#include "sibling/reports/module.h"
#include "sibling/schema/schema.h"
#include "support/base/temp_folder.h"
#include "support/base/testing.h"
#include "support/sibling/seed.h"

#include <deque>

namespace zepir::sibling {

/// A seeded double-entry firm as the open one, the host as the running product, and the public values of a fresh start.
class HostFirm : public testing::Test {
protected:
    HostFirm()
    {
        registerPrintProcedures();
        fillSiblingSeed(firm, Bookkeeping::DoubleEntry);
        oApp.database = std::make_shared<Database>(firm);
        oApp.oMojeAplikace = std::make_shared<app>();
        oApp.oPub.clear();
        firconfig.cZibFirma.set("Ukázková účetní s.r.o.");
        fconfig.cZibIco.set("87654321");
        fconfig.cZibFuosUlice.set("Masarykova 1");
        fconfig.cZibFuosPsc.set("53701");
        fconfig.cZibFuosMisto.set("Chrudim");
    }
    ~HostFirm() override
    {
        for (const auto* text : {&firconfig.cZibFirma, &fconfig.cZibIco, &fconfig.cZibFuosUlice, &fconfig.cZibFuosPsc,
                                 &fconfig.cZibFuosMisto})
            text->set({});
        oApp.oPub.clear();
        oApp.database.reset();
        oApp.oMojeAplikace = std::move(product_);
    }

    TempFolder folder;
    Database firm = gen_sibling_db(folder / "zibhost.dbc").orThrow();

private:
    std::shared_ptr<zib2000> product_ = oApp.oMojeAplikace;
};

/// Stands for a running report while it lives: its tables at their current rows, the first being the records.
class FakeReport : public ReportContext {
public:
    template <typename... Cursors>
    explicit FakeReport(const Cursors&... tables)
    {
        (tables_.push_back(tables.clone()), ...);
    }
    ~FakeReport() = default;

    /// Shows another row of a table, as the layout does while it prints.
    void show(const QString& alias, RecNo recno) { find(alias)->goTo(recno); }

    QString mainAlias() const override { return tables_.empty() ? QString() : tables_.front().alias(); }
    const Cursor* cursor(const QString& alias) const override { return find(alias); }
    std::optional<Record> shownRow(const QString& alias) const override
    {
        const Cursor* table = find(alias);
        return table && !table->eof() ? std::optional(table->record()) : std::nullopt;
    }

private:
    Cursor* find(const QString& alias) const
    {
        for (Cursor& table : tables_) {
            if (equalsNoCase(table.alias(), alias) || equalsNoCase(table.definition().name, alias))
                return &table;
        }
        return nullptr;
    }

    mutable std::deque<Cursor> tables_;
    Current current_{this};
};

} // namespace zepir::sibling
