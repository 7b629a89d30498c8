#pragma once

#include "platform/table/database.h"
#include "tables/odpoved.h"

// Asking the general insurer with whom each patient is insured.

namespace zepir {

class Feedback;

using InsurerAnswer = std::vector<RecordOf<ODPOVED>>;

/// Such as "12345678.I03".
QString birthNumberBatchName(const QString& icz, QDate day);

/// One line for each patient card.
QByteArray birthNumberBatch(const Database& database, Feedback& feedback);

/// The lines of the answer, each with what the patient's card says. Lines of another layout are left out, and a file
/// with none of the answer's is refused: the error goes on from the file's name.
Result<InsurerAnswer> readInsurerAnswer(const QByteArray& bytes, const Database& database, Feedback& feedback);

/// The birth numbers that the answer gives two current insurers, in their order.
QStringList answeredTwice(const InsurerAnswer& answer);

/// Whether the line tells of an insurance that still lasts, with another insurer than the card names.
bool isDifference(const RecordOf<ODPOVED>& line);

/// Writes the insurers of the differences into the cards, all of them or none; a patient answered twice keeps his.
Status updateInsurers(const InsurerAnswer& answer, const Database& database, Feedback& feedback);

} // namespace zepir
