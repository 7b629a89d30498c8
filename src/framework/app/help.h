#pragma once

#include <QString>

namespace zepir {

/// Tells the user when the product's help is missing.
void napoveda();

/// The page, and the place on it, for a context id of `data/help/topics.txt`. An id without a topic gives the
/// edition's contents.
QString helpTopic(int contextId);

/// Opens the help at the topic of the active window.
void help();
/// Opens the manual if one lies in the program folder, and otherwise the contents of the help.
void prirucka();

} // namespace zepir
