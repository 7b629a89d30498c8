#pragma once

#include <QStringList>

namespace zepir {

/// Tells the user when the product's help is missing.
void napoveda();

/// The page, and the place on it, for a context id of `data/help/topics.txt`. A line may name windows and controls
/// too, by their object names: the first of `inFront`, from the innermost out, that a line names wins over the id, so
/// that windows which share an id, or have none, get their own page. An id without a topic gives the edition's
/// contents.
QString helpTopic(int contextId, const QStringList& inFront = {});

/// Opens the help at the topic of the active window.
void help();
/// Opens the manual if one lies in the program folder, and otherwise the contents of the help.
void prirucka();

} // namespace zepir
