#pragma once

#include "platform/table/database.h"

namespace zepir {

/// A code list that fields of the accounts point into.
struct CodeKind {
    const char* list;    ///< the name of its table, and of its window
    const char* unknown; ///< with %1 for the code
    const char* missing;
    const char* pronoun = "jej"; ///< the code in "Přejete si jej vyhledat": "ji" for a feminine one
};

inline constexpr CodeKind kDiagnosis{"JDG4", "Diagnóza %1 není v číselníku diagnóz!", "Diagnóza musí být vyplněna!",
                                     "ji"};
inline constexpr CodeKind kInsurer{"POJISTOV", "Pojišťovna %1 není v číselníku pojišťoven!",
                                   "Kód pojišťovny musí být vyplněn!", "ji"};
inline constexpr CodeKind kSpecialty{"ODBORN", "Odbornost %1 není v číselníku odborností!",
                                     "Odbornost musí být vyplněna!", "ji"};
inline constexpr CodeKind kCompensation{"UHRADY", "Náhrada %1 není v číselníku náhrad!", "Náhrada musí být vyplněna!",
                                        "ji"};
inline constexpr CodeKind kProcedure{"VYKONY", "Výkon %1 není v sazebníku výkonů!", "Kód výkonu musí být vyplněn!"};

/// Refuses an empty code, and one that the list does not hold.
Status checkCode(const Database& database, const CodeKind& kind, const QString& code);
/// The same, but an empty code passes.
Status checkOptionalCode(const Database& database, const CodeKind& kind, const QString& code);
/// The name that the list gives a code; "" for an unknown one.
QString nameOfCode(const Database& database, const CodeKind& kind, const QString& code);

/// Refuses the empty date.
Status checkDate(QDate date);
/// How a foreigner without a Czech birth number is written.
inline constexpr char kForeignersNumber[] =
    "Cizinec bez českého rodného čísla se zapíše číslem v jeho tvaru: datum narození RR-MM-DD, v němž je měsíc zvýšen "
    "o 20 (u žen o 70), a za lomítkem čtyři číslice.";

/// Refuses a birth number that fails the formal check.
Status checkBirthNumber(const QString& birthNumber);
/// Refuses a mark of insurance in another EU state that is neither blank nor "4".
Status checkEuMark(const QString& htyp);

} // namespace zepir
