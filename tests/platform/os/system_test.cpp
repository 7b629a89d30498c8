#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/installation.h"
#include "platform/os/lock_file.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/os/registry.h"
#include "platform/os/shared_library.h"
#include "platform/os/shell.h"
#include "platform/os/temp.h"
#include "support/base/testing.h"
#include "support/os/desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <sys/time.h>

namespace zepir {
namespace {

TEST(Installation, ASiteOverridesSingleKeys)
{
    // The user is told who sets it, not where.
    EXPECT_EQ(installationUrl(kMakersHost).error().text, notSetUpText());
    EXPECT_THAT(notSetUpText(), testing::Not(testing::AnyOf(HasText("hosts/"), HasText(".ini"))));
    setInstallation("hosts/makers", "example.test");
    EXPECT_EQ(*installationUrl(kMakersHost, "/a"), "https://example.test/a");
    EXPECT_EQ(installation(kInitialPassword), "qvk");
}

TEST(Installation, TheUsersOwnFileSetsNoKeyOfTheServiceDoors)
{
    // The site's file comes before his, and his is read only for what no site's file sets.
    setOwnInstallation("hosts/makers", "own.test");
    setInstallation("hosts/makers", "site.test");
    EXPECT_EQ(*installationUrl(kMakersHost), "https://site.test");
    setOwnInstallation("network/probeHosts", "probe.test");
    EXPECT_EQ(installation(InstallationKey<QStringList>{"network/probeHosts"}), QStringList{"probe.test"});
    // A host and a certificate authority of his own would receive what another user of the station sends the state
    // services, credentials too.
    setOwnInstallation("hosts/sukl", "own.test");
    setOwnInstallation("portals/vzp", "own.test");
    setOwnInstallation("network/caFile", "/home/eva/own.pem");
    EXPECT_FALSE(installationUrl(InstallationKey<QString>{"hosts/sukl"}));
    EXPECT_FALSE(installationUrl(InstallationKey<QString>{"portals/vzp"}));
    EXPECT_EQ(installation(InstallationKey<QString>{"network/caFile"}), "");
    setOwnInstallation("security/initialPassword", "own");
    setOwnInstallation("security/serviceSecret", "own");
    setOwnInstallation("product/testInstallation", "true");
    setOwnInstallation("makers/users", "eva");
    EXPECT_EQ(installation(kInitialPassword), "qvk");
    EXPECT_EQ(installation(InstallationKey<QString>{"security/serviceSecret"}), "");
    EXPECT_FALSE(installation(InstallationKey<bool>{"product/testInstallation"}));
    EXPECT_EQ(installation(InstallationKey<QStringList>{"makers/users"}), QStringList());
}

TEST(Installation, NoEnvironmentVariableMakesAFolderOfTheUsersASiteFile)
{
    // A folder of his own home named as one of the system's folders of settings.
    const QString own = QDir::homePath() + "/moje";
    QDir().mkpath(own + "/zepir");
    QSettings file(own + "/zepir/installation.ini", QSettings::IniFormat);
    file.setValue("security/serviceSecret", "moje");
    file.setValue("product/testInstallation", true);
    file.setValue("hosts/makers", "own.test");
    file.sync();
    qputenv("XDG_CONFIG_DIRS", (own + ":" + siteSettingsFolder()).toUtf8());
    EXPECT_EQ(installation(InstallationKey<QString>{"security/serviceSecret"}), "");
    EXPECT_FALSE(installation(InstallationKey<bool>{"product/testInstallation"}));
    EXPECT_FALSE(installationUrl(kMakersHost));
    // The site's file at its fixed path holds.
    setInstallation("security/serviceSecret", "site");
    EXPECT_EQ(installation(InstallationKey<QString>{"security/serviceSecret"}), "site");
}

TEST(SharedLibrary, GivesItsFunctionsOrSaysWhatIsMissing)
{
    const SharedLibrary maths("libm.so.6", "výpočty");
    double (*root)(double) = nullptr;
    maths.find(root, "sqrt");
    EXPECT_EQ(root(16.0), 4.0);
    try {
        maths.find(root, "zadna_takova");
        ADD_FAILURE() << "A missing function was found.";
    } catch (const Failure& failure) {
        EXPECT_THAT(failure.error().text, HasText("Knihovna pro výpočty nemá funkci zadna_takova."));
    }
    try {
        const SharedLibrary missing("libzadna_takova.so.1", "skenery");
        ADD_FAILURE() << "A missing library was loaded.";
    } catch (const Failure& failure) {
        EXPECT_THAT(failure.error().text, HasText("Nelze načíst knihovnu libzadna_takova.so.1 pro skenery"));
    }
}

TEST(Registry, KeepsValuesUnderKeys)
{
    const QString product = "Software\\Výrobce a.s.\\P";
    EXPECT_FALSE(registryKeyExists(product));
    ASSERT_OK(setRegistryValue(product + "\\2026.2", "Datovy zdroj", "C:\\a, b\\"));
    EXPECT_EQ(registryValue(product + "\\2026.2", "Datovy zdroj"), "C:\\a, b\\");
    EXPECT_EQ(registrySubkeys(product), QStringList{"2026.2"});
}

TEST(Shell, OpensOnlyWebAddresses)
{
    FakeDesktop desktop;
    for (const char* address : {"file:///bin/sh", "/bin/sh", "javascript:alert(1)", "https:///bin/sh", ""})
        EXPECT_FALSE(openWebAddress(address)) << address;
    EXPECT_OK(openWebAddress("HTTPS://example.test/a"));
    EXPECT_OK(composeMail("a@b.cz?attach=/etc/passwd"));
    EXPECT_EQ(desktop.opened, QStringList({"https://example.test/a", "mailto:a@b.cz%3Fattach%3D%2Fetc%2Fpasswd"}));
}

TEST(Process, ArgumentsArriveWhole)
{
    EXPECT_EQ(*runProgram("/bin/sh", {"-c", "exit $#", "sh", "a b; c", "d"}), 2);
    EXPECT_FALSE(runProgram("/bin/sh -c true"));
    EXPECT_TRUE(runningPrograms().contains(QCoreApplication::applicationFilePath()));
}

/// As if nothing had been written there for years.
void age(const QString& path)
{
    const struct timeval longAgo[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    EXPECT_EQ(::utimes(QFile::encodeName(path).constData(), longAgo), 0);
}

TEST(TempFolders, ALeftFolderOfThisAccountIsSweptAndALiveOrStartingOneKept)
{
    const QString own = withoutSlash(privateTempFolder());
    const auto folder = [](const QString& kind) {
        const QString path = QDir::tempPath() + "/zepir-" + kind + uniqueName();
        makeFolder(path).orThrow();
        writeFile(path + "/zib1.TMP", "a patient's letter").orThrow();
        return path;
    };
    const QString left = folder("left");
    const QString starting = folder("starting");
    const QString live = folder("live");
    LockFile owner = LockFile::open(live + "/.owner").orThrow();
    ASSERT_TRUE(owner.tryLock(0));
    age(left);
    age(live);

    EXPECT_GE(sweepStaleTempFolders(), 1);
    EXPECT_FALSE(folderExists(left));
    EXPECT_TRUE(folderExists(starting) && folderExists(live) && folderExists(own));
    EXPECT_OK(removeFolder(starting));
    EXPECT_OK(removeFolder(live));
}

} // namespace
} // namespace zepir
