#include "framework/ui/kody/lookups.h"
#include "platform/table/database.h"
#include "support/base/testing.h"

namespace zepir {
namespace {

FieldDef text(const char* name)
{
    return {name, FieldType::Character, 40};
}

TEST(Lookups, ACountryIsFoundOnlyByACodeThatItsListHas)
{
    const Database db = Database::inMemory({{"CISZEMI", {text("stat"), text("kod3"), text("kod2")}}});
    db.append(db.cursor("CISZEMI").blank().set("stat", "Česko").set("kod3", "061").set("kod2", "CZ"));

    EXPECT_EQ(dej_nazev_statu(db, "061", CountryCode::GEONOM), "Česko");
    EXPECT_EQ(dej_nazev_statu(db, "061", CountryCode::ISO), "");
    EXPECT_EQ(dej_kod2_statu(db, "203"), "");
    EXPECT_EQ(dej_kontaktni_email(db, "1"), "");
}

TEST(Lookups, TheMainContactsAddressComesBeforeThePartners)
{
    const Database db = Database::inMemory(
        {{"CISICO", {{"id", FieldType::Integer}, text("ico"), text("email")}},
         {"CISICOK", {{"id_hlava", FieldType::Integer}, text("email"), {"hlavni", FieldType::Logical}}}});
    db.append(db.cursor("CISICO").blank().set("id", 7).set("ico", "1").set("email", "firma@x.cz"));
    const Record contact = db.cursor("CISICOK").blank().set("id_hlava", 7);
    db.append(Record(contact).set("email", "vedlejsi@x.cz"));
    EXPECT_EQ(dej_kontaktni_email(db, "1"), "firma@x.cz");
    db.append(Record(contact).set("email", "hlavni@x.cz").set("hlavni", true));
    EXPECT_EQ(dej_kontaktni_email(db, "1"), "hlavni@x.cz");
}

} // namespace
} // namespace zepir
