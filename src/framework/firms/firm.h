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
    /// What keeps the practice from being opened, in Czech; empty for a sound one. A damaged practice is listed with
    /// what the register knows of it, so that the user sees it and can restore or remove it.
    QString damage;
    /// Whether its folder is gone: the register still names it, so that it can be put back or added again.
    bool missing = false;
    /// Of an older data version that this program upgrades, left out of the last upgrade: listed, not opened.
    bool awaitingUpgrade = false;
    /// Of a data version newer than this program's, which only a newer program opens: listed, not opened, so that
    /// the user learns to update this station rather than start again.
    bool needsNewerProgram = false;

    bool isCached() const { return !aplikace.isEmpty() && !verzedat.isEmpty(); }
};

/// Of the generation before practices had a year, a variant and a data version: the system upgrade takes it over.
bool isToTakeOver(const Firm& firm);

/// Reads a practice from its folder, also while it is in use. Nothing when it has no readable settings or no database.
std::optional<Firm> dejfirmdetail(const QString& folder, const QString& networkPath = {});

/// The practice of a register's row whose folder holds a database but whose settings cannot be read, for a reason
/// other than another station's holding them; nothing for any other row.
std::optional<Firm> damagedFirm(const Firm& row);

/// The practice of a register's row whose folder is not there.
Firm missingFirm(const Firm& row);

/// Why a damaged or missing practice cannot be opened, and what the user can do about it.
QString damageNotice(const Firm& firm);

/// The SHA-256 of the time and size of the practice's settings file; empty without that file.
QString dej_hash_firmy(const QString& folder);

} // namespace zepir
