#include "platform/core/error.h"

namespace zepir {

Failure::Failure(Error error) : error_(std::move(error)), utf8_(error_.text.toUtf8()) {}

Failure::Failure(int number, const QString& text) : Failure(Error{number, text}) {}

} // namespace zepir
