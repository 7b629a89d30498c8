#include "framework/ui/zip/medium_wipe.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"

#include <algorithm>
#include <array>

namespace zepir {

std::optional<RemovableMedium> wipeableMediumOf(const QString& archive)
{
    const std::optional<RemovableMedium> medium = removableMediumOf(archive);
    if (!medium || medium->root == "/")
        return std::nullopt;
    const auto onIt = [&](const QString& folder) {
        const std::optional<RemovableMedium> other = folder.isEmpty() ? std::nullopt : removableMediumOf(folder);
        return other && other->root == medium->root;
    };
    if (std::ranges::any_of(std::array{oApp.sys_datapath1, oApp.datovy_zdroj, homeFolder(), programFolder()}, onIt))
        return std::nullopt;
    return medium;
}

bool mayWipe(const RemovableMedium& medium)
{
    return msg::lanoneexcl("Vymazat všechna data z média " + medium.name + " (" + medium.root + ")?");
}

Status wipeMedium(const QString& root, const QString& spared)
{
    for (const QString& name : listFiles(root, "*", Hidden::Include)) {
        if (spared.isEmpty() || !samePath(withSlash(root) + name, spared))
            ZEPIR_TRY(eraseFile(withSlash(root) + name));
    }
    for (const QString& name : listFolders(root, "*", Hidden::Include)) {
        const QString folder = withSlash(root) + name;
        ZEPIR_TRY(!spared.isEmpty() && isInsideFolder(folder, spared) ? wipeMedium(folder, spared)
                                                                      : removeFolder(folder));
    }
    return {};
}

} // namespace zepir
