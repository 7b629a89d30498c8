#pragma once

#include <QString>

#include <optional>

namespace zepir {

/// A practice as the register and the firm list know it.
struct Firm {
    int porcis = 0; ///< its position in the register, which shifts when a practice is removed
    int id = 0;     ///< its key in the register
    QString datapath;
    QString netdatapath;

    // From the practice's own settings.
    QString aplikace; ///< the product: the name of its database
    QString nazev;
    QString verzedat;
    int zpracrok = 0;
    int varianta = 0;
    bool danevid = false;
    QString zepirtype;
    QString dic;
    QString bitmapa; ///< the logo's full path
    QString poznamka;
    QString hashID;

    bool isCached() const { return !aplikace.isEmpty() && !verzedat.isEmpty(); }
};

/// Reads a practice from its folder, also while it is in use. Nothing when it has no readable settings or no database.
std::optional<Firm> dejfirmdetail(const QString& folder, const QString& networkPath = {});

/// The SHA-256 of the time and size of the practice's settings file; empty without that file.
QString dej_hash_firmy(const QString& folder);

} // namespace zepir
