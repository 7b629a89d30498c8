#include "framework/selection/zibxml.h"
#include "harness.h"
#include "platform/core/error.h"

void zepir::fuzz(const QByteArray& bytes)
{
    const auto document = xml::nactifxml(fileWith(bytes));
    if (!document)
        return;
    // A name that no column can bear is refused in words; anything else maps.
    xml mapper;
    try {
        mapper.dejtable(document->document_element());
    } catch (const Failure& failure) {
        require(!failure.error().text.isEmpty(), "a refused mapping says why");
        return;
    }
    require(mapper.cursor("XMLTables") || !document->document_element().first_child(),
            "an element with children is registered");
}
