#include "platform/widgets/field_binding.h"

#include "platform/core/mask.h"
#include "platform/table/cursor.h"

namespace zepir {

Binding bindingOf(Cursor& cursor, AnyField field)
{
    const int index = cursor.definition().positionOf(field);
    const FieldDef& declared = cursor.definition().fields[index];
    Binding::Description description{
        .table = cursor.alias(),
        .name = declared.name,
        .caption = declared.caption,
        .comment = declared.comment,
        .mask = declared.mask,
        .maxLength = declared.isText() && declared.type != FieldType::Memo ? declared.width : 0,
        .isClosed = [&cursor] { return cursor.isReadOnly() || cursor.eof(); },
    };
    if (declared.type == FieldType::Numeric && declared.mask.isEmpty())
        description.mask = Mask::ofNumber(declared.width, declared.decimals).pattern();

    return {[&cursor, index] { return cursor.value(index); },
            [&cursor, index](const Value& value) { cursor.set(index, value); }, std::move(description)};
}

} // namespace zepir
