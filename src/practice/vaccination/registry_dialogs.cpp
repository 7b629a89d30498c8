#include "practice/vaccination/registry_dialogs.h"

#include "framework/context/msg.h"
#include "framework/ui/grid/grid_column.h"
#include "platform/core/clock.h"
#include "platform/widgets/notice.h"
#include "practice/core/settings.h"
#include "practice/vaccination/covid_dialogs.h"
#include "practice/vaccination/registry_client.h"
#include "tables/c_kontra.h"

namespace zepir {
namespace {

const CodeNames kVaccines = {
    {"CO01", "Comirnaty (BioNTech Manufacturing GmbH)"},
    {"CO02", "COVID-19 Vaccine Moderna (Moderna Biotech Spain, S.L.)"},
    {"CO03", "VAXZEVRIA (AstraZeneca)"},
    {"CO04", "COVID-19 Vaccine Janssen (Johnson & Johnson)"},
    {"CO05", "Sputnik V"},
    {"CO06", "Comirnaty 5-11"},
    {"CO07", "Nuvaxovid"},
};

struct Contraindication {
    QString code;
    QString vaccine;
    QString name;
};

const std::vector<Contraindication>& permanentContraindications()
{
    static const std::vector<Contraindication> kList = [] {
        const std::pair<const char*, const char*> vaccines[] = {{"CO01", "COMIRNATY"},
                                                                {"CO02", "SPIKEVAX"},
                                                                {"CO03", "VAXZEVRIA"},
                                                                {"CO04", "JANSSEN"},
                                                                {"CO06", "COMIRNATY 5-11"}};
        const char* names[] = {"Závažná alergická reakce po vakcíně proti Covid-19",
                               "Alergická reakce (kopřivka, otok, dýchací obtíže) do 4 hodin po vakcíně proti Covid-19",
                               "Pen(myo)karditida po očkování proti Covid-19"};
        std::vector<Contraindication> list;
        for (const auto& [code, vaccine] : vaccines) {
            for (int ending = 1; ending <= 3; ++ending)
                list.push_back({QString(code) + '_' + QString::number(ending), vaccine, names[ending - 1]});
            if (QString(code) == "CO03")
                list.push_back({"CO03_4", vaccine,
                                "Syndrom trombózy s trombocytopenií po vakcíně Vaxzevria, syndrom kapilárního úniku "
                                "po vakcíně Vaxzevria"});
        }
        return list;
    }();
    return kList;
}

const std::vector<Contraindication>& temporaryContraindications()
{
    static const std::vector<Contraindication> kList = {
        {"DK01", "", "Aplikace protilátek nebo plazmy pro Covid-19"},
        {"DK02", "", "Karanténa pro Covid-19"},
        {"DK03", "", "Izolace pro Covid-19"},
        {"DK04", "", "Transplantace krvetvorných buněk/buněčná terapie"},
        {"DK05", "", "Chemoterapie s těžkou neutropenií"},
        {"DK06", "", "Relaps roztroušené sklerózy"},
        {"DK07", "", "Akutní febrilní onemocnění, závažné akutní infekční onemocnění"},
        {"DK08", "", "Exacerbace autoimunitního onemocnění po vakcinaci"},
    };
    return kList;
}

QString verdictText(const QString& verdict)
{
    if (verdict == "NemaKontraindikace")
        return "Pacient nemá kontraindikace.";
    if (verdict == "CastecnaKontraindikace")
        return "Pacient má částečnou kontraindikaci.";
    if (verdict == "UplnaKontraindikace")
        return "Pacient má úplnou kontraindikaci.";
    return verdict;
}

QString dateText(const Record& row, const char* field)
{
    return dtoc(row.get<QDate>(field));
}

} // namespace

dlg_kontraindikace::dlg_kontraindikace(Kind kind)
    : dlgwiz(kind == Kind::Temporary ? "dlg_kontradocasna" : "dlg_kontraindikace",
             kind == Kind::Temporary ? "Kontraindikace dočasné" : "Kontraindikace"),
      kind_(kind), kontra_(Cursor::temporary(C_KONTRA::definition()))
{
    setDesignSize(900, 600);
    Panel& form = body();
    Panel& head = form.row("ID pacienta:");
    head.display("", lc_isinid).named("txtIsinId");
    head.button(temporary() ? " Načíst dočasné kontraindikace" : " Načíst kontraindikace pacienta", [this] { load(); })
        .named("cmdNacistKontraindikacePacienta")
        .icon("676", 24)
        .hint(temporary() ? "Načtení dočasných kontraindikací pacienta."
                          : "Načtení kontraindikací očkování u pacienta.");
    form.display("", summary_).named("txtKontraindikace");

    grid_ = &addGrid3(form, kontra_, "grdKontraindikace");
    grid_->column("Dat.zápisu", C_KONTRA::datumzapisu).unsorted();
    if (temporary())
        grid_->column("Platnost", C_KONTRA::platnostdo).unsorted();
    else
        grid_->column("Očk.látka", C_KONTRA::ockovacilatkakod).unsorted();
    grid_->column("Kód", C_KONTRA::kontraindikacekod).unsorted();
    grid_->column("Název", C_KONTRA::kontraindikacenazev).chars(40).unsorted();
    if (temporary())
        grid_->column("Důvod", C_KONTRA::duvod).chars(30).unsorted();
    else
        grid_->column("Číslo hlášení", C_KONTRA::cislohlaseni).unsorted();
    grid_->column("Zapsalo zařízení", C_KONTRA::zapsalozarizeni).chars(30).unsorted();
    grid_->onMove([this] { showRow(); });

    Panel& entry = form.group(temporary() ? "Nová dočasná kontraindikace" : "Nová kontraindikace");
    std::vector<Choice> codes;
    for (const Contraindication& one : temporary() ? temporaryContraindications() : permanentContraindications())
        codes.push_back(
            {one.code, temporary() ? one.code + '\t' + one.name : one.code + '\t' + one.vaccine + '\t' + one.name});
    entry.combo("Kontraindikace:", newCode_, codes).named("txtVytvorKod").lzeprazdne().opensWhenEmpty();
    if (temporary()) {
        entry.field("Důvod:", newReason_).named("txtVytvorDuvod").maxLength(250);
        entry.date("Platnost do:", newValidity_).named("txtVytvorPlatnost");
    } else {
        entry.field("Číslo hlášení:", newReport_).named("txtVytvorHlaseni").maxLength(100);
    }
    entry.button(temporary() ? " Vytvoř dočasnou kontraindikaci" : " Vytvoř kontraindikaci", [this] { create(); })
        .named("cmdVytvorKontraindikaci")
        .icon("676", 24)
        .hint(temporary() ? "Vytvoří dočasnou kontraindikaci k pacientovi, pokud již neexistuje."
                          : "Vytvoří kontraindikaci k pacientovi, pokud již neexistuje.");

    Panel& detail = form.group("Detail");
    if (!temporary())
        detail.display("Očkovací látka", detailVaccine_).named("txtDetailLatka");
    detail.display("Kontraindikace", detailCode_).named("txtDetailKod");
    if (temporary()) {
        detail.display("Platnost do", detailValidity_).named("txtDetailPlatnost");
        detail.display("Důvod", detailReason_).named("txtDetailDuvod");
    } else {
        detail.display("Číslo hlášení", detailReport_).named("txtDetailHlaseni");
    }
    detail.display("Zapsalo zařízení", detailPlace_).named("txtDetailZarizeni");
    detail.display("IČP", detailIcp_).named("txtDetailIcp");
    detail.display("Zapsal lékař", detailDoctor_).named("txtDetailLekar");
    detail.display("Datum zápisu", detailDate_).named("txtDetailDatum");

    Panel& actions = form.row();
    actions.display("", deleteKey_)
        .named(temporary() ? "txtSmazCislo" : "txtSmazKod")
        .hint(temporary() ? "Číslo dočasné kontraindikace." : "Kód kontraindikace.");
    actions.button(temporary() ? " Smaž dočasnou kontraindikaci" : " Smaž kontraindikaci", [this] { remove(); })
        .named("cmdSmazKontraindikaci")
        .icon("676", 24)
        .hint(temporary() ? "Smazání dočasné kontraindikace pacienta." : "Smazání CO19 kontraindikace u pacienta.");
    Panel& testing = form.row();
    testing.button(" Splňuje osoba podmínky antigenního testování ?", [this] { askTesting("A"); })
        .named("cmdOsobaNesplnujePodminkyTestovaniA")
        .icon("676", 24)
        .hint("Vrací informaci, jestli pacient splňuje nebo nesplňuje podmínky pro antigenní testování zdarma.");
    testing.button(" Splňuje osoba podmínky pro PCR testování ?", [this] { askTesting("P"); })
        .named("cmdOsobaNesplnujePodminkyTestovaniP")
        .icon("676", 24)
        .hint("Vrací informaci, jestli pacient splňuje nebo nesplňuje podmínky pro PCR testování.");
    cmdOk.text("\\<ZAVŘÍT");
    cmdZrus.hide();
}

void dlg_kontraindikace::aboutToShow()
{
    if (temporary()) {
        const QDate today = Clock::today();
        newValidity_ = today.addMonths(3);
    }
    if (!shown_) {
        shown_ = true;
        QMetaObject::invokeMethod(
            this, [this] { load(); }, Qt::QueuedConnection);
    }
}

bool dlg_kontraindikace::accept()
{
    return true;
}

void dlg_kontraindikace::load()
{
    ApiUzis client;
    if (!callRegistry(client, temporary() ? "NacistKontraindikaceDocasnePacienta" : "NacistKontraindikacePacienta",
                      {lc_isinid.trimmed()}))
        return;
    Result<Cursor> rows = client.cursor(temporary() ? "curUZIS_KontraindikaceDocasne" : "curUZIS_Kontraindikace");
    if (!rows) {
        showRegistryError(rows.error().text);
        return;
    }
    summary_ = verdictText(client.cKontraindikace);
    kontra_.zap();
    for (const Record& row : rows->rows()) {
        Record line = kontra_.blank();
        const QString code =
            row.get<QString>(temporary() ? "kontraindikacedocasnakod" : "ockovacilatkakontraindikacekod");
        line.set("kontraindikacekod", code);
        if (!temporary()) {
            // Only a permanent contraindication is tied to a vaccine.
            const QString vaccine = row.get<QString>("ockovacilatkakod");
            line.set("ockovacilatkakod", vaccine);
            line.set("cislohlaseni", row.get<QString>("cislohlaseni"));
            if (const auto name = nameIn(kVaccines, vaccine); name && !vaccine.trimmed().isEmpty())
                line.set("ockovacilatkanazev", *name);
        } else {
            line.set("cislo", row.get<QString>("cislo")).set("duvod", row.get<QString>("duvod"));
            line.set("platnostdo", row.get<DateTime>("platnostdo").date());
        }
        for (const Contraindication& entry :
             temporary() ? temporaryContraindications() : permanentContraindications()) {
            if (!code.trimmed().isEmpty() && entry.code == code.trimmed())
                line.set("kontraindikacenazev", entry.name);
        }
        line.set("zapsalozarizeni", row.get<QString>("zapsalozarizeni"));
        line.set("zapsallekar", row.get<QString>("zapsallekar"));
        line.set("datumzapisu", row.get<DateTime>("datumzapisu").date());
        line.set("indikovaloicp", row.get<QString>("indikovaloicp"));
        kontra_.append(line);
    }
    kontra_.first();
    showRow();
    grid_->refresh();
    grid_->setFocus();
    refresh();
}

void dlg_kontraindikace::showRow()
{
    if (kontra_.eof()) {
        for (QString* box : {&detailVaccine_, &detailCode_, &detailReport_, &detailPlace_, &detailIcp_, &detailDoctor_,
                             &detailDate_, &detailValidity_, &detailReason_, &deleteKey_})
            box->clear();
        refresh();
        return;
    }
    const Record& row = kontra_.record();
    const auto text = [&](const char* field) { return row.get<QString>(field).trimmed(); };
    detailVaccine_ = (text("ockovacilatkakod") + ' ' + text("ockovacilatkanazev")).trimmed();
    detailCode_ = (text("kontraindikacekod") + ' ' + text("kontraindikacenazev")).trimmed();
    detailReport_ = row.get<QString>("cislohlaseni");
    detailReason_ = row.get<QString>("duvod");
    detailValidity_ = dateText(row, "platnostdo");
    detailPlace_ = text("zapsalozarizeni");
    detailIcp_ = text("indikovaloicp");
    detailDoctor_ = text("zapsallekar");
    detailDate_ = dateText(row, "datumzapisu");
    deleteKey_ = temporary() ? text("cislo") : text("kontraindikacekod");
    refresh();
}

void dlg_kontraindikace::create()
{
    if (newCode_.trimmed().isEmpty()) {
        msg::vystraha("Nezadali jste žádnou kontraindikaci!", title());
        return;
    }
    if (temporary() && !newValidity_.isValid()) {
        msg::vystraha("Nezadali jste žádnou platnost!", title());
        return;
    }
    ApiUzis client;
    client.cIndikovaloIcp = uconfig.cZibIcp().trimmed().toUpper();
    if (temporary()) {
        client.cKontraindikaceDocasnaKod = newCode_.trimmed();
        client.dKontraindikaceDocasnaPlatnostDo = newValidity_;
        client.cDuvod = newReason_.trimmed();
    } else {
        client.cOckovaciLatkaKontraindikaceKod = newCode_.trimmed();
        client.cCisloHlaseni = newReport_.trimmed();
    }
    if (callRegistry(client, temporary() ? "VytvorKontraindikaciDocasnou" : "VytvorKontraindikaci",
                     {lc_isinid.trimmed()}))
        load();
}

void dlg_kontraindikace::remove()
{
    const QString key = deleteKey_.trimmed();
    if (key.isEmpty()) {
        msg::vystraha(temporary() ? "Není uvedeno číslo kontraindikace!" : "Není vybrána žádná kontraindikace!",
                      title());
        return;
    }
    const QString question = temporary() ? "Přejete si smazat kontraindikaci číslo " + key + " ?"
                                         : "Opravdu si přejete smazat kontraindikaci " + key + " ?";
    if (!msg::lanone(question, false, title()))
        return;
    ApiUzis client;
    const bool removed = temporary() ? callRegistry(client, "SmazKontraindikaciDocasnou", {key})
                                     : callRegistry(client, "SmazKontraindikaci", {lc_isinid.trimmed(), key});
    if (removed)
        load();
}

void dlg_kontraindikace::askTesting(const QString& kind)
{
    ApiUzis client;
    const bool antigen = kind == "A";
    if (callRegistry(client, "OsobaNesplnujePodminkyTestovani", {lc_isinid.trimmed(), kind})) {
        msg::info(antigen ? "Pacient splňuje podmínky antigenného testování zdarma."
                          : "Pacient splňuje podmínky pro PCR testování.",
                  title());
        return;
    }
    // A registry that failed has said so already; a plain no is the answer.
    if (client.ErrText.isEmpty())
        msg::vystraha(antigen ? "Pacient nesplňuje podmínky antigenného testování zdarma."
                              : "Pacient nesplňuje podmínky pro PCR testování.",
                      title());
}

dlg_vakcreg::dlg_vakcreg(Cursor& registrations, Cursor& reservations, Cursor& lists)
    : dlgwiz("dlg_vakcreg", "ISIN Vakcinace pacienta"), registrations_(registrations), reservations_(reservations),
      lists_(lists)
{
    setDesignSize(800, 560);
    Panel& form = body();
    form.display("ID pacienta:", lc_id).named("txtId");
    form.display("Jméno a příjmení:", lc_jmeno).named("txtJmeno");
    form.text("Registrace:");
    zibgrd3& registered = addGrid3(form, registrations_, "grdRegistrace");
    registered.column("IČO", "icovakcinacnihocentra").unsorted();
    registered.column("Název vakcinačního centra", "nazevvakcinacnihocentra").chars(40).unsorted();
    registered.column("ID vakcinačního centra", "idvakcinacnihocentra").unsorted();
    form.text("Rezervace:");
    zibgrd3& reserved = addGrid3(form, reservations_, "grdRezervace");
    reserved.column("IČO", "icovakcinacnihocentra").unsorted();
    reserved.column("Název vakcinačního centra", "nazevvakcinacnihocentra").chars(40).unsorted();
    reserved.column("Čas rezervace", "casrezervace").unsorted();
    reserved.column("ID vakcinačního centra", "idvakcinacnihocentra").unsorted();
    form.text("Očkovací seznam:");
    zibgrd3& listed = addGrid3(form, lists_, "grdOcko");
    listed.column("IČO", "praktikico").unsorted();
    listed.column("PČZ", "praktikpcz").unsorted();
    listed.column("Název praktického lékaře", "praktiknazev").chars(40).unsorted();
    cmdOk.text("\\<OK");
    cmdZrus.hide();
}

void dlg_vakcreg::aboutToShow()
{
    setWindowTitle(lcTitulek);
    registrations_.first();
    reservations_.first();
    lists_.first();
    cmdOk.focus();
}

dlg_vakcpac::dlg_vakcpac(Cursor& vaccinations, Cursor& doses)
    : dlgwiz("dlg_vakcpac", "ISIN Vakcinace pacienta"), vaccinations_(vaccinations), doses_(doses)
{
    setDesignSize(900, 600);
    Panel& form = body();
    form.display("ID pacienta:", lc_Id).named("txtId");
    form.display("Jméno a příjmení:", lc_Jmeno).named("txtJmeno");
    form.text("Vakcinace:");
    zibgrd3& cases = addGrid3(form, vaccinations_, "grdVakcinace");
    for (const auto& [heading, field, tip] : {std::tuple("ID vakcinace", "id", "ID vakcinace."),
                                              {"Kód", "typockovanikod", "Typ očkování - kód."},
                                              {"Typ očkování", "typockovaninazev", "Typ očkování - název."},
                                              {"Dávky", "davky", "Počet dávek."},
                                              {"Stav", "stav", "Stav vakcinace."},
                                              {"Indikace", "indikace", "Indikace."},
                                              {"Jiná indikace", "indikacejina", "Jiná indikace."},
                                              {"ID pacienta", "pacientid", "ID pacienta."},
                                              {"Subjekt IČO", "subjekt_subjektico", "Subjekt IČO."},
                                              {"Název pracoviště", "subjekt_nazevpracoviste", "Název pracoviště."},
                                              {"Uživatel", "subjekt_jmenoaprijmeni", "Jméno a příjmení uživatele."}})
        cases.column(heading, field).hint(tip).unsorted();
    form.text("Dávky:");
    zibgrd3& given = addGrid3(form, doses_, "grdDavky");
    given.column("ID dávky", "id").hint("ID dávky.").unsorted();
    given.column("ID vakcinace", "vakcinaceid").hint("ID vakcinace.").unsorted();
    given.column("Datum", "datum").hint("Datum vakcinace.").unsorted();
    for (const auto& [heading, field, tip] : {std::tuple("Kód", "ockovacilatkakod", "Očkovací látka - kód."),
                                              {"Očkovací látka", "ockovacilatkanazev", "Očkovací látka - název."},
                                              {"Výkon", "typvykonukod", "Typ výkonu - kód."},
                                              {"Šarže", "sarze", "Šarže."},
                                              {"Cesta", "aplikacnicestakod", "Aplikační cesta."},
                                              {"Místo", "mistoaplikacekod", "Místo aplikace."}})
        given.column(heading, field).hint(tip).unsorted();
    given.column("Expirace", "expiracedatum").hint("Datum expirace.").unsorted();
    for (const auto& [heading, field, tip] : {std::tuple("Poznámka", "poznamka", "Poznámka."),
                                              {"Typ výkonu", "typvykonunazev", "Typ výkonu."},
                                              {"Subjekt IČO", "subjekt_subjektico", "Subjekt IČO."},
                                              {"Název pracoviště", "subjekt_nazevpracoviste", "Název pracoviště."},
                                              {"Uživatel", "subjekt_jmenoaprijmeni", "Jméno a příjmení uživatele."}})
        given.column(heading, field).hint(tip).unsorted();
    form.check("přepsat vakcinace CO19 do naší kartotéky", copy_)
        .named("chkPrepsatVakc")
        .hint("Přepsat vakcinace a dávky do naší kartotéky.");
    cmdZrus.hide();
}

void dlg_vakcpac::aboutToShow()
{
    setWindowTitle(lcTitulek);
    copy_ = false;
    // The list shows the days alone.
    std::vector<RecNo> rows;
    for (const Record& dose : doses_.rows())
        rows.push_back(dose.recno());
    doses_.update(rows, [](Record& dose) {
        dose.set("datum", dose.get<DateTime>("datumvakcinace").date());
        dose.set("expiracedatum", dose.get<DateTime>("expirace").date());
    });
    vaccinations_.first();
    doses_.first();
    // OK, not the copy box, takes the first key.
    cmdOk.focus();
}

bool dlg_vakcpac::accept()
{
    llPrepsatVakc = copy_;
    return true;
}

dlg_nacistdavky::dlg_nacistdavky(Cursor* doses) : dlgwiz("dlg_nacistdavky"), doses_(doses)
{
    // The caption is taken here, not in the base's initialiser, where the member is not built yet.
    setWindowTitle(lcTitulek);
    setDesignSize(900, 480);
    Panel& form = body();
    form.display("Číslo pacienta:", lc_CisloPacienta).named("txtCisloPacienta");
    form.icon("INFO");
    if (doses_) {
        zibgrd3& grid = addGrid3(form, *doses_, "grdDavky");
        grid_ = &grid;
        for (const auto& [heading, field, tip] : {std::tuple("Datum", "datumvakcinace", "Datum aplikace."),
                                                  {"Typ", "typvakcinacekod", "Typ vakcinace."},
                                                  {"SÚKL kód", "ockovacilatkasuklkod", "Očkovací látka SUKL kód."},
                                                  {"ÚZIS kód", "ockovacilatkakod", "Očkovací látka kód."},
                                                  {"Očkovací látka", "ockovacilatkanazev", "Očkovací látka název."},
                                                  {"Pořadí", "poradipodanedavky", "Pořadí dávky."},
                                                  {"Expirace", "expirace", "Datrum expirace."},
                                                  {"Šarže", "sarze", "Šarže."},
                                                  {"Cesta", "aplikacnicestanazev", "Aplikační cesta."},
                                                  {"Místo", "mistoaplikacenazev", "Místo aplikace."},
                                                  {"Poznámka", "poznamka", "Poznámka."}})
            grid.column(heading, field).hint(tip).unsorted();
    }
    form.button(" DETAIL DÁVKY", [this] { showDetail(); })
        .named("cmdDetail")
        .icon("676", 24)
        .hint("Zobrazí detail vybrané vakcinační dávky.");
    cmdZrus.hide();
}

void dlg_nacistdavky::aboutToShow()
{
    if (doses_ && !lc_resp_davky_alias.trimmed().isEmpty())
        doses_->first();
    if (grid_)
        grid_->setVisible(!lc_resp_davky_alias.trimmed().isEmpty());
}

bool dlg_nacistdavky::accept()
{
    if (doses_ && !lc_resp_davky_alias.trimmed().isEmpty())
        doses_->zap();
    return true;
}

void dlg_nacistdavky::showDetail()
{
    if (!doses_ || doses_->eof())
        return;
    dlg_detaildavky detail;
    detail.takeDose(doses_->record());
    detail.run();
}

dlg_detaildavky::dlg_detaildavky() : dlgwiz("dlg_detaildavky", "Detail dávky")
{
    Panel& form = body();
    form.icon("INFO");
    for (const auto& [caption, value, name] : {std::tuple("Číslo dávky:", &lc_CisloDavky, "txtCisloDavky"),
                                               {"Číslo pacienta:", &lc_CisloPacienta, "txtCisloPacienta"},
                                               {"Kód SÚKL:", &lc_OckovaciLatkaSUKLKod, "txtSuklKod"},
                                               {"Kód ÚZIS:", &lc_OckovaciLatkaKod, "txtUzisKod"},
                                               {"Název látky:", &lc_OckovaciLatkaNazev, "txtNazev"},
                                               {"Typ vakcinace:", &lc_TypVakcinace, "txtTyp"},
                                               {"Datum vakcinace:", &lc_DatumVakcinace, "txtDatum"},
                                               {"Datum expirace:", &lc_Expirace, "txtExpirace"},
                                               {"Šarže:", &lc_Sarze, "txtSarze"},
                                               {"Pořadí dávky:", &lc_PoradiDavky, "txtPoradi"},
                                               {"Aplikační cesta:", &lc_AplikacniCesta, "txtCesta"},
                                               {"Místo aplikace:", &lc_MistoAplikace, "txtMisto"},
                                               {"Poznámka:", &lc_Poznamka, "txtPoznamka"},
                                               {"Email:", &lc_Email, "txtEmail"},
                                               {"Telefon:", &lc_Telefon, "txtTelefon"}})
        form.display(caption, *value).named(name);
    cmdZrus.hide();
}

void dlg_detaildavky::takeDose(const Record& dose)
{
    const auto text = [&](const char* field) { return dose.get<QString>(field); };
    lc_CisloDavky = text("cislodavky");
    lc_CisloPacienta = text("cislopacienta");
    lc_OckovaciLatkaSUKLKod = text("ockovacilatkasuklkod");
    lc_OckovaciLatkaKod = text("ockovacilatkakod");
    lc_OckovaciLatkaNazev = text("ockovacilatkanazev");
    lc_TypVakcinace = text("typvakcinacekod");
    lc_DatumVakcinace = ttoc(dose.get<DateTime>("datumvakcinace"));
    lc_Expirace = ttoc(dose.get<DateTime>("expirace"));
    lc_Sarze = text("sarze");
    lc_PoradiDavky = QString::number(dose.get<Decimal>("poradipodanedavky").toInt());
    lc_AplikacniCesta = text("aplikacnicestakod").trimmed() + " - " + text("aplikacnicestanazev").trimmed();
    lc_MistoAplikace = text("mistoaplikacekod").trimmed() + " - " + text("mistoaplikacenazev").trimmed();
    lc_Poznamka = text("poznamka");
    lc_Email = text("email");
    lc_Telefon = text("telefon");
}

} // namespace zepir
