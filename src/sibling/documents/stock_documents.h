#pragma once

#include "sibling/documents/document_form.h"
#include "sibling/eshop/handler.h"

#include <map>

namespace zepir::sibling {

/// A receipt (`frmsklpri`) or an issue (`frmsklvyd`) of stock: its lines move the stock of their cards when it is
/// saved, and when it is deleted they move it back.
class StockDocument : public DocumentForm {
public:
    /// "P" receives, "V" issues.
    StockDocument(const DocumentDefinition& definition, const QString& typ);

    const QString typ;

protected:
    void pridef() override;
    bool pridejh() override;
    void faze3_save() override;
    void vymazpod() override;
    /// The stock levels that the save changes go to the e-shop: gathered before they are written, sent after the
    /// commit.
    void faze4_fin() override;
    void faze6_inet() override;

private:
    /// The quantity of each card on the document's lines: as stored, or as about to be.
    std::map<int, Decimal> quantities(bool stored) const;
    void moveStock(const std::map<int, Decimal>& before, const std::map<int, Decimal>& after);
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
