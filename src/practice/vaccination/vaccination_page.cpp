#include "practice/vaccination/vaccination_page.h"

#include "framework/context/msg.h"
#include "framework/context/picker.h"
#include "framework/context/product.h"
#include "framework/context/uniq.h"
#include "platform/core/clock.h"
#include "platform/core/date.h"
#include "platform/expr/expr.h"
#include "platform/net/json_text.h"
#include "platform/table/database.h"
#include "practice/core/record_days.h"
#include "practice/core/sent_documents.h"
#include "practice/core/settings.h"
#include "practice/prescriptions/service_calls.h"
#include "practice/vaccination/covid_dialogs.h"
#include "practice/vaccination/ockovani.h"
#include "practice/vaccination/record_dialogs.h"
#include "practice/vaccination/registry_client.h"
#include "practice/vaccination/registry_dialogs.h"
#include "practice/vaccination/rules.h"
#include "tables/c_ockovani.h"
#include "tables/c_ockujici.h"
#include "tables/eo_latka.h"
#include "tables/eo_nemoc.h"
#include "tables/uzis_lat.h"

namespace zepir {
namespace {

/// The fields of dose `n` of a case, as both dose dialogs show them.
template <class Dialog>
void showDoseIn(Dialog& dialog, const Cursor& vakcin, const QString& n)
{
    dialog.ldOd = vakcin.get<QDate>("datdav" + n);
    dialog.lcIdDav = vakcin.get<QString>("iddav" + n);
    dialog.lcOckLatka = vakcin.get<QString>("latka" + n);
    dialog.lcCesta = vakcin.get<QString>("cesta" + n);
    dialog.lcMisto = vakcin.get<QString>("misto" + n);
    dialog.lcSarze = vakcin.get<QString>("sarze" + n);
    dialog.ldDatExp = vakcin.get<QDate>("datexp" + n);
    dialog.lcPozn = vakcin.get<QString>("pozn" + n);
}

using json = nlohmann::ordered_json;

constexpr int kMostDoses = 7;
const char* const kRegistryTitle = "ISIN ÚZIS";

std::string utf8(const QString& text)
{
    return text.trimmed().toStdString();
}

std::string isoDate(QDate date)
{
    return date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string();
}

DateTime answerMoment(const nlohmann::ordered_json& answer, const char* key)
{
    const QDateTime moment = QDateTime::fromString(memberText(answer, key).left(19), Qt::ISODate);
    return moment.isValid() ? DateTime(moment) : Clock::now();
}

/// Writes one stored row of `table` by its id; false with the error shown when it could not be written. A row that a
/// service now holds is kept as `sending` first.
bool updateStored(const TableDef& table, int id, const std::function<void(Record&)>& change, const QString& title,
                  const std::optional<SentDocument>& sending = std::nullopt)
{
    const Database practice = practiceDatabase();
    const Status written = practice.transact([&] {
        std::optional<Record> stored = practice.rows(table).where(Expr::field("id") == id).first();
        if (!stored)
            return;
        change(*stored);
        if (sending)
            noteSentDocument(practice, *stored, *sending);
        practice.update(*stored);
    });
    if (!written)
        msg::vystraha(written.error().text, title);
    return bool(written);
}

SentDocument sentDose(const Record& vaccination, const QString& mark)
{
    return {.mark = mark,
            .patient = patientOf(vaccination.get<QString>("jmeno"), vaccination.get<QString>("rod_cis")),
            .document = QString("očkování ze dne %1 (%2, šarže %3)")
                            .arg(dtoc(vaccination.get<QDate>("datum")), vaccination.get<QString>("nazev").trimmed(),
                                 vaccination.get<QString>("sarze").trimmed())};
}

} // namespace

VaccinationPage::VaccinationPage(frmKarta& card) : card_(card), ockovani_(card.open<OCKOVANI>())
{
    Panel& page = card.addLinePage("Očkování", ockovani_);
    page_ = &page;
    ockovani_.setOrder(OCKOVANI::id_hlava);
    // The toolbar's new line of this page is a new vaccination, whose kind is asked first; the other pages keep
    // what they make of it.
    ActionOffer& add = card.actions[AgendaAction::pridejv];
    add.run = [this, others = add.run] {
        if (page_->isVisible())
            addVaccination();
        else if (others)
            others();
    };

    Panel& sides = page.row();
    zibgrd& list = card.addLineGrid(sides.column(), ockovani_, "grdOckovani");
    list.column(OCKOVANI::datum).unsorted();
    list.column("Objednán", OCKOVANI::objednan).unsorted();
    list.column(OCKOVANI::nazev).chars(24).unsorted();
    list.column("Dávka", OCKOVANI::pordav).unsorted();
    list.column("CÚzO", OCKOVANI::ecuzo).unsorted();
    list.column("ISIN", OCKOVANI::euzis).unsorted();

    Panel& editor = sides.scrolling();
    // A dose that the registry or the central store holds is kept as it was sent.
    editor.readOnlyIf([this] {
        return !card_.luloz() || ockovani_.eof() || ockovani_[OCKOVANI::euzis] || ockovani_[OCKOVANI::ecuzo];
    });
    layOutVaccination(editor, ockovani_)
        .readOnlyIf([this] { return ockovani_[OCKOVANI::typ] == "2"; })
        .picker(
            [this] {
                if (const auto chosen = pick("EoLatka", ockovani_[OCKOVANI::ocklatka])) {
                    ockovani_.Cursor::set(OCKOVANI::ocklatka, chosen->cKod.left(7));
                    lookUpVaccine();
                }
            },
            "Vyhledání očkovací látky v číselníku.")
        .aplLostFocus([this] { lookUpVaccine(); });

    Panel& buttons = page.row();
    buttons.button("Nové očkování (Insert)", [this] { addVaccination(); })
        .named("cmdNoveOckovani")
        .icon("new")
        .enabledIf([this] { return mayAdd(); });
    buttons.button("Odeslat do CÚzO", [this] { sendToStore(); })
        .named("cmdOdeslatCuzo")
        .icon("674")
        .hint("Odeslání záznamu očkování do centrálního úložiště SÚKL.")
        .enabledIf([this] { return isStored() && !ockovani_[OCKOVANI::ecuzo]; });
    buttons.button("Odeslat do ISIN", [this] { sendToRegistry(); })
        .named("cmdOdeslatIsin")
        .icon("674")
        .hint("Odeslání záznamu očkování do ISIN ÚZIS.")
        .enabledIf([this] { return isStored() && !ockovani_[OCKOVANI::euzis]; });
    buttons.button("Výpis očkování", [this] { showStoredRecord(); })
        .named("cmdVypisOckovani")
        .icon("117a")
        .hint("Výpis provedeného očkování pacienta z CÚzO SÚKL.")
        .enabledIf([this] { return !card_.luloz() && !card_.patients().eof(); });
    buttons.stretch();
    buttons.button("Uložit", [this] { card_.pressButton("uloz"); }).icon("save").enabledIf([this] {
        return card_.luloz();
    });
}

bool VaccinationPage::isStored() const
{
    return !card_.luloz() && !ockovani_.eof() && ockovani_.recno() > 0;
}

bool VaccinationPage::keyPressed(QKeyCombination key)
{
    if (key != QKeyCombination(Qt::Key_Insert) && key != (Qt::CTRL | Qt::Key_Insert))
        return false;
    card_.runAction([this] { addVaccination(); });
    return true;
}

bool VaccinationPage::mayAdd() const
{
    return !card_.patients().eof() && muzu_tam(uprava.iZibOrdin, Access::Add);
}

void VaccinationPage::addVaccination()
{
    if (!mayAdd())
        return;
    dlg_ockovani kind;
    kind.lnLtyp = newType_;
    if (!kind.run())
        return;
    newType_ = kind.lnLtyp;
    if ((card_.luloz() || card_.zmena()) && card_.pridejv())
        card_.refresh();
}

void VaccinationPage::pridef()
{
    const auto& patient = card_.patients();
    ockovani_.set(OCKOVANI::rod_cis, patient[KARTA::rod_cis]);
    ockovani_.set(OCKOVANI::jmeno, patient[KARTA::jmeno].left(30));
    ockovani_.set(OCKOVANI::typ, QString::number(newType_));
    ockovani_.set(OCKOVANI::datum, workingDate());
}

bool VaccinationPage::validace()
{
    const Database practice = card_.patients().database();
    for (const RecNo recno : ockovani_.pendingRows()) {
        const auto vaccination = ockovani_.recordAt(recno).value();
        // Read as it is stored now, whatever another station sent meanwhile.
        const auto stored = recno > 0
                                ? practice.rows<OCKOVANI>().matching(OCKOVANI::id, vaccination[OCKOVANI::id]).first()
                                : std::nullopt;
        if (const auto kept = stored ? keptDoseRefusal(*stored, vaccination) : std::nullopt) {
            ockovani_.revertRow(recno);
            ockovani_.goTo(recno);
            card_.refresh();
            card_.warn(*kept);
            return false;
        }
        if (vaccination.isDeleted())
            continue;
        const Record& patient = card_.patients().record();
        if (const auto refused = dayRefusal(
                "Datum očkování", vaccination.get<QDate>("datum"),
                birthDayOf(practice, patient.get<int>("id"), patient.get<QString>("rod_cis")), workingDate())) {
            ockovani_.goTo(recno);
            card_.refresh();
            card_.warn(*refused);
            return false;
        }
        if (!askSameDose(recno, vaccination))
            return false;
        const QDate given = vaccination[OCKOVANI::datum];
        const QDate expiry = vaccination[OCKOVANI::datexp];
        if (vaccination.isDeleted() || !given.isValid() || !expiry.isValid() || expiry >= given)
            continue;
        ockovani_.goTo(recno);
        card_.refresh();
        if (!msg::lanoneexcl(QString("Očkovací látka %1 byla v den aplikace %2 již prošlá (expirace %3).\r"
                                     "Opravdu chcete očkování uložit?")
                                 .arg(vaccination[OCKOVANI::nazev].trimmed(), dtoc(given), dtoc(expiry)),
                             false, "Prošlá očkovací látka"))
            return false;
    }
    return true;
}

bool VaccinationPage::askSameDose(RecNo recno, const Record& vaccination)
{
    const Database practice = card_.patients().database();
    std::vector<Record> others;
    QSet<int> pending;
    for (const RecNo other : ockovani_.pendingRows()) {
        const Record row = ockovani_.recordAt(other).value();
        pending.insert(row.get<int>("id"));
        if (other != recno && !row.isDeleted())
            others.push_back(row);
    }
    for (const auto& row : practice.rows<OCKOVANI>().matching(OCKOVANI::id_hlava, card_.patients()[KARTA::id])) {
        if (!pending.contains(row[OCKOVANI::id]))
            others.push_back(row);
    }
    const auto same = std::ranges::find_if(others, [&](const Record& other) {
        return other.get<int>("id") != vaccination.get<int>("id") && isSameDose(vaccination, other);
    });
    if (same == others.end())
        return true;
    // Asked again only when the dose itself was changed.
    if (const auto stored = recno > 0
                                ? practice.rows<OCKOVANI>().matching(OCKOVANI::id, vaccination.get<int>("id")).first()
                                : std::nullopt;
        stored && isSameDose(*stored, *same))
        return true;
    ockovani_.goTo(recno);
    card_.refresh();
    QString named = same->get<QString>("nazev").trimmed();
    if (const QString batch = same->get<QString>("sarze").trimmed(); !batch.isEmpty())
        named += QString(", šarže %1").arg(batch);
    if (same->get<bool>("euzis"))
        named += ", odesláno do ISIN ÚZIS";
    return msg::lanoneexcl(QString("Pacient již má ze dne %1 zapsané očkování %2.\rOpravdu chcete tutéž dávku "
                                   "zapsat znovu?")
                               .arg(dtoc(same->get<QDate>("datum")), named),
                           false, "Opakovaná dávka");
}

void VaccinationPage::lookUpVaccine()
{
    const QString code = ockovani_[OCKOVANI::ocklatka].trimmed();
    if (!card_.luloz() || ockovani_.eof() || code.isEmpty())
        return;
    const Database practice = practiceDatabase();
    const auto vaccine = practice.find(EO_LATKA::kod, code);
    if (!vaccine) {
        if (const auto chosen = pick("EoLatka", code)) {
            ockovani_.Cursor::set(OCKOVANI::ocklatka, chosen->cKod.left(7));
            lookUpVaccine();
        }
        return;
    }
    QString name = (*vaccine)[EO_LATKA::naz];
    if (const auto listed = practice.find(UZIS_LAT::kodsukl, code))
        name = (*listed)[UZIS_LAT::nazsukl];
    ockovani_.Cursor::set(OCKOVANI::nazev, name.left(70));
    // The disease is the first of those that the vaccine protects against.
    const QString diseaseCode =
        (*vaccine)[EO_LATKA::nemoci].split(QRegularExpression("[,; ]+"), Qt::SkipEmptyParts).value(0);
    if (const auto disease = practice.find(EO_NEMOC::kod, diseaseCode.left(5))) {
        ockovani_.Cursor::set(OCKOVANI::nemockod, (*disease)[EO_NEMOC::kod]);
        ockovani_.Cursor::set(OCKOVANI::nemoczkr, (*disease)[EO_NEMOC::zkratka]);
    }
    card_.refresh();
}

void VaccinationPage::sendToStore()
{
    if (!isStored() || !demandVaccinationRight())
        return;
    const Record vaccination = ockovani_.record();
    const auto& patient = card_.patients();
    sukl preparation;
    prepareDoctor(preparation);
    preparation.oDocument.oObsah = {{"rodne_cislo", utf8(patient[KARTA::rod_cis])},
                                    {"jmeno", utf8(patient[KARTA::jmeno])},
                                    {"datum_narozeni", isoDate(patient[KARTA::dat_nar])},
                                    {"kod", utf8(vaccination.get<QString>("ocklatka"))},
                                    {"nazev", utf8(vaccination.get<QString>("nazev"))},
                                    {"sarze", utf8(vaccination.get<QString>("sarze"))},
                                    {"datum_aplikace", isoDate(vaccination.get<QDate>("datum"))}};
    const DateTime sent = Clock::now();
    if (!callAgency(preparation, "PripravitOckovani", "Připravuji očkování v CÚzO SÚKL..."))
        return;
    const json& prepared = preparation.answer();
    dlg_pripravcuzo shown;
    shown.lc_jmeno = memberText(prepared, "jmeno");
    shown.lc_cisdokl = memberText(prepared, "cislo_dokladu");
    shown.lc_rob = memberText(prepared, "rob");
    shown.lc_kod = memberText(prepared, "kod");
    shown.lc_sarze = memberText(prepared, "sarze");
    shown.ld_datumaplikace = QDate::fromString(memberText(prepared, "datum_aplikace").left(10), Qt::ISODate);
    shown.lc_ockovacischema = memberText(prepared, "ockovaci_schema");
    shown.lc_poradidavky = memberText(prepared, "poradi_davky");
    shown.lc_onemocneni = memberText(prepared, "onemocneni");
    shown.ld_datumpristidavkyod = QDate::fromString(memberText(prepared, "pristi_od").left(10), Qt::ISODate);
    shown.ld_datumpristidavkydo = QDate::fromString(memberText(prepared, "pristi_do").left(10), Qt::ISODate);
    shown.lc_popis = memberText(prepared, "popis");
    shown.lc_id_dokladu = preparation.lc_resp_id_dokladu;
    if (!shown.run())
        return;

    sukl record;
    prepareDoctor(record);
    record.lc_ID_Dokladu = preparation.lc_resp_id_dokladu;
    record.oDocument.oObsah = {{"id_pripravy", prepared.value("id_pripravy", json())}};
    if (!callAgency(record, "ZapsatOckovani", "Zapisuji očkování do CÚzO SÚKL..."))
        return;
    const json& recorded = record.answer();
    updateStored(
        OCKOVANI::definition(), vaccination.get<int>("id"),
        [&](Record& row) {
            row.set("ecuzo", true).set("dat_odesl", sent).set("id_dokl", preparation.lc_resp_id_dokladu.left(10));
            row.set("id_prip", memberText(prepared, "id_pripravy").left(36));
            row.set("dat_prip", answerMoment(prepared, "datum_pripravy"));
            row.set("id_zazn", memberText(recorded, "id_zaznamu").left(36));
            row.set("dat_zazn", answerMoment(recorded, "datum_zaznamu"));
            if (row.get<QString>("pordav").trimmed().isEmpty())
                row.set("pordav", shown.lc_poradidavky.left(2));
            if (row.get<QString>("schema").trimmed().isEmpty())
                row.set("schema", shown.lc_ockovacischema.left(20));
            if (!row.get<QDate>("pristiod").isValid())
                row.set("pristiod", shown.ld_datumpristidavkyod).set("pristido", shown.ld_datumpristidavkydo);
        },
        "Odeslat do CÚzO", sentDose(vaccination, "ecuzo"));
    ockovani_.goTo(ockovani_.recno());
    card_.refresh();
}

void VaccinationPage::sendToRegistry()
{
    if (!isStored())
        return;
    const Record vaccination = ockovani_.record();
    const auto& patient = card_.patients();
    ApiUzis client;
    client.oData = {{"pacient", utf8(patient[KARTA::isinid])},
                    {"rodne_cislo", utf8(patient[KARTA::rod_cis])},
                    {"ockovaciLatkaSUKLKod", utf8(vaccination.get<QString>("ocklatka"))},
                    {"nazev", utf8(vaccination.get<QString>("nazev"))},
                    {"datumVakcinace", isoDate(vaccination.get<QDate>("datum"))},
                    {"sarze", utf8(vaccination.get<QString>("sarze"))},
                    {"expirace", isoDate(vaccination.get<QDate>("datexp"))},
                    {"typVakcinaceKod", utf8(vaccination.get<QString>("typvakc"))},
                    {"aplikacniCestaKod", utf8(vaccination.get<QString>("aplcesta"))},
                    {"mistoAplikaceKod", utf8(vaccination.get<QString>("aplmisto"))},
                    {"poradiDavky", utf8(vaccination.get<QString>("pordav"))}};
    const DateTime sent = Clock::now();
    if (!callRegistry(client, "ZapisOckovani", {patient[KARTA::isinid].trimmed()}))
        return;
    updateStored(
        OCKOVANI::definition(), vaccination.get<int>("id"),
        [&](Record& row) {
            row.set("euzis", true).set("dat_uzis", sent).set("id_uzis", client.value("id").toInt());
            row.set("cisdavky", client.value("cisloDavky").left(36));
        },
        "Odeslat do ISIN", sentDose(vaccination, "euzis"));
    ockovani_.goTo(ockovani_.recno());
    card_.refresh();
}

void VaccinationPage::showStoredRecord()
{
    const auto& patient = card_.patients();
    dlg_nacistockzaz ask;
    if (!ask.run())
        return;
    sukl client;
    prepareDoctor(client);
    client.oDocument.oObsah = {{"rodne_cislo", utf8(patient[KARTA::rod_cis])},
                               {"identifikace", ask.lnIdentif},
                               {"cislo_dokladu", utf8(ask.lcCisloDokladu)},
                               {"od", isoDate(ask.ldFiltrOd)},
                               {"do", isoDate(ask.ldFiltrDo)},
                               {"nemoc", utf8(ask.lcFiltrKod)}};
    if (!callAgency(client, "NacistZaznamyOckovani", "Načítám výpis očkování z CÚzO SÚKL..."))
        return;
    Result<Cursor> doctors = client.cursor("c_Ockujici", C_OCKUJICI::definition());
    Result<Cursor> vaccinations = client.cursor("c_Ockovani", C_OCKOVANI::definition());
    if (!doctors || !vaccinations) {
        msg::vystraha((!doctors ? doctors.error() : vaccinations.error()).text, "Výpis očkování");
        return;
    }
    dlg_ockovacizaznam shown(*doctors, *vaccinations);
    shown.lc_Pacient = patient[KARTA::jmeno].trimmed();
    shown.lc_DatNar = dtoc(patient[KARTA::dat_nar]);
    shown.lc_FiltrOdDo = ask.ldFiltrOd.isValid() || ask.ldFiltrDo.isValid()
                             ? dtoc(ask.ldFiltrOd) + " - " + dtoc(ask.ldFiltrDo)
                             : QString("všechna");
    shown.lc_FiltrKod = ask.lcFiltrKod.trimmed().isEmpty() ? QString("všechny") : ask.lcFiltrKod.trimmed();
    shown.run();
}

RegistryPage::RegistryPage(frmKarta& card) : card_(card), vakcin_(card.open<VAKCIN>(CursorUse::ReadOnly))
{
    vakcin_.setRelation(card.patients(), "id", "id_hlava");
    Panel& page = card.addPage("ISIN");
    page.display("ID ISIN", {card.patients(), KARTA::isinid}).named("txtIsinId");
    zibgrd& cases = addGrid(page, vakcin_, "grdVakcin");
    cases.column(VAKCIN::datum).unsorted();
    cases.column(VAKCIN::idvakc).unsorted();
    cases.column("Typ", VAKCIN::typocko).unsorted();
    cases.column(VAKCIN::stav).unsorted();
    for (int dose = 1; dose <= kMostDoses; ++dose)
        cases.column(QString("%1. dávka").arg(dose), QString("datdav%1").arg(dose)).unsorted();

    const auto idle = [this] { return !card_.luloz() && !card_.patients().eof(); };
    const auto withCase = [this, idle] { return idle() && hasCase(); };
    Panel& first = page.row();
    first.button("Nová vakcinace", [this] { newVaccination(); }).named("cmdNovaVakcinace").enabledIf(idle);
    first.button("Změnit vakcinaci", [this] { changeVaccination(); }).named("cmdZmenitVakcinaci").enabledIf(withCase);
    first.button("Stav", [this] { changeState(); }).named("cmdStav").enabledIf(withCase);
    first.combo("Dávka", dose_, {"1", "2", "3", "4", "5", "6", "7"}).named("cmbDavka");
    first.button("Nová dávka", [this] { newDose(); }).named("cmdNovaDavka").enabledIf(withCase);
    first.button("Změnit dávku", [this] { changeDose(); }).named("cmdZmenitDavku").enabledIf(withCase);
    first.button("Detail dávky", [this] { showDose(); }).named("cmdDetailDavky").enabledIf(withCase);
    first.button("Termín", [this] { planDose(); }).named("cmdTermin").enabledIf(withCase);
    Panel& second = page.row();
    second.button("Test COVID-19", [this] { testResult(); }).named("cmdTest").enabledIf(idle);
    second.button("Kontraindikace", [this] { contraindications(false); }).named("cmdKontraindikace").enabledIf(idle);
    second.button("Dočasné kontraindikace", [this] { contraindications(true); })
        .named("cmdKontraDocasna")
        .enabledIf(idle);
    second.button("Registrace", [this] { registrations(); }).named("cmdRegistrace").enabledIf(idle);
    second.button("Vakcinace v ISIN", [this] { registryVaccinations(); }).named("cmdVakcinaceIsin").enabledIf(idle);
    second.button("Dávky v ISIN", [this] { registryDoses(); }).named("cmdDavkyIsin").enabledIf(idle);
}

QString RegistryPage::patientId() const
{
    return card_.patients()[KARTA::isinid].trimmed();
}

bool RegistryPage::store(const std::function<void(Record&)>& change)
{
    const RecNo at = vakcin_.recno();
    const bool written = updateStored(VAKCIN::definition(), vakcin_[VAKCIN::id], change, kRegistryTitle);
    vakcin_.goTo(at);
    card_.refresh();
    return written;
}

void RegistryPage::newVaccination()
{
    if (!demandVaccinationRight())
        return;
    dlg_vakcin dialog;
    if (!dialog.run())
        return;
    ApiUzis client;
    client.oData = {{"typOckovaniKod", utf8(dialog.lcTypOcko)},
                    {"indikace", {utf8(dialog.lcIndi1), utf8(dialog.lcIndi2), utf8(dialog.lcIndi3)}},
                    {"indikaceJina", utf8(dialog.lcIndiJina)},
                    {"datum", isoDate(dialog.ldOd)}};
    if (!callRegistry(client, "ZapisVakcinaci", {patientId()}))
        return;
    const auto& patient = card_.patients();
    RecordOf<VAKCIN> row;
    row.set(VAKCIN::id, nove_id("VAKCIN")).set(VAKCIN::id_hlava, patient[KARTA::id]);
    row.set(VAKCIN::rod_cis, patient[KARTA::rod_cis]).set(VAKCIN::jmeno, patient[KARTA::jmeno].left(30));
    row.set(VAKCIN::datum, dialog.ldOd).set(VAKCIN::idvakc, client.value("id").left(13));
    row.set(VAKCIN::indi1, dialog.lcIndi1).set(VAKCIN::indi2, dialog.lcIndi2).set(VAKCIN::indi3, dialog.lcIndi3);
    row.set(VAKCIN::indijina, dialog.lcIndiJina.left(40)).set(VAKCIN::typocko, dialog.lcTypOcko);
    row.set(VAKCIN::typnaz, dialog.lcTypNaz.left(60));
    const QString state = client.value("stav");
    row.set(VAKCIN::stav, state.isEmpty() ? QString("Indikovano") : state.left(12));
    const Database practice = practiceDatabase();
    if (const Status stored = practice.transact([&] { practice.append(row); }); !stored) {
        msg::vystraha(stored.error().text, kRegistryTitle);
        return;
    }
    if (const auto added = vakcin_.rows().where(Expr::field("id") == row[VAKCIN::id]).first())
        vakcin_.goTo(added->recno());
    card_.refresh();
}

void RegistryPage::changeVaccination()
{
    if (!demandVaccinationRight())
        return;
    dlg_vakcin dialog;
    dialog.ldOd = vakcin_[VAKCIN::datum];
    dialog.lcIdVakc = vakcin_[VAKCIN::idvakc];
    dialog.lcStav = vakcin_[VAKCIN::stav];
    dialog.lcTypOcko = vakcin_[VAKCIN::typocko];
    dialog.lcTypNaz = vakcin_[VAKCIN::typnaz];
    dialog.lcIndi1 = vakcin_[VAKCIN::indi1];
    dialog.lcIndi2 = vakcin_[VAKCIN::indi2];
    dialog.lcIndi3 = vakcin_[VAKCIN::indi3];
    dialog.lcIndiJina = vakcin_[VAKCIN::indijina];
    if (!dialog.run())
        return;
    ApiUzis client;
    client.oData = {{"id", utf8(dialog.lcIdVakc)},
                    {"typOckovaniKod", utf8(dialog.lcTypOcko)},
                    {"indikace", {utf8(dialog.lcIndi1), utf8(dialog.lcIndi2), utf8(dialog.lcIndi3)}},
                    {"indikaceJina", utf8(dialog.lcIndiJina)}};
    if (!callRegistry(client, "ZmenVakcinaci", {patientId()}))
        return;
    store([&](Record& row) {
        row.set("typocko", dialog.lcTypOcko).set("typnaz", dialog.lcTypNaz.left(60));
        row.set("indi1", dialog.lcIndi1).set("indi2", dialog.lcIndi2).set("indi3", dialog.lcIndi3);
        row.set("indijina", dialog.lcIndiJina.left(40));
    });
}

void RegistryPage::changeState()
{
    if (!demandVaccinationRight())
        return;
    dlg_vakcstav dialog;
    dialog.ldOd = vakcin_[VAKCIN::datum];
    dialog.lcIdVakc = vakcin_[VAKCIN::idvakc];
    dialog.lcStav = vakcin_[VAKCIN::stav];
    if (!dialog.run())
        return;
    ApiUzis client;
    client.oData = {{"id", utf8(dialog.lcIdVakc)}, {"stav", utf8(dialog.lcStav)}};
    if (callRegistry(client, "ZmenStavVakcinace", {patientId()}))
        store([&](Record& row) { row.set("stav", dialog.lcStav.left(12)); });
}

void RegistryPage::newDose()
{
    if (!demandVaccinationRight())
        return;
    int slot = 0;
    for (int dose = kMostDoses; dose >= 1; --dose) {
        if (!vakcin_.get<QString>(QString("iddav%1").arg(dose)).trimmed().isEmpty()) {
            slot = dose;
            break;
        }
    }
    if (slot >= kMostDoses) {
        msg::vystraha("Vakcinace již má sedm dávek, další dávku nelze zapsat.", "Vytvoření nebo změna dávky");
        return;
    }
    const QString n = QString::number(slot + 1);
    dlg_vakcdav dialog;
    if (!dialog.run())
        return;
    ApiUzis client;
    client.oData = {{"vakcinaceId", utf8(vakcin_[VAKCIN::idvakc])},
                    {"ockovaciLatkaKod", utf8(dialog.lcOckLatka)},
                    {"aplikacniCestaKod", utf8(dialog.lcCesta)},
                    {"mistoAplikaceKod", utf8(dialog.lcMisto)},
                    {"sarze", utf8(dialog.lcSarze)},
                    {"expirace", isoDate(dialog.ldDatExp)},
                    {"poznamka", utf8(dialog.lcPozn)},
                    {"datumVakcinace", isoDate(dialog.ldOd)}};
    if (!callRegistry(client, "ZapisDavku", {patientId()}))
        return;
    store([&](Record& row) {
        row.set("iddav" + n, client.value("id").left(13)).set("latka" + n, dialog.lcOckLatka);
        row.set("nazev" + n, dialog.lcOckNazev.left(60)).set("datdav" + n, dialog.ldOd);
        row.set("sarze" + n, dialog.lcSarze).set("cesta" + n, dialog.lcCesta).set("misto" + n, dialog.lcMisto);
        row.set("datexp" + n, dialog.ldDatExp).set("pozn" + n, dialog.lcPozn);
        row.set("prac" + n, fconfig.cZibFirma().left(60));
        if (row.get<QString>("stav").trimmed() == "Indikovano")
            row.set("stav", "Probihajici");
    });
    dose_ = slot + 1;
}

void RegistryPage::changeDose()
{
    if (!demandVaccinationRight())
        return;
    const QString n = QString::number(dose_);
    dlg_vakcdav dialog;
    showDoseIn(dialog, vakcin_, n);
    dialog.lcOckNazev = vakcin_.get<QString>("nazev" + n);
    if (!dialog.run())
        return;
    ApiUzis client;
    client.oData = {{"id", utf8(dialog.lcIdDav)},
                    {"ockovaciLatkaKod", utf8(dialog.lcOckLatka)},
                    {"aplikacniCestaKod", utf8(dialog.lcCesta)},
                    {"mistoAplikaceKod", utf8(dialog.lcMisto)},
                    {"sarze", utf8(dialog.lcSarze)},
                    {"expirace", isoDate(dialog.ldDatExp)},
                    {"poznamka", utf8(dialog.lcPozn)}};
    if (!callRegistry(client, dialog.llSmazat ? "SmazDavku" : "ZmenDavku", {patientId()}))
        return;
    store([&](Record& row) {
        if (dialog.llSmazat) {
            const Record blank = RecordOf<VAKCIN>();
            for (const char* field :
                 {"iddav", "datplan", "latka", "nazev", "datdav", "sarze", "cesta", "misto", "datexp", "pozn", "prac"})
                row.set(field + n, blank.value(field + n));
            return;
        }
        row.set("latka" + n, dialog.lcOckLatka).set("nazev" + n, dialog.lcOckNazev.left(60));
        row.set("sarze" + n, dialog.lcSarze).set("cesta" + n, dialog.lcCesta).set("misto" + n, dialog.lcMisto);
        row.set("datexp" + n, dialog.ldDatExp).set("pozn" + n, dialog.lcPozn);
    });
}

void RegistryPage::showDose()
{
    const QString n = QString::number(dose_);
    dlg_vakcdetail dialog;
    showDoseIn(dialog, vakcin_, n);
    dialog.ldDatPlan = vakcin_.get<DateTime>("datplan" + n).date();
    dialog.lcPrac = vakcin_.get<QString>("prac" + n);
    dialog.run();
}

void RegistryPage::planDose()
{
    if (!demandVaccinationRight())
        return;
    const QString n = QString::number(dose_);
    dlg_vakcplan dialog;
    if (const DateTime planned = vakcin_.get<DateTime>("datplan" + n); !planned.isNull())
        dialog.ltDatPlan = planned;
    if (!dialog.run())
        return;
    ApiUzis client;
    client.oData = {{"vakcinaceId", utf8(vakcin_[VAKCIN::idvakc])},
                    {"davka", dose_},
                    {"datumPlan", ttoc(dialog.ltDatPlan).toStdString()}};
    if (callRegistry(client, "ZmenTerminDavky", {patientId()}))
        store([&](Record& row) { row.set("datplan" + n, dialog.ltDatPlan); });
}

void RegistryPage::testResult()
{
    if (!demandVaccinationRight())
        return;
    dlg_covid19 dialog;
    if (!dialog.run())
        return;
    ApiUzis client;
    client.oData = {{"datum", isoDate(dialog.ldVysledekPoctDatum)},
                    {"antigen", dialog.llZadatPoctAntigen ? dialog.lnVysledekPoctAntigen : 0},
                    {"protilatky", dialog.llZadatPoctProtilatky ? dialog.lnVysledekPoctProtilatky : 0},
                    {"rna", dialog.llZadatPoctRNA ? dialog.lnVysledekPoctRNA : 0},
                    {"symptomy",
                     {{"kasel", dialog.llSymptomKasel},
                      {"bolestSvaluKloubuZimnice", dialog.llSymptomBolestSvaluKloubuZimnice},
                      {"prujemZvraceni", dialog.llSymptomPrujemZvraceni},
                      {"teplota", dialog.llSymptomTeplota},
                      {"ztrataChutiCichu", dialog.llSymptomZtrataChutiCichu},
                      {"jine", dialog.llSymptomJine},
                      {"jinePopis", utf8(dialog.lcJineSymptomyPopis)}}},
                    {"indikace", dialog.lnIndikace},
                    {"rizikovePovolaniKod", utf8(dialog.lcRizikovePovolaniKod)}};
    if (callRegistry(client, "ZapisVysledekTestu", {patientId()}))
        msg::info("Výsledek testu byl zapsán do ISIN.", "COVID-19");
}

void RegistryPage::contraindications(bool temporary)
{
    dlg_kontraindikace dialog(temporary ? dlg_kontraindikace::Kind::Temporary : dlg_kontraindikace::Kind::Permanent);
    dialog.lc_isinid = patientId();
    dialog.lc_rod_cis = card_.patients()[KARTA::rod_cis];
    dialog.lc_jmeno = card_.patients()[KARTA::jmeno];
    dialog.run();
}

void RegistryPage::registrations()
{
    ApiUzis client;
    if (!callRegistry(client, "NacistRegistracePacienta", {patientId()}))
        return;
    Result<Cursor> registered = client.cursor("curUZIS_Seznam_Registrace");
    Result<Cursor> reserved = client.cursor("curUZIS_Seznam_Rezervace");
    Result<Cursor> lists = client.cursor("curUZIS_Seznam_OckovaciSeznam");
    if (!registered || !reserved || !lists) {
        showRegistryError((!registered ? registered : !reserved ? reserved : lists).error().text);
        return;
    }
    dlg_vakcreg dialog(*registered, *reserved, *lists);
    dialog.lc_id = patientId();
    dialog.lc_jmeno = card_.patients()[KARTA::jmeno].trimmed();
    dialog.run();
}

void RegistryPage::registryVaccinations()
{
    ApiUzis client;
    if (!callRegistry(client, "NacistVakcinacePacienta", {patientId()}))
        return;
    Result<Cursor> cases = client.cursor("curUZIS_Vakcinace");
    Result<Cursor> doses = client.cursor("curUZIS_Davky");
    if (!cases || !doses) {
        showRegistryError((!cases ? cases : doses).error().text);
        return;
    }
    dlg_vakcpac dialog(*cases, *doses);
    dialog.lc_Id = patientId();
    dialog.lc_Jmeno = card_.patients()[KARTA::jmeno].trimmed();
    dialog.run();
    if (!dialog.llPrepsatVakc || !demandVaccinationRight())
        return;
    const Result<CopyCounts> copied =
        copyRegistryVaccinations(practiceDatabase(), card_.patients().record(), *cases, *doses);
    if (!copied) {
        msg::vystraha(copied.error().text, kRegistryTitle);
        return;
    }
    msg::info(QString("Nových vakcinací: %1\rNových dávek: %2").arg(copied->cases).arg(copied->doses), kRegistryTitle);
    card_.refresh();
}

void RegistryPage::registryDoses()
{
    ApiUzis client;
    if (!callRegistry(client, "NacistDavkyPacienta", {patientId()}))
        return;
    Result<Cursor> doses = client.cursor("curUZIS_Ockovani");
    if (!doses) {
        showRegistryError(doses.error().text);
        return;
    }
    dlg_nacistdavky dialog(&*doses);
    dialog.lc_CisloPacienta = patientId();
    dialog.lc_resp_davky_alias = "curUZIS_Ockovani";
    dialog.run();
}

} // namespace zepir
