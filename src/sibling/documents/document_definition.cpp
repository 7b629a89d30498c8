#include "sibling/documents/document_definition.h"

#include "platform/core/no_case.h"
#include "sibling/schema/document_tables.h"
#include "tables/banka.h"
#include "tables/bankac.h"
#include "tables/bankar.h"
#include "tables/bankarc.h"
#include "tables/danzal.h"
#include "tables/danzalr.h"
#include "tables/dph_odna.h"
#include "tables/dph_odnar.h"
#include "tables/mzd6.h"
#include "tables/mzd6r.h"
#include "tables/poh1.h"
#include "tables/poh1r.h"
#include "tables/poh2.h"
#include "tables/poh2r.h"
#include "tables/poklad_z.h"
#include "tables/poklad_zr.h"
#include "tables/poklad_zrc.h"
#include "tables/pokladc.h"
#include "tables/pokladrc.h"
#include "tables/pokladzc.h"
#include "tables/sklpoh.h"
#include "tables/sklpohr.h"
#include "tables/uct5.h"
#include "tables/uct5c.h"
#include "tables/uct5r.h"
#include "tables/uct5rc.h"
#include "tables/zapoc1.h"
#include "tables/zapoc1c.h"
#include "tables/zapoc1r.h"
#include "tables/zapoc1rc.h"
#include "tables/zav1.h"
#include "tables/zav1r.h"
#include "tables/zav2.h"
#include "tables/zav2r.h"
#include "tables/zav_jcd.h"
#include "tables/zav_jcdr.h"

#include <map>

