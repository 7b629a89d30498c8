#pragma once

#include "platform/table/cursor.h"
#include "platform/table/database.h"
#include "practice/core/text_formats.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace zepir {

/// A month typed as text: its number from 1 to 12, or nothing.
std::optional<int> monthOf(const QString& typed);
/// Two digits, with a leading zero: 1 becomes "01".
QString twoDigits(int month);

/// Whether a vaccination counts as one against tetanus; `diseases` are those of its vaccine.
bool isTetanusVaccination(const Record& vaccination, const QString& diseases);

/// One invitation that the schedule gives a patient in a month.
struct Invitation {
    QString kod;
    QString nazev;
};
/// The schedule's invitations for a patient born on `born` in month `month` of `year`; `lastTetanus` is the date of
/// his latest tetanus vaccination, if he had one.
std::vector<Invitation> invitationsFor(QDate born, const QString& birthNumber, QDate lastTetanus, int year, int month);

/// The invitations of all patients for one month, in the cursor that the invitations print.
Cursor invitations(const Database& practice, int year, int month);

struct MissedChoice {
    int nTypDruh = 1; ///< 1 all, 2 only of `cDruhOck`
    QString cDruhOck;
    int nTypObd = 1; ///< 1 all, 2 past their term, 3 ordered for a month
    QString cMes;
    QString cRok;
};
/// The vaccinations ordered and not given, by the choice, on `today`.
Cursor missedVaccinations(const Database& practice, const MissedChoice& choice, QDate today);

/// The last day of an ordered month "yyyy/mm", or nothing when it is not one.
std::optional<QDate> endOfOrderedMonth(const QString& objednan);

/// Why a dose as stored (`OCKOVANI`) may not become `edited`, or be deleted: the registry or the central store that it
/// was sent to keeps it as it was sent. Nothing when it may.
std::optional<QString> keptDoseRefusal(const Record& stored, const Record& edited);

/// Whether two given doses are one: the same day, vaccine and batch.
bool isSameDose(const Record& one, const Record& other);

/// Puts `count` blank labels with `id` 1, 2, ... before the rows and orders the cursor by `id`.
void addBlankLabels(Cursor& labels, int count);

/// Names the COVID-19 types and vaccines that the registry left unnamed, then orders the rows by time.
void nameMyVaccinations(Cursor& vaccinations);
/// The name of a COVID-19 vaccine as the registry's records name it; empty for a code it does not know.
QString covidVaccineName(const QString& code);

/// How many of the registry's vaccinations and doses a copy stored.
struct CopyCounts {
    int cases = 0;
    int doses = 0;
};
/// Copies a patient's COVID-19 cases and doses from the registry's cursors into `VAKCIN` and `OCKOVANI`, each
/// once: a case by its `idvakc`, a dose by its number at the registry. Refused to a user who may not write
/// vaccinations.
Result<CopyCounts> copyRegistryVaccinations(const Database& practice, const Record& patient, const Cursor& cases,
                                            const Cursor& doses);

/// What a conversion of the routes did: the records it filled, and those it left as ISIN holds them.
struct RouteConversion {
    int changed = 0;
    int kept = 0;
};
/// Fills each empty route of administration of the vaccination records from the older text, through the ÚZIS
/// routes' SÚKL codes, in one transaction. A dose that ISIN holds keeps the route that it was sent with.
Result<RouteConversion> convertRoutes(const Database& practice);

} // namespace zepir
