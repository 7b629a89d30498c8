#include "practice/vaccination/ockovani.h"

#include "framework/context/picker.h"
#include "framework/context/print_request.h"
#include "platform/core/postcode.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"
#include "practice/vaccination/labels.h"
#include "practice/vaccination/rules.h"
#include "tables/c_stitek.h"
#include "tables/karta.h"

namespace zepir {
namespace {

Choices choicesOf(const std::vector<std::pair<QString, QString>>& list)
{
    std::vector<Choice> choices;
    for (const auto& [code, name] : list)
        choices.push_back({code, code + '\t' + name});
    return choices;
}

} // namespace

const std::vector<std::pair<QString, QString>>& vaccinationTypes()
{
    static const std::vector<std::pair<QString, QString>> kList = {
        {"PRIMO", "Primovakcinace"}, {"PREOCKO", "Přeočkování"}, {"NEURCENO", "Neurčeno"}};
    return kList;
}

const std::vector<std::pair<QString, QString>>& applicationSites()
{
    static const std::vector<std::pair<QString, QString>> kList = {{"LUA", "Levá horní paže"},
                                                                   {"RUA", "Pravá horní paže"},
                                                                   {"LT", "Levé stehno"},
                                                                   {"RT", "Pravé stehno"},
                                                                   {"", "neuvedeno"}};
    return kList;
}

const std::vector<std::pair<QString, QString>>& applicationRoutes()
{
    static const std::vector<std::pair<QString, QString>> kList = {
        {"PO", "perorálně"},  {"IM", "intramuskulárně"},    {"IDINJ", "indtradermálně"},
        {"SQ", "subkutánně"}, {"NASINHLC", "intranasálně"}, {"", "neuvedena"}};
    return kList;
}

frmOckovani::frmOckovani(prenosy* transfer) : frmhlav("frmOckovani", "Přehled očkování"), chooser_(transfer)
{
    setDesignSize(900, 600);
    cpristup = &uprava.iZibEvid;
    // The records name patients: whatever takes them out of the window asks the surgery's print level.
    cpristuptisk = &uprava.iZibOrdin;
    setHelpContextId(506500);
    actions.withdraw({AgendaAction::zmena, AgendaAction::pridejh, AgendaAction::pridejv, AgendaAction::vymazh,
                      AgendaAction::vymazv, AgendaAction::uloz, AgendaAction::vratit, AgendaAction::copydok,
                      AgendaAction::mmedia});
    actions.buton(1, "503", "Tisk štítků a obálek s adresami", [this] { buton1(); });
    addList();
    Zibpgf1.setTabText(kCardPage, "&Záznam očkování");
    addRecord(Page2);

    Panel& store = addPage("CÚzO SUKL").readOnlyIf([] { return true; });
    store.display("ID přípravy", {ockovani_, OCKOVANI::id_prip}).named("txtUuid_prip").hint("Unikátní ID přípravy.");
    store.display("Datum odeslání zprávy", {ockovani_, OCKOVANI::dat_odesl})
        .named("txtDat_odesl")
        .hint("Datum odeslání zprávy.");
    store.display("ID dokladu", {ockovani_, OCKOVANI::id_dokl}).named("txtId_dokl").hint("Identifikátor dokladu.");
    store.display("Datum podání", {ockovani_, OCKOVANI::dat_prip}).named("txtDat_prip").hint("Datum podání.");
    store.display("ID záznamu očkování", {ockovani_, OCKOVANI::id_zazn})
        .named("txtUuid_zazn")
        .hint("Unikátní ID záznamu.");
    store.display("Datum podání", {ockovani_, OCKOVANI::dat_zazn}).named("txtDat_zazn").hint("Datum podání.");

    Panel& registry = addPage("ISIN ÚZIS").readOnlyIf([] { return true; });
    registry.display("Číslo dávky", {ockovani_, OCKOVANI::cisdavky}).named("txtCisDavky4").hint("Číslo dávky.");
    registry.display("Datum odeslání", {ockovani_, OCKOVANI::dat_uzis}).named("txtDat_uzis").hint("Datum odeslání.");
    registry.display("ID záznamu", {ockovani_, OCKOVANI::id_uzis}).named("txtId_uzis").hint("ID dávky.");

    if (transfer) {
        makePicker("Vyhledejte kód:", [transfer](const Record& chosen) {
            transfer->lRet = true;
            transfer->nId = chosen.get<int>("id");
        });
        setCancelButton(buttons()
                            .button("Storno",
                                    [this, transfer] {
                                        transfer->lRet = false;
                                        transfer->nId = 0;
                                        fkonec();
                                    })
                            .named("cmdZrus1"));
    }
}

void frmOckovani::addList()
{
    zibgrd& list = Zibgrd1();
    list.column("Rodné číslo", OCKOVANI::rod_cis);
    list.column("Jméno", OCKOVANI::jmeno);
    list.column("Objednán na", OCKOVANI::objednan);
    list.column("Očkovací látka", OCKOVANI::nazev);
    list.column("Provedeno", OCKOVANI::datum);
    list.incrementalSearchIf([&list] {
        const GridColumn* column = list.get_activecolumn();
        return column && (column->field()->name == "rod_cis" || column->field()->name == "jmeno");
    });
}

void frmOckovani::addRecord(Panel& page)
{
    Panel& card = page.scrolling();
    card.readOnlyIf([] { return true; });
    Panel& patient = card.row();
    patient.display("Rod.číslo", {ockovani_, OCKOVANI::rod_cis})
        .named("txtRod")
        .hint("Rodné číslo (v evidenci očkování).");
    patient.display("Jméno", {ockovani_, OCKOVANI::jmeno}).named("txtJme").hint("Jméno (v evidenci očkování).");
    layOutVaccination(card, ockovani_);
}

zibtxt& layOutVaccination(Panel& card, Cursor& ockovani)
{
    const auto field = [&ockovani](AnyField which) { return Binding(ockovani, which); };
    Panel& vaccine = card.group("VAKCÍNA");
    Panel& kind = vaccine.row("Očkovací látka");
    kind.display("", field(OCKOVANI::typ))
        .named("txtTyp")
        .hint(" Typ vakcíny:\n 1 - registrované\n 2 - neregistrované ");
    zibtxt& code = kind.field("", field(OCKOVANI::ocklatka))
                       .named("txtOcklatka")
                       .mask("9999999")
                       .hint("Kód očkovací látky dle číselníku SÚKL.");
    kind.field("", field(OCKOVANI::nazev))
        .named("txtNazev")
        .hint("Název očkovací látky dle databáze léčivých přípravků SÚKL.");
    Panel& disease = vaccine.row("Onemocnění");
    disease.display("", field(OCKOVANI::nemockod)).named("txtNemocKod");
    disease.display("", field(OCKOVANI::nemoczkr)).named("txtNemocZkr");

    Panel& order = card.group("DÁVKA").row();
    order.field("Pořadí", field(OCKOVANI::pordav)).named("txtPorDav").mask("99").hint("Pořadí dávky.");
    order.display("Číslo dávky", field(OCKOVANI::cisdavky)).named("txtCisDavky").hint("Číslo dávky dle ÚZIS.");
    card.group("PLÁN")
        .field("Objednán na", field(OCKOVANI::objednan))
        .named("txtObjednan")
        .mask("9999/99")
        .hint("Objednán k očkování na období.");

    Panel& given = card.group("PROVEDENÍ");
    Panel& when = given.row();
    when.date("Datum aplikace", field(OCKOVANI::datum)).named("txtDatum").hint("Datum aplikace.");
    when.date("Datum expirace", field(OCKOVANI::datexp)).named("txtDatExp").hint("Exirace vakcíny.");
    given.field("Šarže", field(OCKOVANI::sarze)).named("txtSarze").hint("Šarže.");
    // Each list on a line of its own, so that none is squeezed to a cut text.
    Panel& how = given;
    how.combo("Typ vakcinace", field(OCKOVANI::typvakc), choicesOf(vaccinationTypes()))
        .named("txtTypVakc")
        .hint("Typ vakcinace.")
        .lzeprazdne();
    // Three lists in one row leave none of them room for its texts.
    Panel& where = given.row();
    where.combo("Místo", field(OCKOVANI::aplmisto), choicesOf(applicationSites()))
        .named("txtAplMisto")
        .hint("Místo aplikace.")
        .lzeprazdne();
    where.combo("Cesta podání", field(OCKOVANI::aplcesta), choicesOf(applicationRoutes()))
        .named("txtAplCesta")
        .hint("Aplikační cesta.")
        .lzeprazdne();

    Panel& note = card.group("POZNÁMKA");
    note.field("Poznámka", field(OCKOVANI::pozn)).named("txtPozn").hint("Poznámka.");
    Panel& marks = note.row();
    marks.display("Původní druh", field(OCKOVANI::kod)).named("txtKod").hint("Původní druh očkování.");
    marks.check(" CÚzO SÚKL", field(OCKOVANI::ecuzo))
        .named("chkEcuzo")
        .hint("Odesláno do centrálního úložiště záznamů očkování SUKL.")
        .enabledIf([] { return false; });
    marks.check(" ISIN ÚZIS", field(OCKOVANI::euzis))
        .named("chkEuzis")
        .hint("Odesláno do centrálního úložiště ÚZIS.")
        .enabledIf([] { return false; });
    return code;
}

void frmOckovani::Init()
{
    frmhlav::Init();
    presunh(chooser_ ? Move::First : Move::Last);
}

void frmOckovani::tisk()
{
    if (mayPrint(PrintArea::Ordin))
        printReport({"Ockovani", "Přehled očkování", &ockovani_});
}

void frmOckovani::buton1()
{
    if (!mayPrint(PrintArea::Ordin))
        return;
    const auto choice = askForLabels();
    if (!choice)
        return;
    const Database practice = practiceDatabase();
    auto labels = CursorOf<C_STITEK>::temporary();
    const auto add = [&](const Record& record, int id) {
        Record label = labels.blank();
        label.set("id", id).set("kod", record.get<QString>("kod"));
        if (const auto patient = practice.find(KARTA::id, record.get<int>("id_hlava"))) {
            const Record& card = *patient;
            label.set("jmeno", card.get<QString>("jmeno")).set("rod_cis", card.get<QString>("rod_cis"));
            // The card keeps the house numbers apart from the street: a label of the street alone would not
            // reach the patient, so the street line of the invitations stands here, at their width.
            label.set("adr1",
                      streetLine(card.get<QString>("adr1"), card.get<QString>("cis_pop"), card.get<QString>("cis_ori"))
                          .left(60));
            label.set("psc", postcodeWritten(card.get<QString>("psc"), card.get<QString>("kod2")).left(6))
                .set("adr2", card.get<QString>("adr2"));
            label.set("telefon", card.get<QString>("telefon"));
        }
        labels.append(label);
    };
    if (activePage() == kListPage) {
        int id = 100;
        for (const Record& record : ockovani_.rows())
            add(record, ++id);
    } else if (!ockovani_.eof()) {
        add(ockovani_.record(), 99999999);
    }
    labels.setOrder("id");
    printLabels(labels, *choice);
}

} // namespace zepir
