#include "framework/firms/firm_list.h"

#include "framework/config/identity.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/context/status.h"
#include "framework/firms/datzdroj.h"
#include "framework/sys/versions.h"
#include "platform/core/collation.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "tables/zib_data.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>

namespace zepir {
namespace {

auto orderOf(const Firm& firm)
{
    return std::tuple(firm.aplikace, sortKey(firm.nazev.trimmed()), firm.zpracrok, firm.varianta);
}

template <class Test>
const Firm* firstThat(const std::vector<Firm>& firms, Test test)
{
    const auto found = std::ranges::find_if(firms, test);
    return found == firms.end() ? nullptr : &*found;
}

bool belongs(const Firm& firm)
{
    const zib2000& product = *oApp.oMojeAplikace;
    if (oApp.llParLoader)
        return true;
    if (firm.aplikace != product.cDatabaze1)
        return false;
    return firm.verzedat == currentDataVersion() || isToTakeOver(firm) ||
           (oApp.oDatovyZdroj->dynupgrade && !product.cUpgradeVerze.isEmpty() &&
            sys_upgtest(firm.verzedat, product.cUpgradeVerze, product.cVerzeProduktu));
}

/// Left out of the last upgrade run, which this program could have upgraded: the list keeps it in sight.
bool awaitsUpgrade(const Firm& firm)
{
    const zib2000& product = *oApp.oMojeAplikace;
    return !oApp.llParLoader && !oApp.oDatovyZdroj->dynupgrade && firm.aplikace == product.cDatabaze1 &&
           firm.verzedat != currentDataVersion() && !isToTakeOver(firm) && !product.cUpgradeVerze.isEmpty() &&
           sys_upgtest(firm.verzedat, product.cUpgradeVerze, product.cVerzeProduktu);
}

std::optional<Firm> waitingForUpgrade(Firm firm)
{
    firm.awaitingUpgrade = true;
    firm.damage = "Data čekají na upgrade.";
    return firm;
}

/// Of this product, in a data version that a newer program made: the list names it, so that the station is updated
/// rather than the practice taken for absent.
bool isOfNewerVersion(const Firm& firm)
{
    return !oApp.llParLoader && firm.aplikace == oApp.oMojeAplikace->cDatabaze1 &&
           get_str_ver(firm.verzedat) > get_str_ver(currentDataVersion());
}

std::optional<Firm> ofNewerVersion(Firm firm)
{
    firm.needsNewerProgram = true;
    firm.damage = QString("Data jsou verze %1, kterou zná až novější program.").arg(firm.verzedat.trimmed());
    return firm;
}

/// What the list shows of a practice that this program does not open as it stands, or nothing.
std::optional<Firm> notBelonging(const Firm& firm)
{
    if (awaitsUpgrade(firm))
        return waitingForUpgrade(firm);
    if (isOfNewerVersion(firm))
        return ofNewerVersion(firm);
    return std::nullopt;
}

// A shared register also names the practices that other stations keep on their own disks.
bool liesOnAnotherStation(const Firm& firm)
{
    return driveKind(firm.datapath) == DriveKind::Fixed && !fileExists(joinPath(firm.datapath, kFirmConfigFile));
}

bool isWhollyCached(const Firm& firm)
{
    return firm.isCached() && firm.bitmapa.size() < ZIB_DATA::definition().field(ZIB_DATA::bitmapa).width;
}

class ListBuilder {
public:
    explicit ListBuilder(FirmRegister firms) : register_(std::move(firms)) {}

    std::optional<Firm> listed(const Firm& row)
    {
        if (row.isCached() && !belongs(row)) {
            if (caching_ && folderExists(row.datapath))
                return notBelonging(row);
            return caching_ ? std::nullopt : readFromFolder(row);
        }
        if (onNetwork_ && liesOnAnotherStation(row))
            return std::nullopt;
        // Listed, not lost: the user can then put it back or add it again.
        if (!folderExists(row.datapath))
            return missingFirm(row);
        return caching_ && isWhollyCached(row) ? row : readFromFolder(row);
    }

private:
    std::optional<Firm> readFromFolder(const Firm& row)
    {
        std::optional<Firm> firm = dejfirmdetail(row.datapath, row.netdatapath);
        if (!firm) {
            // Listed so that it does not seem lost, and never cached, so that it is read again once mended.
            std::optional<Firm> damaged = damagedFirm(row);
            return damaged && (oApp.llParLoader || damaged->aplikace == oApp.oMojeAplikace->cDatabaze1) ? damaged
                                                                                                        : std::nullopt;
        }
        firm->id = row.id;
        firm->porcis = row.porcis;
        firm->nazev.truncate(ZIB_DATA::definition().field(ZIB_DATA::nazev).width);
        if (caching_ || belongs(*firm))
            remember(*firm);
        if (!belongs(*firm))
            return notBelonging(*firm);
        return firm;
    }

