#include "sibling/core/appkody.h"

#include "framework/calc/income_tax.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "platform/table/database.h"
#include "sibling/core/currency.h"
#include "sibling/core/settings.h"
#include "sibling/core/vat.h"
#include "tables/cisdokl.h"
#include "tables/cisico.h"
#include "tables/kurzy.h"
#include "tables/kurzyr.h"

#include <QWidget>

namespace zepir::sibling {
namespace {

Field<KURZYR, Decimal> rateOfKind(int kind)
{
    switch (kind) {
    case 2:
        return KURZYR::kurz_vn;
    case 3:
        return KURZYR::kurz_vp;
    case 4:
        return KURZYR::kurz_cel;
    default:
        return KURZYR::kurz;
    }
}

const Database& firmDatabase()
{
    if (!oApp.database)
        throw Failure(0, "Není otevřena žádná firma.");
    return *oApp.database;
}

} // namespace

Decimal exchangeRate(const Database& firm, const QString& currency, QDate day, int kind, const QString& homeCurrency)
{
    const QString code = currency.trimmed().toUpper();
    if (code.isEmpty() || code == homeCurrency.trimmed().toUpper())
        return 1;
    const auto listed = firm.find(KURZY::mena, code);
    if (!listed)
        return 0;
    const Field<KURZYR, Decimal> rate = rateOfKind(kind);
    std::optional<RecordOf<KURZYR>> latest;
    for (const auto& row : firm.matching(KURZYR::id_hlava, (*listed)[KURZY::id])) {
        if (row[rate].isZero() || (day.isValid() && row[KURZYR::datum] > day))
            continue;
        if (!latest || row[KURZYR::datum] > (*latest)[KURZYR::datum])
            latest = row;
    }
    return latest ? (*latest)[rate] : Decimal();
}

QString customerPriceGroup(const Database& firm, const QString& customer)
{
    if (customer.trimmed().isEmpty())
        return {};
    const auto partner = firm.find(CISICO::ico, customer.trimmed());
    return partner ? (*partner)[CISICO::censku].trimmed() : QString();
}

Result<QString> nextDocumentNumber(const Database& firm, const QString& series, bool confirm, const QString& table)
{
    QString number;
    const Status done = firm.transact([&] {
        const auto row = firm.find(CISDOKL::druh, series.trimmed());
        if (!row || series.trimmed().isEmpty())
            throw Failure(0, "Číselná řada dokladů " + series.trimmed() + " neexistuje.");
        const int length = (*row)[CISDOKL::delka].toInt();
        const QString prefix = (*row)[CISDOKL::prefix].trimmed();
        const auto held = [&](const QString& candidate) {
            if (table.isEmpty() || !firm.hasTable(table))
                return false;
            for (const Record& other : firm.rows(table).matching("doklad", candidate)) {
                if (other.get<QString>("druh").trimmed() == series.trimmed())
                    return true;
            }
            return false;
        };
        Decimal next = (*row)[CISDOKL::poslcis];
        do {
            next += 1;
            const QString digits = next.toString(0);
            if ((length > 0 && digits.size() > length) ||
                !next.fits(CISDOKL::definition().field(CISDOKL::poslcis).width, 0))
                throw Failure(0, "Číselná řada dokladů " + series.trimmed() + " je vyčerpána.");
            number = prefix + digits.rightJustified(length, u'0');
        } while (held(number));
        if (confirm) {
            RecordOf<CISDOKL> moved(*row);
            firm.update(moved.set(CISDOKL::poslcis, next));
        }
    });
    if (!done)
        return done.error();
    return number;
}

Decimal appkody::dejdansaz(const QString& identifier, QDate day) const
{
    return VatRates::ofFirm().on(slotOf(identifier), day);
}

QString appkody::cDejSazbuZakladni(QDate day) const
{
    return rateText(VatRates::ofFirm().on(2, day));
}

QString appkody::cDejSazbuSnizenou(QDate day) const
{
    return rateText(VatRates::ofFirm().on(1, day));
}

QString appkody::cDejSazbuZvlastni(QDate day) const
{
    return rateText(IsDPH3(day) ? VatRates::ofFirm().on(3, day) : Decimal());
}

Decimal appkody::dejkurz(const QString& currency, QDate day, int kind) const
{
    return exchangeRate(firmDatabase(), currency, day, kind, fconfig.cZibMena());
}

QString appkody::dejcensku(const QString& customer, const QString&, const QString&, QDate) const
{
    return customerPriceGroup(firmDatabase(), customer);
}

QString appkody::DejDoklad(const QString& series, const QString&, bool confirm, const QString&,
                           const QString& table) const
{
    const Result<QString> number = nextDocumentNumber(firmDatabase(), series, confirm, table);
    if (!number) {
        msg::fatalchyba(number.error().text, "Číselná řada");
        return {};
    }
    return *number;
}

void appkody::vysvit_dph3(QWidget& form, QDate day) const
{
    const bool shown = IsDPH3(day);
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (control->property("ldph3").toBool())
            control->setVisible(shown);
    }
}

Decimal appkody::Zaokrouhli(Decimal amount) const
{
    return sibling::Zaokrouhli(amount);
}

namespace {

CurrencyConversion conversion()
{
    QString accounting = oApp.oPub.get(publics::UcetniMena).trimmed();
    return CurrencyConversion(firmDatabase(), accounting.isEmpty() ? "CZK" : accounting,
                              [](const QString& text, const QString& title) { msg::info(text, title); });
}

} // namespace

Decimal appkody::castka_cizi_kc(Decimal amount, const QString& currency, Decimal rate, bool fromList, int places) const
{
    return amount.isZero() ? Decimal() : conversion().castka_cizi_kc(amount, currency, rate, fromList, places);
}

Decimal appkody::castka_kc_cizi(Decimal amount, const QString& currency, Decimal rate, bool fromList, int places) const
{
    return amount.isZero() ? Decimal() : conversion().castka_kc_cizi(amount, currency, rate, fromList, places);
}

Decimal appkody::castka_cizi_euro(Decimal amount, const QString& currency, Decimal coefficient, bool fromList) const
{
    return amount.isZero() ? Decimal() : conversion().castka_cizi_euro(amount, currency, coefficient, fromList);
}

Decimal appkody::castka_kc_euro(Decimal amount, Decimal coefficient) const
{
    return amount.isZero() ? Decimal() : conversion().castka_kc_euro(amount, coefficient);
}

QString appkody::pouzkurz(const QString& currency, Decimal rate) const
{
    return conversion().pouzkurz(currency, rate);
}

Value appkody::danfyzo(Decimal base, const QString& year, bool rateWanted)
{
    TwoRateLimit limit{lnRes1, lnRes2, lnRes3};
    const Value tax = zepir::danfyzo(base, year, rateWanted, &limit);
    lnRes1 = limit.lnRes1;
    lnRes2 = limit.lnRes2;
    lnRes3 = limit.lnRes3;
    return tax;
}

Decimal appkody::danmes(Decimal base, const QString& year) const
{
    return zepir::danmes(base, year);
}

Value appkody::danprav(Decimal base, const QString& year, bool rateWanted) const
{
    return zepir::danprav(base, year, rateWanted);
}

} // namespace zepir::sibling
