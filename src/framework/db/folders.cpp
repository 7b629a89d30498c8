#include "framework/db/folders.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/sys/versions.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"

#include <QRegularExpression>

namespace zepir {
namespace {

constexpr int kMostPractices = 10000;

QString folderIn(const QString& dataSource, const QString& name)
{
    return withSlash(joinPath(dataSource.isEmpty() ? oApp.datovy_zdroj : dataSource, name));
}

QString versionSuffix()
{
    return sys_getprodver(oApp.oMojeAplikace->cVerzeProduktu);
}

} // namespace

QString databaseIn(const QString& practiceFolder)
{
    return joinPath(practiceFolder, oApp.oMojeAplikace->cDatabaze1.toLower() + ".dbc");
}

QString sentNotesFolder(const QString& practiceFolder)
{
    return withSlash(joinPath(practiceFolder, "ODESLANO"));
}

QString commonFolder(const QString& dataSource)
{
    return folderIn(dataSource, "SPOLECNE");
}

QString commonDatabasePath(const QString& dataSource)
{
    return joinPath(commonFolder(dataSource), oApp.oMojeAplikace->cdatabaze_spolecna.toLower() + ".dbc");
}

QString defaultsFolder(const QString& dataSource)
{
    return folderIn(dataSource, "vychozi/" + versionSuffix());
}

QString sideTemplatesFolder(const QString& dataSource, const QString& version)
{
    const QString suffix = version.isEmpty() ? versionSuffix() : version;
    return folderIn(dataSource, "TISKY/" + oApp.oMojeAplikace->cBTiskAdr.toUpper() + suffix.right(3));
}

const QStringList& practiceSubfolders()
{
    static const QStringList names{"BITMAPY", "ZALOHY", "DAVKY", "ODSUNUTO", "MEDIA", "DEKURZY", "ERECEPTY"};
    return names;
}

QString dej_datadir(const QString& parent)
{
    const auto folderOfNumber = [&](double number) { return folderIn(parent, "DATA" + QString::number(number)); };
    double number = 1;
    if (aplconfig.lZibFreeAdr()) {
        while (number <= kMostPractices && folderExists(folderOfNumber(number)))
            ++number;
    } else {
        static const QRegularExpression digits(R"(^.{4}(\d+))");
        const QString base = parent.isEmpty() ? oApp.datovy_zdroj : parent;
        for (const QString& name : listFolders(base, "DATA*") + listFiles(base, "DATA*"))
            number = std::max(number, digits.match(name).captured(1).toDouble() + 1);
    }
    return number > kMostPractices ? QString() : folderOfNumber(number);
}

} // namespace zepir
