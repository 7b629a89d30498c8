#include "framework/sys/versions.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/sys/text.h"

#include <algorithm>
#include <climits>

namespace zepir {
namespace {

int numberAt(const QString& version, int index)
{
    return std::clamp<Decimal>(leadingNumber(version.section('.', index, index)), 0, INT_MAX).toInt();
}

Version generationOf(const QString& version)
{
    return {numberAt(version, 0), numberAt(version, 1)};
}

// A stored version of two parts is year.minor, and one without a dot is no version at all.
Version storedVersion(const QString& text)
{
    switch (text.count('.')) {
    case 0:
        return {};
    case 1:
        return {numberAt(text, 0), 0, numberAt(text, 1)};
    default:
        return get_str_ver(text);
    }
}

} // namespace

Version get_str_ver(const QString& version)
{
    return {numberAt(version, 0), numberAt(version, 1), numberAt(version, 2)};
}

Novelty sys_vertest(const QString& stored, const QString& current)
{
    const Version was = storedVersion(stored);
    const Version is = storedVersion(current);
    if (was >= is)
        return Novelty::None;
    return was.year == is.year && was.major == is.major ? Novelty::Update : Novelty::Upgrade;
}

bool sys_upgtest(const QString& dataVersion, const QString& rule, const QString& programVersion)
{
    const Version data = dataVersion.contains('.') ? generationOf(dataVersion) : Version();
    const Version program = generationOf(programVersion);
    if (!rule.contains('.') || rule.trimmed().startsWith("*."))
        return program.year >= data.year;
    const Version oldest = generationOf(rule);
    return data == oldest || (data > oldest && data < program);
}

bool sys_is_minver(const QString& minimum)
{
    return generationOf(oApp.oMojeAplikace->cVerzeProduktu) >= generationOf(minimum);
}

bool sys_plutest(const QString& product, const QString& version)
{
    if (product != oApp.oMojeAplikace->cNazevProduktu)
        return false;
    if (QStringList{"", "*", "*.*"}.contains(version.trimmed()))
        return true;
    const Version wanted = generationOf(version);
    const Version running = storedVersion(oApp.oMojeAplikace->cVerzeProduktu);
    return wanted.year == running.year && (wanted.major == 0 || wanted.major == running.major);
}

QString sys_getprodver(const QString& version)
{
    return version.section('.', 0, 0) + (version.count('.') > 1 ? version.section('.', 1, 1) : QString());
}

QString dataVersionOf(const QString& programVersion)
{
    return programVersion.trimmed().section('.', 0, 1);
}

QString currentDataVersion()
{
    return dataVersionOf(oApp.oMojeAplikace->cVerzeProduktu);
}

} // namespace zepir
