#pragma once

#include "platform/core/date.h"
#include "platform/core/error.h"
#include "platform/table/record.h"
#include "practice/core/filed_cases.h"

#include <QString>

#include <QTime>

#include <optional>
#include <vector>

namespace zepir {

class uniq;

/// The numbers of a sick note as the doctor's settings and the decision dialog give them.
struct SickNoteNumbers {
    int kind = 1; ///< 1 new electronic, 2 new paper, 3 to 5 taken over
    QString settingsIcz;
    QString settingsIcpe;
    QString settingsSsz;
    QString icz;
    QString cpn;
    QString icpe;
    QString porcislo;
    QString ssz;
    QString administrator;
};

/// The first warning of the decision dialog's OK, in the order of its checks; nothing when it may close.
std::optional<QString> sickNoteRefusal(const SickNoteNumbers& numbers);

/// The warnings of the number fields as the focus leaves them, by field ("ICZ", "CPN", "ICPE", "PORCIS", "SSZ").
std::optional<QString> numberFieldRefusal(const QString& field, const QString& value);

/// The next sequence number of an electronic sick note of that workplace and day: RRMMDD and four digits. Drawn from
/// the practice's counters, so no two stations ever get the same one.
Result<QString> newSickNoteNumber(uniq& ids, const QString& icpe, QDate day);

/// Whether a sick-leave case of `HPN` still runs: neither ended nor handed over.
bool isOpen(const Record& sickNote);

/// A walk time as it is typed, "8:00" or "08:00"; nothing for what is no time of day.
std::optional<QTime> walkTime(const QString& text);

/// The first fault of a sick-leave case (`HPN`) as it is to be stored, beside the patient's other cases; nothing when
/// it may be stored. The period, the walks, the reason of the end, the diagnosis of a paper sick note, and that no two
/// cases of a patient cover one day; and none begins before the patient was born, where `born` is known.
std::optional<QString> caseRefusal(const Record& sickNote, const std::vector<Record>& others, QDate workingDay,
                                   QDate born = {});

/// Why a case cannot begin on `from`: before the patient was born, where `born` is known.
std::optional<QString> bornRefusal(QDate from, QDate born);
/// Days before the working day beyond which a case's start is asked for before it is written.
inline constexpr int kBackdatedDays = 3;
/// The question asked of a case that begins on `from`, well before the working day; empty for one that is not.
QString backdatedQuestion(QDate from, QDate workingDay);

/// Why a case as edited may not replace the case as stored: the register keeps the start and diagnosis of an accepted
/// RDPN1 and the end of an accepted RDPN3, and the card keeps what the register holds. Nothing when it may.
std::optional<QString> filedChangeRefusal(const Record& stored, const Record& edited);

/// Whether a patient's card names an employer, in any of its three employments.
bool hasEmployer(const Record& patient);

/// The permitted outing hours as the sick note prints them: "8:00-10:00, 14:00-16:00"; empty without any.
QString outingHours(const QString& morningFrom, const QString& morningTo, const QString& afternoonFrom,
                    const QString& afternoonTo);

/// Splits a decision number into `icpe` (its first eight characters) and `porcislo` (the rest).
std::pair<QString, QString> splitDecisionNumber(const QString& number);

/// Whether a typed decision number has the form of one: 18, 7 or 8 characters without the blanks around.
bool hasDecisionForm(const QString& number);

/// "Nádražní 12/3a": street, house number and, when there is one, "/" and the orientation number.
QString practiceStreetLine(const QString& street, const QString& house, const QString& orientation);

/// "(cca 4,0 cm)" for 10 lines.
QString lineFeedLength(int lines);
/// Whether feeding these lines before a text of `memoLines` would probably overflow the page.
bool lineFeedOverflows(int lines, int memoLines);

/// The word of a request's filing state, and whether its marker is green or red.
struct FilingState {
    QString word;
    enum class Marker { Plain, Green, Red } marker = Marker::Plain;
};
FilingState filingState(const QString& code);

/// The escapes of a certificate's names (\C3\A1) back as Czech letters; what is not a Czech letter keeps its digits.
QString prelo_cer_dia(const QString& escaped);
/// The common-name part of a certificate's subject, as the store's search compares it.
QString commonNamePart(const QString& subject);

} // namespace zepir
