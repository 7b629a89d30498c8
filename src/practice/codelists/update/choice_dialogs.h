#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "practice/codelists/update/published_list.h"
#include "practice/codelists/update/versions.h"

#include <map>

namespace zepir {

/// Shows the used and the offered version of each list, with the newer ones ticked.
class dlg_aktcis : public dlgwiz {
public:
    explicit dlg_aktcis(const OfferedVersions& cNov, const std::vector<PublishedList>& lists = publishedLists(),
                        const QString& title = kUpdateTitle);

    /// The offered versions of the ticked lists.
    OfferedVersions chosen() const;

protected:
    bool accept() override;

private:
    OfferedVersions cNov_;
    std::map<QString, bool> llAkt_;
};

/// Asks a dental practice how much of the procedure tariff it wants.
class dlg_aktvyk : public dlgwiz {
public:
    dlg_aktvyk();

    ProcedureScope lnTypAkt = ProcedureScope::DentalGroups;
};

/// Asks which types of medical devices the practice wants.
class dlg_aktpzt : public dlgwiz {
public:
    dlg_aktpzt();

    DeviceScope lnTypAkt = DeviceScope::Optimised;
};

} // namespace zepir
