#include "framework/context/aplikace.h"
#include "framework/context/rights.h"
#include "framework/context/uniq.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/table/database.h"
#include "sibling/core/settings.h"
#include "sibling/services/edi.h"
#include "support/base/temp_folder.h"
#include "support/sibling/seeded_host.h"
#include "tables/banucty.h"
#include "tables/poh1.h"
#include "tables/poh1r.h"
#include "tables/sklkarta.h"
#include "tables/sklpoh.h"

#include <QStringEncoder>

#include <QScopeGuard>

namespace zepir::sibling {
namespace {

class EdiExport : public SeededHost {
protected:
    EdiExport()
    {
        fconfig.cZibFirma.set("Dodavatel a.s.");
        fconfig.cZibFirma2.set("");
        fconfig.cZibUlice.set("Dlouhá 1");
        fconfig.cZibMisto.set("Praha");
        fconfig.cZibPsc.set("11000");
        fconfig.cZibDic.set("CZ87654321");
        fconfig.cZibIco.set("87654321");
        fconfig.cZibUcet.set("1234-5678/0100/9");
        fconfig.cZibObchRej.set(" C 123 ");
        fconfig.cZibXmlEdiIdto.set("ODB01");
        fconfig.cZibXmlEdiIdfrom.set("DOD01");
        fconfig.cZibXmlEanOdb.set("8590000000011");
        fconfig.cZibXmlEanDel.set("8590000000028");
        fconfig.cZibXmlEanFakM.set("8590000000035");
        fconfig.cZibXmlEanDod.set("8590000000042");
        fconfig.nZibSazDph1.set(12);
        fconfig.nZibSazDph2.set(21);
        fconfig.nZibSazDph3.set(0);
        const Database& firm = *oApp.database;
        firm.append(RecordOf<SKLPOH>()
                        .set(SKLPOH::id, nove_id("SKLPOH"))
                        .set(SKLPOH::doklad, "DL7")
                        .set(SKLPOH::datumobj, DateTime(QDate(2025, 5, 30), QTime(10, 0)))
                        .set(SKLPOH::datump, DateTime(QDate(2025, 6, 1))));
        firm.append(RecordOf<SKLKARTA>()
                        .set(SKLKARTA::id, nove_id("SKLKARTA"))
                        .set(SKLKARTA::sklad, "009")
                        .set(SKLKARTA::material, "KRAB")
                        .set(SKLKARTA::ean, "8591234567890")
                        .set(SKLKARTA::lobal, true));
        invoice = nove_id("POH1");
        firm.append(RecordOf<POH1>()
                        .set(POH1::id, invoice)
                        .set(POH1::doklad, "FV250099")
                        .set(POH1::datum, QDate(2025, 6, 2))
                        .set(POH1::uskut, QDate(2025, 6, 1))
                        .set(POH1::splatnost, QDate(2025, 6, 16))
                        .set(POH1::dodlist, "DL7")
                        .set(POH1::foruhr, "Příkazem")
                        .set(POH1::mena, "CZK")
                        .set(POH1::icoodb, "27074358")
                        .set(POH1::nazodb, "Jiný název")
                        .set(POH1::variabil, "250099")
                        .set(POH1::konstsym, "0308")
                        .set(POH1::prirazkapr, -5)
                        .set(POH1::zaklad22, 200)
                        .set(POH1::zakzal22, 200)
                        .set(POH1::dan22, 42)
                        .set(POH1::kcs, 242));
        const auto line = [&](int set, const char* material, const char* name, Decimal count, Decimal price) {
            firm.append(RecordOf<POH1R>()
                            .set(POH1R::id, nove_id("POH1R"))
                            .set(POH1R::id_hlava, invoice)
                            .set(POH1R::idsada, set)
                            .set(POH1R::material, material)
                            .set(POH1R::sklad, "009")
                            .set(POH1R::nazev, name)
                            .set(POH1R::dan, "21")
                            .set(POH1R::pocet, count)
                            .set(POH1R::mer_jed, "ks")
                            .set(POH1R::cena, price)
                            .set(POH1R::sleva, 10)
                            .set(POH1R::kcs, count * price * "0.9"_d)
                            .set(POH1R::vydejka, "DL7"));
        };
        line(0, "KRAB", "Krabice & víko", 2, "100.005"_d);
        line(4, "VIKO", "Víko ze sady", 3, 0);
    }

    /// Exports with the dialog's values as prefilled, and gives the file.
    QByteArray exported()
    {
        bool written = false;
        ui.start([&] { written = vytvorxml_edi(*oApp.database, file, "FV250099", cExport(*oApp.database, invoice)); });
        EXPECT_EQ(ui.title(), "Export faktury do EDI");
        ui.picture("Dlg_EDI");
        ui.press("cmdOk");
        EXPECT_TRUE(written);
        return readFile(file).valueOr(QByteArray());
    }

