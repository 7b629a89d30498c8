#pragma once

#include <QStringList>

namespace zepir {

/// The agendas of the running product's menus, by their form names.
QStringList stressTestForms();

/// The developers' load test, which takes the place of the help while `lZibStressTest` is on: the user chooses one
/// agenda or all of them and the settings (`cfg_trace`); then agendas chosen at random are opened and closed for as
/// many minutes, with at most so many open at once.
void stressTest();

} // namespace zepir
