#include "platform/core/text.h"
#include "platform/os/files.h"
#include "practice/codelists/update/loaders.h"
#include "practice/codelists/update/versions.h"
#include "tables/ambuleky.h"
#include "tables/ivlp.h"
#include "tables/leky.h"
#include "tables/szm.h"

#include <QHash>

namespace zepir {
namespace {

constexpr int kDrugCodeLength = 7;

/// From ddmmyyyy. What is no date, such as a row of zeros, stands for none.
std::optional<Value> validityDate(QStringView text)
{
    const QDate date(text.mid(4, 4).toInt(), text.mid(2, 2).toInt(), text.left(2).toInt());
    return Value(date.isValid() ? date : QDate());
}

void padCode(Record& drug)
{
    drug.set(AMBULEKY::kod, zeroPadded(leadingNumber(drug[AMBULEKY::kod]), kDrugCodeLength));
}

bool isOnPositiveList(const Record& drug)
{
    return drug[AMBULEKY::pl] == 1 && drug[AMBULEKY::kat] == "A";
}

/// Only a drug that has substitutes is rated.
QString trafficLight(const Record& drug)
{
    static const QHash<QString, QString> lights = {{"A", "ZEL"}, {"B", "ZLU"}, {"C", "CER"}};
    if (drug[AMBULEKY::kat_pocet] != 2 && drug[AMBULEKY::kat_pocet] != 3)
        return {};
    return isOnPositiveList(drug) ? "VZP" : lights.value(drug[AMBULEKY::kat]);
}

/// This one version came in the insurers' usual format, without names.
ListLoader nactiAmbuleky912()
{
    // The lights ship inside the program, so there is no picture file to copy through the temporary folder or to miss.
    QHash<QString, QByteArray> cSema;
    for (const QString light : {"VZP", "ZEL", "ZLU", "CER"})
        cSema[light] = readFile(":/data/icons/sema_" + light.toLower() + ".svg").orThrow();

    const auto complete = [cSema](Record& drug, const Database& db) {
        padCode(drug);
        const auto listed = db.find(LEKY::kod, drug[AMBULEKY::kod]);
        if (!listed)
            return false;
        drug.set(AMBULEKY::naz, (*listed)[LEKY::naz]);
        drug.set(AMBULEKY::semafor, cSema.value(isOnPositiveList(drug) ? "VZP" : trafficLight(drug)));
        return true;
    };
    return {AMBULEKY::definition(), fileWithColumns("kod orc lf uhr_vzp ekvt pl kat kat_pocet"), complete};
}

bool isWantedDevice(const QString& type, DeviceScope scope)
{
    static const QStringList rare = QString("04 05 07 08 09 10 12 13 14 17 53 64 67 68 69 70").split(u' ');
    static const QStringList common = QString("01 06 11 15 56 59 60 81").split(u' ');
    return scope == DeviceScope::All ||
           (scope == DeviceScope::Optimised ? !rare.contains(type) : common.contains(type));
}

} // namespace

ListLoader nactiLeky(const LoadOptions&)
{
    DelimitedFormat format =
        fileWithColumns("kod naz dop cesta forma baleni sila obal vyr zem drz zemdrz "
                        "max leg lim ome ind upo platd uhp dnc "
                        "max2 leg2 lim2 ome2 ind2 upo2 platd2 "
                        "max3 leg3 lim3 ome3 ind3 upo3 platd3 "
                        "orc mfc ennv pocdav zvl txl tax atc atc3 atc1 "
                        "odtd1 odtdj1 odtdbal1 odtd2 odtdj2 odtdbal2 odtd3 odtdj3 odtdbal3 ekv1 ekv2 ekv3 "
                        "zap nezap zap2 nezap2 zap3 nezap3 "
                        "s_reg tcr end dat zpvyd rp1 rp2 rp3 rp4 rp5 rp6 rp7 rp8 rp9 rp10 rp11 rp12");
    for (const char* date : {"platd", "platd2", "platd3"})
        format.readers[date] = validityDate;
    return {LEKY::definition(), format};
}

ListLoader nactiAmbuleky(const LoadOptions& options)
{
    if (options.version == "912")
        return nactiAmbuleky912();
    DelimitedFormat format =
        fileWithColumns("kod naz dop sila jedn drz zemdrz orc lim1 ome ind1 dnc atc zap1 uhr2 zap2 "
                        "lim2 ome2 ind2 ekv_uhr2 lf uhr_vzp ekvt pl kat kat_pocet");
    format.separator = u';';
    format.codePage = CodePage::Windows1250;
    format.skip = [](DelimitedValues values) { return leadingNumber(values.front()) == 0; };
    const auto complete = [](Record& drug, const Database&) {
        padCode(drug);
        drug.set(AMBULEKY::semakod, trafficLight(drug));
        return true;
    };
    return {AMBULEKY::definition(), format, complete};
}

ListLoader nactiIvlp(const LoadOptions&)
{
    return {IVLP::definition(),
            fileWithColumns("kod naz dop cesta forma baleni sila obal typ mjd mno max mfc lim ome ind upo uhp zvl txl "
                            "tax atc atc3 atc1 zap max1 zap1 nezap zpvyd rp1 rp2 rp3 rp4 rp5")};
}

ListLoader nactiPzt(const LoadOptions& options)
{
    DelimitedFormat format =
        fileWithColumns("kod pkod naz dop pro typ mjd mj tbal vyr zem ohl max lim ome uhr2 lim2 ome2 "
                        "uhr3 lim3 ome3 mfc dnc uhs upo uhp udoks udo skp dat kat rp1 rp2 rp3 rp4 rp5");
    format.skip = [type = format.columns.indexOf("typ"), scope = options.lnTypPzt](DelimitedValues values) {
        return !isWantedDevice(type < std::ssize(values) ? values[type].left(2).toString() : QString(), scope);
    };
    return {SZM::definition(), format};
}

} // namespace zepir
