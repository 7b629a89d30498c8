#pragma once

#include "platform/core/value.h"

#include <QList>

#include <initializer_list>

namespace zepir {

/// One field of a fixed-width record of the insurers' data interface.
struct RecordField {
    enum class Kind {
        Fixed,       ///< always `fixedText`; takes no value
        Text,        ///< cut or filled with blanks
        DosText,     ///< the same in code page 852
        Number,      ///< aligned right, with a decimal point
        Date,        ///< ddmmyyyy
        BirthNumber, ///< without the separators with which it is stored
    };

    Kind kind;
    int width;
    QString caption = {};
    int decimals = 0;
    QString fixedText = {};
};

/// A kind of record. Its first field is fixed, and begins with the letter by which the record is known.
struct RecordLayout {
    QString title;
    QList<RecordField> fields;

    char mark() const { return fields.front().fixedText.front().toLatin1(); }
    int width() const;
};

/// The record without a line end; `values` go to the fields that are not fixed, in their order. A number too wide for
/// its field throws a `Failure` that begins with `subject`, such as "Účet 0000002".
QByteArray formatRecord(const RecordLayout& layout, std::initializer_list<Value> values, const QString& subject);
/// The same, written at the end of `bytes`, which a failure leaves as it was.
void appendRecord(QByteArray& bytes, const RecordLayout& layout, std::initializer_list<Value> values,
                  const QString& subject);

struct ReadField {
    QString caption;
    QString text; ///< as the user reads it
};

/// The fields of a record that are not fixed.
QList<ReadField> parseRecord(const RecordLayout& layout, QByteArrayView line);

/// "80-01-01/1238" as the ten characters "8001011238"; a number of nine digits ends in a blank.
QString bareBirthNumber(const QString& stored);
/// The reverse.
QString storedBirthNumber(const QString& bare);
/// The empty date for anything but a valid ddmmyyyy.
QDate parseInterfaceDate(const QString& text);

/// Takes the accents off the Czech letters, and off no others.
QString odhackuj(QString text);

} // namespace zepir
