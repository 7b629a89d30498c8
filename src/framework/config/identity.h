#pragma once

#include <QDate>
#include <QString>

namespace zepir {

class zumpa;

// What a practice's configuration table says of the practice. A missing row reads as the empty value.

QString dejfirmu(const zumpa& store);
void ulozfirmu(zumpa& store, const QString& name);

/// The logo's file, relative to the practice's folder.
QString dejlogo(const zumpa& store);
void ulozlogo(zumpa& store, const QString& file);

QString dejpoznamku(const zumpa& store);
void ulozpoznamku(zumpa& store, const QString& note);

/// Tells apart practices of the same name and year.
int dejvariantu(const zumpa& store);
void ulozvariantu(zumpa& store, int variant);

int dejzpracrok(const zumpa& store);
void ulozzpracrok(zumpa& store, int year);

/// The version of the data: "2026.2".
QString dejverzidat(const zumpa& store);
void ulozverzidat(zumpa& store, const QString& version);

/// Tells this practice's records beside its data from those of a practice that its folder held before: random, given
/// once and carried by its backups. Empty until `givePracticeStamp`.
QString practiceStamp(const zumpa& store);
/// The stamp, given now when the practice has none.
QString givePracticeStamp(zumpa& store);

/// The day of the last full validity test.
QDate dejvalid(const zumpa& store);
void ulozvalid(zumpa& store, QDate day);

} // namespace zepir
