#pragma once

#include "practice/accounts/tooth_chart.h"
#include "tables/karta.h"

namespace zepir {

/// Sets the kind of the tooth at a position; a place that holds no primary tooth stays permanent.
void setPrimary(Chart& chart, int position, bool primary);

/// Whether the position holds a mark in its upper place or at its root.
bool holdsMarks(const Chart& chart, int position);
/// The permanent tooth that succeeds a milk one at its place, without the milk tooth's marks.
void succeedMilkTooth(Chart& chart, int position);
/// What the dentist is asked when a milk tooth with marks is to be succeeded by the permanent one; empty when there is
/// nothing to ask, as the place holds no milk tooth with marks or stays milk.
QString successionQuestion(const std::optional<Chart>& chart, int position, bool primary);

/// A new chart of the patient: a copy of `previous`, an empty one, or a child's one, which proposes the first five
/// teeth of each quadrant as primary; each tooth's kind is set afterwards on its own.
/// It is dated as the visit is, which the period print of charts selects by.
enum class NewChart { Copy = 1, Empty = 2, Child = 3 };
Chart newChart(const RecordOf<KARTA>& patient, const std::optional<Chart>& previous, NewChart kind, int id,
               const DateTime& dated);

/// Puts a mark where it belongs: a root mark to the root, any other to the upper place. The blank mark clears the
/// place it was chosen for, and the two clearing marks clear theirs.
void putMark(Chart& chart, int position, const QString& mark, bool chosenForRoot);

} // namespace zepir
