#pragma once

#include <QString>

// The address book's rules, over plain values.

namespace zepir {

struct FirmStreet {
    QString ulice;
    QString cis_pop;
    QString cis_ori;
};

/// The street line of a label: "/" only between two numbers.
QString streetLine(const FirmStreet& street);

/// The address handed to a picker's caller: town, comma, street and numbers, with "/" before any street number.
QString oneLineAddress(const QString& misto, const FirmStreet& street);

/// A phone that is empty or holds only a prefix becomes the country's prefix and "/"; a typed number stays.
QString withDiallingPrefix(const QString& phone, const QString& prefix);

/// What the browser is given for a typed web address: forward slashes, and "http://" unless it names its scheme.
QString webAddress(const QString& typed);

/// The RTF paragraph in which an appended text starts: the document's first font, 9 points, no emphasis.
inline constexpr char kAppendedParagraph[] = R"(\par \f0\fs18\b0\i0\ulnone\cf0 )";

/// Appends an escaped RTF fragment to the document as its last paragraph, once. An empty plain text means that there
/// is no document yet, whatever header the rich text holds.
QString appendToRtf(const QString& rtf, bool plainIsEmpty, const QString& fragment);

/// The fields that the business card shows.
struct BusinessCard {
    QString jmeno, ico, dic, ulice, psc, misto, telefon, email, internet, poznamka;
    QString poznrtf;
};

/// The business card as an RTF document in Windows-1250, with the firm's evaluation behind it.
QByteArray businessCardRtf(const BusinessCard& firm);

} // namespace zepir
