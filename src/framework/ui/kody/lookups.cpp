#include "framework/ui/kody/lookups.h"

#include "platform/table/database.h"

namespace zepir {
namespace {

QString countryField(const Database& database, const char* key, const QString& code, const char* field)
{
    if (!database.hasTable("CISZEMI") || !database.storedDefinition("CISZEMI").hasField(key))
        return {};
    const std::optional<Record> country = database.rows("CISZEMI").matching(key, code).first();
    return country ? country->get<QString>(field) : QString();
}

} // namespace

QString dej_nazev_statu(const Database& database, const QString& code, CountryCode kind)
{
    return countryField(database, kind == CountryCode::ISO ? "iso_kod3" : "kod3", code, "stat");
}

QString dej_kod2_statu(const Database& database, const QString& code)
{
    return countryField(database, "iso_kod3", code, "kod2");
}

QString dej_kontaktni_email(const Database& database, const QString& ico)
{
    const auto partner =
        database.hasTable("CISICO") ? database.rows("CISICO").matching("ico", ico).first() : std::nullopt;
    if (!partner)
        return {};
    if (database.hasTable("CISICOK")) {
        for (const Record& contact : database.rows("CISICOK").matching("id_hlava", partner->value("id"))) {
            if (contact.get<bool>("hlavni") && !isEmpty(contact.value("email")))
                return contact.get<QString>("email");
        }
    }
    return partner->get<QString>("email");
}

} // namespace zepir
