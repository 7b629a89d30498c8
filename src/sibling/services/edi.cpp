#include "sibling/services/edi.h"

#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/grid/personal_data.h"
#include "platform/os/files.h"
#include "platform/table/database.h"
#include "sibling/core/settings.h"
#include "tables/banucty.h"
#include "tables/cisico.h"
#include "tables/poh1.h"
#include "tables/poh1r.h"
#include "tables/sklkarta.h"
#include "tables/sklpoh.h"

#include <QStringEncoder>

#include <variant>

namespace zepir::sibling {
namespace {

constexpr char kTitle[] = "Vytvoření XML souboru";
/// The converter reads an item's name under this element, spelled as the converter spells it.
constexpr char kItemNameElement[] = "specifi"
                                    "cation";

/// A leaf's value: a text, a number with the decimals that it carries, a date, or nothing of a known type.
struct Number {
    Decimal value;
    int places;
};
using Leaf = std::variant<std::monostate, QString, Number, QDate>;

QString textOf(const Leaf& leaf)
{
    if (const auto* text = std::get_if<QString>(&leaf))
        return text->trimmed();
    if (const auto* number = std::get_if<Number>(&leaf))
        return number->value.rounded(number->places).toString(number->places);
    if (const auto* date = std::get_if<QDate>(&leaf))
        return date->isValid() ? date->toString("yyyy-MM-dd") : QString();
    return {};
}

/// Our own writer: one element a line, indented by two blanks, in Windows-1250; a character that the code page lacks
/// goes as a character reference.
class XmlWriter {
public:
    XmlWriter() { text_ = "<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"yes\"?>\r\n"; }

    void open(const QString& name, const QList<std::pair<QString, QString>>& attributes = {})
    {
        QString tag = indent() + '<' + name;
        for (const auto& [key, value] : attributes)
            tag += ' ' + key + "=\"" + escaped(value) + '"';
        text_ += tag + ">\r\n";
        open_.push_back(name);
    }
    void close()
    {
        const QString name = open_.takeLast();
        text_ += indent() + "</" + name + ">\r\n";
    }
    void leaf(const QString& name, const Leaf& value, bool omittable = false)
    {
        const QString text = textOf(value);
        if (text.isEmpty() && omittable && omit)
            return;
        text_ += indent() +
                 (text.isEmpty() ? '<' + name + "/>" : '<' + name + '>' + escaped(text) + "</" + name + '>') + "\r\n";
    }
    QByteArray bytes() const
    {
        QStringEncoder encoder("windows-1250");
        QByteArray out;
        for (const QChar c : text_) {
            const QByteArray one = encoder(QString(c));
            out += encoder.hasError() || one.isEmpty() ? QString("&#%1;").arg(c.unicode()).toLatin1() : one;
            encoder.resetState();
        }
        return out;
    }

    bool omit = false;

private:
    QString indent() const { return QString(open_.size() * 2, ' '); }
    static QString escaped(QString text)
    {
        return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
    }

