#include "practice/vaccination/covid_dialogs.h"

#include "framework/context/msg.h"
#include "framework/context/product.h"

namespace zepir {
namespace {

const char* const kVaccinationTitle = "Vytvoření nebo změna vakcinace";
const char* const kDoseTitle = "Vytvoření nebo změna dávky";

const CodeNames kTypes = {{"CO19", "SARS-CoV-2 (ICD 11 XN109, SNOMED CT 840533007)"}};

const CodeNames kRoutes = {{"PO", "p.o."}, {"IM", "i.m."}, {"ID", "i.d."}, {"SC", "s.c."}};
const CodeNames kSites = {{"NP", "Nedominantní paže"}, {"DP", "Dominantní paže"}};
const QStringList kStates = {"Indikovano", "Probihajici", "Ukoncene", "Zruseno"};

Choices choicesOf(const CodeNames& list)
{
    std::vector<Choice> choices;
    for (const auto& [code, name] : list)
        choices.push_back({code, code + '\t' + name});
    return choices;
}

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

/// A name box that shows the longest name of its list whole.
int widthOfNames(const CodeNames& list)
{
    qsizetype longest = 0;
    for (const auto& [code, name] : list)
        longest = std::max(longest, name.size());
    return int(longest);
}

/// What `vysvit` does to a name box: the code's name where the list holds the code, else what it showed.
void showNameOf(const CodeNames& list, const QString& code, QString& shown)
{
    if (const auto name = nameIn(list, code))
        shown = *name;
}

CodeNames vaccines(bool detail)
{
    CodeNames list = {
        {"CO01", "Comirnaty (BioNTech Manufacturing GmbH)"},
        {"CO02",
         detail ? "COVID-19 Vaccine Moderna (Moderna Biotech Spain, S.L.)" : "SPIKEVAX (Moderna Biotech Spain, S.L.)"},
        {"CO03", "VAXZEVRIA (AstraZeneca)"},
        {"CO04", "COVID-19 Vaccine Janssen (Johnson & Johnson)"},
        {"CO06", "Comirnaty 5-11 (BioNTech Manufacturing GmbH)"},
        {"CO07", "Nuvaxovid (Novavax CZ a.s.)"},
        {"CO08", "Comirnaty Original/Omicron BA.1 (BioNTech Manufacturing GmbH)"},
        {"CO09", "Comirnaty Original/Omicron BA.4/BA.5 (BioNTech Manufacturing GmbH)"},
        {"CO15", "Spikevax bivalent Original/Omicron BA.1 (Moderna Biotech Spain, S.L.)"},
        {"CO16", "Comirnaty 6m-4 (BioNTech Manufacturing GmbH)"},
        {"CO18", "VidPrevtyn Beta (Sanofi)"},
        {"CO19", "Spikevax bivalent Original/Omicron BA.4-5 (Moderna Biotech Spain, S.L.)"},
        {"CO20", "Comirnaty Omicron XBB.1.5. (BioNTech Manufacturing GmbH)"},
        {"CO21", "Comirnaty Omicron XBB.1.5. 5-11 (BioNTech Manufacturing GmbH)"},
        {"CO22", "Nuvaxovid XBB 1.5 (Novavax CZ a.s.)"},
        {"CO23", "Comirnaty Omicron XBB.1.5. 6m-4 (BioNTech Manufacturing GmbH)"},
        {"CO24", "Comirnaty JN.1 (BioNTech Manufacturing GmbH)"},
        {"CO25", "Comirnaty JN.1 5-11 (BioNTech Manufacturing GmbH)"},
        {"CO26", "Comirnaty JN.1 6m-4r (BioNTech Manufacturing GmbH)"},
        {"CO27", "Comirnaty KP.2 (BioNTech Manufacturing GmbH)"},
        {"CO28", "Comirnaty LP.8.1 (BioNTech Manufacturing GmbH)"},
        {"CO29", "Comirnaty LP.8.1 5-11 (BioNTech Manufacturing GmbH)"},
        {"CO30", "Comirnaty LP.8.1 6m-4r(BioNTech Manufacturing GmbH)"},
    };
    return list;
}

} // namespace

std::optional<QString> nameIn(const CodeNames& list, const QString& code)
{
    const QString wanted = code.trimmed();
    for (const auto& [listed, name] : list) {
        if (listed == wanted)
            return name;
    }
    return std::nullopt;
}

const CodeNames& covidVaccines(bool detail)
{
    static const CodeNames kDialog = vaccines(false);
    static const CodeNames kDetail = vaccines(true);
    return detail ? kDetail : kDialog;
}

const CodeNames& covidIndications()
{
    static const CodeNames kList = {
        {"C01", "Zdravotničtí pracovníci Oddělení ARO, JIP"},
        {"C02", "Zdravotničtí pracovníci Urgentní příjem"},
        {"C03", "Zdravotnická záchranná služba"},
        {"C04", "Zdravotničtí pracovníci Infekční oddělení"},
        {"C05", "Zdravotničtí pracovníci Plicní oddělení"},
        {"C06", "Pracovníci orgánů ochrany veřejného zdraví provádějící epidemiologická šetření"},
        {"C07", "Laboratorní pracovníci zpracovávající biologické vzorky k vyšetřneí na Covid-19"},
        {"C08", "Ostatní zdravotničtí pracovníci"},
        {"D01", "Pracovníci a klienti v sociálních službách"},
        {"D02", "Všeobecní praktičtí lékaři, praktičtí lékaři pro děti a dorost, zubní lékaři, farmaceuti"},
        {"D03", "Pracovníci kritické infrastruktury - integrovaný záchranný systém, pracovníci energetiky, vláda, "
                "krizové štáby"},
        {"D04", "Ostatní pracovníci ochrany veřejného zdraví"},
        {"D05", "Pedagogičtí pracovníci"},
        {"D06", "Ostatní pracovníci ve školství"},
        {"D07", "Zaměstnanci Ministerstva obrany"},
        {"D08", "Bezpečnostní sbory"},
        {"D09", "Osoby podílející se na poskytování zdravotních služeb"},
        {"D10", "THP pracovníci v nemocnicích"},
        {"D11", "Osoby pečující (osoba pečující o osobu v III. nebo IV. stupni závislosti)"},
        {"D12", "Akademičtí pracovníci VŠ"},
        {"R01", "Hematoonkologické onemocnění"},
        {"R02", "Onkologické onemocnění (solidní nádory)"},
        {"R03", "Závažné akutní nebo dlouhodobé onemocnění srdce"},
        {"R04", "Závažné dlouhodobé onemocnění plic"},
        {"R05", "Diabetes mellitus"},
        {"R06", "Obezita"},
        {"R07", "Jiné závažné onemocnění"},
        {"R08", "Závažné dlouhodobé onemocnění ledvin"},
        {"R09", "Závažné dlouhodobé onemocnění jater"},
        {"R10", "Stav po transplantaci nebo na čekací listině"},
        {"R11", "Hypertenze"},
        {"R12", "Závažné neurologické nebo neuromuskulární onemocnění"},
        {"R13", "Vrozený nebo získaný kognitivní deficit"},
        {"R14", "Vzácné genetické onemocnění"},
        {"R15", "Závažné oslabení imunitního systému"},
        {"V01", "Lidé ve věku 80+"},
        {"V02", "Lidé ve věku 70 - 79"},
        {"V03", "Lidé ve věku 65 - 69"},
        {"V04", "Lidé ve věku 60 - 64"},
        {"V05", "Lidé ve věku 55 - 59"},
        {"V06", "Lidé ve věku 50 - 54"},
        {"V07", "Lidé ve věku 45 - 49"},
        {"V08", "Lidé ve věku 40 - 44"},
        {"V09", "Lidé ve věku 35 - 39"},
        {"V10", "Lidé ve věku 30 - 34"},
        {"V11", "Lidé ve věku 25 - 29"},
        {"V12", "Lidé ve věku 20 - 24"},
        {"V13", "Lidé ve věku 16 - 19"},
        {"V14", "Lidé ve věku 12 - 15"},
        {"J01", "Jiná indikace"},
    };
    return kList;
}

dlg_vakcin::dlg_vakcin() : dlgwiz("dlg_vakcin", kVaccinationTitle), ldOd(workingDate())
{
    Panel& form = body();
    form.display("Datum založení:", ldOd).named("txtOd").hint("Datum založení záznamu vakcinace.");
    form.display("ID vakcinace:", lcIdVakc).named("txtIdVakc").hint("ID vakcinace.");
    form.display("Stav vakcinace:", lcStav).named("txtStav").hint("Stav vakcinace.");
    Panel& type = form.row("Typ očkování:");
    type.combo("", lcTypOcko, choicesOf(kTypes))
        .named("txtTypOcko")
        .hint("Typ očkování.")
        .opensWhenEmpty()
        .onChange([this] { vysvit(); });
    type.display("", shownName_).named("txtTypNaz").hint("Typ očkování.").chars(widthOfNames(kTypes));
    Panel& indications = form.column();
    for (const auto& [indication, name] :
         {std::pair{&lcIndi1, "txtIndi1"}, {&lcIndi2, "txtIndi2"}, {&lcIndi3, "txtIndi3"}})
        indications.combo(indication == &lcIndi1 ? "Indikace:" : "", *indication, choicesOf(covidIndications()))
            .named(name)
            .hint("Indikace.")
            .lzeprazdne()
            .opensWhenEmpty();
    form.field("Jiná indikace:", lcIndiJina).named("txtIndiJina").maxLength(40).hint("Jiná indikace.");
    vysvit();
}

void dlg_vakcin::vysvit()
{
    showNameOf(kTypes, lcTypOcko, shownName_);
}

void dlg_vakcin::aboutToShow()
{
    setWindowTitle(lcTitulek);
    // The name of the default type must not stay beside a code that the list does not hold.
    shownName_.clear();
    vysvit();
}

bool dlg_vakcin::accept()
{
    const auto refuseWith = [](const QString& warning) {
        msg::vystraha(warning, kVaccinationTitle);
        return false;
    };
    if (isBlank(lcTypOcko))
        return refuseWith("Není uveden typ očkování. Vakcinace nebude vytvořena.");
    if (isBlank(lcIndi1) && isBlank(lcIndi2) && isBlank(lcIndi3))
        return refuseWith("Pro vakcinaci na COVID-19 je povinné uvést alespoň jednu indikaci.");
    for (const QString* indication : {&lcIndi1, &lcIndi2, &lcIndi3}) {
        if (indication->trimmed() == "J01" && isBlank(lcIndiJina))
            return refuseWith("Při indikaci J01 musí být vyplněna jiná indikace.");
    }
    if (const auto name = nameIn(kTypes, lcTypOcko))
        lcTypNaz = *name;
    return true;
}

dlg_vakcdav::dlg_vakcdav()
    : dlgwiz("dlg_vakcdav", "Vytvoření nebo změna vakcinační dávky"), ldOd(workingDate()),
      ldDatExp(workingDate().addDays(182))
{
    Panel& form = body();
    form.display("Datum provedení:", ldOd).named("txtOd").hint("Datum založení záznamu vakcinace.");
    form.display("ID dávky:", lcIdDav).named("txtIdDav").hint("ID dávky.");
    const auto coded = [&](const QString& caption, QString& code, QString& name, const CodeNames& list,
                           const QString& codeName, const QString& nameName, const QString& tip) {
        Panel& line = form.row(caption);
        line.combo("", code, choicesOf(list)).named(codeName).hint(tip).lzeprazdne().opensWhenEmpty().onChange([this] {
            vysvit();
        });
        line.display("", name).named(nameName).hint(tip).chars(widthOfNames(covidVaccines(false)));
    };
    coded("Očkovací látka:", lcOckLatka, vaccineName_, covidVaccines(false), "txtOckLatka", "txtOckNazev",
          "Očkovací látka.");
    coded("Aplikační cesta:", lcCesta, routeName_, kRoutes, "txtCesta", "txtCesNaz", "Aplikační cesta.");
    coded("Místo vpichu:", lcMisto, siteName_, kSites, "txtMisto", "txtMisNaz", "Místo vpichu.");
    form.field("Šarže:", lcSarze).named("txtSarze").maxLength(30).hint("Šarže.");
    form.date("Expirace:", ldDatExp).named("txtDatExp").hint("Datum expirace.");
    form.field("Poznámka:", lcPozn).named("txtPozn").maxLength(60).hint("Poznámka.");
    form.check("smazat dávku", llSmazat)
        .named("chkSmazat")
        .hint("Smazání dávky.")
        .visibleIf([this] { return !isBlank(lcIdDav); })
        .enabledIf([this] { return !isBlank(lcIdDav); });
    vysvit();
}

void dlg_vakcdav::vysvit()
{
    showNameOf(covidVaccines(false), lcOckLatka, vaccineName_);
    showNameOf(kRoutes, lcCesta, routeName_);
    showNameOf(kSites, lcMisto, siteName_);
}

void dlg_vakcdav::aboutToShow()
{
    setWindowTitle(lcTitulek);
    // The box starts cleared, yet Storno hands back what the opener set.
    givenSmazat_ = llSmazat;
    llSmazat = false;
    // The names of the default codes must not stay beside codes that the lists do not hold.
    vaccineName_.clear();
    routeName_.clear();
    siteName_.clear();
    vysvit();
}

void dlg_vakcdav::cancelled()
{
    llSmazat = givenSmazat_;
}

bool dlg_vakcdav::accept()
{
    const auto refuseWith = [](const QString& warning) {
        msg::vystraha(warning, kDoseTitle);
        return false;
    };
    if (isBlank(lcOckLatka))
        return refuseWith("Není uvedena očkovací látka. Dávka nebude vytvořena.");
    if (isBlank(lcCesta))
        return refuseWith("Není uvedena aplikační cesta. Dávka nebude vytvořena.");
    if (isBlank(lcMisto))
        return refuseWith("Není uvedeno místo vpichu. Dávka nebude vytvořena.");
    if (isBlank(lcSarze))
        return refuseWith("Není uvedena šarže. Dávka nebude vytvořena.");
    if (!ldDatExp.isValid())
        return refuseWith("Není uvedena expirace. Dávka nebude vytvořena.");
    if (llSmazat && isBlank(lcIdDav))
        return refuseWith("Dávku nelze smazat, protože ještě nemá ID.");
    if (const auto name = nameIn(covidVaccines(false), lcOckLatka))
        lcOckNazev = *name;
    return true;
}

dlg_vakcdetail::dlg_vakcdetail()
    : dlgwiz("dlg_vakcdetail", "Detail vakcinační dávky"), ldOd(workingDate()), ldDatExp(workingDate().addDays(182)),
      ldDatPlan(workingDate())
{
    Panel& form = body();
    form.display("Datum provedení:", ldOd).named("txtOd").hint("Datum založení záznamu vakcinace.");
    form.display("ID dávky:", lcIdDav).named("txtIdDav").hint("ID dávky.");
    const auto coded = [&](const QString& caption, QString& code, QString& name, const QString& codeName,
                           const QString& nameName, const QString& tip) {
        Panel& line = form.row(caption);
        line.display("", code).named(codeName).hint(tip).chars(5);
        line.display("", name).named(nameName).hint(tip).chars(widthOfNames(covidVaccines(true)));
    };
    coded("Očkovací látka:", lcOckLatka, vaccineName_, "txtOckLatka", "txtOckNazev", "Očkovací látka.");
    coded("Aplikační cesta:", lcCesta, routeName_, "txtCesta", "txtCesNaz", "Aplikační cesta.");
    coded("Místo vpichu:", lcMisto, siteName_, "txtMisto", "txtMisNaz", "Místo vpichu.");
    form.display("Šarže:", lcSarze).named("txtSarze").hint("Šarže.");
    form.display("Expirace:", ldDatExp).named("txtDatExp").hint("Datum expirace.");
    form.display("Poznámka:", lcPozn).named("txtPozn").hint("Poznámka.");
    form.display("Plánované datum:", ldDatPlan).named("txtDatPlan").hint("Plánované datum a čas očkování.");
    form.display("Název pracoviště.", lcPrac).named("txtPrac").hint("Název pracoviště.");
    cmdZrus.hide();
}

void dlg_vakcdetail::aboutToShow()
{
    setWindowTitle(lcTitulek);
    for (auto [list, code, shown] : {std::tuple{&covidVaccines(true), &lcOckLatka, &vaccineName_},
                                     {&kRoutes, &lcCesta, &routeName_},
                                     {&kSites, &lcMisto, &siteName_}}) {
        if (!isBlank(*code))
            showNameOf(*list, *code, *shown);
    }
}

dlg_vakcplan::dlg_vakcplan() : dlgwiz("dlg_vakcplan", "Změnit termín plánovaného očkování"), ltDatPlan(workingDate())
{
    Panel& form = body();
    form.date("Datum a čas plánovaného očkování:", date_)
        .named("txtDatPlan")
        .hint("Datum a čas plánovaného očkování.")
        .visibleIf([this] { return !withTime_; });
    form.field("Datum a čas plánovaného očkování:", ltDatPlan)
        .named("txtDatCasPlan")
        .hint("Datum a čas plánovaného očkování.")
        .visibleIf([this] { return withTime_; });
}

void dlg_vakcplan::aboutToShow()
{
    setWindowTitle(lcTitulek);
    withTime_ = !ltDatPlan.isNull() && ltDatPlan.time() != QTime(0, 0);
    date_ = ltDatPlan.date();
}

bool dlg_vakcplan::accept()
{
    const DateTime chosen = withTime_ ? ltDatPlan : (date_.isValid() ? DateTime(date_) : DateTime());
    if (chosen.isNull()) {
        msg::vystraha("Není uveden datum a čas očkování.", "Změnit termín plánovaného očkování");
        return false;
    }
    ltDatPlan = chosen;
    return true;
}

dlg_vakcstav::dlg_vakcstav() : dlgwiz("dlg_vakcstav", "Zmena stavu vakcinace"), ldOd(workingDate())
{
    Panel& form = body();
    form.display("Datum založení:", ldOd).named("txtOd").hint("Datum založení záznamu vakcinace.");
    form.display("ID vakcinace:", lcIdVakc).named("txtIdVakc").hint("ID vakcinace.");
    form.combo("Stav vakcinace:", lcStav, kStates)
        .named("txtStav")
        .hint("Stav vakcinace.")
        .lzeprazdne()
        .opensWhenEmpty();
}

void dlg_vakcstav::aboutToShow()
{
    setWindowTitle(lcTitulek);
}

bool dlg_vakcstav::accept()
{
    if (isBlank(lcStav)) {
        msg::vystraha("Není uveden stav vakcinace.", "Změna stavu vakcinace");
        return false;
    }
    return true;
}

dlg_covid19::dlg_covid19() : dlgwiz("dlg_covid19", "Výsledek testu COVID-19"), ldVysledekPoctDatum(workingDate())
{
    Panel& form = body();
    form.date("Datum provedení:", ldVysledekPoctDatum).named("txtVysledekPoctDatum").hint("Datum provedení testu.");
    const auto test = [&](const QString& caption, const QString& box, const QString& group, const QString& tip,
                          bool& done, int& result, const QStringList& results) {
        Panel& line = form.row();
        line.check(caption, done).named(box).hint(tip);
        line.radio("", result, results).named(group).horizontal().confirmsWith(cmdOk, 2).enabledIf([&done] {
            return done;
        });
    };
    const QStringList antigenResults = {" pozitivní", " negativní", " neprůkazný"};
    test("Průkaz antigenu", "chkZadatPoctAntigen", "opgVysledekPoctAntigen", "Průkaz antigenu.", llZadatPoctAntigen,
         lnVysledekPoctAntigen, antigenResults);
    test("Průkaz protilátek", "chkZadatPoctProtilatky", "opgVysledekPoctProtilatky", "Průkaz protilátek.",
         llZadatPoctProtilatky, lnVysledekPoctProtilatky, antigenResults);
    test("Průkaz RNA", "chkZadatPoctRNA", "opgVysledekPoctRNA", "Průkaz RNA", llZadatPoctRNA, lnVysledekPoctRNA,
         {" pozitivní", " negativní", " hraniční"});

    Panel& symptoms = form.group("Symptomy:");
    symptoms.check("Kašel", llSymptomKasel).named("chkSymptomKasel").hint("Symptomy - kašel.");
    symptoms.check("Bolest svalů, kloubů, zimnice", llSymptomBolestSvaluKloubuZimnice)
        .named("chkSymptomBolestSvaluKloubuZimnice")
        .hint("Symptomy - bolest svalů, kloubů, zimnice.");
    symptoms.check("Průjem, zvracení", llSymptomPrujemZvraceni)
        .named("chkSymptomPrujemZvraceni")
        .hint("Symptomy - průjem, zvracení.");
    symptoms.check("Teplota", llSymptomTeplota).named("chkSymptomTeplota").hint("Symptomy - teplota.");
    symptoms.check("Ztráta chuti a čichu", llSymptomZtrataChutiCichu)
        .named("chkSymptomZtrataChutiCichu")
        .hint("Symptomy - ztráta chuti a čichu.");
    Panel& other = symptoms.row();
    other.check("Jiné", llSymptomJine).named("chkSymptomJine").hint("Symptomy - jiné.");
    other.field("", lcJineSymptomyPopis)
        .named("txtJineSymptomyPopis")
        .maxLength(200)
        .hint("Jiné symptomy - popis.")
        .enabledIf([this] { return llSymptomJine; });

    form.radio("Indikace:", lnIndikace, {" Diagnostická", " Kontrolní", " Preventivní", " Epidemiologická"})
        .named("opgIndikace")
        .hint("Indikace.")
        .confirmsWith(cmdOk, 2)
        .optionHint(1, "1 - Diagnostická (Vyšetření je indikováno na základě klinického nebo epidemiologického "
                       "podezření na výskyt onemocnění).")
        .optionHint(2, "2 - Kontrolní (Vyšetření u pacienta dříve diagnostikovaného pro potvrzení předchozího "
                       "vyšetření nebo zjištění přetrvávání onemocnění)")
        .optionHint(3, "3 - Preventivní (Provedení vyšetření z důvodu prevence, zjištění přítomnosti onemocnění v "
                       "bezpříznakové fázi bez klinického nebo epidemiologického podezření nebo v rámci populačního "
                       "screeningu).")
        .optionHint(4, "4 - Epidemiologická (pobyt v rizikové oblasti, karanténa - pacient v kontaktu s "
                       "onemocněním).");
    const CodeNames professions = {
        {"SkolDite", "Školství (dítě, mateřská škola)"},
        {"SkolZak", "Školství (žák, student, učeň)"},
        {"SkolUcMS", "Školství (učitel, jiný pracovník) - MŠ"},
        {"SkolUcZS", "Školství (učitel, jiný pracovník) - ZŠ"},
        {"SkolUcSS", "Školství (učitel, jiný pracovník) - SŠ"},
        {"SkolUcVS", "Školství (učitel, jiný pracovník) - VŠ"},
        {"SkolJine", "Školství (učitel, jiný pracovník) - ostatní"},
        {"ZdrLekar", "Zdravotnictví - lékař"},
        {"ZdrSestra", "Zdravotnictví - sestra"},
        {"ZdrPrac", "Zdravotnictví - jiný zdravotnický pracovník"},
        {"ZdrPacien", "Zdravotnictví - pacient"},
        {"SocPrac", "Sociální služby - pracovník"},
        {"SocKlient", "Sociální služby - klient"},
        {"DuchStar", "Důchodce starobní"},
        {"DuchInval", "Důchodce invalidní"},
        {"Vojak", "Voják"},
        {"Policista", "Policista"},
        {"Hasic", "Hasič"},
        {"Vezen", "Vězeňská služba/vězeň, vazba"},
        {"VezPrac", "Vězeňská služba/zaměstnanec"},
        {"Ridic", "Řidič dopravy osob (autobus, taxi aj.)"},
        {"PracVyrob", "Pracovní - kolektiv ve výrobě (strojírenství, aleektro a jiné)"},
        {"PracKancl", "Peacovní - kolektiv v kanceláři/administrativa"},
        {"PracJiny", "Pracovník - jiný"},
        {"Gastro", "Gastronomie/pohostinství"},
        {"Prodavac", "Prodavač(ka)/pokladní, v obchodě/prodejně"},
        {"Postak", "Poštovní a doručovací služby, kurýr"},
        {"Pendler", "Pendler/pracující v zahraničí"},
        {"BezPrace", "Bez zaměstnání/pracovního kolektivu"},
        {"Jine", "Jiné"},
    };
    form.combo("Rizikové povolání - kolektiv:", lcRizikovePovolaniKod, choicesOf(professions))
        .named("txtRizikovePovolaniKod")
        .hint("Rizikové povolání či kolektiv, kde se pacient vyskytuje.")
        .lzeprazdne();
}

void dlg_covid19::aboutToShow()
{
    // The symptoms are asked afresh at every test; Storno hands back what the opener set.
    givenSymptoms_ = {llSymptomKasel,   llSymptomBolestSvaluKloubuZimnice, llSymptomPrujemZvraceni,
                      llSymptomTeplota, llSymptomZtrataChutiCichu,         llSymptomJine};
    givenDescription_ = lcJineSymptomyPopis;
    for (bool* symptom : symptoms())
        *symptom = false;
    lcJineSymptomyPopis.clear();
}

void dlg_covid19::cancelled()
{
    const std::array<bool*, 6> all = symptoms();
    for (std::size_t i = 0; i < all.size(); ++i)
        *all[i] = givenSymptoms_[i];
    lcJineSymptomyPopis = givenDescription_;
}

std::array<bool*, 6> dlg_covid19::symptoms()
{
    return {&llSymptomKasel,   &llSymptomBolestSvaluKloubuZimnice, &llSymptomPrujemZvraceni,
            &llSymptomTeplota, &llSymptomZtrataChutiCichu,         &llSymptomJine};
}

bool dlg_covid19::accept()
{
    const auto refuseWith = [](const QString& warning) {
        msg::vystraha(warning, "COVID-19");
        return false;
    };
    if (!ldVysledekPoctDatum.isValid())
        return refuseWith("Datum provedení musí být vyplněn!");
    if (!llZadatPoctAntigen && !llZadatPoctProtilatky && !llZadatPoctRNA)
        return refuseWith("Uživatel je povinen vyplnit alespoň jednu z hodnot: průkaz antigenu, průkaz protilátek, "
                          "průkaz RNA.");
    if (llZadatPoctAntigen && lnVysledekPoctAntigen == 0)
        return refuseWith(
            "Není vyplněn výsledek testu antigenu. Pokud byl proveden nějaký test, musí být zadán jeho výsledek.");
    if (llZadatPoctProtilatky && lnVysledekPoctProtilatky == 0)
        return refuseWith(
            "Není vyplněn výsledek testu protilátek. Pokud byl proveden nějaký test, musí být zadán jeho výsledek.");
    if (llZadatPoctRNA && lnVysledekPoctRNA == 0)
        return refuseWith(
            "Není vyplněn výsledek testu RNA. Pokud byl proveden nějaký test, musí být zadán jeho výsledek.");
    if (lnIndikace == 0)
        return refuseWith("Není vyplněna indikace. Vyberte jednu z možností.");
    return true;
}

} // namespace zepir
