#include "framework/data/dlghledej.h"

#include "framework/context/msg.h"
#include "framework/sys/records.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace zepir {

std::vector<SearchKey> searchKeysOf(const TableDef& table)
{
    static const QRegularExpression technical("ID|[-(]", QRegularExpression::CaseInsensitiveOption);
    std::vector<SearchKey> keys;
    for (const TagDef& tag : table.tags) {
        const QList<KeyPart> parts = tag.keyParts();
        if (tag.keyText.contains(technical) || parts[0].field.isEmpty() || parts[0].field.contains(technical))
            continue;
        const FieldDef& first = table.field(parts[0].field);
        if (parts.size() > 1)
            keys.push_back({tag.name, first.caption + " + " + table.field(parts[1].field).caption});
        else if (!isBlank(first.caption) && first.type != FieldType::Logical)
            keys.push_back({tag.name, first.caption});
    }
    return keys;
}

dlghledej::dlghledej(Cursor& cursor) : zibdlg("dlghledej", "Zadejte kritéria pro hledání:"), cursor_(cursor)
{
    std::vector<Choice> keys;
    for (const SearchKey& key : searchKeysOf(cursor.definition())) {
        keys.emplace_back(key.tag, key.label);
        if (cursor.order() && cursor.order()->name == key.tag)
            tag_ = key.tag;
    }
    body()
        .combo("Třídění dle :", tag_, keys)
        .named("Trideni")
        .chars(30)
        .tip("Vyberte si třídící klíč")
        .onChange([this] {
            if (!tag_.isEmpty())
                cursor_.setOrder(tag_);
            reset_value();
            refresh();
            focusValue();
        });
    for (const ValueType type :
         {ValueType::Text, ValueType::Integer, ValueType::Number, ValueType::Date, ValueType::DateTime}) {
        Polozka[type] = &body()
                             .field("Hledaná položka", Binding::holding(emptyValue(type)))
                             .named("Polozka")
                             .tip("Zadejte hledanou položku")
                             .selectOnEntry(false)
                             .visibleIf([this, type] { return keyType().value_or(ValueType::Text) == type; });
    }
    cmdOk.named("CmdHledej").tip("Nastaví vybraný třídící klíč a vyhledá zadanou položku");
    cmdZrus.named("CmdCancel").tip("Zruší zadávání kriterií pro hledání");
    reset_value();
}

std::optional<ValueType> dlghledej::keyType() const
{
    const std::optional<FieldType> type = sys_dej_tagtype(tag_, cursor_.definition());
    return type ? std::optional(FieldDef{.type = *type}.valueType()) : std::nullopt;
}

void dlghledej::reset_value()
{
    const ValueType type = keyType().value_or(ValueType::Text);
    const TableDef& table = cursor_.definition();
    zibtxt& box = *Polozka.at(type);
    box.mask(table.hasField(tag_) ? table.field(tag_).mask : QString()).wide();
    const bool isMoment = type == ValueType::Date || type == ValueType::DateTime;
    box.setValue(isMoment ? converted(Clock::now(), type) : emptyValue(type));
}

void dlghledej::focusValue()
{
    zibtxt& box = *Polozka.at(keyType().value_or(ValueType::Text));
    box.focus();
    box.lineEdit()->selectAll();
}

bool dlghledej::accept()
{
    if (tag_.isEmpty()) {
        cursor_.clearOrder();
        return true;
    }
    const Value wanted = Polozka.at(*keyType())->value();
    Cursor probe = cursor_.clone();
    if (typeOf(wanted) == ValueType::Text ? probe.seekPrefix(rtrim(as<QString>(wanted))) : probe.seek(wanted))
        cursor_.goTo(probe.recno());
    else
        msg::info("Nenalezeno !!! Zadejte znovu.", "Výsledek výběru");
    return true;
}

} // namespace zepir
