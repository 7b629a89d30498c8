#include "platform/widgets/icons.h"
#include "practice/codelists/code_list_form.h"
#include "practice/codelists/lookup.h"
#include "practice/core/settings.h"
#include "tables/ambuleky.h"
#include "tables/ivlp.h"
#include "tables/leky.h"
#include "tables/szm.h"

#include <QLabel>

namespace zepir {
namespace {

constexpr char kAmountMask[] = "9 999 999 999.99";
// Three whole digits where two were asked, as a fully reimbursed entry holds 100 %, which two digits would cut.
constexpr char kPercentMask[] = "999.99";
constexpr char kDrugCodeTip[] = "Identfikační kód přípravku.";

void addDrugColumns(zibgrd& list, const QString& lastCaption)
{
    list.column("Kód", "kod");
    list.column("Název", "naz").chars(30);
    list.column("Doplněk", "dop").chars(26);
    list.column("ATC", "atc");
    list.column("LIM", "lim");
    list.column(lastCaption, "upo");
}

void layOutAtc(const Card& line)
{
    line.box("ATC", "atc", "Anatomicko-terapeuticko-chemická skupina.");
    line.box("ATC3", "atc3", "Anatomicko-terapeutická skupina.");
    line.box("ATC1", "atc1", "Anatomická skupina.");
}

/// A line for each term, a column for each tier. The fields of tiers 2 and 3 bear their number.
void layOutDrugTiers(const Card& tiers)
{
    const Card heading = tiers.row("Úroveň úhrady");
    for (const char* number : {" 1 ", " 2 ", " 3 "})
        heading->text(number).bold().centred().wide();

    const auto term = [&](const QString& caption, const QString& field, const QString& tip = {},
                          const QString& mask = {}, int maxLength = 0) {
        const Card line = tiers.row(caption);
        for (const char* number : {"", "2", "3"}) {
            zibtxt& box = line.box("", field + number, tip.isEmpty() ? caption + '.' : tip);
            if (!mask.isEmpty())
                box.mask(mask);
            if (maxLength > 0)
                box.maxLength(maxLength);
            box.chars(16).wide();
        }
    };
    term("Úhrada LP", "max", {}, kAmountMask);
    term("Příznak plné úhrady", "upo");
    term("Limit", "lim");
    term("Započitatelný doplatek", "zap", {}, kAmountMask);
    term("Příznak kategorie LP", "nezap", "Příznak kategorie LP (započotatelnost do limitu).");
    term("Právní základ", "leg");
    term("Datum platnosti", "platd", "Datum platnosti do.");
    term("Preskripční omezení", "ome", "Specifikace preskripčního omezení.", {}, 27);
    term("Indikační omezení", "ind");
}

void layOutDrugCard(CodeListForm& form)
{
    const Card card = {form.card()->scrolling(), form.mainTable()};
    const Card key = card.row();
    form.codeBox(key, "Kód", kDrugCodeTip);
    key.box("Název", LEKY::naz, "Název přípravku.").chars(40).wide();
    card.box("Doplněk", LEKY::dop, "Doplněk názvu (léková forma, velikost balení atd.).").wide();
    const Card shape = card.row();
    shape.box("Cesta", LEKY::cesta, "Cesta podání.").chars(9);
    shape.box("Forma", LEKY::forma, "Léková forma.").chars(14);
    shape.box("Balení", LEKY::baleni, "Velikost balení.").chars(12);
    shape.box("Síla", LEKY::sila).maxLength(22).chars(12);
    const Card price = card.row();
    price.box("Konečná cena", LEKY::mfc, "Konečná cena bez odpočtu (cena s marží a DPH).").mask(kAmountMask);
    price.box("Procento úhrady", LEKY::uhp).mask(kPercentMask).unit("%");
    price.box("Způsob výdeje", LEKY::zpvyd);
    layOutAtc(card.row());
    card->separator();
    layOutDrugTiers(card);
}

/// The picture of a drug's traffic light.
QString markOf(const Record& drug)
{
    const std::optional<Record> classified = entryOf(AMBULEKY::definition(), drug[LEKY::kod]);
    const QString code = classified ? (*classified)[AMBULEKY::semakod] : QString();
    const bool known = QStringList{"VZP", "ZEL", "ZLU", "CER"}.contains(code);
    return known ? "sema_" + code.toLower() + ".bmp" : "sema_bez.bmp";
}

void layOutLegend(const Card& legend)
{
    struct Mark {
        const char* picture;
        const char* tip;
        const char* meaning;
    };
    static constexpr Mark kMarks[] = {
        {"vzp.bmp", "Logo VZP.", "Pozitivní list (PL=1, KAT=A, KAT_Pocet=2,3)"},
        {"sema_zel.bmp", "Zelený semafor.", "Preferovaný lék (KAT=A a KAT_Pocet=2,3)"},
        {"sema_zlu.bmp", "Žlutý semafor.", "Nedoporučovaný lék (KAT=B a KAT_Pocet=2,3)"},
        {"sema_cer.bmp", "Červený semafor.", "Nákladný lék (KAT=C a KAT_Pocet=2,3)"},
        {"sema_bez.bmp", "Bez označení.", "Neutrální lék  - nemá žádný další zaměnitelný lék (KAT=A a KAT_Pocet=1)"},
    };
    for (const Mark& mark : kMarks) {
        const Card line = legend.row();
        QLabel& picture = line->add(new QLabel);
        picture.setPixmap(icon(mark.picture).pixmap(18));
        picture.setToolTip(mark.tip);
        line->text(mark.meaning);
    }
}

void layOutClassification(CodeListForm& form)
{
    const Card page = form.relatedPage("\\<Ambuleky", AMBULEKY::definition());
    const Card top = page.row();
    const Card fields = top.column();
    fields.box("Kód léku", AMBULEKY::kod);
    fields.box("Název", AMBULEKY::naz, "Název léku.").chars(45);
    fields.box("Léková forma", AMBULEKY::lf);
    fields.box("Orientační cena", AMBULEKY::orc);
    fields.box("Úhrada VZP", AMBULEKY::uhr_vzp);
    fields.box("Ekvivalent úhrady", AMBULEKY::ekvt);
    fields.box("Pozitivní list", AMBULEKY::pl, "Pozitivní list VZP.").mask("9");
    fields.box("Kategorie LP", AMBULEKY::kat).mask("!");
    fields.box("Kategorie - třídění", AMBULEKY::kat_pocet).mask("9");

    QLabel& light = top->add(new QLabel);
    light.setObjectName("semafor");
    form.onRefresh(&light, [&form, &light] {
        const QString mark = markOf(form.mainTable().record());
        light.setPixmap(icon(mark).pixmap(96));
        light.setAccessibleName(mark);
    });
    layOutLegend(page.group("Legenda"));
}

void layOutDrugs(CodeListForm& form)
{
    form.setDesignSize(820, 580);
    form.Zibgrd1().computed("*", [](const Record&) { return QString(); }).picture(markOf).chars(2);
    addDrugColumns(form.Zibgrd1(), "PPÚ");
    layOutDrugCard(form);
    layOutClassification(form);
}

void layOutPreparedDrugs(CodeListForm& form)
{
    addDrugColumns(form.Zibgrd1(), "UPO");
    const Card card = form.card();
    form.codeBox(card, "Kód", kDrugCodeTip);
    card.box("Název", IVLP::naz, "Název přípravku.");
    card.box("Doplněk", IVLP::dop, "Doplněk názvu (bližší určení přípravku).");
    layOutAtc(card.row());

    const Card groups = card.row();
    const Card prices = groups.group("Ceny");
    prices.box("Max. úhrada", IVLP::max, "Maximální úhrada.").mask("9999999999.99");
    prices.box("Konečná cena", IVLP::mfc).mask("9999999999.99");
    prices.box("Započitatelný doplatek", IVLP::zap).mask(kAmountMask);
    prices.box("Zvýšená úhrada", IVLP::max1).mask(kAmountMask);
    prices.box("Započitatelný doplatek na ZÚ", IVLP::zap1, "Započitatelný doplatek na zvýšenou úhradu.")
        .mask(kAmountMask);
    const Card terms = groups.group("Podmínky");
    terms.box("Způsob úhrady", IVLP::upo, "Způsob úhrady pojišťovnou.");
    terms.box("Procento úhrady", IVLP::uhp, "Procento úhrady pojišťovnou.").mask(kPercentMask).unit("%");
    terms.box("Limit", IVLP::lim);
    terms.box("Omezení", IVLP::ome, "Specifikace preskripčního omezení.").chars(20);
    terms.box("Příznak kategorie LP", IVLP::nezap, "Příznak kategorie LP (započitatelnost do limitu).");
    terms.box("Způsob vydání LP", IVLP::zpvyd);
}

void layOutDeviceTier(const Card& line, AnyField maximum, AnyField limit, AnyField specialties)
{
    line.box("Maximální úhrada", maximum, "Maximální úhrada zdravotní pojišťovnou.").mask(kAmountMask);
    line.box("Limit", limit, "Příznak schválení úhrady.");
    line.box("Omezení", specialties, "Specializace předepisujícího lékaře.").chars(20).wide();
}

void layOutDevices(CodeListForm& form)
{
    zibgrd& list = form.Zibgrd1();
    list.column("Kód ZP", SZM::kod);
    list.column("Název", SZM::naz).chars(65);
    list.column("UPO", SZM::upo);

    const Card card = form.card();
    form.codeBox(card, "Kód ZP", "Kód zdravotnického prostředku.");
    card.box("Název ZP", SZM::naz, "Název zdravotnického prostředku.").maxLength(50).wide();
    card.box("Doplněk názvu", SZM::dop, "Doplněk názvu zdravotnického prostředku.").wide();
    card.box("Typ skupiny", SZM::typ, "Kód skupiny zdravotnických prostředků.").mask("99");
    const Card package = card.row();
    package.box("Počet MJ v balení", SZM::mjd, "Počet měrných jednotek v balení.");
    package.box("Měrná jednotka", SZM::mj);
    package.box("Typ balení", SZM::tbal);
    card.box("Konečná cena", SZM::mfc).mask(kAmountMask);
    const Card terms = card.row();
    terms.box("Způsob úhrady", SZM::upo, "Způsob úhrady pojišťovnou.");
    terms.box("Procento úhrady", SZM::uhp, "Procento úhrady pojišťovnou.").mask(kPercentMask).unit("%");
    card.box("Užitná doba", SZM::udo, "Užitná doba (v měsících).");

    const Card tiers = card.group("Úhrady");
    layOutDeviceTier(tiers.row(" 1 "), SZM::max, SZM::lim, SZM::ome);
    layOutDeviceTier(tiers.row(" 2 "), SZM::uhr2, SZM::lim2, SZM::ome2);
    layOutDeviceTier(tiers.row(" 3 "), SZM::uhr3, SZM::lim3, SZM::ome3);
}

} // namespace

CodeList leky()
{
    return {
        .name = "Leky",
        .table = LEKY::definition(),
        .caption = "Léky hromadně vyráběné",
        .pickCaption = "Vyhledejte lék:",
        .rights = uprava.iZibCisel,
        .helpId = 508130,
        .order = "naz",
        .search = CodeList::Search::CodeThenName,
        .handsBack = {{"cKod", "kod"},
                      {"cNaz", "naz"},
                      {"nCena", "max"},
                      {"nCena1", "max1"},
                      {"nCena2", "max2"},
                      {"nCena3", "max3"},
                      {"cLeg", "leg"},
                      {"cLeg2", "leg2"},
                      {"cLeg3", "leg3"},
                      {"dPlatd", "platd"},
                      {"dPlatd2", "platd2"},
                      {"dPlatd3", "platd3"}},
        .print = {"cisel", "Výpis hromadně vyráběných léků"},
        .warnings = {"Léky hromadně vyráběné", "Kód léku nemůže být prázdný!", "Kód léku již byl zapsán!"},
        .layout = layOutDrugs,
    };
}

CodeList ivlp()
{
    return {
        .name = "Ivlp",
        .table = IVLP::definition(),
        .caption = "Léky individuálně připravované",
        .pickCaption = "Vyhledejte IVLP:",
        .rights = uprava.iZibCisel,
        .helpId = 508140,
        .order = "naz",
        .search = CodeList::Search::CodeThenName,
        .handsBack = {{"cKod", "kod"}, {"nCena", "max"}, {"nCena1", "max1"}},
        .print = {"cisel", "Výpis individuálně připravovaných léků"},
        .warnings = {"Léky individuální", "Kód léku nemůže být prázdný!", "Kód léku již byl zapsán!"},
        .layout = layOutPreparedDrugs,
    };
}

CodeList szm()
{
    return {
        .name = "Szm",
        .table = SZM::definition(),
        .caption = "Zdravotnické prostředky",
        .pickCaption = "Vyhledejte zdravotnický prostředek:",
        .rights = uprava.iZibCisel,
        .helpId = 508150,
        .order = "naz",
        .search = CodeList::Search::CodeThenName,
        .handsBack = {{"cKod", "kod"},
                      {"nCena", "max"},
                      {"nCena2", "uhr2"},
                      {"nCena3", "uhr3"},
                      {"cLeg", "lim"},
                      {"cLeg2", "lim2"},
                      {"cLeg3", "lim3"}},
        .print = {"cisel", "Výpis zdravotnických prostředků"},
        .warnings = {"Zdravotnické prostředky", "Kód ZP nemůže být prázdný!", "Kód ZP již byl zapsán!"},
        .layout = layOutDevices,
    };
}

} // namespace zepir
