#include "framework/ui/dialogs/dlgexdat.h"
#include "framework/ui/kody/outside.h"
#include "platform/office/sheet_writer.h"
#include "platform/os/files.h"
#include "platform/widgets/notice.h"
#include "practice/codelists/code_list_form.h"
#include "practice/codelists/lookup.h"
#include "practice/codelists/price_dialogs.h"
#include "practice/core/settings.h"
#include "tables/cenikvyk.h"
#include "tables/pojistov.h"
#include "tables/vykony.h"

namespace zepir {
namespace {

constexpr char kPriceMask[] = "99 999.99";

/// Makes the changes and stores all of them or none.
Status store(CodeListForm& form, const Action& change)
{
    const Status stored = attempt([&] {
        change();
        return form.tblupdate();
    });
    form.tblrevert();
    form.sysunlock();
    form.pohyb();
    return stored;
}

void importFromSheet(CodeListForm& form)
{
    const QString title = "Import dat";
    dlg_impcen dialog("Import dat do ceníku výkonů", "CENIKVYK", {"Cena 1", "Cena 2", "Cena 3"});
    if (!dialog.run())
        return;
    if (!fileExists(dialog.lcSoubXls)) {
        msg::varovani("Zadaný XLS soubor nebyl nalezen. Operace bude přerušeno.", title);
        return;
    }
    const auto prices = readPrices(dialog.lcSoubXls);
    if (!prices) {
        msg::varovani("Soubor neodpovídá formátu XLS. Operace bude přerušeno.\n" + prices.error().text, title);
        return;
    }
    if (const Status stored = store(form, [&] { importPrices(form.mainTable(), *prices, dialog.lnTyp); }))
        msg::info("Ceny byly načteny ze zadaného XLS souboru.", title);
    else
        msg::varovani("Provedené změny se bohužel nepodařilo uložit. Zkuste operaci znovu.\n" + stored.error().text,
                      title);
}

void exportToSheet(CodeListForm& form)
{
    dlgexdat dialog("CENIKVYK");
    dialog.lcTitulek = "Export dat do Excelu";
    dialog.lcOption[0] = "Kód ceníku, kód výkonu, popis, cena 1";
    dialog.lcOption[1] = "Kód ceníku, kód výkonu, popis, cena 2";
    dialog.lcOption[2] = "Kód ceníku, kód výkonu, popis, cena 3";
    if (!dialog.run())
        return;
    const SheetFormat format = dialog.lnFormat == 1 ? SheetFormat::Excel5 : SheetFormat::Excel2;
    if (const Status written = exportPrices(form.mainTable(), dialog.lnTyp, format, dialog.lcSoubXls); !written)
        msg::varovani(written.error().text, dialog.lcTitulek);
    else if (dialog.llSpustExcel)
        spustexcel(dialog.lcSoubXls);
}

void repriceByTime(CodeListForm& form)
{
    const QString title = "Přecenění výkonů";
    dlg_precen dialog;
    if (!dialog.run())
        return;
    if (!msg::lanone("Přejete si přecenit výkony sazbou " + dialog.lnSazba.toCzech(3) + " Kč/min ?", false, title)) {
        msg::info("Operace byla přerušena. Žádné výkony nebyly přeceněny.", title);
        return;
    }
    const Status stored = store(form, [&] {
        const WaitWindow wait("Probíhá přecenění výkonů. Čekejte...");
        reprice(form.mainTable(), dialog.lnSazba, dialog.lnZaokr);
    });
    if (stored)
        msg::info("Výkony byly přeceněny.", title);
    else
        msg::varovani("Provedené změny se nepodařilo uložit. Zkuste to později.\n" + stored.error().text, title);
}

void addButtons(CodeListForm& form)
{
    const auto onListFrom = [&form](Access level, ActionOffer& offer) {
        offer.level = int(level);
        offer.enabledIf = [&form] { return form.activePage() == frmhlav::kListPage; };
    };
    AgendaActions& toolbar = form.toolbar();
    onListFrom(Access::Import, toolbar.buton(1, "203", "Import dat z Excelu", [&form] { importFromSheet(form); }));
    onListFrom(Access::EditToday, toolbar.buton(2, "301", "Přecenění výkonů", [&form] { repriceByTime(form); }));
    toolbar[AgendaAction::exdat] = {
        .offered = true, .tip = "Export dat do Excelu", .run = [&form] { exportToSheet(form); }};
    onListFrom(Access::Print, toolbar[AgendaAction::exdat]);
}

/// That of the general insurer, or else of the first one.
Decimal pointValue()
{
    const auto insurers = practiceDatabase().rows<POJISTOV>();
    const auto general = insurers.matching(POJISTOV::kod, "111").first();
    const auto insurer = general ? general : insurers.orderedBy(POJISTOV::kod).first();
    return insurer ? (*insurer)[POJISTOV::bod] : Decimal();
}

void layOutLinkedProcedure(const Card& group, const Cursor& entry)
{
    const auto procedure = [&entry] {
        return entryOf(VYKONY::definition(), entry[CENIKVYK::kodvyk]).value_or(RecordOf<VYKONY>());
    };
    group->visibleIf([=] { return procedure().recno() != 0; });
    group->display("Název výkonu", [=] { return procedure()[VYKONY::naz]; }).wide();
    group->display("Body za výkon", [=] { return procedure()[VYKONY::bod]; }).mask("999 999");
    group->display("Čas na výkon", [=] { return procedure()[VYKONY::ctn]; }).mask("999 999").unit("min");
    group->display("Úhrada", [=] { return procedure()[VYKONY::bod] * pointValue(); }).mask("99 999 999.99").unit("Kč");
}

/// What a variant's material was when its price last followed it.
struct FollowedMaterial {
    RecNo recno = 0;
    Decimal material;
    Decimal price;
};

void layOutVariant(const Card& card, Cursor& entry, int number, AnyField name, AnyField material, AnyField price)
{
    const Card line = card.row("Cena " + QString::number(number));
    line.box("", name, QString("Název varianty %1.").arg(number)).chars(26);
    auto followed = std::make_shared<FollowedMaterial>();
    // The price is time by rate plus material, so a changed material moves it by as much.
    line.box("Materiál", material).mask(kPriceMask).onChange([&entry, material, price, followed] {
        const Decimal now = as<Decimal>(entry.value(material));
        const Decimal shown = as<Decimal>(entry.value(price));
        const bool same = followed->recno == entry.recno() && followed->price == shown;
        const Decimal before = same ? followed->material : as<Decimal>(entry.oldValue(material));
        if (entry.trySet(price, shown + now - before))
            *followed = {entry.recno(), now, as<Decimal>(entry.value(price))};
    });
    line.box("Cena výkonu*", price, "Cena výkonu.").mask(kPriceMask);
}

void layOutCard(CodeListForm& form)
{
    Cursor& entry = form.mainTable();
    const auto describe = [&entry](const prenosy& procedure) {
        if (entry[CENIKVYK::naz].isEmpty())
            entry.set(CENIKVYK::naz, procedure.cNaz);
    };
    const Card card = form.card();
    const Card codes = card.row();
    form.codeBox(codes, "Kód ceníku");
    withLookup(codes.box("Kód výkonu", CENIKVYK::kodvyk),
               {VYKONY::definition(), "Vyhledání kódu výkonu.", true, describe});
    card.box("Popis", CENIKVYK::naz);
    card.box("Doba výkonu", CENIKVYK::ctn).mask("9 999").unit("min");
    layOutVariant(card, entry, 1, CENIKVYK::naz1, CENIKVYK::pma1, CENIKVYK::mfc);
    layOutVariant(card, entry, 2, CENIKVYK::naz2, CENIKVYK::pma2, CENIKVYK::mfc2);
    layOutVariant(card, entry, 3, CENIKVYK::naz3, CENIKVYK::pma3, CENIKVYK::mfc3);
    card->text("*  Cena výkonu = Doba výkonu * Sazba za min. + Materiál").note();
    layOutLinkedProcedure(card.group("Výkon v sazebníku"), entry);
}

void layOut(CodeListForm& form)
{
    zibgrd& list = form.Zibgrd1();
    list.column("Kód ceníku", CENIKVYK::kod);
    list.column("Výkon", CENIKVYK::kodvyk).unsorted();
    list.column("Popis", CENIKVYK::naz).chars(36);
    list.column("Cena 1", CENIKVYK::mfc);
    list.column("Cena 2", CENIKVYK::mfc2);
    list.column("Cena 3", CENIKVYK::mfc3);
    layOutCard(form);
    addButtons(form);
}

} // namespace

CodeList cenikvyk()
{
    return {
        .name = "CenikVyk",
        .table = CENIKVYK::definition(),
        .caption = "Ceník placených výkonů",
        .pickCaption = "Vyhledejte výkon:",
        .rights = uprava.iZibObsluha,
        .helpId = 507200,
        .order = "naz",
        .search = CodeList::Search::Name,
        .handsBack = {{"cKod", "kod"}, {"cNaz", "naz"}},
        .print = {"cenikvyk", "Výpis ceníku výkonů"},
        .warnings = {"Ceník výkonů", "Kód ceníku nemůže být prázdný!", "Kód ceníku již byl zapsán!"},
        .layout = layOut,
    };
}

} // namespace zepir
