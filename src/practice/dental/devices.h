#pragma once

#include "platform/table/record.h"
#include "tables/karta.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace zepir {

/// The patient as the outside programs of devices take him.
struct DevicePatient {
    QString lcJmeno;
    QString lcPrij;
    QString lcJm;
    QString lcRod_cis;
    QDate ldDat_Nar;
    QString lcAdr1;
    QString lcAdr2;
    QString lcPSC;
    QString lcTelefon;
    QString lcMobil;
    QString lcPacientID;

    static DevicePatient of(const RecordOf<KARTA>& card);
};

/// How a device's program is started: no shell sees the arguments.
struct Launch {
    QString program;
    QStringList arguments;
    QString folder;

    bool operator==(const Launch&) const = default;
};

// The texts as the programs want them.

/// Without ";", which would split the fields of a hand-over.
QString upravretez(const QString& text);
/// Without the diacritics of the letters of the Windows-1250 set; all else stays.
QString odhackovani(const QString& text);
/// The fifteen Czech letters with diacritics in their plain form.
QString czechPlain(const QString& text);
/// Without the characters that a command interpreter or a program's parsing of its arguments reads as syntax.
QString withoutSyntax(const QString& text);
/// The digits of the birth number.
QString birthDigits(const QString& rodCis);
/// Whether the birth number is a woman's.
bool isWoman(const QString& rodCis);

/// The surname and the first name: the first word and the rest (split A and B of the hand-overs).
std::pair<QString, QString> firstWordSplit(const QString& jmeno);
/// Everything before the last word, and that word (Sopro).
std::pair<QString, QString> lastWordSplit(const QString& jmeno);

// The hand-over of each device: the program (found by the caller) and the patient give the start.

Launch seivaOlder(const QString& program, const DevicePatient& patient);
Launch btl(const QString& program, DevicePatient patient);
Launch drSuni(const QString& program, const DevicePatient& patient);
Launch kodak(const QString& program, const DevicePatient& patient);
Launch myRay(const QString& program, const DevicePatient& patient);
Launch sopro(const QString& program, const DevicePatient& patient);
Launch seiva(const QString& program, const QString& parameterFile);
Launch planmeca(const QString& program, const DevicePatient& patient);

/// The SEIVA parameter file, in Windows-1250.
QByteArray seivaParameters(const DevicePatient& patient, const QString& resultFile);
/// The line that DBSWIN and VistaSoft read, in Windows-1250.
QByteArray dbswinLine(const DevicePatient& patient);
/// The linkage file of EzDent-i, in UTF-8.
QByteArray ezDentLinkage(const DevicePatient& patient);
/// The patient as DIGORA's clipboard requests name him.
QString digoraPatient(const DevicePatient& patient);

} // namespace zepir
