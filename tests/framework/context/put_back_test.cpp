#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "platform/os/installation.h"
#include "platform/os/registry.h"
#include "support/base/testing.h"
#include "support/main/put_back.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <sys/resource.h>

namespace zepir {
namespace {

rlim_t largestFile()
{
    rlimit limit = {};
    getrlimit(RLIMIT_FSIZE, &limit);
    return limit.rlim_cur;
}

// A key that the user's own installation file may set.
constexpr InstallationKey<QString> kSchemaAddress{"ikr/schemaAddress"};

// What one test leaves in the process, the next must not find: the test main puts it back between them.
TEST(EachTest, FindsTheProcessAsTheFirstOneFoundIt)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zepir/";
    const QString installationFile = config + "installation.ini";
    ASSERT_EQ(installation(kSchemaAddress), "");
    QSettings(installationFile, QSettings::IniFormat).setValue(kSchemaAddress.name, "https://schemas.example");
    ASSERT_OK(setRegistryValue("Software\\Firma", "Adresar", "DATA1"));
    ASSERT_EQ(installation(kSchemaAddress), "https://schemas.example");
    // A folder that its test made read-only, with a file in it.
    const QString locked = QDir::homePath() + "/Documents/ZEPIR/Data/DATA1";
    ASSERT_TRUE(QDir().mkpath(locked));
    QFile(locked + "/zepir.dbc").open(QIODevice::WriteOnly);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    oApp.cUzivatel = "Eva";
    oApp.sys_pltf_developer = true;
    oApp.lnIgnoreCounter = 3;
    oApp.oAConfig.lSaveBeforeExit = true;
    const QByteArray locale = qgetenv("LC_ALL");
    qputenv("LC_ALL", "cs_CZ.UTF-8");
    qputenv("ZEPIR_TEST_LEFT", "1");
    const QString started = QDir::currentPath();
    QDir::setCurrent(QDir::homePath());
    const rlim_t usual = largestFile();
    const rlimit small{100'000, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &small);

    putBackProcessState();

    EXPECT_EQ(installation(kSchemaAddress), "");
    EXPECT_EQ(registryValue("Software\\Firma", "Adresar"), "");
    EXPECT_EQ(QDir::home().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{".local"});
    EXPECT_FALSE(QFile::exists(locked));
    EXPECT_EQ(oApp.cUzivatel, "");
    EXPECT_FALSE(oApp.sys_pltf_developer);
    EXPECT_EQ(oApp.lnIgnoreCounter, 0);
    EXPECT_FALSE(oApp.oAConfig.lSaveBeforeExit);
    EXPECT_EQ(qgetenv("LC_ALL"), locale);
    EXPECT_FALSE(qEnvironmentVariableIsSet("ZEPIR_TEST_LEFT"));
    EXPECT_EQ(QDir::currentPath(), started);
    EXPECT_EQ(largestFile(), usual);
}

} // namespace
} // namespace zepir
