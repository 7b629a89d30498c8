#pragma once

#include "platform/table/database.h"
#include "tables/odpoved.h"

class QIODevice;

// Asking the general insurer with whom each patient is insured.

namespace zepir {

class Feedback;

using InsurerAnswer = std::vector<RecordOf<ODPOVED>>;

/// Such as "12345678.I03".
QString birthNumberBatchName(const QString& icz, QDate day);

/// One line for each patient card.
QByteArray birthNumberBatch(const Database& database, Feedback& feedback);

/// The lines of the answer, each with what the patient's card says, read a line at a time. An answer with any line of
/// another layout, or cut short, is refused naming the lines, as is a file with none of the answer's: the error goes
/// on from the file's name.
Result<InsurerAnswer> readInsurerAnswer(QIODevice& file, const Database& database, Feedback& feedback);
Result<InsurerAnswer> readInsurerAnswer(const QByteArray& bytes, const Database& database, Feedback& feedback);

/// The birth numbers that the answer gives two current insurers, in their order.
QStringList answeredTwice(const InsurerAnswer& answer);

/// Whether the line tells of an insurance that still lasts, with another insurer than the card names.
bool isDifference(const RecordOf<ODPOVED>& line);

/// Writes the insurers of the differences into the cards, all of them or none; a patient answered twice keeps his.
Status updateInsurers(const InsurerAnswer& answer, const Database& database, Feedback& feedback);

} // namespace zepir
