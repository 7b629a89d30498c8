#pragma once

#include <QString>

namespace zepir {

/// A caption as Qt wants it. In ours "\<" stands before the access key ("\\<Storno") and "&" is just a character.
QString accessCaption(const QString& caption);

/// A caption of either kind as the user reads it: without the access-key mark, outer blanks and a closing colon.
QString plainCaption(const QString& caption);

} // namespace zepir
