#include "practice/import/carried_settings.h"

#include "framework/context/config.h"
#include "platform/core/codepage.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

/// The settings that take the old field named as they are, after their type letter and "Zib".
QList<const SettingKey*> sameNamedPracticeSettings(Edition edition)
{
    const FConfigKeys& f = fconfig;
    QList<const SettingKey*> keys = {
        &f.cZibOdbornost, &f.cZibKonfDg,     &f.cZibKPojistov, &f.cZibPoslAmb,   &f.lZibOdbDg,     &f.lZibKdoProvedl,
        &f.lZibSkokNaVyk, &f.nZibDoba,       &f.nZibDobaMinus, &f.cZibTelefon,   &f.cZibTelefax,   &f.nZibRecPuvRad,
        &f.nZibRecPuvSl,  &f.nZibRecVzpRad,  &f.nZibRecVzpSl,  &f.nZibRecVz9Rad, &f.nZibRecVz9Sl,  &f.nZibRecSirRad,
        &f.nZibRecSirSl,  &f.nZibNeschopRad, &f.nZibNeschopSl, &f.cZibRecTypPuv, &f.cZibRecTypVzp, &f.cZibRecTypVz9,
        &f.cZibRecTypSir, &f.cZibJeKod,      &f.nZibJeCastka,  &f.cZibJeKod2,    &f.nZibJeCastka2, &f.cZibKKod,
        &f.cZibKKody,     &f.cZibKKody2,     &f.cZibExtPrikaz, &f.cZibPoslNads,
    };
    if (edition == Edition::Voltis) {
        keys << &f.nZibVymListRad << &f.nZibVymListSl << &f.nZibLekZprRad << &f.nZibLekZprSl << &f.nZibPoukazRad
             << &f.nZibPoukazSl << &f.cZibIzipFile;
        for (int number = 1; number <= f.cZibIzip.size(); ++number)
            keys << &f.cZibIzip[number];
    }
    return keys;
}

QList<const SettingKey*> sameNamedUserSettings()
{
    const UConfigKeys& u = uconfig;
    return {&u.cZibLekar, &u.cZibZarizeni, &u.cZibFakIco, &u.cZibRegCis, &u.cZibFakUlice, &u.cZibFakPsc};
}

} // namespace

/// Gathers what is set, to store it level by level, and what it replaces.
class Carrier {
public:
    void set(const SettingKey& key, Value value)
    {
        if (auto* text = std::get_if<QString>(&value))
            *text = toRepertoire(*text);
        config& live = liveConfig(key.level());
        if (!keys_[key.level()].contains(&key)) {
            keys_[key.level()] << &key;
            replaced_.before_[key.level()].append({&key, live.value(key)});
        }
        live.setValue(key, value);
    }
    /// An old value of another kind than the setting's leaves the setting as it was.
    void setFrom(const SettingKey& key, const std::optional<Value>& old)
    {
        if (!old)
            return;
        const ValueType wanted = typeOf(key.defaultValue());
        if (typeOf(*old) == wanted)
            set(key, *old);
        else if (isNumeric(typeOf(*old)) && isNumeric(wanted))
            set(key, converted(*old, wanted));
    }
    Status store()
    {
        for (const auto& [level, keys] : keys_)
            ZEPIR_TRY(liveConfig(level).ulozhodnoty(keys));
        return {};
    }
    const CarriedSettings& replaced() const { return replaced_; }

private:
    std::map<Level, QList<const SettingKey*>> keys_;
    CarriedSettings replaced_;
};

namespace {

class Row {
public:
    Row(const XBaseTable& table, qint64 row) : table_(table), row_(row) {}

    std::optional<Value> value(const QString& field) const
    {
        const int index = table_.indexOf(field);
        return index < 0 ? std::nullopt : table_.value(row_, index);
    }
    QString text(const QString& field) const
    {
        const std::optional<Value> found = value(field);
        return found && typeOf(*found) == ValueType::Text ? std::get<QString>(*found) : QString();
    }

private:
    const XBaseTable& table_;
    qint64 row_;
};

void carryFacility(Carrier& carried, const XBaseTable& insurers)
{
    for (qint64 number = 0; number < insurers.rowCount(); ++number) {
        const Row insurer(insurers, number);
        // The old program saw no deleted row.
        if (insurers.isDeleted(number) || insurer.text("Kod").trimmed() != "111")
            continue;
        const std::optional<Value> pocet = insurer.value("Pocet");
        const int digits = pocet && isNumeric(typeOf(*pocet)) ? as<Decimal>(*pocet).toInt() : 0;
        const QString facility = facilityNumber(insurer.text("IcoZar"), digits);
        carried.set(fconfig.cZibIcz, facility);
        carried.set(uconfig.cZibIcz, facility);
        carried.set(uconfig.cZibIcp, insurer.text("IcoZar"));
        carried.set(uconfig.cZibOdb, insurer.text("PojOdb1"));
        carried.set(uconfig.cZibIcp2, insurer.text("IcoZar2"));
        carried.set(uconfig.cZibOdb2, insurer.text("PojOdb2"));
        return;
    }
}

} // namespace

