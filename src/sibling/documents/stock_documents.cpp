#include "sibling/documents/stock_documents.h"

#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "platform/core/clock.h"
#include "sibling/documents/document_picks.h"
#include "sibling/forms/stock_pickers.h"
#include "sibling/lookup/handbacks.h"
#include "sibling/lookup/pick_values.h"
#include "tables/cisskl.h"
#include "tables/sklkarta.h"
#include "tables/sklpoh.h"
#include "tables/sklpohr.h"
#include "tables/sklrozp.h"

namespace zepir::sibling {

StockDocument::StockDocument(const DocumentDefinition& definition, const QString& kind)
    : DocumentForm(definition), typ(kind), cards_(open<SKLKARTA>()), batches_(open<SKLROZP>())
{
    setObjectName(definition.name);
    filter.lcinitialfilter = Expr::field("typ") == typ;
    Panel& where = Page2.row();
    zib_sklad(where, bindingOf(header_, "sklad")).readOnlyIf([this] { return !lpridanoh(); });
    zibpobo(where, header_);
    if (zibtxt* const material = lineEditors_["material"])
        material->aplValid([this] { return takeCard(); }).picker([this] { pickCard(); }, "Výběr skladové karty");
    for (const char* field : {"pocet", "cena"}) {
        if (zibtxt* const amount = lineEditors_[field])
            amount->aplLostFocus(
                [this] { lines_.set(SKLPOHR::kcs, (lines_[SKLPOHR::pocet] * lines_[SKLPOHR::cena]).rounded(2)); });
    }
    set_filter();
    header_.last();
}

bool StockDocument::pridejh()
{
    dlg_skl1 dialog(sklad_);
    if (!dialog.vyber())
        return false;
    sklad_ = dialog.csklad;
    return DocumentForm::pridejh();
}

void StockDocument::pridef()
{
    DocumentForm::pridef();
    if (&aktalias() != &header_)
        return;
    header_.set(SKLPOH::typ, typ);
    header_.set(SKLPOH::sklad, sklad_);
    header_.set(SKLPOH::datump, Clock::now());
    if (const auto warehouse = header_.database().find(CISSKL::sklad, sklad_))
        header_.set(SKLPOH::pobocka, (*warehouse)[CISSKL::pobocka]);
}

Verdict StockDocument::takeCard()
{
    const QString material = lines_.get<QString>("material").trimmed();
    if (material.isEmpty())
        return true;
    const QString sklad = header_.get<QString>("sklad");
    std::optional<RecordOf<SKLKARTA>> card;
    for (const RecordOf<SKLKARTA>& row : header_.database().rows<SKLKARTA>().matching(SKLKARTA::sklad, sklad)) {
        if (row[SKLKARTA::material].trimmed().compare(material, Qt::CaseInsensitive) == 0)
            card = row;
    }
    if (!card) {
        msg::vystraha("Zboží " + material + " nemá na skladu " + sklad.trimmed() + " kartu.", windowTitle());
        return Verdict::stay();
    }
    lines_.set(SKLPOHR::id_karta, (*card)[SKLKARTA::id]);
    lines_.set(SKLPOHR::nazev, (*card)[SKLKARTA::nazev]);
    lines_.set(SKLPOHR::mer_jed, (*card)[SKLKARTA::mer_jed]);
    lines_.set(SKLPOHR::cena, typ == "P" ? (*card)[SKLKARTA::cenadod1] : (*card)[SKLKARTA::cenapj0]);
    // A receipt records the batch or number of a card that keeps them at receipt; an issue of any card that does.
    const int nsn = (*card)[SKLKARTA::nsn];
    if (nsn == 3 || (nsn == 2 && typ == "V")) {
        dlgss batch(header_.database(), (*card)[SKLKARTA::id], 1);
        lines_.set(SKLPOHR::sarze, batch.vyber());
    }
    return true;
}

void StockDocument::pickCard()
{
    prenosy oPrenosy;
    declareHandBacks(oPrenosy, "SklKarta");
    oPrenosy.row["cDejSklad"] = header_.get<QString>("sklad");
    oPrenosy.row["cDejNazev"] = lines_.get<QString>("nazev").trimmed();
    if (!pickFromList("SklKarta", oPrenosy))
        return;
    const int id = PickValues(oPrenosy).number("nZapisId").toInt();
    const auto card = header_.database().find(SKLKARTA::id, id);
    if (!card)
        return;
    lines_.set(SKLPOHR::material, (*card)[SKLKARTA::material]);
    (void)takeCard();
    refresh();
}

std::map<int, Decimal> StockDocument::quantities(bool stored) const
{
    std::map<int, Decimal> result;
    const int id = header_.get<int>("id");
    const Rows rows = stored ? header_.database().rows<SKLPOHR>().matching(SKLPOHR::id_hlava, id)
                             : lines_.allRows().matching("id_hlava", id);
    for (const Record& line : rows)
        result[line.get<int>("id_karta")] += line.get<Decimal>("pocet");
    return result;
}

void StockDocument::moveStock(const std::map<int, Decimal>& before, const std::map<int, Decimal>& after)
{
    std::map<int, Decimal> change = after;
    for (const auto& [card, quantity] : before)
        change[card] -= quantity;
    for (const auto& [card, quantity] : change) {
        if (card == 0 || quantity == Decimal())
            continue;
        if (!cards_.locate(cards_.allRows().matching("id", card))) {
            bug_add("Skladová karta řádku dokladu neexistuje.", QString("Karta %1").arg(card));
            continue;
        }
        // Read again under the lock, so that another station's movement is not written over.
        cards_.lock();
        const Decimal moved = typ == "P" ? quantity : -quantity;
        cards_.set(SKLKARTA::stavpj, cards_[SKLKARTA::stavpj] + moved);
    }
}

void StockDocument::faze3_save()
{
    DocumentForm::faze3_save();
    moveStock(quantities(true), quantities(false));
    Decimal total;
    const int id = header_.get<int>("id");
    for (const Record& line : lines_.allRows().matching("id_hlava", id))
        total += line.get<Decimal>("kcs");
    header_.set(SKLPOH::cenacelk, total);
}

void StockDocument::faze4_fin()
{
    DocumentForm::faze4_fin();
    eshop_.collect(cards_);
}

void StockDocument::faze6_inet()
{
    DocumentForm::faze6_inet();
    eshop_.send();
}

void StockDocument::vymazpod()
{
    moveStock(quantities(true), {});
    const int id = header_.get<int>("id");
    std::vector<RecNo> gone;
    for (const Record& line : lines_.allRows().matching("id_hlava", id))
        gone.push_back(line.recno());
    for (RecNo recno : gone) {
        if (lines_.goTo(recno))
            lines_.remove();
    }
}

void registerStockDocuments()
{
    forms().add("frmsklpri",
                [](const std::any&) { return std::make_unique<StockDocument>(*documentDefinition("frmsklpri"), "P"); });
    forms().add("frmsklvyd",
                [](const std::any&) { return std::make_unique<StockDocument>(*documentDefinition("frmsklvyd"), "V"); });
}

} // namespace zepir::sibling