    QString text_;
    QStringList open_;
};

QString paymentMeans(const QString& method)
{
    const QString text = method.toUpper();
    const auto has = [&](std::initializer_list<const char*> parts) {
        return std::any_of(parts.begin(), parts.end(), [&](const char* part) { return text.contains(part); });
    };
    if (has({"PŘÍ", "ÚČET", "PRI", "UCET"}))
        return "42";
    if (has({"HOT"}))
        return "10";
    if (has({"SMĚNKA", "SMENKA"}))
        return "21";
    if (has({"ŠEK", "SEK"}))
        return "23";
    return "ZZZ";
}

Number number(const Record& row, const QString& field)
{
    return {row.get<Decimal>(field), row.definition().field(field).decimals};
}

Number sum(const Record& row, const QStringList& fields)
{
    Number total{0, 0};
    for (const QString& field : fields) {
        total.value += row.get<Decimal>(field);
        total.places = std::max(total.places, row.definition().field(field).decimals);
    }
    return total;
}

} // namespace

Dlg_EDI::Dlg_EDI() : dlgwiz("Dlg_EDI", "Export faktury do EDI")
{
    Panel& ids = body().group("EDI identifikace");
    ids.field("Příjemce (EDI ID)", lcEdiidto).maxLength(35).named("txtEdiidto");
    ids.field("Odesílatel (EDI ID)", lcEdiidfrom).maxLength(35).named("txtEdiidfrom");
    Panel& places = body().group("Lokační čísla (EAN)");
    places.field("Odběratel", lcEanOdb).maxLength(13).named("txtEanOdb");
    places.field("Místo dodání", lcEanDel).maxLength(13).named("txtEanDel");
    places.field("Fakturační místo", lcEanFakM).maxLength(13).named("txtEanFakM");
    places.field("Dodavatel", lcEanDod).maxLength(13).named("txtEanDod");
    Panel& document = body().group("Dokument");
    document.display("Číslo dokladu", lcUserDocid).named("txtUserDocid");
    document.field("Název", lcDocumName).maxLength(60).named("txtDocumName");
    document.field("Popis", lcDocumDesc).maxLength(60).named("txtDocumDesc");
    body().check("Vynechat prázdné nepovinné údaje", llBezTagu).named("chkBezTagu");
    body().check("Zaokrouhlit ceny na dvě desetinná místa", llUsekDes).named("chkUsekDes");
}

bool Dlg_EDI::accept()
{
    lRetVal = true;
    return true;
}

Cursor cExport(const Database& firm, int invoice)
{
    const auto header = firm.rows<POH1>().matching(POH1::id, invoice).first();
    TableDef definition{"cExport"};
    const auto text = [&](const char* name, int width) {
        definition.fields.append({name, FieldType::Character, width});
    };
    const auto amount = [&](const char* name, int decimals = 2) {
        definition.fields.append({name, FieldType::Numeric, 16, decimals});
    };
    const auto date = [&](const char* name) { definition.fields.append({name, FieldType::Date}); };
    for (const char* name :
         {"doklad", "dodlist", "foruhr", "mena", "cisobjed", "objednavka_a", "nazodb", "icoodb", "uct", "konstsym",
          "variabil", "material", "sklad_a", "sklad_b", "nazev", "mer_jed", "dan", "vydejka"})
        text(name, 60);
    for (const char* name : {"vystavena", "uskut", "splatnost", "datum"})
        date(name);
    definition.fields.append({"idsada", FieldType::Integer});
    for (const char* name :
         {"prirazkapr", "zakladkcs", "zakladosv", "zaklad0",    "zaklad5",    "zaklad3",  "zaklad22",
          "zalohakcs",  "kcs_a",     "zakzalosv", "zakzal0",    "zakzal5",    "zakzal3",  "zakzal22",
          "dan5",       "dan3",      "dan22",     "zakladcast", "zalohacast", "castka",   "zakladosvc",
          "zaklad0c",   "zaklad5c",  "zaklad3c",  "zaklad22c",  "zakzalosvc", "zakzal0c", "zakzal5c",
          "zakzal3c",   "zakzal22c", "dan5c",     "dan3c",      "dan22c",     "kcs_b",    "sleva"})
        amount(name);
    amount("pocet", 3);
    amount("cena", 4);
    amount("cenapjs", 4);
    Cursor lines = Cursor::temporary(definition);
    if (!header)
        return lines;
    const auto& h = *header;
    Record head = lines.blank();
    head.set("doklad", h[POH1::doklad])
        .set("vystavena", h[POH1::vystavena].isValid() ? h[POH1::vystavena] : h[POH1::datum])
        .set("uskut", h[POH1::uskut].isValid() ? h[POH1::uskut] : h[POH1::uctduskut])
        .set("dodlist", h[POH1::dodlist])
        .set("splatnost", h[POH1::splatnost])
        .set("foruhr", h[POH1::foruhr])
        .set("mena", h[POH1::mena])
        .set("cisobjed", h[POH1::cisobjed])
        .set("datum", h[POH1::datum])
        .set("nazodb", h[POH1::nazodb].trimmed().isEmpty() ? h[POH1::nazev] : h[POH1::nazodb])
        .set("icoodb", h[POH1::icoodb].trimmed().isEmpty() ? h[POH1::ico] : h[POH1::icoodb])
        .set("uct", h[POH1::uct])
        .set("konstsym", h[POH1::konstsym])
        .set("variabil", h[POH1::variabil])
        .set("prirazkapr", h[POH1::prirazkapr])
        .set("zalohakcs", h[POH1::zalohakcs])
        .set("kcs_a", h[POH1::kcs])
        .set("castka", h[POH1::castka]);
    // The amounts by rate in the home currency, and with "c" in the invoice's own.
    for (const QString suffix : {"", "c"}) {
        const auto of = [&](const QString& name) { return h.get<Decimal>(name + suffix); };
        Decimal bases;
        for (const char* name : {"zakladosv", "zaklad0", "zaklad5", "zaklad3", "zaklad22"}) {
            head.set(name + suffix, of(name));
            bases += of(name);
        }
        for (const char* name : {"zakzal5", "zakzal3", "zakzal22", "dan5", "dan3", "dan22"})
            head.set(name + suffix, of(name));
        head.set("zakzalosv" + suffix, of("zakladosv") - of("zalohaosv"));
        head.set("zakzal0" + suffix, of("zaklad0") - of("zaloha0"));
        head.set(suffix.isEmpty() ? "zakladkcs" : "zakladcast", bases);
    }
    Decimal advances;
    for (const char* name :
         {"zalohaosvc", "zaloha0c", "zaloha5c", "zaloha3c", "zaloha22c", "zaldan5c", "zaldan3c", "zaldan22c"})
        advances += h.get<Decimal>(name);
    head.set("zalohacast", advances);
    for (const auto& line : firm.rows<POH1R>().matching(POH1R::id_hlava, invoice).inStoredOrder().toList()) {
        Record row = head;
        if (row.get<QString>("objednavka_a").isEmpty())
            head.set("objednavka_a", line[POH1R::objednavka]);
        row.set("objednavka_a", head.get<QString>("objednavka_a"))
            .set("idsada", line[POH1R::idsada])
            .set("material", line[POH1R::material])
            .set("sklad_a", line[POH1R::sklad])
            .set("sklad_b", line[POH1R::sklad])
            .set("nazev", line[POH1R::nazev])
            .set("pocet", line[POH1R::pocet])
            .set("mer_jed", line[POH1R::mer_jed])
            .set("kcs_b", line[POH1R::kcs])
            .set("cena", line[POH1R::cena])
            .set("cenapjs", (line[POH1R::cena] * (100 - line[POH1R::sleva]) / 100).rounded(4))
            .set("dan", line[POH1R::dan])
            .set("vydejka", line[POH1R::vydejka])
            .set("sleva", line[POH1R::sleva]);
        lines.append(row);
    }
    return lines;
}

QByteArray edi_xml(const Database& firm, const Cursor& lines, const Dlg_EDI& parties)
{
    XmlWriter xml;
    xml.omit = parties.llBezTagu;
    const std::vector<Record> rows = lines.rows().toList();
    const Record first = rows.empty() ? lines.blank() : rows.front();
    const auto field = [&](const char* name) -> Leaf {
        const FieldDef& def = first.definition().field(name);
        if (def.type == FieldType::Date)
            return first.get<QDate>(name);
        if (def.type == FieldType::Numeric)
            return number(first, name);
        return first.get<QString>(name);
    };
    const auto stockDate = [&](const QString& document, const char* column) -> Leaf {
        if (document.trimmed().isEmpty())
            return QDate();
        const auto found = firm.rows<SKLPOH>().matching(SKLPOH::doklad, document.trimmed()).first();
        return found ? found->get<DateTime>(column).date() : QDate();
    };

    xml.open("biztalk_1");
    xml.open("header");
    xml.open("delivery");
    xml.open("message");
    for (const char* name :
         {"messageID", "sent", "subject", "interchange", "interchange_date", "interchange_time", "message_count"})
        xml.leaf(name, {});
    xml.close();
    for (const auto& [side, id] : {std::pair{"to", parties.lcEdiidto}, std::pair{"from", parties.lcEdiidfrom}}) {
        xml.open(side);
        xml.leaf("address", {});
        xml.open("state");
        for (const char* name : {"referenceID", "handle", "process"})
            xml.leaf(name, {});
        xml.leaf("ediid", id);
        xml.leaf("routing", {});
        xml.close();
        xml.close();
    }
    xml.close();
    xml.open("manifest");
    xml.open("document");
    xml.leaf("userdocid", parties.lcUserDocid);
    xml.leaf("name", parties.lcDocumName);
    xml.leaf("description", parties.lcDocumDesc);
    xml.close();
    xml.open("attachment");
    for (const char* name : {"index", "filename", "type", "description"})
        xml.leaf(name, {});
    xml.close();
    xml.close();
    xml.close();

    xml.open("body");
    xml.open("xml_document", {{"type_identifier", "INVOIC"}, {"version_number", "2012"}});
    xml.open("form_header");
    xml.leaf("userdocid", field("doklad"));
    xml.leaf("document_type", QString("380"));
    xml.leaf("message_function", QString("9"));
    xml.leaf("document_date", field("vystavena"));
    xml.leaf("date_of_tax", field("uskut"), true);
    xml.leaf("delivery_date", stockDate(first.get<QString>("dodlist"), "datumobj"));
    xml.leaf("due_date", field("splatnost"));
    xml.leaf("payment_means", paymentMeans(first.get<QString>("foruhr")), true);
    xml.leaf("currency_code", field("mena"));
    xml.leaf("free_text_1", "Obch.rejstřík:" + fconfig.cZibObchRej().trimmed());
    xml.open("referencies");
    xml.leaf("contract_number", field("cisobjed"), true);
    xml.leaf("order_number", field("objednavka_a"), true);
    xml.leaf("supplier_order_number", field("cisobjed"), true);
    xml.leaf("despatch_advice_number", field("dodlist"), true);
    xml.leaf("date_of_delivery_note", field("datum"), true);
    xml.leaf("date_of_delivery_note_format", QString("102"), true);
    xml.close();

    const QString ico = first.get<QString>("icoodb").trimmed();
    const auto partner = ico.isEmpty() ? std::nullopt : firm.rows<CISICO>().matching(CISICO::ico, ico).first();
    const auto of = [&](Field<CISICO, QString> column) { return partner ? (*partner)[column] : QString(); };
    xml.open("buyer");
    xml.leaf("party_qualifier", QString("BY"));
    xml.leaf("party_ean", parties.lcEanOdb);
    xml.leaf("party_name_1",
             partner && !of(CISICO::nazev).trimmed().isEmpty() ? of(CISICO::nazev) : first.get<QString>("nazodb"));
    xml.leaf("party_name_2", of(CISICO::nazev2), true);
    xml.leaf("street_1", of(CISICO::ulice));
    xml.leaf("place", of(CISICO::mesto));
    xml.leaf("postcode", of(CISICO::psc));
    xml.leaf("tax_id", of(CISICO::dic), true);
    xml.leaf("company_id", ico.left(8), true);
    xml.leaf("invoice_place_ean", parties.lcEanFakM, true);
    xml.close();
    xml.open("delivery_place");
    xml.leaf("party_qualifier", QString("DP"));
    xml.leaf("party_ean", parties.lcEanDel);
    xml.close();
    xml.open("invoicee");
    xml.leaf("party_qualifier", QString("IV"));
    xml.leaf("party_ean", parties.lcEanFakM);
    xml.close();

    QString account = fconfig.cZibUcet();
    if (const QString code = first.get<QString>("uct").trimmed(); !code.isEmpty()) {
        if (const auto bank = firm.rows<BANUCTY>().matching(BANUCTY::uct, code).first()) {
            account = (*bank)[BANUCTY::ucet].trimmed();
            if (!(*bank)[BANUCTY::kodbanky].trimmed().isEmpty())
                account += '/' + (*bank)[BANUCTY::kodbanky].trimmed();
        }
    }
    const qsizetype slash = account.indexOf('/');
    xml.open("supplier");
    xml.leaf("party_qualifier", QString("SU"));
    xml.leaf("party_ean", parties.lcEanDod);
    xml.leaf("party_name_1", fconfig.cZibFirma());
    xml.leaf("party_name_2", fconfig.cZibFirma2(), true);
    // The sibling firms keep their street in `cZibUlice`; they have no `cZibAdresa`.
    xml.leaf("street_1", fconfig.cZibUlice(), true);
    xml.leaf("place", fconfig.cZibMisto(), true);
    xml.leaf("postcode", fconfig.cZibPsc(), true);
    xml.leaf("tax_id", fconfig.cZibDic(), true);
    xml.leaf("company_id", fconfig.cZibIco(), true);
    xml.leaf("account_number", slash < 0 ? account : account.left(slash), true);
    xml.leaf("bank_code", slash < 0 ? QString() : account.mid(slash + 1), true);
    xml.leaf("constant_symbol", field("konstsym"), true);
    xml.leaf("variable_symbol", field("variabil"), true);
    xml.close();
    xml.close();

    xml.open("line_items");
    int items = 0;
    Number quantity{0, 3};
    for (const Record& row : rows) {
        quantity.value += row.get<Decimal>("pocet");
        if (row.get<int>("idsada") != 0)
            continue;
        const QString material = row.get<QString>("material").trimmed();
        QString ean = material;
        bool packaging = false;
        if (!material.isEmpty()) {
            for (const char* store : {"sklad_a", "sklad_b"}) {
                const auto card = firm.rows<SKLKARTA>()
                                      .matching(SKLKARTA::sklad, row.get<QString>(store).trimmed())
                                      .matching(SKLKARTA::material, material)
                                      .first();
                if (card && !(*card)[SKLKARTA::ean].trimmed().isEmpty())
                    ean = (*card)[SKLKARTA::ean];
                packaging = store == std::string_view("sklad_b") && card && (*card)[SKLKARTA::lobal];
            }
        }
        const auto price = [&](const Decimal& value) {
            return parties.llUsekDes ? Number{value.rounded(2), 2} : Number{value, 4};
        };
        xml.open("item");
        xml.leaf("item_number", Number{++items, 0});
        xml.leaf("article_ean", ean);
        xml.leaf("article_number", material);
        xml.leaf(kItemNameElement, row.get<QString>("nazev"));
        xml.leaf("item_type", QString(packaging ? "O" : "Z"));
        xml.leaf("quantity", number(row, "pocet"));
        xml.leaf("unit", row.get<QString>("mer_jed"));
        xml.leaf("total_price", number(row, "kcs_b"));
        xml.leaf("gross_price", price(row.get<Decimal>("cena")));
        xml.leaf("net_price", price(row.get<Decimal>("cenapjs")));
        xml.leaf("vat_rate", row.get<QString>("dan"));
        xml.leaf("delivery_note_number", row.get<QString>("vydejka"));
        xml.leaf("date_of_delivery", stockDate(row.get<QString>("vydejka"), "datump"));
        xml.leaf("place_of_delivery_ean", parties.lcEanDel);
        xml.leaf("allowance_rate", number(row, "sleva"));
        xml.leaf("allowance", price(row.get<Decimal>("cena") - row.get<Decimal>("cenapjs")));
        xml.close();
    }
    xml.close();

    const QString currency = first.get<QString>("mena").trimmed();
    const bool foreign = !currency.isEmpty() && currency.compare("CZK", Qt::CaseInsensitive) != 0;
    const auto c = [&](const QString& name) { return foreign ? name + 'c' : name; };
    const auto sumOf = [&](std::initializer_list<const char*> names) {
        QStringList fields;
        for (const char* name : names)
            fields << c(name);
        return sum(first, fields);
    };
    xml.open("summary");
    xml.leaf("number_of_items", Number{items, 0});
    xml.leaf("total_quantity", quantity);
    xml.open("monetary_amounts");
    xml.leaf("price_invoiced", number(first, foreign ? "zakladcast" : "zakladkcs"));
    xml.leaf("taxable_amount", sumOf({"zakladosv", "zaklad0", "zaklad3", "zaklad5", "zaklad22"}));
    xml.leaf("paid_advance_payment", number(first, foreign ? "zalohacast" : "zalohakcs"));
    xml.leaf("remains_unsettled", number(first, foreign ? "castka" : "kcs_a"));
    xml.close();
    xml.open("tax_details");
    xml.leaf("basis_of_vat_0", sumOf({"zakzalosv", "zakzal0"}));
    xml.leaf("basis_of_vat_1", sumOf({"zakzal5"}));
    xml.leaf("basis_of_vat_1.2", sumOf({"zakzal3"}));
    xml.leaf("basis_of_vat_2", sumOf({"zakzal22"}));
    xml.leaf("vat_rate_1", Number{fconfig.nZibSazDph1(), 2});
    xml.leaf("vat_rate_1.2", Number{fconfig.nZibSazDph3(), 2});
    xml.leaf("vat_rate_2", Number{fconfig.nZibSazDph2(), 2});
    xml.leaf("vat_1", sumOf({"dan5"}));
    xml.leaf("vat_1.2", sumOf({"dan3"}));
    xml.leaf("vat_2", sumOf({"dan22"}));
    xml.leaf("total_vat", sumOf({"dan5", "dan3", "dan22"}));
    xml.close();
    if (const Decimal surcharge = first.get<Decimal>("prirazkapr"); surcharge != 0) {
        xml.open("allowance_charge_data_summary");
        xml.open("allowances_and_charges");
        xml.leaf("allowance_charge_qualifier", QString(surcharge > 0 ? "C" : "A"));
        xml.leaf("allowance_charge_rate", Number{surcharge > 0 ? surcharge : -surcharge, 3});
        xml.close();
        xml.close();
    }
    xml.close();
    xml.close();
    xml.close();
    xml.close();
    return xml.bytes();
}

bool vytvorxml_edi(const Database& firm, const QString& file, const QString& poh1doklad, const Cursor& lines)
{
    if (file.trimmed().isEmpty()) {
        msg::vystraha("Není kam ukládat!", kTitle);
        return false;
    }
    Dlg_EDI dialog;
    dialog.lcEdiidto = fconfig.cZibXmlEdiIdto().trimmed();
    dialog.lcEdiidfrom = fconfig.cZibXmlEdiIdfrom().trimmed();
    dialog.lcEanOdb = fconfig.cZibXmlEanOdb().trimmed();
    dialog.lcEanDel = fconfig.cZibXmlEanDel().trimmed();
    dialog.lcEanFakM = fconfig.cZibXmlEanFakM().trimmed();
    dialog.lcEanDod = fconfig.cZibXmlEanDod().trimmed();
    dialog.lcUserDocid = poh1doklad.trimmed();
    dialog.lcDocumName = "xml_document";
    dialog.lcDocumDesc = fconfig.cZibXmlDocumDesc().trimmed().isEmpty() ? QString("Testovaci dokument pro XML2EDI")
                                                                        : fconfig.cZibXmlDocumDesc().trimmed();
    dialog.llBezTagu = fconfig.lZibXmlBezTagu();
    dialog.llUsekDes = fconfig.lZibXmlUsekDes();
    dialog.run();
    if (!dialog.lRetVal)
        return false;
    for (QString* text : {&dialog.lcEdiidto, &dialog.lcEdiidfrom, &dialog.lcEanOdb, &dialog.lcEanDel, &dialog.lcEanFakM,
                          &dialog.lcEanDod, &dialog.lcDocumName, &dialog.lcDocumDesc})
        *text = text->trimmed();
    // A file that cannot be written is told, and the old one stays whole.
    if (const Status written = writeFile(file, edi_xml(firm, lines, dialog)); !written) {
        msg::vystraha("Nepodařilo se založit XML soubor.\r" + written.error().text, kTitle);
        return false;
    }
    return true;
}

void exportInvoiceEdi(const Database& firm, int invoice)
{
    const auto header = firm.rows<POH1>().matching(POH1::id, invoice).first();
    if (!header) {
        msg::vystraha("Vyberte vydanou fakturu.", kTitle);
        return;
    }
    // An export of a document, as its print and "Faktury do PDF" are.
    if (!mayTakeOut(uprava.iZibDoklady(), int(Access::Print), kTitle))
        return;
    const QString number = (*header)[POH1::doklad].trimmed();
    const std::optional<QString> file =
        chooseFileToSave("Uložit fakturu pro EDI", number + ".xml", "Soubory XML (*.xml)");
    if (!file)
        return;
    if (vytvorxml_edi(firm, *file, number, cExport(firm, invoice)))
        msg::info("Faktura " + number + " je uložena do souboru " + *file + '.', kTitle);
}

} // namespace zepir::sibling
