#pragma once

#include "framework/config/zumpa.h"
#include "framework/db/folders.h"
#include "framework/db/product_schema.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"

namespace zepir {

/// A product with two tables, whose upgrade step and declarations a test may change.
struct TestSchema : ProductSchema {
    TestSchema();

    QList<TableDef> tables() const override { return declared; }
    Result<Database> gen_db(const QString& path) const override;
    QList<DefaultTable> vychozi() const override { return {{"ODBORN"}, {"KARTA", 2}}; }
    QList<RenamedField> alter_names() const override { return renamed; }
    bool upgtbl(const QString& oldVersion, const PracticeFiles& practice) const override;

    QList<TableDef> declared;
    QList<RenamedField> renamed;
    std::function<bool(const QString&, const PracticeFiles&)> step;
};

/// A data source with one practice, in which KARTA has `kCards` rows and MEDIA a file in a subfolder.
class DbTest : public testing::Test {
protected:
    static constexpr int kCards = 600;

    DbTest();
    ~DbTest() override;

    static Database open(const QString& folder, OpenMode mode = OpenMode::Shared);
    static std::shared_ptr<zumpa> storeOf(const QString& folder);
    /// All the folder's files but lock files, by relative path.
    static QMap<QString, QByteArray> filesOf(const QString& folder);
    static void restore(const QString& folder, const QMap<QString, QByteArray>& files);

    /// Runs SQL on the practice's database behind the engine's back.
    void tamper(const char* sql) const;
    /// Fills the page that holds this text with rubbish.
    void overwritePageWith(const QByteArray& text, const QString& file = "DATA1/zepir.dbc") const;

    /// Runs an operation that answers with a logical, answering its messages in turn.
    bool run(const std::function<bool()>& operation, const QStringList& messages = {});

    FakeClock clock;
    TempFolder source;
    const QString practice = source / "DATA1/";
    const QString other = source / "DATA2/";
    std::shared_ptr<TestSchema> schema = std::make_shared<TestSchema>();
    Driver ui;
};

} // namespace zepir
