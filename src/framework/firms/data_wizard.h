#pragma once

#include <QString>

namespace zepir {

/// "Průvodce připojením databáze": asks where to make a data source, or which one to join. Gives the folder, ending in
/// a separator, or an empty text when the user cancels. It makes and registers nothing.
QString datawizard();

} // namespace zepir
