#include "practice/dental/stitky.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/picker.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "platform/core/mask.h"
#include "platform/core/text.h"
#include "platform/widgets/notice.h"
#include "practice/accounts/tariff.h"
#include "practice/codelists/lookup.h"
#include "practice/core/birth_number.h"
#include "practice/core/practice_type.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"
#include "practice/core/text_formats.h"
#include "practice/core/tooth_kind.h"
#include "practice/dental/completion.h"
#include "tables/cenikvyk.h"
#include "tables/druhpol.h"
#include "tables/karta.h"
#include "tables/labor.h"
#include "tables/pojistov.h"
#include "tables/stomav.h"

namespace zepir {

namespace {

constexpr char kTitle[] = "Laboratorní štítky";
constexpr char kMoneyMask[] = "99 999.99";
constexpr char kHandedOverLines[] = "Štítek už byl předán. Nemůžete do něj zapisovat další výkony ani léky!";

QString itemListForm(const QString& ltyp)
{
    if (ltyp == "2")
        return "IVLP";
    if (ltyp == "3")
        return "SZM";
    if (ltyp == "4" || ltyp == "5")
        return "StomagDo";
    return "Leky";
}

QString variantText(int variant, const std::optional<Record>& entry)
{
    const AnyField prices[] = {CENIKVYK::mfc, CENIKVYK::mfc2, CENIKVYK::mfc3};
    const Decimal price = entry ? as<Decimal>(entry->value(prices[variant - 1])) : Decimal();
    return variantName(entry, QString::number(variant)) + "\t" + Mask("99999.99").format(price) + " Kč";
}

void showFaults(const QStringList& faults)
{
    for (const QString& fault : faults)
        msg::varovani(fault, "Lokalizace");
}

} // namespace

frmStitky::frmStitky() : frmhlav("frmStitky", "Evidence laboratorních štítků")
{
    cpristup = &uprava.iZibEvid;
    // The rows name patients: whatever takes them out of the window asks the surgery's print level.
    cpristuptisk = &uprava.iZibOrdin;
    setHelpContextId(506100);
    npravogdpr = int(personalDataLevel());
    setDesignSize(980, 560);
    actions.withdraw({AgendaAction::copydok, AgendaAction::mmedia});
    const auto onHeader = [this] { return activePage() <= kCardPage && !luloz(); };
    actions[AgendaAction::pridejh].enabledIf = onHeader;
    actions[AgendaAction::vymazh].enabledIf = onHeader;
    actions[AgendaAction::suma].enabledIf = onHeader;
    addList();
    addHeader();
    addProcedurePage();
    addItemPage();
    Zibpgf1.setTabText(kCardPage, "Doklad");
    stitky_.setOrder(LABUCTY::hciv);
    stitky_.last();
}

void frmStitky::addList()
{
    zibgrd& list = Zibgrd1();
    zibvyber.add_table("LABUCTY", colvyber::TableKind::TABLE, &list);
    list.column("Č.štítku", LABUCTY::hciv);
    list.column("Rodné číslo", LABUCTY::rod_cis);
    list.column("Jméno", LABUCTY::jmeno).chars(26);
    list.column("Pojišťovna", LABUCTY::hpoj);
    list.column("Datum", LABUCTY::datum1);
    list.column("Stav", LABUCTY::hukl);
}

void frmStitky::addHeader()
{
    Panel& sides = Page2.row();
    Panel& fields = sides.column();
    fields.display("Číslo štítku", {stitky_, LABUCTY::hciv}).named("hciv").tip("Číslo laboratorního štítku.");
    Panel& who = fields.row("Rodné číslo");
    who.field("", {stitky_, LABUCTY::rod_cis})
        .named("rod_cis")
        .mask("99-99-99/999!")
        .tip("Rodné číslo.")
        .readOnlyIf([this] { return !lpridanoh(); })
        .onChange([this] { takeCard(); })
        .picker([this] { findPatient(); }, "Vyhledání pacienta v kartotéce.");
    fields.field("Jméno", {stitky_, LABUCTY::jmeno}).named("jmeno").tip("Jméno pacienta.").readOnlyIf([this] {
        return !lpridanoh();
    });
    Panel& address = fields.row("Adresa");
    address.field("", {stitky_, LABUCTY::adr1}).named("adr1").tip("Adresa - ulice, č.p.");
    address.field("", {stitky_, LABUCTY::psc}).named("psc").mask("!!!!!!!!!!!").tip("Poštovní směrovací číslo.");
    address.field("", {stitky_, LABUCTY::adr2}).named("adr2").tip("Adresa - místo.");
    withLookup(fields.field("Pojišťovna", {stitky_, LABUCTY::hpoj}).named("hpoj").mask("999").tip("Pojišťovna."),
               {POJISTOV::definition(), "Vyhledání pojišťovny.", false});
    // As the laboratories' list takes its codes: letters too.
    withLookup(fields.field("Laboratoř", {stitky_, LABUCTY::laborator}).named("laborator").tip("Laboratoř."),
               {LABOR::definition(), "Vyhledání laboratoře."});
    fields.field("Číslo účtu", {stitky_, LABUCTY::pojistka}).named("pojistka").tip("Číslo účtu.");
    fields.field("Text", {stitky_, LABUCTY::zastupce}).named("zastupce").tip("Text.");
    fields.field("Číslo HS", {stitky_, LABUCTY::hs}).named("hs").tip("Číslo HS.");
    Panel& dates = fields.row("Datum zadání");
    dates.field("", {stitky_, LABUCTY::datum1}).named("datum1").tip("Datum zadání.");
    dates.field("Datum vyhotovení", {stitky_, LABUCTY::datum2}).named("datum2").tip("Datum vyhotovení.");
    fields.field("Záloha Kč", {stitky_, LABUCTY::zaloha}).named("zaloha").mask("99999").tip("Záloha Kč.");
    fields
        .combo("Stav", {stitky_, LABUCTY::hukl},
               {{" ", "Pracuje se na tom"}, {kHandedOver, "Odevzdáno a zapsáno na účet"}})
        .named("hukl")
        .tip("Stav.");
    addButtons(sides.column().narrow());
}

void frmStitky::addButtons(Panel& page)
{
    // A button of one line stays below 38 pixels, which takes the middle size of its picture.
    constexpr int kPicture = 24;
    const auto editing = [this] { return luloz(); };
    const auto browsing = [this] { return !luloz(); };
    page.button("   ZÁPIS VÝKONŮ",
                [this] {
                    showPage(2);
                    pridejv();
                })
        .named("cmdVykony")
        .icon("112", kPicture)
        .tip("Zápis výkonů (nový zápis do výkonů).")
        .enabledIf(editing);
    page.button("   ZÁPIS LÉKŮ",
                [this] {
                    showPage(3);
                    pridejv();
                })
        .named("cmdLeky")
        .icon("112", kPicture)
        .tip("Zápis léků a stomatologických výrobků (nový zápis do léků).")
        .enabledIf(editing);
    page.button("   KALKULACE", [this] { kalkulace(false); })
        .named("cmdKalkulace")
        .icon("118", kPicture)
        .tip("Sestavení a zobrazení kalkulace.");
    page.button("   TISK KALKULACE", [this] { kalkulace(true); })
        .named("cmdTiskKalkulace")
        .icon("119", kPicture)
        .tip("Tisk kalkulace.")
        .enabledIf(browsing);
    // The label names the patient: its print asks for the right to print as the toolbar's does, though the header
    // page once printed it without.
    page.button("   TISK ŠTÍTKU",
                [this] {
                    if (!stitky_.eof() && mayPrint(PrintArea::Ordin))
                        printReport({.report = "Lstitek",
                                     .title = "Laboratorní štítek",
                                     .condition = LABUCTY::id == stitky_[LABUCTY::id]});
                })
        .named("cmdTiskStitku")
        .icon("119", kPicture)
        .tip("Tisk laboratorního štítku.")
        .enabledIf(browsing);
    page.button("   PO VYHOTOVENÍ", [this] { complete(); })
        .named("cmdPoVyhotoveni")
        .icon("301", kPicture)
        .tip("Zapíše laboratorní štítek na účet pacienta.")
        .enabledIf([this] { return !luloz() && !stitky_.eof() && muzu_tam(uprava.iZibPlatby, Access::Print); });
    page.stretch();
}

void frmStitky::addProcedurePage()
{
    Panel& page = addLinePage("Výkony", vykony_);
    page.textOf([this] { return "Pacient: " + stitky_[LABUCTY::rod_cis] + "  " + stitky_[LABUCTY::jmeno]; }).bold();
    page.textOf([this] { return "Č.dokladu: " + stitky_[LABUCTY::hciv]; });
    zibgrd& grid = addLineGrid(page, vykony_, "grdVykony");
    grid.column("Č.dokladu", LABVYK::hciv).chars(8);
    grid.column("Kód", LABVYK::vkod);
    grid.computed("Výkon",
                  [this](const Record& line) -> Value {
                      const auto procedure =
                          Tariff(stitky_.database()).procedure(line.get<QString>("vkod"), stitky_[LABUCTY::hpoj]);
                      return procedure ? (*procedure)[VYKONY::naz].trimmed() : QString();
                  })
        .chars(30); // the widest, which takes the room that is left
    grid.column("Počet", LABVYK::vpoc);
    grid.column("Body", LABVYK::vbod);
    grid.column("Materiál", LABVYK::pma);
    grid.column("Varianta", LABVYK::varianta)
        .shows([this](const Record& line) -> Value {
            return variantName(stitky_.database().find(CENIKVYK::kodvyk, line.get<QString>("vkod")),
                               line.get<QString>("varianta"));
        })
        .chars(24); // the name, not the one-letter code that is stored
    grid.column("Cena", LABVYK::mfc);
    grid.column("Lok.", LABVYK::lokalita);
    zibvyber.add_table("LABVYK", colvyber::TableKind::SUBTABLE, &grid);

    Panel& line = page.row();
    line.readOnlyIf([this] { return !luloz() || !lineOfOpenLabel(vykony_); });
    line.button("N", [this] { pridejv(); }).named("cmdNovyVykon").tip("Nový řádek.").enabledIf([this] {
        return luloz();
    });
    line.display("Č.dokladu", {vykony_, LABVYK::hciv}).named("vhciv");
    line.field("Kód", {vykony_, LABVYK::vkod}).named("vkod").mask("99999").tip("Kód výkonu.").aplLostFocus([this] {
        recomputeProcedure();
    });
    line.field("Počet", {vykony_, LABVYK::vpoc})
        .named("vpoc")
        .mask("9")
        .tip("Počet provedení výkonu.")
        .aplLostFocus([this] { recomputeProcedure(); });
    line.display("Body", {vykony_, LABVYK::vbod}).named("vbod").mask("99 999");
    line.display("Materiál", {vykony_, LABVYK::pma}).named("pma").mask(kMoneyMask).tip("Přímý materiál.");
    const Choices variants([this] {
        const auto entry = entryOfPriceList();
        return std::vector<Choice>{{" ", "Přímé zadání ceny"},
                                   {"1", variantText(1, entry)},
                                   {"2", variantText(2, entry)},
                                   {"3", variantText(3, entry)},
                                   {"4", "Převzít cenu pojišťovny"}};
    });
    line.combo("Varianta", {vykony_, LABVYK::varianta}, variants)
        .named("varianta")
        .tip("Varianta.")
        .aplLostFocus([this] { recomputeProcedure(); });
    line.field("Cena", {vykony_, LABVYK::mfc}).named("mfc").mask(kMoneyMask).tip("Cena výkonu.").onChange([this] {
        typedPrice_[vykony_.recno()] = vykony_[LABVYK::mfc];
    });
    line.field("Lok.", {vykony_, LABVYK::lokalita})
        .named("vlokalita")
        .mask("!!")
        .tip("Lokalizace (kód kvadrantu a kód zubu).")
        .visibleIf([] { return LicZepir("D"); })
        .aplValid([this]() -> Verdict {
            QStringList faults =
                procedureLocalisationFaults(stitky_.database(), vykony_[LABVYK::vkod], vykony_[LABVYK::lokalita]);
            // A code of the other kind of tooth may be the wrong part, so the focus may go to mend the code, and it
            // is said once; the label's save still refuses the line until the two agree.
            const QString kindFault = toothKindFault(vykony_[LABVYK::vkod], vykony_[LABVYK::lokalita]);
            const QString pair = vykony_[LABVYK::vkod] + "/" + vykony_[LABVYK::lokalita];
            const bool onlyKind = !faults.isEmpty() && faults == QStringList{kindFault};
            if (onlyKind && kindSaid_ == pair)
                faults.clear();
            kindSaid_ = onlyKind ? pair : QString();
            showFaults(faults);
            return faults.isEmpty() || onlyKind ? Verdict(true) : Verdict::stay();
        });
}

std::optional<Record> frmStitky::entryOfPriceList() const
{
    if (vykony_.eof())
        return std::nullopt;
    return stitky_.database().find(CENIKVYK::kodvyk, vykony_[LABVYK::vkod]);
}

void frmStitky::addItemPage()
{
    Panel& page = addLinePage("Léky a výrobky", leky_);
    page.textOf([this] { return "Pacient: " + stitky_[LABUCTY::rod_cis] + "  " + stitky_[LABUCTY::jmeno]; }).bold();
    page.textOf([this] { return "Č.dokladu: " + stitky_[LABUCTY::hciv]; });
    zibgrd& grid = addLineGrid(page, leky_, "grdLeky");
    grid.column("Č.dokladu", LABLEKY::hciv).chars(8);
    grid.column("Typ", LABLEKY::ltyp);
    grid.column("Kód", LABLEKY::lkod);
    grid.computed("Název", [this](const Record& line) -> Value {
        const auto item =
            Tariff(stitky_.database())
                .item(itemListOf(line.get<QString>("ltyp")), line.get<QString>("lkod"), stitky_[LABUCTY::hpoj]);
        return item ? item->get<QString>("naz").trimmed() : QString();
    });
    grid.column("Varianta", LABLEKY::kodlab);
    grid.column("Množství", LABLEKY::lmnoz);
    grid.column("Pojišťovna", LABLEKY::lcena);
    grid.column("Laboratoř", LABLEKY::kal);
    grid.column("Ordinace", LABLEKY::kao);
    grid.column("Lok.", LABLEKY::lokalita);
    zibvyber.add_table("LABLEKY", colvyber::TableKind::SUBTABLE, &grid);

    Panel& line = page.column();
    line.readOnlyIf([this] { return !luloz() || !lineOfOpenLabel(leky_); });
    Panel& first = line.row();
    first.button("N", [this] { pridejv(); }).named("cmdNovyLek").tip("Nový řádek.").enabledIf([this] {
        return luloz();
    });
    first.display("Č.dokladu", {leky_, LABLEKY::hciv}).named("lhciv");
    const Choices groups([this] {
        std::vector<Choice> offered;
        const QString last = LicZepir("D") ? "5" : "3";
        for (const auto& group : stitky_.database().rows<DRUHPOL>().orderedBy(DRUHPOL::tags::kod)) {
            if (group[DRUHPOL::kod] >= "1" && group[DRUHPOL::kod] <= last)
                offered.emplace_back(group[DRUHPOL::kod], group[DRUHPOL::kod] + "\t" + group[DRUHPOL::naz]);
        }
        return offered;
    });
    first.combo("Typ", {leky_, LABLEKY::ltyp}, groups)
        .named("ltyp")
        .tip("Skupina léčivých přípravků (typ číselníku).")
        .onChange([this] { groupChanged(); });
    first.field("Kód", {leky_, LABLEKY::lkod})
        .named("lkod")
        .mask("9999999")
        .tip("Kód léku nebo výrobku (dle číselníku VZP).")
        .aplLostFocus([this] {
            lookUpItem();
            recomputeItem(leky_[LABLEKY::lmnoz]);
        });
    first.field("Varianta", {leky_, LABLEKY::kodlab})
        .named("kodlab")
        .mask("999999")
        .tip("Kód varianty výrobku (dle číselníku laboratoří).")
        .aplLostFocus([this] {
            const QString variant = leky_[LABLEKY::kodlab];
            const QString group = leky_[LABLEKY::ltyp];
            if (group == "4" || group == "5") {
                // Without the laboratories' list of variants there is nothing to choose from: the proposed one stays.
                const Database database = stitky_.database();
                if (!isBlank(variant) && database.rows<STOMAV>().exists() && !database.find(STOMAV::kod, variant))
                    if (const auto chosen = pick("Stomav", variant))
                        leky_.set(LABLEKY::kodlab, chosen->cKod);
            } else if (!isBlank(variant)) {
                msg::info("Varianta výrobku se zadává pouze u stomatologických výrobků.", kTitle);
                leky_.set(LABLEKY::kodlab, QString());
            }
        });
    Panel& second = line.row();
    second.field("Množství", {leky_, LABLEKY::lmnoz}).named("lmnoz").mask("999.99").tip("Množství.").onChange([this] {
        recomputeItem(quantityOfCalculations());
    });
    second.display("Úhr.pojišťovny", {leky_, LABLEKY::lcena})
        .named("lcena")
        .mask(kMoneyMask)
        .tip("Maximální úhrada pojišťovny.");
    second.field("Kalk.laboratoře", {leky_, LABLEKY::kal}).named("kal").mask(kMoneyMask).tip("Kalkulace laboratoře.");
    second.field("Kalk.ordinace", {leky_, LABLEKY::kao}).named("kao").mask(kMoneyMask).tip("Kalkulace ordinace.");
    second.field("Lok.", {leky_, LABLEKY::lokalita})
        .named("llokalita")
        .mask("!!")
        .tip("Lokalizace (kód kvadrantu a kód zubu).")
        .visibleIf([] { return LicZepir("D"); })
        .readOnlyIf([this] { return leky_[LABLEKY::ltyp] == "3"; })
        .aplValid([this]() -> Verdict {
            const QStringList faults = itemLocalisationFaults(stitky_.database(), leky_[LABLEKY::ltyp],
                                                              leky_[LABLEKY::lkod], leky_[LABLEKY::lokalita]);
            showFaults(faults);
            return faults.isEmpty() ? Verdict(true) : Verdict::stay();
        });
}

bool frmStitky::lineOfOpenLabel(const Cursor& lines) const
{
    if (lines.eof())
        return false;
    // By the link, as another label may carry the same number.
    const auto label = stitky_.database().find(LABUCTY::id, lines.get<int>("id_hlava"));
    const bool unsaved = lines.get<int>("id_hlava") == stitky_[LABUCTY::id];
    return unsaved ? !isHandedOver(stitky_.record()) : label && !isHandedOver(*label);
}

void frmStitky::pageActivated()
{
    frmhlav::pageActivated();
    if (activePage() == kCardPage && stitky_[LABUCTY::datum1] != workingDate())
        if (auto* completion = findChild<QWidget*>("datum2"))
            completion->setFocus();
}

void frmStitky::pridef()
{
    if (&aktalias() == &vykony_) {
        vykony_.set(LABVYK::id_hlava, stitky_[LABUCTY::id]);
        vykony_.set(LABVYK::hciv, stitky_[LABUCTY::hciv]);
        vykony_.set(LABVYK::vpoc, Decimal(1));
        return;
    }
    if (&aktalias() == &leky_) {
        leky_.set(LABLEKY::id_hlava, stitky_[LABUCTY::id]);
        leky_.set(LABLEKY::hciv, stitky_[LABUCTY::hciv]);
        leky_.set(LABLEKY::ltyp, QString(LicZepir("D") ? "4" : "1"));
        leky_.set(LABLEKY::lmnoz, Decimal(1));
        quantityOf_[leky_.recno()] = 1;
        return;
    }
    stitky_.set(LABUCTY::datum1, workingDate());
    stitky_.set(LABUCTY::hpoj, fconfig.cZibKPojistov());
    stitky_.set(LABUCTY::zaloha, Decimal(0));
}

bool frmStitky::pridejh()
{
    if (!finishEdit())
        return false;
    // An exhausted or locked series gives no number, and then no label is added.
    const auto number = dejcisstit(stitky_.database());
    if (!number)
        return false;
    if (!frmhlav::pridejh())
        return false;
    stitky_.set(LABUCTY::hciv, *number);
    refresh();
    if (auto* box = findChild<QWidget*>("rod_cis"))
        box->setFocus();
    return true;
}

bool frmStitky::pridejv()
{
    if (isHandedOver(stitky_.record())) {
        msg::varovani(kHandedOverLines, kTitle);
        return false;
    }
    if (activePage() < 2)
        showPage(2);
    if (!frmhlav::pridejv())
        return false;
    if (auto* box = findChild<QWidget*>(&aktalias() == &vykony_ ? "vkod" : "ltyp"))
        box->setFocus();
    return true;
}

bool frmStitky::zmena()
{
    if (stitky_.eof() || stitky_[LABUCTY::id] == 0) {
        msg::info("Prázdný záznam. Není co opravovat.", "Oprava");
        return false;
    }
    if (!lpridanoh() && !muzu_tam(uprava.iZibEvid, Access::EditAll) && stitky_[LABUCTY::datum1] < workingDate()) {
        msg::varovani("Vaše přístupová práva povolují opravovat pouze dnešní zápisy.", "Oprava");
        return false;
    }
    return frmhlav::zmena();
}

bool frmStitky::validace()
{
    const auto refuse = [this](const char* warning, const char* field) {
        msg::varovani(warning, kTitle);
        showPage(kCardPage);
        if (auto* box = findChild<QWidget*>(field))
            box->setFocus();
        return false;
    };
    if (!stitky_[LABUCTY::datum1].isValid())
        return refuse("Datum zadání nemůže být prázdné!", "datum1");
    if (isBlank(stitky_[LABUCTY::rod_cis]))
        return refuse("Rodné číslo nemůže být prázdné!", "rod_cis");
    if (isBlank(stitky_[LABUCTY::jmeno]))
        return refuse("Jméno pacienta nemůže být prázdné!", "jmeno");
    // An order that names no laboratory reaches none, and its label would print an empty one.
    if (isBlank(stitky_[LABUCTY::laborator]))
        return refuse("Laboratoř nemůže být prázdná!", "laborator");
    return linesCoded() && linesLocalised();
}

bool frmStitky::linesCoded()
{
    // A line added and left without a code holds nothing and is dropped; one with a price or a tooth is refused, so
    // that nothing typed is lost.
    const int label = stitky_[LABUCTY::id];
    const auto refuse = [this](Cursor& lines, RecNo line, int page, const char* field, const char* warning) {
        msg::varovani(warning, kTitle);
        showPage(page);
        lines.goTo(line);
        refresh();
        if (auto* box = findChild<QWidget*>(field))
            box->setFocus();
        return false;
    };
    std::vector<RecNo> empty;
    for (const auto& line : vykony_.matching(LABVYK::id_hlava, label)) {
        if (line.isDeleted() || !isBlank(line[LABVYK::vkod]))
            continue;
        if (line[LABVYK::mfc] != 0 || !isBlank(line[LABVYK::lokalita]))
            return refuse(vykony_, line.recno(), 2, "vkod", "Kód výkonu nemůže být prázdný!");
        empty.push_back(line.recno());
    }
    for (const RecNo line : std::exchange(empty, {}))
        if (vykony_.goTo(line))
            vykony_.remove();
    for (const auto& line : leky_.matching(LABLEKY::id_hlava, label)) {
        if (line.isDeleted() || !isBlank(line[LABLEKY::lkod]))
            continue;
        if (line[LABLEKY::kal] != 0 || line[LABLEKY::kao] != 0 || !isBlank(line[LABLEKY::lokalita]))
            return refuse(leky_, line.recno(), 3, "lkod", "Kód léku nebo výrobku nemůže být prázdný!");
        empty.push_back(line.recno());
    }
    for (const RecNo line : empty)
        if (leky_.goTo(line))
            leky_.remove();
    return true;
}

bool frmStitky::linesLocalised()
{
    // A line's localisation is checked when the cursor leaves it; one never visited is checked here.
    const Database database = stitky_.database();
    const int label = stitky_[LABUCTY::id];
    const auto refuse = [this](Cursor& lines, RecNo line, int page, const char* field, const QStringList& faults) {
        showFaults(faults);
        showPage(page);
        lines.goTo(line);
        refresh();
        if (auto* box = findChild<QWidget*>(field))
            box->setFocus();
        return false;
    };
    for (const auto& line : vykony_.matching(LABVYK::id_hlava, label))
        if (!line.isDeleted())
            if (const QStringList faults =
                    procedureLocalisationFaults(database, line[LABVYK::vkod], line[LABVYK::lokalita]);
                !faults.isEmpty()) {
                // Said here, the other kind of tooth is not said again as the focus leaves to mend either part.
                kindSaid_ = line[LABVYK::vkod] + "/" + line[LABVYK::lokalita];
                return refuse(vykony_, line.recno(), 2, "vlokalita", faults);
            }
    for (const auto& line : leky_.matching(LABLEKY::id_hlava, label))
        if (!line.isDeleted())
            if (const QStringList faults =
                    itemLocalisationFaults(database, line[LABLEKY::ltyp], line[LABLEKY::lkod], line[LABLEKY::lokalita]);
                !faults.isEmpty())
                return refuse(leky_, line.recno(), 3, "llokalita", faults);
    return true;
}

bool frmStitky::KeyPress(QKeyCombination key)
{
    // Insert on a page of lines adds one, as on the patient's card.
    if (key == QKeyCombination(Qt::Key_Insert) && (&aktalias() == &vykony_ || &aktalias() == &leky_) && luloz()) {
        pridejv();
        refresh();
        return true;
    }
    return frmhlav::KeyPress(key);
}

bool frmStitky::vymazv(bool llDefault)
{
    const Cursor& lines = aktalias();
    if (!lines.eof()) {
        const auto label = stitky_.database().find(LABUCTY::id, lines.get<int>("id_hlava"));
        if (label && isHandedOver(*label)) {
            msg::varovani("Štítek už by předán. Nemůžete z něj mazat ani výkony ani léky!", kTitle);
            return false;
        }
    }
    return frmhlav::vymazv(llDefault);
}

void frmStitky::vymazpod()
{
    const int id = stitky_[LABUCTY::id];
    stitky_.database().matching(LABVYK::id_hlava, id).remove();
    stitky_.database().matching(LABLEKY::id_hlava, id).remove();
}

void frmStitky::tisk()
{
    if (!mayPrint(PrintArea::Ordin))
        return;
    if (activePage() == kListPage)
        printReport({.report = "Stitky", .title = "Přehled laboratorních štítků", .cursor = &stitky_});
    else if (!stitky_.eof())
        printReport(
            {.report = "Lstitek", .title = "Laboratorní štítek", .condition = LABUCTY::id == stitky_[LABUCTY::id]});
}

void frmStitky::findPatient()
{
    const auto chosen = pick("Karta", stitky_[LABUCTY::rod_cis], stitky_[LABUCTY::jmeno]);
    if (!chosen)
        return;
    const std::pair<const char*, Field<LABUCTY, QString>> fields[] = {
        {"cRod_cis", LABUCTY::rod_cis}, {"cJmeno", LABUCTY::jmeno}, {"cAdr1", LABUCTY::adr1},
        {"cAdr2", LABUCTY::adr2},       {"cPsc", LABUCTY::psc},     {"cPoj", LABUCTY::hpoj},
    };
    for (const auto& [name, field] : fields)
        stitky_.set(field, chosen->get<QString>(name));
    refresh();
}

void frmStitky::takeCard()
{
    const QString number = stitky_[LABUCTY::rod_cis];
    if (digitsOnly(number).isEmpty()) {
        msg::info("Prázdné rodné číslo.", "Platby pacientů");
        return;
    }
    if (!lrod(number))
        msg::info("Formálně špatné rodné číslo.", "Platby pacientů");
    const auto card = stitky_.database().find(KARTA::rod_cis, number);
    if (!card || (*card)[KARTA::jmeno].trimmed() == stitky_[LABUCTY::jmeno].trimmed())
        return;
    if (!isBlank(stitky_[LABUCTY::jmeno]) &&
        !msg::lanone("Přejete si přepsat jméno a adresu pacienta z kartotéky?", true, "Platby pacientů"))
        return;
    // The card's wider texts are cut to the label's widths when stored.
    stitky_.set(LABUCTY::jmeno, (*card)[KARTA::jmeno]);
    stitky_.set(LABUCTY::adr1, streetLine((*card)[KARTA::adr1], (*card)[KARTA::cis_pop], (*card)[KARTA::cis_ori]));
    stitky_.set(LABUCTY::adr2, (*card)[KARTA::adr2]);
    stitky_.set(LABUCTY::psc, (*card)[KARTA::psc]);
    stitky_.set(LABUCTY::hpoj, (*card)[KARTA::hpoj]);
    refresh();
}

void frmStitky::recomputeProcedure()
{
    if (vykony_.eof() || !lineOfOpenLabel(vykony_))
        return;
    const Database database = stitky_.database();
    const QString insurer = stitky_[LABUCTY::hpoj];
    const QString code = vykony_[LABVYK::vkod];
    if (!isBlank(code) && !Tariff(database).procedure(code, insurer))
        if (const auto chosen = pick("Vykony", code))
            vykony_.set(LABVYK::vkod, chosen->cKod);
    auto line = vykony_.record();
    // A price typed directly is the user's: a count of 0 prices nothing, and the count back brings it again.
    if (isBlank(line[LABVYK::varianta])) {
        if (!Decimal(line[LABVYK::mfc]).isZero())
            typedPrice_[vykony_.recno()] = line[LABVYK::mfc];
        else if (const auto typed = typedPrice_.find(vykony_.recno()); typed != typedPrice_.end())
            line.set(LABVYK::mfc, typed->second);
    }
    priceProcedure(database, line, insurer);
    vykony_.update(line);
    refresh();
}

void frmStitky::lookUpItem()
{
    if (leky_.eof() || !lineOfOpenLabel(leky_))
        return;
    QString code = leky_[LABLEKY::lkod];
    const QString group = leky_[LABLEKY::ltyp];
    // A product is billed only under its seven digits, whatever shorter code the list may still hold.
    if (itemListOf(group) == ItemList::Stomagdo && isDigits(code.trimmed()) && code.trimmed().size() < 7) {
        code = padl(code.trimmed(), 7, u'0');
        leky_.set(LABLEKY::lkod, code);
    }
    if (isBlank(code) || Tariff(stitky_.database()).item(itemListOf(group), code, stitky_[LABUCTY::hpoj]))
        return;
    if (const auto chosen = pick(itemListForm(group), code))
        leky_.set(LABLEKY::lkod, chosen->cKod);
}

Decimal frmStitky::quantityOfCalculations() const
{
    // Calculations as stored are of the stored quantity; changed since, by a recomputation or by hand, of the quantity
    // that the line had then. A line left for another keeps its own.
    const auto made = quantityOf_.find(leky_.recno());
    const bool changed = leky_.fieldState(LABLEKY::kal) != FieldState::Unchanged ||
                         leky_.fieldState(LABLEKY::kao) != FieldState::Unchanged;
    if (made != quantityOf_.end() && changed)
        return made->second;
    return as<Decimal>(leky_.oldValue(LABLEKY::lmnoz));
}

void frmStitky::recomputeItem(Decimal oldQuantity)
{
    if (leky_.eof() || !lineOfOpenLabel(leky_))
        return;
    const Database database = stitky_.database();
    auto line = leky_.record();
    // The calculations stand for the code they were last made for, or else for the stored one.
    const auto made = codeOf_.find(leky_.recno());
    const QString madeFor = made != codeOf_.end() ? made->second : as<QString>(leky_.oldValue(LABLEKY::lkod));
    const bool newCode = madeFor.trimmed() != line[LABLEKY::lkod].trimmed();
    priceItem(database, line, stitky_[LABUCTY::hpoj], stitky_[LABUCTY::laborator], oldQuantity, newCode);
    leky_.update(line);
    quantityOf_[leky_.recno()] = line[LABLEKY::lmnoz];
    codeOf_[leky_.recno()] = line[LABLEKY::lkod];
    if (line[LABLEKY::ltyp] == "1")
        if (const QString note = drugCategoryNote(database, line[LABLEKY::lkod]); !note.isEmpty())
            msg::info(note, "Ambuleky");
    refresh();
}

void frmStitky::groupChanged()
{
    if (LicZepir("D") && leky_[LABLEKY::ltyp] == "3")
        leky_.set(LABLEKY::lokalita, QString(" "));
    refresh();
}

void frmStitky::kalkulace(bool print)
{
    if (print && luloz())
        return;
    const Database database = stitky_.database();
    const QString insurer = stitky_[LABUCTY::hpoj];
    if (isBlank(insurer)) {
        msg::varovani("Na dokladu není uvedena pojišťovna. Nelze zjistit sazbu za bod!", "Kalkulace");
        return;
    }
    if (!database.find(POJISTOV::kod, insurer)) {
        msg::varovani("Pojišťovna nebyla nalezena v číselníku. Nelze zjistit sazbu za bod!", "Kalkulace");
        return;
    }
    const Decimal rate = dejsazbu(database, insurer);
    if (rate.isZero())
        msg::info("Sazba za bod je u dané pojišťovny nulová. Kalkulace bude zkreslená.", "Kalkulace");
    if (const auto card = database.find(KARTA::rod_cis, stitky_[LABUCTY::rod_cis]);
        card && (*card)[KARTA::hpoj] != insurer)
        msg::info("Pojišťovna na kartě pacienta a v hlavičce štítku je rozdílná. Kalkulace může být zkreslená.",
                  kTitle);
    if (stitky_.eof() || stitky_[LABUCTY::id] == 0) {
        msg::varovani("Nestojíte na žádném účtu, není co počítat!", "Kalkulace");
        return;
    }
    const int id = stitky_[LABUCTY::id];
    const LabelCosting costing = [&] {
        const WaitWindow wait("Počítám kalkulaci. Čekejte...");
        return costingOf(vykony_.matching(LABVYK::id_hlava, id), leky_.matching(LABLEKY::id_hlava, id), rate);
    }();
    // The sums stay among the public values, where the report reads them.
    const std::pair<const char*, Decimal> sums[] = {
        {"nCenBod", costing.nCenBod}, {"nSumBody", costing.nSumBody},       {"nSumPma", costing.nSumPma},
        {"nSumKc", costing.nSumKc},   {"nSumVykDopl", costing.nSumVykDopl}, {"nSumCena", costing.nSumCena},
        {"nSumKal", costing.nSumKal}, {"nSumKao", costing.nSumKao},         {"nSumLekDopl", costing.nSumLekDopl},
    };
    for (const auto& [name, value] : sums)
        oApp.oPub.set(Public<Decimal>{name}, value);
    if (!print) {
        dlg_kalkul(costing).run();
        return;
    }
    printReport({.report = "Kalkul", .title = "Kalkulace laboratorního štítku", .condition = LABUCTY::id == id});
}

void frmStitky::complete()
{
    if (luloz() || stitky_.eof() || &aktalias() != &stitky_)
        return;
    completeLabel(stitky_.database(), stitky_[LABUCTY::id]);
    stitky_.refresh();
    pohyb();
}

dlg_kalkul::dlg_kalkul(const LabelCosting& costing) : dlgwiz("dlg_kalkul", "Kalkulace štítku")
{
    cmdZrus.hide();
    const auto show = [](Panel& panel, const QString& caption, Decimal value, const QString& name) {
        panel.display(caption, Binding::holding(value)).named(name).mask("99 999 999.99");
    };
    Panel& procedures = body().group("Výkony");
    Panel& points = procedures.row("Počet bodů:");
    points.display("", Binding::holding(costing.nSumBody)).named("txtBody").mask("9999999");
    points.display("", Binding::holding(costing.nSumBody * costing.nCenBod)).named("txtBodyKc").mask("99 999 999.99");
    show(procedures, "Kč za materiál:", costing.nSumPma, "txtPma");
    show(procedures, "Náklady:", costing.nSumKc, "txtNakladyVyk");
    show(procedures, "Úhrada pojišťovny:", costing.insurersProcedures(), "txtUhradaVyk");
    show(procedures, "Doplatek pacienta:", costing.nSumVykDopl, "txtDoplatekVyk");
    Panel& items = body().group("Léky a výrobky");
    show(items, "Kalkulace laboratoře:", costing.nSumKal, "txtKal");
    show(items, "Kalkulace ordinace:", costing.nSumKao, "txtKao");
    show(items, "Náklady:", costing.nSumKal + costing.nSumKao, "txtNakladyLek");
    show(items, "Úhrada pojišťovny:", costing.nSumCena, "txtUhradaLek");
    show(items, "Doplatek pacienta:", costing.nSumLekDopl, "txtDoplatekLek");
    if (!costing.belowInsurer.isEmpty())
        body().text(costing.belowInsurer.join('\n')).named("lblPodUhradou");
}

} // namespace zepir
