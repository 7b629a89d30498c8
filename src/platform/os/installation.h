#pragma once

#include "platform/core/error.h"

#include <QString>

// The installation settings: `data/installation.ini` is shipped and lists every key. A site overrides single keys in a
// file `installation.ini` beside the program, else in `/etc/xdg/zepir/` (by that path, whatever the environment
// says), else in the user's `~/.config/zepir/`. The
// keys of the sections `security`, `makers`, `hosts` and `portals`, `product/testInstallation` and `network/caFile`
// come from the site's files alone.

namespace zepir {

/// A setting's name, "section/key", with the type of its value. Declare it where it is used.
template <class T>
struct InstallationKey {
    const char* name;
};

QString installation(InstallationKey<QString> key);
int installation(InstallationKey<int> key);
bool installation(InstallationKey<bool> key);
/// The items of a comma-separated list.
QStringList installation(InstallationKey<QStringList> key);

/// The system's folder of settings, `/etc/xdg`, in which the site's file lies under `zepir/`.
QString siteSettingsFolder();
/// For tests, which cannot write there.
void replaceSiteSettingsFolder(const QString& folder);

/// The file whose settings come first: a site's own, else the shipped one.
QString installationFile();

/// "https://", the host that the setting names, and the path. While the host is unset the error says so: an automatic
/// call drops it, a user's own request shows it.
Result<QString> installationUrl(InstallationKey<QString> host, const QString& path = {});

/// What the user is told, in every window alike, of an outside service whose host this installation does not set.
QString notSetUpText();
inline constexpr char kNotSetUpTitle[] = "Služba není nastavena";

// The keys that several modules read.
inline constexpr InstallationKey<QString> kEdition{"product/edition"};
inline constexpr InstallationKey<QString> kInitialPassword{"security/initialPassword"};
inline constexpr InstallationKey<QString> kMakersHost{"hosts/makers"};

} // namespace zepir
