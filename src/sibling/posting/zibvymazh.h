#pragma once

#include "framework/ui/agenda/frmapp.h"

namespace zepir::sibling {

/// The deletion test of an archived document: it may go only when it belongs wholly to an earlier business year.
/// A form presets what its main table does not fix, then creates it; the form's `ArchivData` turns the test on.
class zibvymazh : public frmapp::DeletionTest {
public:
    struct Preset {
        QString cHlavni, cRadky, cPlatby, cZdroje, cDZ;
        bool lJsouRadky = false, lJsouPlatby = false, lJsouZdroje = false, lJsouDZ = false, lJsouZakazky = false,
             lJeDatumProDPH = false;
    };
    /// `lZibDanEvid` is the form's switch of tax records; null counts as double-entry books.
    zibvymazh(frmapp& owner, const bool* lZibDanEvid, const Preset& preset);
    explicit zibvymazh(frmapp& owner, const bool* lZibDanEvid = nullptr) : zibvymazh(owner, lZibDanEvid, Preset()) {}

    /// True when the current record of the main table may be deleted; otherwise the user is told why.
    bool test() override;

    QString cHlavni, cRadky, cPlatby, cZdroje, cDZ;
    bool lJsouRadky = false, lJsouPlatby = false, lJsouZdroje = false, lJsouDZ = false, lJsouZakazky = false,
         lJeDatumProDPH = false;
    int nID = 0;

private:
    /// The reasons' texts, in order; each says why the record is not old enough to go.
    QStringList reasons(const Record& record, QDate yearStart) const;

    frmapp& owner_;
    const bool* lZibDanEvid_;
};

} // namespace zepir::sibling
