#pragma once

#include "framework/firms/firm.h"
#include "platform/core/error.h"
#include "platform/table/database.h"
#include "tables/zib_data.h"

#include <vector>

namespace zepir {

/// The register of practices, ZIB_DATA.DBF: the folder of each, and a copy of what identifies it. All stations share
/// it, so it is open only during a call, and each change is one transaction. Changes throw `Failure` when they fail.
class FirmRegister {
public:
    explicit FirmRegister(QString path) : path_(std::move(path)) {}

    /// Refuses a folder whose name the register could not give back unchanged.
    static Status canHold(const QString& folder);

    const QString& path() const { return path_; }
    /// Whether it can be opened at this moment.
    bool isready() const;

    /// Every row, in stored order.
    Result<std::vector<Firm>> all() const;

    /// Whether the practice is still registered as it was listed. Another station may have removed it meanwhile, and
    /// given its id and its folder to a new one.
    bool holds(const Firm& listed) const;

    /// Adds a folder, or has the practice already registered there read again. Returns its id.
    int pridej_firmu(const QString& folder, const QString& networkPath = {});
    /// False when there is no such practice; so too below.
    bool zrus_firmu(int id);
    bool oprav_firmu(int id, const QString& folder, const std::optional<QString>& networkPath = {});

    /// Forgets the copied details, so that the next firm list reads them from the practice.
    bool reset_cache(int id);
    bool reset_cache(const QString& folder);
    bool resetAllCaches();

    /// Stores the details in the row with their id.
    void update_dz_record(const Firm& firm);

    /// Adds the fields that an older register lacks, for which nobody else may have it open.
    Status upgrade();

private:
    /// The data source's folder, where the register lies.
    QString source() const;
    RowsOf<ZIB_DATA> rowsAt(const Database& table, const QString& folder) const;

    QString path_;
};

} // namespace zepir
