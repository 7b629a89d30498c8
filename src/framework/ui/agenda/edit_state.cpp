#include "framework/ui/agenda/edit_state.h"

#include "platform/table/data_session.h"

#include <algorithm>

namespace zepir {

bool EditState::novaprazdna(const DataSession& session, const Cursor& main) const
{
    const auto changedBesideMain = [&main](const Cursor* cursor) { return cursor != &main && cursor->hasChanges(); };
    return lpridanoh && defaults && main.record().hasValuesOf(*defaults) &&
           std::ranges::none_of(session.cursors(), changedBesideMain);
}

} // namespace zepir
