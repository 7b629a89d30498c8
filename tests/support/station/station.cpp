#include "support/station/station.h"

#include "framework/config/identity.h"
#include "framework/config/settings_store.h"
#include "framework/config/user_accounts.h"
#include "framework/config/user_key.h"
#include "framework/config/zumpa.h"
#include "framework/context/zurnal.h"
#include "framework/db/folders.h"
#include "framework/sys/versions.h"
#include "platform/core/text.h"
#include "platform/expr/expr.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/temp.h"
#include "platform/table/row_rule.h"
#include "practice/core/app.h"
#include "practice/schema/row_rule.h"
#include "practice/schema/schema.h"

#include <QDir>
#include <QRegularExpression>

namespace zepir {
namespace {

/// The practice's rows that a user wrote beyond his standing as the stations shared it at that moment.
QStringList& writesBeyondStanding()
{
    static QStringList writes;
    return writes;
}

/// Asks of each write that the rule let through the question that the rule asks, at once rather than once for each
/// transaction: a path that writes at a level read earlier, or for a user removed meanwhile, fails its test.
void witnessStanding(const RowWrite& write)
{
    if (isBlank(oApp.cUzivatel) || isSpravce(oApp.cUzivatel) || !(write.isNew || write.isChanged || !write.isBuffered))
        return;
    const Right* area = writeAreaOf(write.row);
    if (area && (standingNow() != Standing::Stands || !muzu_tam(*area, Access::Add)))
        writesBeyondStanding() << write.row.definition().name + " by " + oApp.cUzivatel.trimmed();
}

} // namespace

Station::Station(const QString& type)
{
    writesBeyondStanding().clear();
    setRowWriteWitness(witnessStanding);
    oApp.oMojeAplikace = std::make_shared<app>();
    oApp.oMojeAplikace->zmena_nazvu();
    oApp.sys_hostname = "ORDINACE1";
    oApp.sys_uziv_jmeno = "lekar";
    oApp.cfUsrAplDir = root_ / "profil/";
    oApp.lcTempDir = privateTempFolder();
    makeFolder(oApp.cfUsrAplDir).orThrow();

    createDataSource();
    createPractice(type);
    oApp.oZurnal = std::make_shared<zurnal>(oApp.sys_datapath1);
    oApp.oSession = std::make_shared<sezeni>();
    logInAs(kSpravce);
}

Station::~Station()
{
    expectNumbersKept();
    expectNothingStrayBeside();
    setRowWriteWitness({});
    EXPECT_THAT(writesBeyondStanding(), testing::IsEmpty()) << "a row was written beyond its user's standing";
    if (oApp.oSession)
        oApp.oSession->uvolni_vsechny_forms();
    oApp.oSession.reset();
    oApp.oZurnal.reset();
    oApp.database.reset();
    oApp.oUsers.reset();
    oApp.oWConfig.reset();
    oApp.oPub.clear();
    std::ignore = closeFirmSettings();
    closeApplicationSettings();
    // Its user leaves, as he does from the program.
    closeUserKey();
}

void Station::handedOut(const NumberSeries& series, const QString& number) const
{
    if (series.last().trimmed().toLongLong() < number.trimmed().toLongLong())
        series.last.save(zeroPadded(number.trimmed().toLongLong(), series.width)).orThrow();
}

void Station::expectNumbersKept() const
{
    if (!oApp.database || !oApp.database->isOpen() || !oApp.oZumpa || !oApp.oZumpa->database().isOpen())
        return;
    const auto behind = attempt([] { return Result<QStringList>(countersBehind(*oApp.database, *oApp.oZumpa)); });
    ASSERT_TRUE(succeeded(behind));
    EXPECT_THAT(*behind, testing::IsEmpty()) << "a number of a series would be handed out again";
}

void Station::expectNothingStrayBeside() const
{
    if (!oApp.database || !oApp.database->isOpen())
        return;
    // A note stands for its row marked sent, or for a row that a restore has named; an aside is a killed write's.
    static const QRegularExpression noteName("^([A-Z0-9_]+)_(\\d+)_([a-z0-9]+)\\.json$");
    const QString notes = sentNotesFolder(oApp.sys_datapath1);
    for (const QString& name : listFiles(notes, "*", Hidden::Include)) {
        if (name.endsWith(".nahlaseno"))
            continue;
        const QRegularExpressionMatch note = noteName.match(name);
        const Result<bool> accounted = attempt([&]() -> Result<bool> {
            if (!note.hasMatch() || !oApp.database->hasTable(note.captured(1)))
                return false;
            const auto row =
                oApp.database->rows(note.captured(1)).where(Expr::field("id") == note.captured(2).toInt()).first();
            return row && row->get<bool>(note.captured(3));
        });
        EXPECT_TRUE(accounted && *accounted)
            << "a file beside the data that no row accounts for: " << (notes + name).toStdString();
    }
    // The word index's work file has no name while it is used, and none after.
    EXPECT_THAT(QDir(QDir::tempPath()).entryList({"zepir-index-*"}, QDir::AllEntries | QDir::Hidden),
                testing::IsEmpty())
        << "a work file of the word index left in the temporary folder";
}

void Station::createDataSource() const
{
    makeFolder(commonFolder()).orThrow();
    oApp.vedlejsi_sablony = dataSource() + "TISKY/ZEPIR/";
    makeFolder(oApp.vedlejsi_sablony).orThrow();
    oApp.sys_zib_appl = dataSource() + "ZIB_APPL.DBF";
    zumpa::create(oApp.sys_zib_appl, zumpa::Table::Application).orThrow();
    openApplicationSettings().orThrow();
}

void Station::createPractice(const QString& type, int number) const
{
    oApp.iID = oApp.nFirma = number;
    oApp.cFirma = number == 1 ? "Ordinace" : "Ordinace " + QString::number(number);
    oApp.cAplikace = oApp.oMojeAplikace->cDatabaze1;
    oApp.cZepirType = type;
    oApp.cverzedat = currentDataVersion();
    oApp.izpracrok = workingDate().year();
    oApp.sys_datapath1 = dataSource() + "DATA" + QString::number(number) + "/";
    oApp.sys_zib_user = oApp.sys_datapath1 + "ZIB_USER.DBF";
    for (const char* folder : {"BITMAPY", "ZALOHY", "DAVKY", "ODSUNUTO", "MEDIA", "DEKURZY", "ERECEPTY"})
        makeFolder(oApp.sys_datapath1 + folder).orThrow();

    oApp.database = std::make_shared<Database>(gen_db(oApp.sys_datapath1 + "zepir.dbc").orThrow());
    zumpa::create(oApp.sys_zib_user, zumpa::Table::Firm).orThrow();
    openFirmSettings().orThrow();
    oApp.oZumpa->atomically([&] {
        ulozfirmu(*oApp.oZumpa, oApp.cFirma);
        ulozzpracrok(*oApp.oZumpa, oApp.izpracrok);
        ulozvariantu(*oApp.oZumpa, 1);
        ulozverzidat(*oApp.oZumpa, oApp.cverzedat);
        oApp.oMojeAplikace->initkonfig(oApp.oFConfig, type, {});
        fconfig.cZibLicZepir.set(type);
        oApp.oFConfig.ulozkonfig().orThrow();
    });
}

void Station::logInAs(const QString& login) const
{
    ulozuziv(*oApp.oZumpa, login);
    oApp.cUzivatel = login;
    openUserSettings().orThrow();
    // As the login does: his key opens with a password strong enough to guard his secrets.
    openUserKey(*oApp.oZumpa, login, "Stanice.Heslo-2025");
}

void Station::openPractice(int number, const QString& type) const
{
    oApp.oSession->uvolni_vsechny_forms();
    oApp.database.reset();
    closeFirmSettings().orThrow();
    const QString folder = dataSource() + "DATA" + QString::number(number) + "/";
    if (!fileExists(folder + "zepir.dbc")) {
        createPractice(type, number);
    } else {
        oApp.iID = oApp.nFirma = number;
        oApp.sys_datapath1 = folder;
        oApp.sys_zib_user = folder + "ZIB_USER.DBF";
        oApp.database = std::make_shared<Database>(Database::open(folder + "zepir.dbc").orThrow());
        openFirmSettings().orThrow();
        oApp.izpracrok = dejzpracrok(*oApp.oZumpa);
        oApp.cFirma = number == 1 ? "Ordinace" : "Ordinace " + QString::number(number);
    }
    oApp.oZurnal = std::make_shared<zurnal>(oApp.sys_datapath1);
    logInAs(kSpravce);
}

Database Station::otherStation() const
{
    return Database::open(db().path()).orThrow();
}

void Station::openAnew() const
{
    oApp.database = std::make_shared<Database>(otherStation());
    openFirmSettings().orThrow();
    openUserSettings().orThrow();
}

Record Station::addRow(Record row) const
{
    const TableDef& table = row.definition();
    if (table.hasField("id") && row.get<int>("id") == 0)
        row.set("id", nove_id(table.name));
    return db().cursor(table).recordAt(db().append(row)).value();
}

} // namespace zepir
