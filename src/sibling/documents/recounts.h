#pragma once

#include "platform/table/database.h"

#include <chrono>

namespace zepir::sibling {

/// Counts the balances of the cash desks (`POKLADNY`) and bank accounts (`BANUCTY`) anew from their documents, in the
/// firm's currency and in their own, in one write transaction: a balance is its opening balance with the income and
/// expense of the documents on it. A desk or account that another station holds for longer than `wait` stops it
/// before anything is written; the text returned then says which, and is empty when done.
QString recountBalances(const Database& firm, std::chrono::milliseconds wait = std::chrono::seconds(5));

/// The menu's recounts of the totals from the journal and of the balances from the documents.
void registerRecounts();

} // namespace zepir::sibling
