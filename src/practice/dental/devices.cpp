#include "practice/dental/devices.h"

#include "platform/core/codepage.h"
#include "platform/core/text.h"
#include "platform/os/paths.h"

#include <pugixml.hpp>

#include <sstream>

namespace zepir {

namespace {

QString replaced(const QString& text, QStringView from, QStringView to)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i)
        if (const qsizetype at = from.indexOf(result[i]); at >= 0)
            result[i] = to[at];
    return result;
}

QString underscored(const QString& name)
{
    return withoutSyntax(name.trimmed()).replace(u' ', u'_');
}

QString dayMonthYear(QDate date, const QString& separator)
{
    return date.isValid() ? date.toString("dd" + separator + "MM" + separator + "yyyy") : QString();
}

} // namespace

DevicePatient DevicePatient::of(const RecordOf<KARTA>& card)
{
    return {.lcJmeno = card[KARTA::jmeno],
            .lcPrij = card[KARTA::prij],
            .lcJm = card[KARTA::jm],
            .lcRod_cis = card[KARTA::rod_cis],
            .ldDat_Nar = card[KARTA::dat_nar],
            .lcAdr1 = card[KARTA::adr1],
            .lcAdr2 = card[KARTA::adr2],
            .lcPSC = card[KARTA::psc],
            .lcTelefon = card[KARTA::telefon],
            .lcMobil = card[KARTA::mobil],
            .lcPacientID = QString::number(card[KARTA::id])};
}

QString upravretez(const QString& text)
{
    return QString(text).remove(u';');
}

QString odhackovani(const QString& text)
{
    return replaced(text, u"ŠŚŤŽŹŁĄŞŻĽŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢšśťžźłąşżľŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ",
                    u"SSTZZLASZLRAAAALCCCEEEEIIDDNNOOOORUUUUYTsstzzlaszlraaaalccceeeeiiddnnooooruuuuyt");
}

QString czechPlain(const QString& text)
{
    return replaced(text, u"ĚŠČŘŽÝÁÍÉÓÚŮĎŤŇěščřžýáíéóúůďťň", u"ESCRZYAIEOUUDTNescrzyaieouudtn");
}

QString withoutSyntax(const QString& text)
{
    QString result = text;
    for (const QChar c : QStringView(u"\"&|<>^%"))
        result.remove(c);
    return result;
}

QString birthDigits(const QString& rodCis)
{
    return digitsOnly(rodCis.trimmed());
}

bool isWoman(const QString& rodCis)
{
    const QChar sex = rodCis.size() > 3 ? rodCis[3] : QChar();
    return sex >= u'5' && sex <= u'8';
}

std::pair<QString, QString> firstWordSplit(const QString& jmeno)
{
    const QString name = jmeno.trimmed();
    const qsizetype blank = name.indexOf(u' ');
    if (blank < 0)
        return {name, {}};
    return {name.left(blank), name.mid(blank + 1).trimmed()};
}

std::pair<QString, QString> lastWordSplit(const QString& jmeno)
{
    const QString name = jmeno.trimmed();
    const qsizetype blank = name.lastIndexOf(u' ');
    if (blank < 0)
        return {{}, name};
    return {name.left(blank).trimmed(), name.mid(blank + 1)};
}

Launch seivaOlder(const QString& program, const DevicePatient& patient)
{
    return {program,
            {"/C2", "/J:" + underscored(patient.lcJmeno), "/R:" + birthDigits(patient.lcRod_cis)},
            folderOf(program)};
}

Launch btl(const QString& program, DevicePatient patient)
{
    patient.lcJmeno = czechPlain(patient.lcJmeno);
    const QString number = withoutSyntax(patient.lcRod_cis.trimmed()).remove(u'-');
    return {program, {"/J" + underscored(patient.lcJmeno), "/R" + number}, folderOf(program)};
}

Launch drSuni(const QString& program, const DevicePatient& patient)
{
    const QString name = withoutSyntax(patient.lcJmeno.trimmed()).replace(u' ', ", ");
    return {program, {"/p" + name + "::::" + birthDigits(patient.lcRod_cis)}, folderOf(program)};
}

Launch kodak(const QString& program, const DevicePatient& patient)
{
    const QString folder = withSlash(folderOf(program)).replace(u'/', u'\\');
    return {program,
            {"-P" + folder + birthDigits(patient.lcRod_cis), "-N" + withoutSyntax(patient.lcJmeno.trimmed()).toUpper()},
            folderOf(program)};
}

