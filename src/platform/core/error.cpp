#include "platform/core/error.h"

namespace zepir {

Failure::Failure(Error error, std::source_location where)
    : error_(std::move(error)), utf8_(error_.text.toUtf8()), where_(where)
{
}

Failure::Failure(int number, const QString& text, std::source_location where) : Failure(Error{number, text}, where) {}

} // namespace zepir
