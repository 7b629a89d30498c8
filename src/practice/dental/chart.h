#pragma once

#include "platform/table/database.h"
#include "tables/karta.h"
#include "tables/krizw.h"

namespace zepir {

using Chart = RecordOf<KRIZW>;

// A chart keeps four marks for each of its 32 positions. Layer 1 is the tooth's upper position and layer 3 its root,
// which is what the chart shows and the palette fills. Layer 2 holds the older generation's second upper mark, which
// is carried over and shown where layer 1 is blank. Layer "n" marks a primary tooth with "D", as a child's chart does.

enum class ChartLayer { Upper, Second, Root, Primary };

/// The field of a chart position 1 to 32 in a layer, such as "hl81" for the upper position of tooth 18.
QString chartField(int position, ChartLayer layer);

/// The patient's newest chart, the one in use.
std::optional<Chart> newestChart(const Database& database, int patientId);

/// The patient's newest chart of that day or of an earlier one: what the chart held on that day.
std::optional<Chart> chartOn(const Database& database, int patientId, QDate day);

/// What the position shows in its upper place.
QString upperMark(const Chart& chart, int position);

/// The localisation of a position: its tooth number, in a primary quadrant for a primary tooth.
QString localisationOf(const Chart& chart, int position);

/// Whether a position may hold a primary tooth: the first five places of each quadrant.
bool mayBePrimary(int position);
/// The tooth number of a position in either kind.
QString toothNumber(int position, bool primary);
/// Whether the chart holds a primary tooth at the position.
bool isPrimary(const Chart& chart, int position);
/// Sets the kind of the tooth at a position; a place that holds no primary tooth stays permanent.
void setPrimary(Chart& chart, int position, bool primary);

/// Why the tooth of a position is gone, when it is: extracted, or replaced by a bridge's member. Empty for a tooth
/// that is there.
QString missingToothNote(const Chart& chart, int position);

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
