#include "practice/payments/dlg_plat.h"

#include "framework/context/msg.h"
#include "practice/accounts/tariff.h"
#include "practice/codelists/lookup.h"
#include "practice/codelists/price_dialogs.h"
#include "practice/core/settings.h"
#include "practice/payments/sales_record.h"
#include "tables/cenikvyk.h"

namespace zepir {

namespace {

constexpr char kTitle[] = "Platba pacienta";

const Choices kVariants{{" ", "Přímé zadání ceny"},
                        {"1", "Varianta 1 z ceníku"},
                        {"2", "Varianta 2 z ceníku"},
                        {"3", "Varianta 3 z ceníku"}};

} // namespace

Dlg_Plat::Dlg_Plat(PaymentOrder& order, bool noAdd) : dlgwiz("Dlg_Plat", "Placené ošetření"), order_(order)
{
    for (int i = 0; i < 5; ++i) {
        const PaymentLine& line = order_.lines[size_t(i)];
        units_[size_t(i)] = line.nPocet.isZero() ? line.nCena : line.nCena / line.nPocet;
    }
    if (order_.cZp_platby.trimmed().isEmpty())
        order_.cZp_platby = "H";
    order_.lEetEvid = recordsSales();

    Panel& patient = body().row("Pacient");
    patient.display("", Binding::holding(order_.cRod_cis)).named("txtRod_cis");
    patient.display("", Binding::holding(order_.cJmeno)).named("txtJmeno").chars(30);
    body().memo("Text", order_.cText).named("edtText").lines(3);

    Panel& lines = body().group("Výkony a materiál");
    for (int i = 0; i < 5; ++i) {
        PaymentLine& line = order_.lines[size_t(i)];
        const QString n = QString::number(i + 1);
        Panel& row = lines.row(n + ".");
        const auto open = [noAdd, i] { return !noAdd || i == 0; };
        row.enabledIf(open);
        row.date("", line.dDatum).named("txtDatum" + n);
        row.field("", line.cKod)
            .named("txtKod" + n)
            .mask("!!!!!")
            .tip("Kód výkonu dle ceníku.")
            .aplLostFocus([this, i] { codeLeft(i); });
        row.field("", line.cPopis).named("txtPopis" + n).chars(30).maxLength(60);
        row.combo("", line.cVar, kVariants).named("txtVar" + n).aplLostFocus([this, i] { lineLeft(i); });
        row.field("", line.nPocet).named("txtPocet" + n).mask("999.99").aplLostFocus([this, i] { lineLeft(i); });
        row.field("", line.nCena).named("txtCena" + n).mask("99 999.99").onChange([this, i] {
            const PaymentLine& typed = order_.lines[size_t(i)];
            units_[size_t(i)] = typed.nPocet.isZero() ? typed.nCena : typed.nCena / typed.nPocet;
            sumUp();
        });
    }

    Panel& money = body().row();
    money
        .combo("Způsob úhrady", order_.cZp_platby,
               {{"H", "H\tHotově"},
                {"K", "K\tKartou"},
                {"P", "P\tPřevodem na účet"},
                {"S", "S\tSloženkou"},
                {"F", "F\tFaktura zaměstnavateli"}})
        .named("cmbZp_platby")
        .onChange([this] { sumUp(); });
    money.display("Celkem Kč", order_.nCelkem).named("txtCelkem").mask("99 999.99");

    Panel& kinds = body().row();
    kinds
        .radio("Doklad", order_.nTypNovy,
               {"nový list ošetření", "připsat k dnešnímu otevřenému listu", "připsat k poslednímu otevřenému listu",
                "účtenka bez listu ošetření"})
        .named("opgTypNovy")
        .confirmsWith(cmdOk)
        .onChange([this] {
            if (order_.nTypNovy == PaymentOrder::kDirectReceipt)
                order_.nTypPoklad = PaymentOrder::kPayAll;
        });
    Panel& pay = kinds.column();
    pay.radio("Platba", order_.nTypPoklad, {"zaplatit vše", "zaplatit zálohu", "nyní neplatit"})
        .named("opgTypPoklad")
        // An advance is typed beside its option before the dialog is confirmed.
        .confirmsWith(cmdOk, 1)
        .enabledIf([this] { return order_.nTypNovy != PaymentOrder::kDirectReceipt; });
    pay.field("Záloha Kč", order_.nZalohaKc).named("txtZalohaKc").mask("99 999.99").enabledIf([this] {
        return order_.nTypPoklad == PaymentOrder::kPayAdvance;
    });
    pay.radio("Placeno", order_.nTypHotKar, {"hotově", "kartou"})
        .named("opgTypHotKar")
        .horizontal()
        .confirmsWith(cmdOk);
    pay.check("Evidovat tržbu (EET)", order_.lEetEvid).named("chkEet").visibleIf([] { return recordsSales(); });
    sumUp();
}

std::optional<PricedCode> askPrice(const QString& typed, const QString& insurer)
{
    QString code = typed;
    auto entry = entryOf(CENIKVYK::definition(), code);
    if (!entry) {
        if (const auto chosen = pick("CenikVyk", code)) {
            code = chosen->cKod;
            entry = entryOf(CENIKVYK::definition(), code);
        }
    }
    if (!entry)
        return std::nullopt;
    PricedCode priced{.cKod = code, .cPopis = (*entry)[CENIKVYK::naz]};
    dlg_cenikvyk variant(*entry);
    if (variant.run()) {
        priced.chosen = true;
        if (variant.nTypVar >= 1 && variant.nTypVar <= 3) {
            priced.cVar = QString::number(variant.nTypVar);
            const AnyField prices[] = {CENIKVYK::mfc, CENIKVYK::mfc2, CENIKVYK::mfc3};
            priced.unit = as<Decimal>(entry->value(prices[variant.nTypVar - 1]));
        } else if (variant.nTypVar == dlg_cenikvyk::kInsurersPrice) {
            const auto price = Tariff(practiceDatabase()).priceProcedure((*entry)[CENIKVYK::kodvyk], 1, insurer);
            priced.unit = price ? price->pma + price->cenbod : Decimal();
        }
    }
    return priced;
}

void Dlg_Plat::codeLeft(int index)
{
    PaymentLine& line = order_.lines[size_t(index)];
    if (line.isEmpty())
        return;
    if (const auto priced = askPrice(line.cKod, order_.insurer)) {
        line.cKod = priced->cKod;
        line.cPopis = priced->cPopis;
        if (priced->chosen) {
            line.cVar = priced->cVar;
            units_[size_t(index)] = priced->unit;
        }
    }
    lineLeft(index);
}

void Dlg_Plat::lineLeft(int index)
{
    PaymentLine& line = order_.lines[size_t(index)];
    if (line.isEmpty())
        return sumUp();
    if (const auto entry = entryOf(CENIKVYK::definition(), line.cKod); entry && line.cVar.trimmed().size() == 1) {
        const AnyField prices[] = {CENIKVYK::mfc, CENIKVYK::mfc2, CENIKVYK::mfc3};
        const int variant = line.cVar.trimmed().toInt();
        if (variant >= 1 && variant <= 3)
            units_[size_t(index)] = as<Decimal>(entry->value(prices[variant - 1]));
    }
    const bool counted = line.nPocet >= 0 && line.nPocet <= 100;
    line.nCena = counted ? (units_[size_t(index)] * line.nPocet).rounded(2) : Decimal();
    sumUp();
}

void Dlg_Plat::sumUp()
{
    order_.nCelkem = order_.total();
}

bool Dlg_Plat::accept()
{
    for (int i = 0; i < 5; ++i) {
        const PaymentLine& line = order_.lines[size_t(i)];
        if (line.isEmpty() && !line.nCena.isZero()) {
            msg::varovani(QString("Na %1.řádku je uvedena cena, ale schází kód výkonu!").arg(i + 1), kTitle);
            return false;
        }
    }
    if (std::ranges::all_of(order_.lines, &PaymentLine::isEmpty)) {
        msg::varovani("Všechny kódy jsou prázdné!", kTitle);
        return false;
    }
    if (order_.nTypNovy == PaymentOrder::kDirectReceipt)
        order_.nTypPoklad = PaymentOrder::kPayAll;
    sumUp();
    return true;
}

} // namespace zepir
