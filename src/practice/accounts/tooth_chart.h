#pragma once

#include "platform/table/database.h"
#include "tables/krizw.h"

#include <optional>

namespace zepir {

struct ProcedureEntry;

using Chart = RecordOf<KRIZW>;

// A chart keeps four marks for each of its 32 positions. Layer 1 is the tooth's upper position and layer 3 its root,
// which is what the chart shows and the palette fills. Layer 2 holds the older generation's second upper mark, which
// is carried over and shown where layer 1 is blank. Layer "n" marks a primary tooth with "D", as a child's chart does.
// The accounts read it too, so that a line written from any window knows the tooth it is for.

enum class ChartLayer { Upper, Second, Root, Primary };

/// The field of a chart position 1 to 32 in a layer, such as "hl81" for the upper position of tooth 18.
QString chartField(int position, ChartLayer layer);

/// The patient's newest chart, the one in use.
std::optional<Chart> newestChart(const Database& database, int patientId);

/// The patient's newest chart of that day or of an earlier one: what the chart held on that day.
std::optional<Chart> chartOn(const Database& database, int patientId, QDate day);

/// What the position shows in its upper place.
QString upperMark(const Chart& chart, int position);

/// The two-digit tooth number of a chart position 1 to 32; empty for any other.
QString toothNumber(int position);
/// The tooth number of a position in either kind.
QString toothNumber(int position, bool primary);
/// Whether a position may hold a primary tooth: the first five places of each quadrant.
bool mayBePrimary(int position);
/// Whether the chart holds a primary tooth at the position.
bool isPrimary(const Chart& chart, int position);
/// The localisation of a position: its tooth number, in a primary quadrant for a primary tooth.
QString localisationOf(const Chart& chart, int position);
/// The position of the tooth that a localisation names, of either kind; 0 for a quadrant, a jaw, an implant or
/// anything else.
int positionOf(const QString& lokalita);

/// Why the tooth of a position is gone, when it is: extracted, or replaced by a bridge's member. Empty for a tooth
/// that is there.
QString missingToothNote(const Chart& chart, int position);

/// Why the tooth that a localisation names is gone, when the chart holds it so; empty for a tooth that is there, for a
/// place that the chart holds a tooth of the other kind at (a milk tooth's successor starts anew), and without a chart.
QString goneToothNote(const std::optional<Chart>& chart, const QString& lokalita);

/// What the dentist is asked before a procedure is written for a tooth, each a question whose answer No leaves the
/// line out: that the chart holds the tooth as gone, and that the patient's lines of that day hold the same procedure
/// on it already. The chart is the one in force on the line's day, unless the caller has it as the dentist sees it.
QStringList toothQuestions(const Database& database, int patientId, const ProcedureEntry& entry);
QStringList toothQuestions(const Database& database, int patientId, const ProcedureEntry& entry,
                           const std::optional<Chart>& chart);
/// The same before a patient pays for a treatment of a tooth: empty, or the question whether to charge a tooth that is
/// gone.
QString paymentToothQuestion(const std::optional<Chart>& chart, const QString& lokalita, const QString& code);

} // namespace zepir
