#pragma once

#include "framework/sys/versions.h"
#include "platform/core/error.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

namespace zepir {

/// One released version in the makers' product list.
struct Release {
    int id = 0;
    QString produkt;
    QDate datum;
    QString verze;
    QString anotace;
    QString popis;
    QString url_prod;
    QString url_down;
    QString email;
};

// The numbers of the errors below; any other says that no host is set.
inline constexpr int kListNotDownloaded = -1;
inline constexpr int kListNotReadable = -2;

/// Downloads and reads the product list. The oldest release comes first.
Result<std::vector<Release>> sys_dej_zibprodukty();
Result<std::vector<Release>> sys_dej_zibprods(const QByteArray& xml);

/// One item of the makers' update news.
struct UpdateNews {
    Version verze;
    QString externalurl;
};

/// The published versions newer than the given one, the lowest first.
Result<std::vector<UpdateNews>> sys_get_json_versions(const QString& version, const QString& url);
/// The same from the server's answer.
Result<std::vector<UpdateNews>> newerVersionsIn(const QByteArray& answer, const QString& version);

/// Tells the user of newer versions and opens the page of the next one; true when there is one. It says nothing when
/// the news cannot be had, so it is the call for automatic checks.
bool sys_show_updates(bool confirmCurrent = false);

/// The same at the user's request, which also says why the news could not be had.
void showUpdatesOnRequest(bool confirmCurrent);

} // namespace zepir
