#pragma once

#include "platform/core/value.h"

#include <QDate>
#include <QHash>
#include <QStringList>

namespace zepir {

/// The two editions of the previous generation.
enum class Edition { Voltis = 1, Korvi = 2 };

QString editionLabel(Edition edition);

/// An old card's name, "Novák Jan MUDr.", as surname, first name and title, by the position of its first two blanks.
struct SplitName {
    QString jmeno;
    QString prij;
    QString jm;
    QString titul;
};
SplitName splitName(const QString& old);

/// An old street, "Dlouhá 12/5", as street, house number and orientation number. Only a last word that begins with a
/// digit is a number, so "Náměstí Míru" stays whole.
struct SplitStreet {
    QString adr1;
    QString cisPop;
    QString cisOri;
};
SplitStreet splitStreet(const QString& old);

/// The practice's facility number from the insurer row "111": the first `pocet` of the eight digits, and zeros.
QString facilityNumber(const QString& icoZar, int pocet);
/// "19-123457/0100" of an account number with blanks around it and a bank code.
QString bankAccount(const QString& number, const QString& bankCode);
/// The old five-digit sheet numbers grow to seven.
QString longerNumber(const QString& old);
/// The closed mark of an account: "U" was the old program's mark of an open one.
QString closedMark(const QString& old);
/// A two-digit year as four: in this century unless that lies after `currentYear`.
QString fullInvoiceYear(const QString& old, int currentYear);
/// "2004/03": the month that a vaccination was ordered for, of its date or else of today.
QString orderingMonth(const QDate& datum, const QDate& today);
/// The prescription form of an insurer: "1" to "4" for the first of the four lists that names its code, else the
/// copied value; insurer "111" gets "3" when both leave it blank.
QString prescriptionForm(const QString& code, const QStringList& lists, const QString& copied);
/// A birth number of nine or ten bare digits, or of those with a slash after the sixth ("990101/0007"), in the form
/// that the card stores, "55-01-01/1234"; any other text as it is, since it may be a foreigner's number.
QString importedBirthNumber(const QString& old);

/// The lifetimes of products and procedures, looked up as through an index on their code: a code finds the first
/// code in the index's order that begins with it at its field's full width, so "0954 " finds "0954" before "09543".
class Lifetimes {
public:
    static constexpr int kCodeWidth = 7;

    /// In the order of the old file; a code given again keeps its first months.
    void add(const QString& code, const Decimal& months);
    /// `width` is that of the looking field, whose code is padded to it with blanks.
    std::optional<Decimal> of(const QString& code, int width) const;

private:
    struct Entry {
        QString code;
        Decimal months;
    };
    QList<Entry> entries_;
    mutable QHash<QString, Decimal> byPrefix_; ///< built at the first look-up
};

} // namespace zepir
