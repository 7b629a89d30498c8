#include "practice/billing/billing_settings.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "platform/core/text.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

/// The doctor's own account, else the facility's, which carries its bank's code after a slash as IČO falls back too.
std::pair<QString, QString> bankOf()
{
    if (!isBlank(uconfig.cZibFakBankUcet()))
        return {uconfig.cZibFakBankUcet(), uconfig.cZibFakBankKod()};
    const QString facility = fconfig.cZibBankUcet().trimmed();
    const QString code = facility.section(u'/', 1).trimmed();
    return {facility.section(u'/', 0, 0).trimmed(), code.isEmpty() ? uconfig.cZibFakBankKod() : code};
}

/// A later slot overrides an earlier one.
QMap<QString, Decimal> byInsurer(const SettingRow<QString>& insurers, const SettingRow<Decimal>& amounts)
{
    QMap<QString, Decimal> values;
    for (int slot = 1; slot <= insurers.size(); ++slot) {
        if (const QString insurer = insurers[slot]().trimmed(); !insurer.isEmpty())
            values[insurer] = amounts[slot]();
    }
    return values;
}

QMap<QString, TransportRate> transportByInsurer()
{
    QMap<QString, TransportRate> rates;
    for (int slot = 1; slot <= uconfig.cZibDopPoj.size(); ++slot) {
        const QString insurer = uconfig.cZibDopPoj[slot]().trimmed();
        const QString code = uconfig.cZibDopKod[slot]().trimmed();
        if (!insurer.isEmpty() && (!code.isEmpty() || !rates.contains(insurer)))
            rates[insurer] = {code, uconfig.nZibDopKc[slot]()};
    }
    return rates;
}

} // namespace

BillingSettings BillingSettings::current()
{
    return {
        .workingDate = zepir::workingDate(),
        .user = oApp.cUzivatel,
        .folder = batchFolderPath(),
        .dental = LicZepir("D"),
        .specialty = fconfig.cZibOdbornost(),
        .version = fconfig.cZibAktDR().trimmed(),
        .kindOfCare = fconfig.cZibDruhPece(),
        .paymentDays = fconfig.nZibSplatDnu().toInt(),
        .doctor = ownDoctor(),
        .icz = uconfig.cZibIcz(),
        .icp = uconfig.cZibIcp(),
        .secondIcp = uconfig.cZibIcp2(),
        .secondSpecialty = uconfig.cZibOdb2(),
        .ico = uconfig.cZibFakIco(),
        .branchOfIco = uconfig.cZibFakIcox(),
        .bankCode = bankOf().second,
        .bankAccount = bankOf().first,
        .capitationRate = uconfig.nZibKapPausal(),
        .flatRates = byInsurer(uconfig.cZibPausPoj, uconfig.nZibPausKc),
        .maximumPayments = byInsurer(uconfig.cZibMaxPoj, uconfig.nZibMaxKc),
        .capitationBonuses = byInsurer(uconfig.cZibMotivPoj, uconfig.nZibMotivKc),
        .transportRates = transportByInsurer(),
    };
}

QString BillingSettings::insurerBranch() const
{
    return padr(icz, 2) + "00";
}

} // namespace zepir
