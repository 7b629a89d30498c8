#pragma once

#include "practice/codelists/update/published_list.h"

// What is each list's own: the columns of its file, and what happens to its rows.

namespace zepir {

/// A comma-separated file in code page 852, from the names of its columns. A column fills the table's field of its
/// name, or is dropped when there is none.
DelimitedFormat fileWithColumns(const QString& names);

ListLoader nactiJdg4(const LoadOptions& options);
ListLoader nactiVykony(const LoadOptions& options);
ListLoader nactiStomag(const LoadOptions& options);
ListLoader nactiStomagVy(const LoadOptions& options);
ListLoader nactiOdborn(const LoadOptions& options);
ListLoader nactiUhrady(const LoadOptions& options);
ListLoader nactiDruhPol(const LoadOptions& options);
ListLoader nactiDpece(const LoadOptions& options);
ListLoader nactiDoprava(const LoadOptions& options);
ListLoader nactiUhrVyhl(const LoadOptions& options);

// In drug_loaders.cpp.
ListLoader nactiLeky(const LoadOptions& options);
ListLoader nactiAmbuleky(const LoadOptions& options);
ListLoader nactiIvlp(const LoadOptions& options);
ListLoader nactiPzt(const LoadOptions& options);

} // namespace zepir