    // The copy only saves time, so a register that is busy or read-only does not stop the list.
    void remember(const Firm& firm)
    {
        (void)statusOf([&] { register_.update_dz_record(firm); });
    }

    FirmRegister register_;
    const bool caching_ = aplconfig.lZibSubjCaching();
    const bool onNetwork_ = driveKind(oApp.datovy_zdroj) == DriveKind::Network;
};

Result<std::vector<Firm>> readRegister(FirmRegister firms, FirmCache cache)
{
    if (!fileExists(firms.path()))
        return Error{0, "Datový zdroj neexistuje"};
    const auto rows = attempt([&] {
        if (cache == FirmCache::Refresh)
            firms.resetAllCaches();
        return firms.all();
    });
    return rows ? rows : Error{0, "Datový zdroj je nepřístupný. Zkuste později!"};
}

} // namespace

bool isSamePractice(const Firm& first, const Firm& second)
{
    return first.aplikace == second.aplikace &&
           first.nazev.trimmed().compare(second.nazev.trimmed(), Qt::CaseInsensitive) == 0;
}

FirmList::FirmList(std::vector<Firm> firms) : rows_(std::move(firms))
{
    std::ranges::stable_sort(rows_, {}, orderOf);
}

const Firm* FirmList::withId(int id) const
{
    return firstThat(rows_, [&](const Firm& firm) { return firm.id == id; });
}

const Firm* FirmList::withNetworkPath(const QString& path) const
{
    const Firm* found =
        firstThat(rows_, [&](const Firm& firm) { return !path.isEmpty() && samePath(firm.netdatapath, path); });
    return found ? found : withFolder(path);
}

const Firm* FirmList::withFolder(const QString& folder) const
{
    return firstThat(rows_, [&](const Firm& firm) { return samePath(firm.datapath, folder); });
}

int FirmList::poc_roku(const Firm& practice) const
{
    std::set<int> years;
    for (const Firm& firm : rows_) {
        if (isSamePractice(firm, practice))
            years.insert(firm.zpracrok);
    }
    return int(years.size());
}

int FirmList::poc_var(const Firm& practice) const
{
    return int(std::ranges::count_if(
        rows_, [&](const Firm& firm) { return isSamePractice(firm, practice) && firm.zpracrok == practice.zpracrok; }));
}

int FirmList::dejvar(const QString& product, const QString& name, int year) const
{
    int highest = 0;
    for (const Firm& firm : rows_) {
        if (firm.aplikace == product.trimmed() && firm.nazev.trimmed() == name.trimmed() && firm.zpracrok == year)
            highest = std::max(highest, firm.varianta);
    }
    return highest + 1;
}

int giveFreeVariant(const QString& folder)
{
    const auto settings = zumpa::open(joinPath(folder, kFirmConfigFile), zumpa::Table::Firm).orThrow();
    const Firm practice{.aplikace = oApp.oMojeAplikace->cDatabaze1,
                        .nazev = dejfirmu(*settings),
                        .zpracrok = dejzpracrok(*settings),
                        .varianta = dejvariantu(*settings)};
    const auto firms = dejfirmy();
    if (!firms)
        return practice.varianta;
    const bool taken = std::ranges::any_of(*firms, [&](const Firm& firm) {
        return !samePath(firm.datapath, folder) && firm.aplikace == practice.aplikace &&
               firm.nazev.trimmed() == practice.nazev.trimmed() && firm.zpracrok == practice.zpracrok &&
               firm.varianta == practice.varianta;
    });
    if (!taken)
        return practice.varianta;
    const int variant = firms->dejvar(practice.aplikace, practice.nazev, practice.zpracrok);
    ulozvariantu(*settings, variant);
    return variant;
}

std::optional<FirmList> dejfirmy(FirmCache cache)
{
    statusText({});
    const FirmRegister firms = oApp.oDatovyZdroj->firms();
    const auto rows = readRegister(firms, cache);
    if (!rows) {
        msg::fatalchyba(rows.error().text);
        return std::nullopt;
    }
    statusText(aplconfig.lZibSubjCaching() ? "Caching is ON" : "Caching is OFF");
    const StatusProgress progress(int(rows->size()));
    ListBuilder builder(firms);
    std::vector<Firm> listed;
    for (const Firm& row : *rows) {
        progress.step(row.porcis);
        if (const auto firm = builder.listed(row))
            listed.push_back(*firm);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    statusText({});
    return FirmList(std::move(listed));
}

} // namespace zepir