    int invoice = 0;
    TempFolder folder;
    QString file = folder / "faktura.xml";
};

/// The file as the converter expects it, written by hand: CR LF line ends, two blanks a level.
QByteArray expectedFile()
{
    QString text = QString::fromUtf8(R"(<?xml version="1.0" encoding="Windows-1250" standalone="yes"?>
<biztalk_1>
  <header>
    <delivery>
      <message>
        <messageID/>
        <sent/>
        <subject/>
        <interchange/>
        <interchange_date/>
        <interchange_time/>
        <message_count/>
      </message>
      <to>
        <address/>
        <state>
          <referenceID/>
          <handle/>
          <process/>
          <ediid>ODB01</ediid>
          <routing/>
        </state>
      </to>
      <from>
        <address/>
        <state>
          <referenceID/>
          <handle/>
          <process/>
          <ediid>DOD01</ediid>
          <routing/>
        </state>
      </from>
    </delivery>
    <manifest>
      <document>
        <userdocid>FV250099</userdocid>
        <name>xml_document</name>
        <description>Testovaci dokument pro XML2EDI</description>
      </document>
      <attachment>
        <index/>
        <filename/>
        <type/>
        <description/>
      </attachment>
    </manifest>
  </header>
  <body>
    <xml_document type_identifier="INVOIC" version_number="2012">
      <form_header>
        <userdocid>FV250099</userdocid>
        <document_type>380</document_type>
        <message_function>9</message_function>
        <document_date>2025-06-02</document_date>
        <date_of_tax>2025-06-01</date_of_tax>
        <delivery_date>2025-05-30</delivery_date>
        <due_date>2025-06-16</due_date>
        <payment_means>42</payment_means>
        <currency_code>CZK</currency_code>
        <free_text_1>Obch.rejstřík:C 123</free_text_1>
        <referencies>
          <contract_number/>
          <order_number/>
          <supplier_order_number/>
          <despatch_advice_number>DL7</despatch_advice_number>
          <date_of_delivery_note>2025-06-02</date_of_delivery_note>
          <date_of_delivery_note_format>102</date_of_delivery_note_format>
        </referencies>
        <buyer>
          <party_qualifier>BY</party_qualifier>
          <party_ean>8590000000011</party_ean>
          <party_name_1>Zdravotnické potřeby Novák s.r.o.</party_name_1>
          <party_name_2/>
          <street_1>Lipová 12</street_1>
          <place>Chrudim</place>
          <postcode>53701</postcode>
          <tax_id>CZ27074358</tax_id>
          <company_id>27074358</company_id>
          <invoice_place_ean>8590000000035</invoice_place_ean>
        </buyer>
        <delivery_place>
          <party_qualifier>DP</party_qualifier>
          <party_ean>8590000000028</party_ean>
        </delivery_place>
        <invoicee>
          <party_qualifier>IV</party_qualifier>
          <party_ean>8590000000035</party_ean>
        </invoicee>
        <supplier>
          <party_qualifier>SU</party_qualifier>
          <party_ean>8590000000042</party_ean>
          <party_name_1>Dodavatel a.s.</party_name_1>
          <party_name_2/>
          <street_1>Dlouhá 1</street_1>
          <place>Praha</place>
          <postcode>11000</postcode>
          <tax_id>CZ87654321</tax_id>
          <company_id>87654321</company_id>
          <account_number>1234-5678</account_number>
          <bank_code>0100/9</bank_code>
          <constant_symbol>0308</constant_symbol>
          <variable_symbol>250099</variable_symbol>
        </supplier>
      </form_header>
      <line_items>
        <item>
          <item_number>1</item_number>
          <article_ean>8591234567890</article_ean>
          <article_number>KRAB</article_number>
          <ITEM_NAME>Krabice &amp; víko</ITEM_NAME>
          <item_type>O</item_type>
          <quantity>2.000</quantity>
          <unit>ks</unit>
          <total_price>180.01</total_price>
          <gross_price>100.0050</gross_price>
          <net_price>90.0045</net_price>
          <vat_rate>21</vat_rate>
          <delivery_note_number>DL7</delivery_note_number>
          <date_of_delivery>2025-06-01</date_of_delivery>
          <place_of_delivery_ean>8590000000028</place_of_delivery_ean>
          <allowance_rate>10.00</allowance_rate>
          <allowance>10.0005</allowance>
        </item>
      </line_items>
      <summary>
        <number_of_items>1</number_of_items>
        <total_quantity>5.000</total_quantity>
        <monetary_amounts>
          <price_invoiced>200.00</price_invoiced>
          <taxable_amount>200.00</taxable_amount>
          <paid_advance_payment>0.00</paid_advance_payment>
          <remains_unsettled>242.00</remains_unsettled>
        </monetary_amounts>
        <tax_details>
          <basis_of_vat_0>0.00</basis_of_vat_0>
          <basis_of_vat_1>0.00</basis_of_vat_1>
          <basis_of_vat_1.2>0.00</basis_of_vat_1.2>
          <basis_of_vat_2>200.00</basis_of_vat_2>
          <vat_rate_1>12.00</vat_rate_1>
          <vat_rate_1.2>0.00</vat_rate_1.2>
          <vat_rate_2>21.00</vat_rate_2>
          <vat_1>0.00</vat_1>
          <vat_1.2>0.00</vat_1.2>
          <vat_2>42.00</vat_2>
          <total_vat>42.00</total_vat>
        </tax_details>
        <allowance_charge_data_summary>
          <allowances_and_charges>
            <allowance_charge_qualifier>A</allowance_charge_qualifier>
            <allowance_charge_rate>5.000</allowance_charge_rate>
          </allowances_and_charges>
        </allowance_charge_data_summary>
      </summary>
    </xml_document>
  </body>
</biztalk_1>)");
    // The converter's own name for the element of an item's name.
    text.replace("ITEM_NAME", QString("specifi") + "cation");
    text.replace('\n', "\r\n");
    return QStringEncoder("windows-1250")(text + "\r\n");
}

TEST_F(EdiExport, TheFileEqualsTheHandWrittenOne)
{
    EXPECT_EQ(exported(), expectedFile());
}

TEST_F(EdiExport, PaymentMeansCurrencyOmissionAndTheSurcharge)
{
    const auto set = [&](auto field, auto value) {
        oApp.database->rows<POH1>().matching(POH1::id, invoice).set(field, value);
    };
    const auto means = [](const QByteArray& file) {
        const qsizetype at = file.indexOf("<payment_means>");
        return at < 0 ? QByteArray() : file.mid(at + 15, file.indexOf('<', at + 15) - at - 15);
    };
    const std::pair<const char*, const char*> methods[] = {{"Hotově", "10"},        {"Převodem", "ZZZ"},
                                                           {"Bankovní účet", "42"}, {"PRIKAZEM", "42"},
                                                           {"Šekem", "23"},         {"směnka", "21"}};
    for (const auto& [method, code] : methods) {
        set(POH1::foruhr, method);
        EXPECT_EQ(means(exported()), code) << method;
    }

    // A foreign currency takes the amounts in it; the omit switch leaves out the empty optional elements only.
    set(POH1::mena, "eur");
    set(POH1::zaklad22c, 8);
    set(POH1::castka, "9.68"_d);
    set(POH1::prirazkapr, 0);
    fconfig.lZibXmlBezTagu.set(true);
    fconfig.lZibXmlUsekDes.set(true);
    const QByteArray file = exported();
    EXPECT_THAT(file, HasText("<taxable_amount>8.00</taxable_amount>"));
    EXPECT_THAT(file, HasText("<remains_unsettled>9.68</remains_unsettled>"));
    EXPECT_THAT(file, HasText("<gross_price>100.01</gross_price>"));
    EXPECT_THAT(file, HasText("<allowance>10.00</allowance>"));
    EXPECT_FALSE(file.contains("<contract_number"));
    EXPECT_FALSE(file.contains("<party_name_2"));
    EXPECT_THAT(file, HasText("<ediid>ODB01</ediid>"));
    EXPECT_THAT(file, HasText("<messageID/>"));
    EXPECT_FALSE(file.contains("allowance_charge_data_summary"));

    ui.start([&] { vytvorxml_edi(*oApp.database, " ", "FV250099", cExport(*oApp.database, invoice)); });
    ui.answer("Není kam ukládat!");
    bool written = true;
    ui.start(
        [&] { written = vytvorxml_edi(*oApp.database, folder / "jiny.xml", "X", cExport(*oApp.database, invoice)); });
    ui.press("cmdZrus");
    EXPECT_FALSE(written);
    EXPECT_FALSE(fileExists(folder / "jiny.xml"));
}

TEST_F(EdiExport, TheInvoicesCardExportsItsInvoice)
{
    ui.menu("Doklady|Vydané faktury");
    ui.page("Doklad");
    ui.press("cmdEdi");
    ui.choosePath(folder / "z_karty.xml");
    ui.press("cmdOk");
    ui.answer("je uložena do souboru");
    EXPECT_TRUE(readFile(folder / "z_karty.xml").valueOr({}).contains("type_identifier=\"INVOIC\""));
    ui.press("cmdTiskNastaveni");
    EXPECT_EQ(ui.title(), "Zadání tisku faktury");
    ui.press("cmdZrus");
    ui.closeWindow();
}

TEST_F(EdiExport, AViewerOfTheDocumentsExportsNoInvoice)
{
    const auto reset = qScopeGuard([] { uprava.iZibDoklady.set(int(Access::Unlimited)); });
    uprava.iZibDoklady.set(int(Access::View));
    ui.menu("Doklady|Vydané faktury");
    ui.page("Doklad");
    ui.press("cmdEdi");
    ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty.");
    EXPECT_TRUE(listFiles(folder.path()).isEmpty());
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
