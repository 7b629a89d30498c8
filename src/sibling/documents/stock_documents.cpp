#include "sibling/documents/stock_documents.h"

#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "platform/core/clock.h"
#include "sibling/accounting/cmbdd.h"
#include "sibling/core/series_sides.h"
#include "sibling/core/settings.h"
#include "sibling/documents/document_picks.h"
#include "sibling/forms/stock_pickers.h"
#include "sibling/lookup/handbacks.h"
#include "sibling/lookup/pick_values.h"
#include "tables/cisskl.h"
#include "tables/sklkarta.h"
#include "tables/sklpoh.h"
#include "tables/sklpohr.h"
#include "tables/sklrozp.h"

#include <algorithm>

namespace zepir::sibling {
namespace {

Decimal ownPrice(const Record& card)
{
    const Decimal price = card.get<Decimal>("cenask");
    return price.isZero() ? card.get<Decimal>("cenadod1") : price;
}

/// The receipts of the card, the latest saved first, as quantity and value. The order of saving is that of the rows'
/// numbers, which each save takes in turn: the working date and the ids, which each station draws in blocks of its
/// own, would order one station's receipts before the other's.
std::vector<std::pair<Decimal, Decimal>> receiptsOf(const Database& firm, int card)
{
    struct Receipt {
        RecNo movement, line;
        Decimal quantity, value;
    };
    std::vector<Receipt> receipts;
    for (const RecordOf<SKLPOHR>& line : firm.rows<SKLPOHR>().matching(SKLPOHR::id_karta, card)) {
        const auto movement = firm.find(SKLPOH::id, line[SKLPOHR::id_hlava]);
        if (!movement || (*movement)[SKLPOH::typ] != "P" || line[SKLPOHR::pocet] <= Decimal())
            continue;
        receipts.push_back({movement->recno(), line.recno(), line[SKLPOHR::pocet], line[SKLPOHR::kcs]});
    }
    std::ranges::sort(receipts, [](const Receipt& a, const Receipt& b) {
        return a.movement != b.movement ? b.movement < a.movement : b.line < a.line;
    });
    std::vector<std::pair<Decimal, Decimal>> result;
    for (const Receipt& one : receipts)
        result.emplace_back(one.quantity, one.value);
    return result;
}

} // namespace

Decimal issueCost(const Database& firm, const Record& card, const Decimal& quantity, const Decimal& onHand)
{
    const int method = fconfig.nZibZpusobSkladu().toInt();
    if (method == 1 || method == 2 || quantity <= Decimal())
        return quantity * ownPrice(card);
    // What is in stock is what came in last; it leaves oldest first. Stock older than any receipt keeps the card's
    // own price.
    std::vector<std::pair<Decimal, Decimal>> layers; // oldest first once reversed
    Decimal covered;
    for (const auto& [received, value] : receiptsOf(firm, card.get<int>("id"))) {
        if (covered >= onHand)
            break;
        const Decimal kept = std::min(received, onHand - covered);
        layers.emplace_back(kept, value / received);
        covered += kept;
    }
    if (covered < onHand)
        layers.emplace_back(onHand - covered, ownPrice(card));
    std::ranges::reverse(layers);
    Decimal left = quantity, cost;
    for (const auto& [kept, price] : layers) {
        const Decimal taken = std::min(kept, left);
        cost += taken * price;
        left -= taken;
        if (left <= Decimal())
            break;
    }
    // Beyond the stock, which the document refuses, at the last price.
    if (left > Decimal())
        cost += left * (layers.empty() ? ownPrice(card) : layers.back().second);
    return cost;
}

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
            amount->aplLostFocus([this, field] {
                if (typ == "V" && QString(field) == "pocet")
                    valueIssue();
                // A product beyond any amount is left for the box's check to refuse.
                try {
                    lines_.set(SKLPOHR::kcs, (lines_[SKLPOHR::pocet] * lines_[SKLPOHR::cena]).rounded(2));
                } catch (const Failure&) {
                    lines_.set(SKLPOHR::kcs, Decimal());
                }
            });
    }
    // A series numbers one kind of stock document; one that numbers the other is not offered.
    if (cmbdd* const series = seriesBox()) {
        series->rules.offered = [this](const QString& druh) {
            const QString kind = stockKindOf(header_.database(), druh);
            return kind.isEmpty() || kind == typ;
        };
        series->rules.offeredChanges = [this] { return header_.revision(); };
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
    header_.set(SKLPOH::datump, DateTime(workingDate(), Clock::now().time()));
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
    lines_.set(SKLPOHR::cena, (*card)[SKLKARTA::cenadod1]);
    if (typ == "V")
        valueIssue();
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

StockDocument::Moves StockDocument::moves(bool stored) const
{
    Moves result;
    const int id = header_.get<int>("id");
    const Rows rows = stored ? header_.database().rows<SKLPOHR>().matching(SKLPOHR::id_hlava, id)
                             : lines_.allRows().matching("id_hlava", id);
    for (const Record& line : rows) {
        result.quantity[line.get<int>("id_karta")] += line.get<Decimal>("pocet");
        result.value[line.get<int>("id_karta")] += line.get<Decimal>("kcs");
        result.cost[line.get<int>("id_karta")] += line.get<Decimal>("pocet") * line.get<Decimal>("cena");
    }
    return result;
}

Decimal StockDocument::stockWithout(const Record& card, const std::map<int, Decimal>& stored) const
{
    const auto found = stored.find(card.get<int>("id"));
    const Decimal moved = found == stored.end() ? Decimal() : found->second;
    return card.get<Decimal>("stavpj") + (typ == "P" ? -moved : moved);
}

bool StockDocument::valueIssue()
{
    const int card = lines_.get<int>("id_karta");
    const auto found = card ? header_.database().find(SKLKARTA::id, card) : std::nullopt;
    if (!found)
        return false;
    const Decimal quantity = lines_.get<Decimal>("pocet");
    const Decimal unit = quantity > Decimal() ? quantity : Decimal(1);
    const Decimal onHand = stockWithout(*found, quantities(true));
    lines_.set(SKLPOHR::cena, (issueCost(header_.database(), *found, unit, onHand) / unit).rounded(4));
    return true;
}

bool StockDocument::validace()
{
    if (!DocumentForm::validace())
        return false;
    if (const QString fault = wrongSide(header_.database(), "SKLPOH", header_.record()); !fault.isEmpty()) {
        msg::vystraha(fault, windowTitle());
        return false;
    }
    // A card of no known type would leave its value unposted, and the posting unequal to the document.
    for (const auto& [id, quantity] : quantities(false)) {
        const auto card = header_.database().find(SKLKARTA::id, id);
        static const QStringList kTypes = {"1", "2", "3", "4", "5", "6"};
        if (card && !kTypes.contains((*card)[SKLKARTA::typ].trimmed())) {
            msg::vystraha(QString("Skladová karta %1 nemá platný typ (%2). Zadejte ho na kartě: 1 materiál, 2 výkon, 5 "
                                  "výrobek, 6 sada pro výrobu.")
                              .arg((*card)[SKLKARTA::material].trimmed(), (*card)[SKLKARTA::typ].trimmed()),
                          windowTitle());
            return false;
        }
    }
    if (const QString fault = shortages(moves(true), moves(false), false); !fault.isEmpty()) {
        msg::vystraha(fault, windowTitle());
        return false;
    }
    return true;
}

QString StockDocument::shortage(const Record& card, const Moves& stored, const Moves& typed, bool deleting) const
{
    const int id = card.get<int>("id");
    const auto of = [id](const std::map<int, Decimal>& amounts) {
        const auto found = amounts.find(id);
        return found == amounts.end() ? Decimal() : found->second;
    };
    const Decimal stock = card.get<Decimal>("stavpj");
    const Decimal was = of(stored.quantity), will = of(typed.quantity);
    const Decimal after = typ == "P" ? stock - was + will : stock + was - will;
    const QString material = card.get<QString>("material").trimmed();
    const QString sklad = card.get<QString>("sklad").trimmed();
    const QString unit = card.get<QString>("mer_jed").trimmed();
    // A stock already below zero may rise, or stay.
    if (after < Decimal() && after < stock)
        return QString("Zboží %1 má na skladu %2 jen %3 %4; %5 by stav snížil na %6 %4.")
            .arg(material, sklad, stock.toCzech(3), unit, deleting ? "výmaz dokladu" : "doklad", after.toCzech(3));
    if (typ != "P" || was <= Decimal() || header_.recno() <= 0)
        return {};
    // What is in stock came in last: the units of this receipt beyond what later receipts and the stock cover have
    // left, at its price, and the issues that took them posted that cost.
    Decimal later;
    for (const RecordOf<SKLPOHR>& line : header_.database().rows<SKLPOHR>().matching(SKLPOHR::id_karta, id)) {
        const auto movement = header_.database().find(SKLPOH::id, line[SKLPOHR::id_hlava]);
        if (movement && (*movement)[SKLPOH::typ] == "P" && movement->recno() > header_.recno() &&
            line[SKLPOHR::pocet] > Decimal())
            later += line[SKLPOHR::pocet];
    }
    const Decimal kept = std::clamp(stock - later, Decimal(), was);
    const Decimal left = was - kept;
    if (left <= Decimal())
        return {};
    const QString held = QString("Zboží %1 má na skladu %2 jen %3 %4 z %5 %4, které doklad přijal")
                             .arg(material, sklad, kept.toCzech(3), unit, was.toCzech(3));
    if (will < left)
        return held + QString("; %1 %2 už bylo vydáno, a tolik musí doklad přijímat i dál.").arg(left.toCzech(3), unit);
    // The same price per unit, whatever the quantity now.
    if (of(typed.cost) * was != of(stored.cost) * will)
        return held + QString("; cenu %1 %2, které už byly vydány, nelze změnit.").arg(left.toCzech(3), unit);
    return {};
}

QString StockDocument::shortages(const Moves& stored, const Moves& typed, bool deleting) const
{
    std::map<int, Decimal> cards = stored.quantity;
    cards.insert(typed.quantity.begin(), typed.quantity.end());
    for (const auto& [id, quantity] : cards) {
        if (const auto card = header_.database().find(SKLKARTA::id, id)) {
            if (const QString fault = shortage(*card, stored, typed, deleting); !fault.isEmpty())
                return fault;
        }
    }
    return {};
}

QString StockDocument::moveStock(const Moves& stored, const Moves& typed, bool deleting)
{
    std::map<int, Decimal> change = typed.quantity;
    for (const auto& [card, quantity] : stored.quantity)
        change[card] -= quantity;
    std::erase_if(change, [](const auto& one) { return one.first == 0; });
    // What an earlier, refused attempt moved is not moved again.
    cards_.revert();
    // Every card is locked and checked before any moves: a refusal leaves them all as they were.
    for (const auto& [card, quantity] : stored.quantity)
        change.try_emplace(card, Decimal());
    for (const auto& [card, quantity] : change) {
        if (!cards_.locate(cards_.allRows().matching("id", card)))
            continue;
        if (!lockCard(card, {}))
            return heldElsewhere(card);
        if (const QString fault = shortage(cards_.record(), stored, typed, deleting); !fault.isEmpty())
            return fault;
    }
    const bool averages = fconfig.nZibZpusobSkladu().toInt() == 2;
    for (const auto& [card, quantity] : change) {
        if (quantity == Decimal())
            continue;
        if (!cards_.locate(cards_.allRows().matching("id", card))) {
            bug_add("Skladová karta řádku dokladu neexistuje.", QString("Karta %1").arg(card));
            continue;
        }
        const Decimal stock = cards_[SKLKARTA::stavpj];
        const Decimal moved = typ == "P" ? quantity : -quantity;
        // At average prices the card's price is what its stock is worth over its quantity: a receipt brings in what
        // this save adds to it, and an issue deleted or changed gives back what it took at the price it took it, less
        // what it takes now. A new issue takes the price as it stands.
        if (averages && stock + moved > Decimal() && (typ == "P" || stored.quantity.contains(card))) {
            const auto value = [card](const std::map<int, Decimal>& values) {
                const auto found = values.find(card);
                return found == values.end() ? Decimal() : found->second;
            };
            const Decimal change = value(typed.value) - value(stored.value);
            const Decimal added = typ == "P" ? change : -change;
            const Decimal held = stock > Decimal() ? stock * ownPrice(cards_.record()) : Decimal();
            cards_.set(SKLKARTA::cenask, ((held + added) / (std::max(stock, Decimal()) + moved)).rounded(4));
        }
        cards_.set(SKLKARTA::stavpj, stock + moved);
    }
    return {};
}

bool StockDocument::lockCard(int id, std::chrono::milliseconds wait)
{
    return cards_.locate(cards_.allRows().matching("id", id)) && cards_.lock(wait);
}

QString StockDocument::heldElsewhere(int id) const
{
    const auto card = header_.database().find(SKLKARTA::id, id);
    return QString("Skladová karta %1 je blokována jinou stanicí. Zkuste to znovu.")
        .arg(card ? (*card)[SKLKARTA::material].trimmed() : QString::number(id));
}

bool StockDocument::faze1_test()
{
    if (!DocumentForm::faze1_test())
        return false;
    // A wait here holds no transaction: the other station's save ends and lets its cards go.
    std::map<int, Decimal> cards = quantities(true);
    cards.merge(quantities(false));
    for (const auto& [id, quantity] : cards) {
        if (id != 0 && header_.database().find(SKLKARTA::id, id) && !lockCard(id, std::chrono::seconds(5))) {
            msg::vystraha(heldElsewhere(id), windowTitle());
            cards_.unlockAll();
            return false;
        }
    }
    return true;
}

bool StockDocument::uloz(bool lBezValidace)
{
    const bool saved = DocumentForm::uloz(lBezValidace);
    cards_.unlockAll();
    return saved;
}

void StockDocument::faze3_save()
{
    if (typ == "V") {
        // A new or changed issue at the cost of the stock as it is now, inside the save: a receipt or issue saved
        // meanwhile may have changed it. One saved before keeps the cost that it took from the stock then.
        const int id = header_.get<int>("id");
        for (const RecNo line : lines_.allRows().matching("id_hlava", id).numbers()) {
            if (!lines_.goTo(line))
                continue;
            const bool moved = line < 0 || lines_.fieldState("pocet") != FieldState::Unchanged ||
                               lines_.fieldState("id_karta") != FieldState::Unchanged;
            if (moved && valueIssue())
                lines_.set(SKLPOHR::kcs, (lines_[SKLPOHR::pocet] * lines_[SKLPOHR::cena]).rounded(2));
        }
    }
    DocumentForm::faze3_save();
    if (const QString fault = moveStock(moves(true), moves(false), false); !fault.isEmpty())
        refuse(fault);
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

bool StockDocument::vymazh(bool llDefault)
{
    if (!header_.eof()) {
        if (const QString fault = shortages(moves(true), {}, true); !fault.isEmpty()) {
            msg::vystraha(fault, windowTitle());
            return false;
        }
    }
    const bool deleted = DocumentForm::vymazh(llDefault);
    cards_.unlockAll();
    return deleted;
}

bool StockDocument::lockForDeletion()
{
    if (!DocumentForm::lockForDeletion())
        return false;
    for (const auto& [id, quantity] : quantities(true)) {
        if (id != 0 && header_.database().find(SKLKARTA::id, id) && !lockCard(id, std::chrono::seconds(5))) {
            msg::vystraha(heldElsewhere(id), windowTitle());
            cards_.unlockAll();
            return false;
        }
    }
    return true;
}

void StockDocument::vymazpod()
{
    if (const QString fault = moveStock(moves(true), {}, true); !fault.isEmpty())
        throw Failure(0, fault);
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
