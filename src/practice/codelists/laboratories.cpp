#include "platform/core/postcode.h"
#include "practice/codelists/code_list_form.h"
#include "practice/codelists/dlg_stitky.h"
#include "practice/codelists/lookup.h"
#include "practice/core/settings.h"
#include "tables/cenlab.h"
#include "tables/labor.h"
#include "tables/stomagdo.h"

namespace zepir {
namespace {

PostalAddress addressOf(const Record& laboratory)
{
    return {laboratory[LABOR::naz], laboratory[LABOR::adr1], postcodeWritten(laboratory[LABOR::psc]),
            laboratory[LABOR::adr2], laboratory[LABOR::telefon]};
}

/// Of all that are listed, or of the one on the card.
void printAddresses(CodeListForm& form)
{
    if (!muzu_tam(uprava.iZibObsluha, Access::Print)) {
        msg::varovani("Vaše přístupová práva nepovolují provádět žádné tisky z tohoto číselníku.",
                      "Číselník laboratoří");
        return;
    }
    dlg_stitky dialog;
    if (!dialog.run())
        return;
    const Cursor& laboratories = form.mainTable();
    std::vector<PostalAddress> addresses;
    if (form.activePage() == frmhlav::kListPage) {
        for (const Record& laboratory : laboratories)
            addresses.push_back(addressOf(laboratory));
    } else if (!laboratories.eof()) {
        addresses.push_back(addressOf(laboratories.record()));
    }
    dialog.print(addresses);
}

void layOutLaboratories(CodeListForm& form)
{
    form.toolbar().buton(1, "503", "Nálepky a obálky s adresami", [&form] { printAddresses(form); });
    form.Zibgrd1().column("Kód", LABOR::kod);
    form.Zibgrd1().column("Název", LABOR::naz).chars(40);

    const Card card = form.card();
    form.codeBox(card, "Kód laboratoře");
    card.box("Název", LABOR::naz);
    const Card address = card.group("Adresa");
    address.box("Jméno", LABOR::jmeno, "Adresa - jméno.");
    address.box("Ulice", LABOR::adr1, "Adresa - ulice.");
    address.box("Místo", LABOR::adr2, "Adresa - místo.");
    address.box("PSČ", LABOR::psc).mask("!!!!!!!!!!!");
    address.box("Telefon", LABOR::telefon);
}

/// A price that has been entered stays.
void takeProduct(Cursor& row, const QString& name, Decimal price)
{
    row.set(CENLAB::naz, name);
    if (row[CENLAB::kal] == 0)
        row.set(CENLAB::kal, price);
}

void addProductBox(CodeListForm& form)
{
    Cursor& row = form.mainTable();
    zibtxt& code = form.codeBox(form.card(), "Kód výrobku", "Kód stomatologického výrobku.");
    code.aplValid([&form, &row] {
        const std::optional<Record> product = entryOf(STOMAGDO::definition(), row[CENLAB::kod]);
        if (form.lpridanoh()) {
            const Record source = product.value_or(RecordOf<STOMAGDO>());
            for (const char* field : {"kod", "naz", "kal"})
                row.set(field, source.value(field));
        } else if (product) {
            takeProduct(row, (*product)[STOMAGDO::naz], (*product)[STOMAGDO::kal]);
        }
        return true;
    });
    withLookup(code, {STOMAGDO::definition(), "Vyhledání stomatologického výrobku.", false,
                      [&row](const prenosy& chosen) { takeProduct(row, chosen.cNaz, chosen.get<Decimal>("nKal")); }});
}

void layOutPrices(CodeListForm& form)
{
    zibgrd& list = form.Zibgrd1();
    list.column("Kód výrobku", CENLAB::kod);
    list.column("Název", CENLAB::naz).chars(50);
    list.column("Laboratoř", CENLAB::laborator);
    list.column("Cena", CENLAB::kal);

    const Card card = form.card();
    addProductBox(form);
    card.box("Název", CENLAB::naz);
    withLookup(card.box("Laboratoř", CENLAB::laborator), {LABOR::definition(), "Vyhledání laboratoře."});
    card.box("Cena laboratoře", CENLAB::kal, "Kalkulační cena laboratoře.").mask("99 999.99");
}

} // namespace

CodeList labor()
{
    return {
        .name = "Labor",
        .table = LABOR::definition(),
        .caption = "Číselník laboratoří",
        .pickCaption = "Vyhledejte laboratoř:",
        .rights = uprava.iZibObsluha,
        .helpId = 507400,
        .print = {"cisel", "Výpis číselníku laboratoří"},
        .warnings = {"Číselník laboratoří", "Kód laboratoře nemůže být prázdný!", "Kód laboratoře již byl zapsán!"},
        .layout = layOutLaboratories,
    };
}

CodeList cenlab()
{
    return {
        .name = "CenLab",
        .table = CENLAB::definition(),
        .caption = "Ceník laboratoří",
        .pickCaption = "Vyhledejte výrobek:",
        .rights = uprava.iZibObsluha,
        .helpId = 507500,
        .order = "naz",
        .search = CodeList::Search::Name,
        .handsBack = {},
        .print = {"cenlab", "Výpis ceníku laboratoří"},
        .warnings = {"Ceník laboratoří", "Kód výrobku nemůže být prázdný!",
                     "Kód výrobku pro laboratoř %1 již byl do ceníku zapsán!", "laborator"},
        .layout = layOutPrices,
    };
}

} // namespace zepir
