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
    /// What the stock would not bear is told before the save begins; the save checks it again where it moves.
    bool validace() override;
    /// Locks the document's cards before the transaction, waiting a while for another station's save.
    bool faze1_test() override;
    void faze3_save() override;
    bool uloz(bool lBezValidace = false) override;
    /// A document whose deletion the stock would not bear is refused before it is confirmed.
    bool vymazh(bool llDefault = false) override;
    void vymazpod() override;
    bool lockForDeletion() override;
    /// The stock levels that the save changes go to the e-shop: gathered before they are written, sent after the
    /// commit.
    void faze4_fin() override;
    void faze6_inet() override;

private:
    /// The quantity and value of each card on the document's lines, and their quantities at their prices unrounded.
    struct Moves {
        std::map<int, Decimal> quantity, value, cost;
    };
    /// The document's lines as stored, or as about to be.
    Moves moves(bool stored) const;
    /// The quantity of each card on the document's lines: as stored, or as about to be.
    std::map<int, Decimal> quantities(bool stored) const { return moves(stored).quantity; }
    /// Why the card's stock, as `card` holds it now, cannot go from the stored lines to the typed ones (none when
    /// deleting): an issue takes no more than the warehouse holds, and a receipt whose units have left keeps what
    /// left at the price they left at. Empty when it can.
    QString shortage(const Record& card, const Moves& stored, const Moves& typed, bool deleting) const;
    /// The first shortage of the document's cards as the firm holds them now; empty when there is none.
    QString shortages(const Moves& stored, const Moves& typed, bool deleting) const;
    /// The card's stock as it was before this document moved it.
    Decimal stockWithout(const Record& card, const std::map<int, Decimal>& stored) const;
    /// Prices the issue's line at its card's cost; false for a line without a card.
    bool valueIssue();
    /// Moves the cards' stock from the stored lines to the typed ones, each card locked and read again first and
    /// checked as it is then, inside the save's or deletion's transaction: so another station's movement is neither
    /// written over nor let through. Nothing moves when a card would not bear it; the shortage is returned.
    [[nodiscard]] QString moveStock(const Moves& stored, const Moves& typed, bool deleting);
    /// Takes the card of the line's warehouse and goods, with its name, unit and price, and asks for its batch or
    /// serial number where the card keeps them.
    Verdict takeCard();
    /// Picks the line's card from those of the document's warehouse, and takes it as a typed code would be.
    void pickCard();

    /// Locks the card of `id` and reads it again; false when another station holds it.
    bool lockCard(int id, std::chrono::milliseconds wait);
    /// The message of a card that another station holds.
    QString heldElsewhere(int id) const;

    Cursor& cards_;
    Cursor& batches_;
    QString sklad_;
    EshopStockChange eshop_;
};

void registerStockDocuments();

} // namespace zepir::sibling