Launch myRay(const QString& program, const DevicePatient& patient)
{
    const QString digits = birthDigits(patient.lcRod_cis);
    const QDate born = patient.ldDat_Nar;
    const QString date =
        born.isValid() ? QString("%1,%2,%3").arg(born.day()).arg(born.month()).arg(born.year()) : QString("0,0,0");
    return {program,
            {"/PATID", digits, "/NAME", withoutSyntax(patient.lcJm.trimmed()).toUpper(), "/SURNAME",
             withoutSyntax(patient.lcPrij.trimmed()).toUpper(), "/DATEB", date, "/SSNM", digits, "/SEX",
             isWoman(patient.lcRod_cis) ? "F" : "M"},
            folderOf(program)};
}

Launch sopro(const QString& program, const DevicePatient& patient)
{
    const auto [surname, first] = lastWordSplit(czechPlain(patient.lcJmeno));
    const QStringList fields = {patient.lcPacientID.trimmed(), surname, first, birthDigits(patient.lcRod_cis),
                                patient.ldDat_Nar.isValid() ? patient.ldDat_Nar.toString("yyyyMMdd") : QString()};
    QStringList clean;
    for (const QString& field : fields)
        clean << upravretez(withoutSyntax(field));
    return {program, {"-" + clean.join(u';')}, folderOf(program)};
}

Launch seiva(const QString& program, const QString& parameterFile)
{
    return {program, {"/s:" + parameterFile}, folderOf(parameterFile)};
}

Launch planmeca(const QString& program, const DevicePatient& patient)
{
    const auto [first, rest] = firstWordSplit(patient.lcJmeno);
    const QDate born = patient.ldDat_Nar;
    return {program,
            {withoutSyntax(patient.lcRod_cis.trimmed()), withoutSyntax(odhackovani(first)),
             withoutSyntax(odhackovani(rest)), born.isValid() ? born.toString("ddMMyyyy") : QString("00000000")},
            folderOf(program)};
}

QByteArray seivaParameters(const DevicePatient& patient, const QString& resultFile)
{
    const auto [surname, first] = firstWordSplit(patient.lcJmeno);
    const QString number = patient.lcRod_cis.trimmed().remove(u'-');
    const QString born = patient.ldDat_Nar.isValid() ? patient.ldDat_Nar.toString("yyyy/MM/dd") : QString();
    const QStringList lines = {"|020 ORMELA a.s., ZEPIR",
                               "|110 " + upravretez(surname),
                               "|120 " + upravretez(first),
                               "|150 " + upravretez(number),
                               "|151 " + born,
                               QString("|152 ") + (isWoman(patient.lcRod_cis) ? "F" : "M"),
                               "|490 " + resultFile};
    return encode(lines.join("\r\n") + "\r\n");
}

QByteArray dbswinLine(const DevicePatient& patient)
{
    const auto [surname, first] = firstWordSplit(patient.lcJmeno);
    // A ";" in any field would split the line, so every field loses it.
    const QStringList fields = {surname,
                                first,
                                dayMonthYear(patient.ldDat_Nar, "."),
                                {},
                                patient.lcAdr2,
                                patient.lcAdr1,
                                patient.lcTelefon.trimmed(),
                                {},
                                {},
                                patient.lcPSC.trimmed()};
    QString line;
    for (const QString& field : fields)
        line += upravretez(field.trimmed()) + ";";
    return encode(line + "\r\n");
}

QByteArray ezDentLinkage(const DevicePatient& patient)
{
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    auto root = document.append_child("LinkageParameter");
    auto person = root.append_child("Patient");
    const QString digits = birthDigits(patient.lcRod_cis);
    const auto attribute = [&person](const char* name, const QString& value) {
        person.append_attribute(name) = value.trimmed().toStdString().c_str();
    };
    attribute("ChartNumber", digits);
    attribute("FirstName", patient.lcJm);
    attribute("LastName", patient.lcPrij);
    const auto child = [&person](const char* name, const QString& value) {
        person.append_child(name).text() = value.trimmed().toStdString().c_str();
    };
    const QChar sex = patient.lcRod_cis.size() > 3 ? patient.lcRod_cis[3] : QChar();
    child("Birthday", dayMonthYear(patient.ldDat_Nar, "/"));
    child("Address", patient.lcAdr2);
    child("ZipCode", patient.lcPSC);
    child("Phone", patient.lcTelefon);
    child("Mobile", patient.lcMobil);
    child("SocialID", digits);
    child("Gender", sex >= u'0' && sex <= u'3' ? "Male" : isWoman(patient.lcRod_cis) ? "Female" : "Other");
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

QString digoraPatient(const DevicePatient& patient)
{
    return "-n" + underscored(patient.lcJmeno) + " -c" + withoutSyntax(patient.lcRod_cis.trimmed());
}

} // namespace zepir
