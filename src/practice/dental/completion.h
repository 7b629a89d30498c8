#pragma once

#include "practice/accounts/accounts.h"

namespace zepir {

/// Hands a finished label over: its lines go onto the patient's open account, or a new one, the label is closed,
/// and what the patient owes on top becomes a payment. Tells the user everything itself.
void completeLabel(const Database& database, int labelId);

/// A hand-over whose questions are answered and whose numbers and ids are drawn.
struct HandOver {
    int labelId = 0;
    Account account; ///< the open one, or a draft with its number and id
    bool isDraft = false;
    std::vector<Record> lines; ///< of the account, with their ids
    bool hasItems = false;
    int priceRowId = 0; ///< of the price-list row of the handing over, which the list lacks; 0 when it has one
    QString text;       ///< a line for each surcharge, for the payment
    Decimal owed;       ///< the surcharges, before the advance
};

/// Prepares the hand-over of a label onto `account` at a rate per point, drawing the ids of its lines.
HandOver prepareHandOver(const Database& database, int labelId, const Account& account, bool isDraft, Decimal rate);

/// Stores a hand-over in one transaction: the account with the label's lines, and the label's stamp. A label that is
/// handed over meanwhile, or an account that is gone, is refused with the text to tell.
Status handOver(const Database& database, const HandOver& plan);

} // namespace zepir
