#pragma once

#include "sibling/documents/document_form.h"
#include "sibling/eshop/handler.h"

#include <map>

namespace zepir::sibling {

/// What `quantity` of the card costs when it leaves the stock, by the firm's valuation (`nZibZpusobSkladu`): 1 the
/// card's fixed stock price, 2 its average price, otherwise the oldest receipts of the `onHand` still in stock first.
/// A card without a stock price of its own is valued at its supplier's price.
Decimal issueCost(const Database& firm, const Record& card, const Decimal& quantity, const Decimal& onHand);

/// A receipt (`frmsklpri`) or an issue (`frmsklvyd`) of stock: its lines move the stock of their cards when it is
/// saved, and when it is deleted they move it back.
class StockDocument : public DocumentForm {
public:
    /// "P" receives, "V" issues.
    StockDocument(const DocumentDefinition& definition, const QString& typ);

    const QString typ;

protected:
    /// A new document is dated by the working date.
    void pridef() override;
    bool pridejh() override;
    /// An issue takes no more than the warehouse holds, nor an edited receipt leaves less than was issued from it.
    bool validace() override;
    void faze3_save() override;
    void vymazpod() override;
    /// The stock levels that the save changes go to the e-shop: gathered before they are written, sent after the
    /// commit.
    void faze4_fin() override;
    void faze6_inet() override;

private:
    /// The quantity of each card on the document's lines: as stored, or as about to be.
    std::map<int, Decimal> quantities(bool stored) const;
    /// The value of each card on the lines, as about to be stored.
    std::map<int, Decimal> values() const;
    /// The card's stock as it was before this document moved it.
    Decimal stockWithout(const Record& card, const std::map<int, Decimal>& stored) const;
    /// Prices the issue's line at its card's cost; false for a line without a card.
    bool valueIssue();
    void moveStock(const std::map<int, Decimal>& before, const std::map<int, Decimal>& after,
                   const std::map<int, Decimal>& received = {});
    /// Takes the card of the line's warehouse and goods, with its name, unit and price, and asks for its batch or
    /// serial number where the card keeps them.
    Verdict takeCard();
    /// Picks the line's card from those of the document's warehouse, and takes it as a typed code would be.
    void pickCard();

    Cursor& cards_;
    Cursor& batches_;
    QString sklad_;
    EshopStockChange eshop_;
};

void registerStockDocuments();

} // namespace zepir::sibling