Status CarriedSettings::putBack() const
{
    for (const auto& [level, values] : before_) {
        config& live = liveConfig(level);
        QList<const SettingKey*> keys;
        for (const auto& [key, value] : values) {
            live.setValue(*key, value);
            keys << key;
        }
        ZEPIR_TRY(live.ulozhodnoty(keys));
    }
    return {};
}

Result<CarriedSettings> carrySettings(const OldSettings& old, Edition edition)
{
    Carrier carried;
    const Status done = statusOf([&] {
        const Row row(old.config, old.row);
        for (const SettingKey* key : sameNamedPracticeSettings(edition) + sameNamedUserSettings())
            carried.setFrom(*key, row.value(key->name().mid(4)));

        const QString firm = row.text("Zarizeni");
        carried.set(fconfig.cZibFirma, !firm.isEmpty()              ? firm
                                       : edition == Edition::Voltis ? QString("SOUKROMÁ ORDINACE")
                                                                    : QString("ZUBNÍ ORDINACE"));
        carried.set(fconfig.cZibIco, row.text("FakIco"));
        carried.set(fconfig.cZibLogo, row.text("LogoBmp"));
        carried.set(fconfig.cZibUlice, row.text("FakUlice"));
        carried.set(fconfig.cZibMesto, row.text("FakMisto"));
        carried.set(fconfig.cZibPsc, row.text("FakPsc"));
        carried.set(fconfig.cZibBankNaz, row.text("FakBanka"));
        carried.set(fconfig.cZibBankUcet, bankAccount(row.text("FakUcet"), row.text("FakKod")));
        carried.set(fconfig.cZibPoslPlatba, longerNumber(row.text("PoslPlatba")));
        carried.set(fconfig.nZibPoslDavka, Decimal::parse(row.text("PoslDavka").trimmed()).value_or(Decimal()));
        for (const SettingKey* emptied : QList<const SettingKey*>{
                 &fconfig.cZibDic, &fconfig.cZibObchRej, &fconfig.cZibPopCis, &fconfig.cZibInternet, &fconfig.cZibEmail,
                 &fconfig.cZibIBAN, &fconfig.cZibBIC, &fconfig.cZibZodOsNazev, &fconfig.cZibZodOsEmail,
                 &uconfig.cZibFakDic, &uconfig.cZibFakEmail})
            carried.set(*emptied, QString());
        // The batches go where this installation keeps them, not into the old program's folder.
        carried.set(fconfig.cZibDavkyAdr, fconfig.cZibDavkyAdr.defaultValue());
        carried.set(fconfig.nZibSplatDnu, Decimal(30));
        carried.set(fconfig.cZibDruhPece, QString(edition == Edition::Voltis ? "01" : "29"));
        carried.set(fconfig.nZibZapsReg, Decimal(2));
        carried.set(fconfig.cZibAktDR, QString("6.2.24"));

        carried.set(uconfig.cZibFakMesto, row.text("FakMisto"));
        carried.set(uconfig.cZibFakTelefon, row.text("Telefon"));
        carried.set(uconfig.cZibFakTelefax, row.text("Telefax"));
        carried.set(uconfig.cZibFakBankNaz, row.text("FakBanka"));
        carried.set(uconfig.cZibFakBankUcet, row.text("FakUcet"));
        carried.set(uconfig.cZibFakBankKod, row.text("FakKod"));

        if (old.insurers)
            carryFacility(carried, *old.insurers);
        if (old.invoices) {
            qint64 last = old.invoices->rowCount() - 1;
            while (last >= 0 && old.invoices->isDeleted(last))
                --last;
            if (last >= 0)
                carried.set(uconfig.cZibPoslFakt, Row(*old.invoices, last).text("Doklad"));
        }
        carried.store().orThrow();
    });
    if (!done) {
        // What one level stored before another failed goes back too; the first fault is the one told.
        (void)carried.replaced().putBack();
        return done.error();
    }
    return carried.replaced();
}

} // namespace zepir