namespace zepir::sibling {
namespace {

QStringList words(const char* text)
{
    return QString(text).split(' ', Qt::SkipEmptyParts);
}

const QStringList kVatLines = words("text dan zaklad dph kcs stred zakazka");
const QStringList kAccountLines = words("text md d kcs stred zakazka");
const QStringList kAmounts = words("zaklad22 dan22 zaklad5 dan5 zaklad3 dan3 zaklad0 zakladosv");

QStringList operator+(const char* text, const QStringList& more)
{
    return words(text) + more;
}

} // namespace

const std::vector<DocumentDefinition>& documentDefinitions()
{
    const QStringList cash =
        "doklad druh pokladna pv zaplaceno uskut uplat variabil ico nazev text ex kodpln narok dph "
        "odnadph" +
        kAmounts + words("kcs mena kurz");
    const QStringList cashList = words("doklad pv zaplaceno nazev text kcs");
    const QStringList invoices = "doklad druh ico nazev vystavena dosla uskut uplat splatnost pripad variabil ex narok "
                                 "dph dobropis odnadph" +
                                 kAmounts + words("kcs mena kurz");
    const QStringList invoiceList = words("doklad dosla variabil nazev kcs");
    // A line of the tax records names its column; those of double entry their accounts.
    const QStringList bankLines = words("variabil ico nazev text md d kcs sloupec");
    const QStringList setOffLines = words("faktura variabil text kcs");
    static const std::vector<DocumentDefinition> definitions = {
        {"Poklad", siblingPoklad(), siblingPokladR(), "Pokladní doklady", cashList, cash,
         kVatLines + words("variabil")},
        {"PokladC", POKLADC::definition(), POKLADRC::definition(), "Archiv pokladních dokladů", cashList, cash,
         kVatLines, true},
        {"Poklad_Z", POKLAD_Z::definition(), POKLAD_ZR::definition(), "Pokladní doklady v cizí měně", cashList,
         cash + words("castka"), kVatLines + words("variabil")},
        {"PokladZC", POKLADZC::definition(), POKLAD_ZRC::definition(), "Archiv pokladních dokladů v cizí měně",
         cashList, cash + words("castka"), kVatLines, true},
        {"Banka", BANKA::definition(), BANKAR::definition(), "Bankovní výpisy",
         words("doklad banucet zaplaceno text kcs"),
         words("doklad druh banucet zaplaceno variabil text pv kcs mena kcszahr"), bankLines},
        {"BankaC", BANKAC::definition(), BANKARC::definition(), "Archiv bankovních výpisů",
         words("doklad banucet zaplaceno text kcs"),
         words("doklad druh banucet zaplaceno variabil text pv kcs mena kcszahr"), bankLines, true},
        {"Zapoc1", ZAPOC1::definition(), ZAPOC1R::definition(), "Zápočty", words("doklad zaplaceno nazev kcs"),
         words("doklad druh zaplaceno variabil ico nazev text kcs"), setOffLines},
        {"Zapoc1C", ZAPOC1C::definition(), ZAPOC1RC::definition(), "Archiv zápočtů",
         words("doklad zaplaceno nazev kcs"), words("doklad druh zaplaceno variabil ico nazev text kcs"), setOffLines,
         true},
        {"Poh1", POH1::definition(), POH1R::definition(), "Vydané faktury",
         words("doklad vystavena variabil nazev kcs"),
         "doklad druh typfa ico nazev vystavena uskut splatnost pripad dobropis dobrdat opravdokl duvodopr celndat ex "
         "kodpln variabil uct foruhr predmet" +
             kAmounts + words("kcs mena kurz"),
         words("material nazev dan pocet mer_jed cena sleva kcs")},
        {"Poh2", POH2::definition(), POH2R::definition(), "Ostatní pohledávky",
         words("doklad vystavena variabil nazev kcs"),
         "doklad druh ico nazev vystavena uskut splatnost pripad variabil text" + kAmounts + words("kcs"), kVatLines},
        {"Zav1", ZAV1::definition(), ZAV1R::definition(), "Přijaté faktury", invoiceList, invoices + words("castka"),
         kVatLines},
        {"Zav2", ZAV2::definition(), ZAV2R::definition(), "Ostatní závazky", invoiceList, invoices, kVatLines},
        {"Zav_Jcd", ZAV_JCD::definition(), ZAV_JCDR::definition(), "Jednotné celní doklady", invoiceList,
         "doklad druh ico nazev ex narok dosla uskut uplat variabil" + kAmounts + words("spotrdan clo kcs"), kVatLines},
        {"DanZal", DANZAL::definition(), DANZALR::definition(), "Daňové doklady k zálohám",
         words("doklad pv zaplaceno nazev kcs"),
         words("doklad druh ico nazev pv ex kodpln narok dobropis dobrdat zaplaceno uplat variabil zakladosv zaklad0 "
               "zaklad1 dan1 zaklad2 dan2 kcs"),
         kVatLines},
        {"Dph_Odna", DPH_ODNA::definition(), DPH_ODNAR::definition(), "Daň odvedená odběratelem",
         words("doklad pv odvod_dat narok_dat nazev castka_dan"),
         words("doklad druh ico nazev pv ex narok odvod_dat narok_dat variabil zaklad1 zaklad2 zaklad1c zaklad2c "
               "castka_dan mena kurz"),
         kVatLines},
        {"Uct5", UCT5::definition(), UCT5R::definition(), "Interní doklady", words("doklad pv uskut text kcs"),
         "doklad druh pv ex kodpln narok uskut uplat variabil text" + kAmounts + words("kcs"), kAccountLines},
        {"Uct5C", UCT5C::definition(), UCT5RC::definition(), "Archiv interních dokladů",
         words("doklad pv uskut text kcs"),
         "doklad druh pv ex kodpln narok uskut uplat variabil text" + kAmounts + words("kcs"), kAccountLines, true},
        {"Mzd6", MZD6::definition(), MZD6R::definition(), "Zaúčtování mezd", words("doklad rok mesic text kcs"),
         words("doklad druh rok mesic text kcs"), kAccountLines},
        {"frmsklpri", SKLPOH::definition(), SKLPOHR::definition(), "Příjemky",
         words("doklad datump sklad nazev cenacelk"), words("doklad druh datump ico nazev text stredisko cenacelk"),
         words("material nazev pocet mer_jed cena kcs sarze sn")},
        {"frmsklvyd", SKLPOH::definition(), SKLPOHR::definition(), "Výdejky",
         words("doklad datump sklad nazev cenacelk"), words("doklad druh datump ico nazev text stredisko cenacelk"),
         words("material nazev pocet mer_jed cena kcs sarze sn")},
    };
    return definitions;
}

const DocumentDefinition* documentDefinition(const QString& name)
{
    for (const DocumentDefinition& definition : documentDefinitions()) {
        if (equalsNoCase(definition.name, name))
            return &definition;
    }
    return nullptr;
}

QString controlName(const TableDef& table, const QString& field)
{
    static const std::map<QString, QString> spelled = {
        {"kodpln", "KodPln"},         {"pv", "PV"},
        {"odnadph", "OdNaDPH"},       {"dobrdat", "DobrDat"},
        {"celndat", "CelnDat"},       {"zakladosv", "ZakladOsv"},
        {"zakladosvc", "ZakladOsvC"}, {"odvod_dat", "Odvod_dat"},
        {"narok_dat", "Narok_dat"},
    };
    const QString name = field.toLower();
    const bool logical = table.hasField(name) && table.field(name).type == FieldType::Logical;
    if ((table.name == "POH1" || table.name == "POH3") && (name == "ico" || name == "nazev"))
        return name == "ico" ? "txtIcoOdb" : "txtNazOdb";
    QString spelledName;
    if (const auto known = spelled.find(name); known != spelled.end())
        spelledName = known->second;
    else if (name.size() > 1 && name.endsWith('c') && name.at(name.size() - 2).isDigit())
        spelledName = name.left(1).toUpper() + name.mid(1, name.size() - 2) + "C";
    else
        spelledName = name.left(1).toUpper() + name.mid(1);
    return (logical ? "chk" : "txt") + spelledName;
}

VatControls vatControlsOf(const QString& table)
{
    const QString name = table.trimmed().toUpper();
    const QStringList cashAmounts = words("txtZakladOsvC txtZaklad0C txtZaklad3C txtZaklad5C txtZaklad22C txtDan3C "
                                          "txtDan5C txtDan22C txtZakladOsv txtZaklad0 txtZaklad3 txtZaklad5 "
                                          "txtZaklad22 txtDan3 txtDan5 txtDan22");
    if (name == "ZAV1")
        return {words("chkOdNaDPH zibKurz1 txtMena txtKurz"),
                words("txtVystavena txtDosla txtUskut txtUplat chkOdNaDPH"), words("txtEx txtNarok"), true};
    if (name == "POH1")
        return {words("txtEx txtKodPln cmdFirma zibKurz1 txtMena txtKurz"),
                words("txtVystavena txtUskut txtIcoOdb txtNazOdb"),
                {},
                true};
    if (name == "POH3")
        return {words("txtEx cmdFirma zibKurz1 txtMena txtKurz"), words("txtVystavena txtIcoOdb txtNazOdb"), {}, true};
    if (name == "POKLAD")
        return {words("txtPV txtKodPln chkOdNaDPH txtUskut cmdFak cmdZal cmdOst cmdOpa cmdJcd"),
                words("txtZaplaceno txtUplat") + cashAmounts, words("txtEx txtNarok"), true};
    if (name == "UCT5")
        return {words("txtEx txtKodPln txtNarok txtPV"),
                words("txtUskut txtUplat txtZakladOsv txtZaklad0 txtZaklad5 txtZaklad22 txtDan5 txtDan22"),
                {},
                false};
    if (name == "ZAV_JCD")
        return {words("txtEx txtNarok"), words("txtUskut txtUplat"), {}, true};
    if (name == "DPH_ODNA")
        return {words("txtEx txtNarok txtPV zibKurz1 txtMena txtKurz"),
                words("txtOdvod_dat txtNarok_dat txtZaklad1C txtZaklad2C txtZaklad1 txtZaklad2"),
                {},
                false};
    if (name == "ZAV4")
        return {words("txtEx txtNarok"), {}, {}, false};
    if (name == "POH4")
        return {words("txtEx"), {}, {}, false};
    if (name == "DANZAL")
        return {words("txtEx txtKodPln txtNarok txtPV"),
                words("txtZaplaceno txtUplat txtZakladOsv txtZaklad0 txtZaklad1 txtZaklad2 txtDan1 txtDan2"),
                {},
                false};
    return {};
}

} // namespace zepir::sibling
