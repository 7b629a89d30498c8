#include "sibling/forms/form_definition.h"

#include "support/base/testing.h"

#include <set>

namespace zepir::sibling {
namespace {

TEST(FormDefinitions, NameFieldsAndTagsOfTheirTables)
{
    std::set<QString> names;
    for (const FormDefinition& form : formDefinitions()) {
        SCOPED_TRACE(form.name.toStdString());
        EXPECT_TRUE(names.insert(form.name.toUpper()).second);
        EXPECT_TRUE(form.table.hasTag(form.order));
        EXPECT_FALSE(form.columns.empty());
        for (const auto& column : form.columns)
            EXPECT_TRUE(form.table.hasField(column.field)) << column.field.toStdString();
        for (const auto& field : form.card)
            EXPECT_TRUE(form.table.hasField(field.field)) << field.field.toStdString();
    }
}

TEST(FormDefinitions, AreFoundByNameInAnyCase)
{
    ASSERT_TRUE(formDefinition("cisico"));
    EXPECT_EQ(formDefinition("cisico")->caption, "Adresář firem");
    EXPECT_EQ(formDefinition("SKLKARTA")->table.name, "SKLKARTA");
    EXPECT_EQ(formDefinition("Karta"), nullptr);
}

} // namespace
} // namespace zepir::sibling
