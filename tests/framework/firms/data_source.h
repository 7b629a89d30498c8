#pragma once

#include "framework/config/identity.h"
#include "framework/config/settings_store.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/firms/datzdroj.h"
#include "framework/firms/firm_list.h"
#include "platform/os/folders.h"
#include "practice/core/app.h"
#include "support/base/testing.h"
#include "tables/zib_data.h"

namespace zepir {

/// A data source with an empty register, and no practice open.
class DataSource : public testing::Test {
protected:
    DataSource()
    {
        oApp.oMojeAplikace = std::make_shared<app>();
        oApp.oDatovyZdroj = std::make_shared<datzdroj>();
        oApp.datovy_zdroj = root / "Data/";
        oApp.sys_zib_appl = oApp.datovy_zdroj + "ZIB_APPL.DBF";
        makeFolder(oApp.datovy_zdroj).orThrow();
        Database::create(firms().path(), {ZIB_DATA::definition()}).orThrow();
        zumpa::create(oApp.sys_zib_appl, zumpa::Table::Application).orThrow();
        openApplicationSettings().orThrow();
    }

    ~DataSource() override
    {
        oApp.oWConfig.reset();
        closeApplicationSettings();
    }

    static FirmRegister firms() { return oApp.oDatovyZdroj->firms(); }

    static std::shared_ptr<zumpa> settingsIn(const QString& folder)
    {
        return *zumpa::open(folder + "ZIB_USER.DBF", zumpa::Table::Firm);
    }

    /// Registers a practice that has only what identifies it, and gives its folder.
    static QString addFirm(const QString& name, int year = 2026, int variant = 1, const QString& version = "2027.1",
                           const QString& database = "zepir.dbc")
    {
        const QString folder = oApp.datovy_zdroj + datzdroj::get_freedatadir(oApp.datovy_zdroj);
        makeFolder(folder).orThrow();
        Database::create(folder + database, {ZIB_DATA::definition()}).orThrow();
        const auto settings = *zumpa::create(folder + "ZIB_USER.DBF", zumpa::Table::Firm);
        settings->atomically([&] {
            ulozfirmu(*settings, name);
            ulozzpracrok(*settings, year);
            ulozvariantu(*settings, variant);
            ulozverzidat(*settings, version);
        });
        firms().pridej_firmu(folder);
        return folder;
    }

    static QStringList listedNames(FirmCache cache = FirmCache::Trust)
    {
        QStringList names;
        const FirmList list = dejfirmy(cache).value();
        for (const Firm& firm : list)
            names << firm.nazev;
        return names;
    }

    FakeClock clock;
    TempFolder root;
};

} // namespace zepir
