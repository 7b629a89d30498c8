#pragma once

#include "framework/context/rights.h"
#include "platform/report/report_data.h"
#include "platform/report/report_template.h"
#include "platform/table/definition.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace zepir {

/// The user who takes a report out, with the levels that the personal data of its rows ask of him. It is fixed where
/// the report is asked for, while its caller is in front: the caller's area holds for the tables that the caller works
/// on and for those of no area, and the area that owns the rows for every other, whatever window is in front later.
class ReportAudience {
public:
    /// `area` is the caller's, when he names it; else the agenda in front, else the product's rule for prints of none.
    static ReportAudience ofCaller(const Right* area = nullptr);
    /// The user with no caller in front: the product's rule for prints that no area owns.
    ReportAudience();

    /// His level for the rows of the table.
    int levelFor(const TableDef& table) const;
    /// His level where no table tells.
    int callerLevel() const { return userLevel_(); }

private:
    std::function<int()> userLevel_;
    std::function<bool(const TableDef&)> callerWorksOn_;
};

/// Why the user may not take a report out: it shows a field withheld from him, or personal data that need more than
/// his level in the area that owns them.
struct PersonalDataRefusal {
    bool withheld = false;
    int level = 0;
    int needed = 0;
};

/// The silent check of every report that leaves the practice, printed, previewed, exported or mailed, over the data
/// that its caller hands over. `tables` hold rows that no template tells of, as of a finished document. Nothing when he
/// may take it out.
std::optional<PersonalDataRefusal> personalDataRefusal(const ReportTemplate* report, const ReportData& data,
                                                       const ReportAudience& audience, const QStringList& tables = {});

/// Tells the user why under `title`, when there is a refusal; true if so.
bool tellsRefusal(const std::optional<PersonalDataRefusal>& refusal, const QString& title);

} // namespace zepir
