#pragma once

#include "framework/context/aplikace.h"
#include "platform/table/database.h"
#include "support/driver/driver.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>

namespace zepir::sibling {

/// A saved document with its journal document's total and lines, each as text, accounts and amount.
struct PostedDocument {
    Record document;
    Decimal kcs;
    QStringList lines;
};

/// The saved document of that number in `table`, as it stands posted.
inline std::optional<PostedDocument> postedDocument(const char* table, const QString& doklad)
{
    const std::optional<Record> document = oApp.database->rows(table).matching("doklad", doklad).first();
    if (!document)
        return std::nullopt;
    const int journal = document->get<int>("id_denik");
    const std::optional<RecordOf<UCT2>> header = oApp.database->rows<UCT2>().matching(UCT2::id, journal).first();
    QStringList lines;
    for (const RecordOf<UCT2R>& line : oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, journal))
        lines << line[UCT2R::text].trimmed() + " " + line[UCT2R::md].trimmed() + "/" + line[UCT2R::d].trimmed() + " " +
                     line[UCT2R::kcs].toString(2);
    return PostedDocument{*document, header ? (*header)[UCT2::kcs] : Decimal(-1), lines};
}

/// A new line, its cells typed in the grid's order; a cell without a value is passed by.
inline void typeLine(Driver& ui, std::initializer_list<std::pair<const char*, const char*>> cells)
{
    ui.press("cmdNovyRadek");
    for (const auto& [field, value] : cells) {
        if (value)
            ui.enter(field, value);
        else
            ui.key(Qt::Key_Tab);
    }
}

/// A new line of a cash document that pays the document of the symbol, by the amount typed before it or, without one,
/// by what is left of it; without a symbol its box is left for the caller.
inline void typePaymentLine(Driver& ui, const char* text, const char* amount, const char* symbol)
{
    typeLine(ui, {{"text", text},
                  {"dan", nullptr},
                  {"zaklad", nullptr},
                  {"dph", nullptr},
                  {"kcs", amount},
                  {"stred", nullptr},
                  {"zakazka", nullptr}});
    if (symbol) {
        ui.enter("variabil", symbol);
        ui.key(Qt::Key_Tab);
    }
}

/// A new bank statement of the kind BV in the open window of statements, on its account and dated; its number.
inline QString startStatement(Driver& ui, const char* account, const char* date)
{
    ui.press("pridejh");
    ui.choose("cmbDruh", "BV");
    const QString statement = ui.text("txtDoklad").trimmed();
    ui.enter("txtBanucet", account);
    ui.enter("txtZaplaceno", date);
    return statement;
}

/// A new statement line that pays no document: its text, its accounts and its amount.
inline void typeStatementLine(Driver& ui, const char* text, const char* md, const char* d, const char* kcs)
{
    typeLine(ui,
             {{"variabil", nullptr}, {"", nullptr}, {"", nullptr}, {"text", text}, {"md", md}, {"d", d}, {"kcs", kcs}});
}

/// A new set-off line of the invoice or payable of that number: its text and the amount it settles.
inline void typeSetOffLine(Driver& ui, const QString& document, const QString& text, const char* amount)
{
    ui.press("cmdNovyRadek");
    ui.enter("faktura", document);
    ui.key(Qt::Key_Tab);
    ui.enter("text", text);
    ui.enter("kcs", amount);
}

/// The sample's partner whom the typed invoices name.
inline const char* const kPartner = "Zdravotnické potřeby Novák s.r.o.";

/// An issued invoice of the series FV to the sample's partner, of one line at the basic rate, typed through its window
/// up to its save; an empty number is taken from the series. Its number.
inline QString startIssuedInvoice(Driver& ui, const QString& number = {}, const char* item = "Přístroj",
                                  const char* count = "10", const char* price = "100")
{
    ui.menu("Doklady|Vydané faktury");
    ui.press("pridejh");
    ui.enter("cmbDruh", "FV");
    if (!number.isEmpty())
        ui.enter("txtDoklad", number);
    const QString typed = ui.text("txtDoklad").trimmed();
    ui.enter("txtNazOdb", kPartner);
    ui.page("Položky");
    typeLine(ui, {{"material", nullptr},
                  {"nazev", item},
                  {"dan", "21.0"},
                  {"pocet", count},
                  {"mer_jed", nullptr},
                  {"cena", price}});
    return typed;
}

/// The same of ten pieces at 100 (1 210,00), saved.
inline QString typeIssuedInvoice(Driver& ui, const QString& number = {}, const char* item = "Přístroj")
{
    const QString typed = startIssuedInvoice(ui, number, item);
    ui.press("uloz");
    ui.closeWindow();
    return typed;
}

/// A received invoice of the series FD, from the sample's partner unless told otherwise, with one line of `base` at the
/// basic rate, typed into the open form of received invoices and saved; an empty number is taken from the series.
struct ReceivedInvoice {
    QString doklad;
    QString issued, arrived, supply, accountingCase;
    QString variabil;
    QString base;
    /// Empty for an invoice that names none.
    QString partner = kPartner;
};
inline void typeReceivedInvoice(Driver& ui, const ReceivedInvoice& invoice)
{
    ui.press("pridejh");
    ui.enter("cmbDruh", "FD");
    if (!invoice.doklad.isEmpty())
        ui.enter("txtDoklad", invoice.doklad);
    if (!invoice.partner.isEmpty())
        ui.enter("txtNazev", invoice.partner);
    ui.enter("txtVystavena", invoice.issued);
    ui.enter("txtDosla", invoice.arrived);
    ui.enter("txtUskut", invoice.supply);
    if (!invoice.accountingCase.isEmpty())
        ui.enter("txtPripad", invoice.accountingCase);
    if (!invoice.variabil.isEmpty())
        ui.enter("txtVariabil", invoice.variabil);
    ui.page("Položky");
    typeLine(ui, {{"text", "Služby"}, {"dan", "21.0"}, {"zaklad", invoice.base.toLatin1().constData()}});
    ui.press("uloz");
}

} // namespace zepir::sibling
