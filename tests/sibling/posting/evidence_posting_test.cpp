#include "framework/context/aplikace.h"
#include "framework/ui/agenda/frmhlav.h"
#include "platform/core/date.h"
#include "sibling/core/settings.h"
#include "sibling/documents/document_definition.h"
#include "sibling/posting/form_posting.h"
#include "sibling/posting/typed_documents.h"
#include "sibling/posting/zibuct.h"
#include "support/sibling/seeded_host.h"
#include "tables/banka.h"
#include "tables/cisdokl.h"
#include "tables/sklpoh.h"
#include "tables/sklpohr.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

namespace zepir::sibling {
namespace {

/// Every double-entry document form but the archives posts the document that it saves, once the firm lets its
/// evidence post.
class EvidencePosting : public SeededHost {
protected:
    EvidencePosting()
    {
        // Its documents are written straight into the tables, on series that post every kind alike.
        checkBooks = false;
        for (const Setting<bool>* each :
             {&fconfig.lZibAutoFakVyd, &fconfig.lZibAutoFakPri, &fconfig.lZibAutoPokl, &fconfig.lZibAutoBan,
              &fconfig.lZibAutoZapoc, &fconfig.lZibAutoOstPoh, &fconfig.lZibAutoOstZav, &fconfig.lZibAutoJcd,
              &fconfig.lZibAutoDanZal, &fconfig.lZibAutoDphOdna, &fconfig.lZibAutoIntDokl, &fconfig.lZibAutoMzdy,
              &fconfig.lZibAutoSklPri, &fconfig.lZibAutoSklVyd})
            each->set(true);
        // One series that has an account for everything that these documents post, none of them one of receivables
        // or payables, which a save keeps equal to their documents; and one each for the receivables and the
        // payables, on their accounts. The stock documents post on the sample's series of stock.
        const struct {
            int id;
            const char* druh;
            const char* md;
            const char* d;
            const char* vatMd;
            const char* vatD;
        } series[] = {{9700, "UD", "395001", "604000", "395001", "343021"},
                      {9698, "UP", "311000", "604000", "311000", "343021"},
                      {9697, "UZ", "518000", "321000", "343021", "321000"}};
        for (const auto& one : series)
            oApp.database->append(RecordOf<CISDOKL>()
                                      .set(CISDOKL::id, one.id)
                                      .set(CISDOKL::druh, one.druh)
                                      .set(CISDOKL::nazev, "Účetní doklady")
                                      .set(CISDOKL::md, one.md)
                                      .set(CISDOKL::d, one.d)
                                      .set(CISDOKL::dan22md, one.vatMd)
                                      .set(CISDOKL::dan22d, one.vatD));
    }
};

struct Document {
    const char* form;
    const char* menu;
    std::vector<std::pair<const char*, Value>> header;
    std::vector<std::pair<const char*, Value>> line;
    Decimal kcs;
    bool archive = false;
};

TEST_F(EvidencePosting, EachDocumentFormPostsWhatItSaves)
{
    const Value base = Decimal(1000), vat = Decimal(210), total = Decimal(1210);
    const std::vector<std::pair<const char*, Value>> byRate = {{"zaklad22", base}, {"dan22", vat}, {"kcs", total}};
    const std::vector<std::pair<const char*, Value>> cashItem = {
        {"dan", QString("21.0")}, {"zaklad22", base}, {"dan22", vat}, {"kcs", total}};
    const std::vector<std::pair<const char*, Value>> receipt = {
        {"pv", QString("P")}, {"zaklad22", base}, {"dan22", vat}, {"kcs", total}};
    // A cash document is kept on a desk of its currency, in the series by which the desk numbers its receipts.
    const auto at = [](std::vector<std::pair<const char*, Value>> fields, const char* desk) {
        fields.emplace_back("pokladna", QString(desk));
        fields.emplace_back("druh", QString(QString(desk) == "P1" ? "PP" : "PE"));
        return fields;
    };
    // A receivable or payable on the series of its side.
    const auto in = [](const char* druh, std::vector<std::pair<const char*, Value>> fields) {
        fields.emplace_back("druh", QString(druh));
        return fields;
    };
    const Document documents[] = {
        {"Poklad", "Doklady|Pokladní doklady", at(receipt, "P1"), cashItem, 1210},
        {"PokladC", "Doklady|Archivy|Pokladní doklady", at(receipt, "P1"), cashItem, 1210, true},
        {"Poklad_Z", "Doklady|Pokladní doklady v cizí měně", at(receipt, "P2"), {}, 1210},
        {"PokladZC", "Doklady|Archivy|Pokladní doklady v cizí měně", at(receipt, "P2"), {}, 1210, true},
        {"Banka", "Doklady|Bankovní výpisy", {{"kcs", base}}, {{"kcs", base}, {"d", QString("604000")}}, 1000},
        {"BankaC", "Doklady|Archivy|Bankovní výpisy", {{"kcs", base}}, {{"kcs", base}}, 1000, true},
        {"Zapoc1", "Doklady|Zápočty", {{"kcs", Value(Decimal(500))}}, {}, 500},
        {"Zapoc1C", "Doklady|Archivy|Zápočty", {{"kcs", Value(Decimal(500))}}, {}, 500, true},
        {"Poh1",
         "Doklady|Vydané faktury",
         in("UP", byRate),
         {{"dan", QString("21.0")}, {"kcs", base}, {"kcraduct", base}},
         1210},
        {"Poh2", "Doklady|Ostatní pohledávky", in("UP", byRate), {}, 1210},
        {"Zav1", "Doklady|Přijaté faktury", in("UZ", byRate), {}, 1210},
        {"Zav2", "Doklady|Ostatní závazky", in("UZ", byRate), {}, 1210},
        // What the customs office is owed: the VAT, duty and excise, not the customs value.
        {"Zav_Jcd",
         "Doklady|Jednotné celní doklady",
         in("UZ", {{"zaklad22", base}, {"dan22", vat}, {"clo", Value(Decimal(50))}, {"kcs", total}}),
         {},
         260},
        {"DanZal", "Doklady|Daňové doklady k zálohám", {{"zaklad2", base}, {"dan2", vat}, {"kcs", total}}, {}, 1210},
        {"Dph_Odna", "Doklady|Daň odvedená odběratelem", {{"castka_dan", vat}}, {}, 210},
        {"Uct5", "Doklady|Interní doklady", byRate, byRate, 1210},
        {"Uct5C", "Doklady|Archivy|Interní doklady", byRate, byRate, 1210, true},
        {"Mzd6", "Doklady|Zaúčtování mezd", {{"kcs", base}}, {{"kcs", base}, {"d", QString("331000")}}, 1000},
        {"frmsklpri",
         "Doklady|Příjemky",
         {{"typ", QString("P")}, {"druh", QString("SP")}},
         {{"typ", QString("1")}, {"cenarad", Value(Decimal(100))}, {"kcs", Value(Decimal(100))}},
         100},
        {"frmsklvyd",
         "Doklady|Výdejky",
         {{"typ", QString("V")}, {"druh", QString("SV")}},
         {{"typ", QString("1")}, {"cenarad", Value(Decimal(100))}, {"kcs", Value(Decimal(100))}},
         100},
    };
    QStringList forms;
    int id = 9700;
    for (const Document& one : documents) {
        SCOPED_TRACE(one.form);
        forms << one.form;
        const DocumentDefinition& definition = *documentDefinition(one.form);
        const int document = ++id;
        const QString number = "T" + QString::number(document);
        Record header(definition.header);
        header.set("id", document).set("doklad", number).set("druh", "UD");
        for (const FieldDef& field : definition.header.fields) {
            if (field.type == FieldType::Date)
                header.set(field.name, QDate(2025, 5, 12));
            else if (field.type == FieldType::DateTime)
                header.set(field.name, DateTime(QDate(2025, 5, 12), QTime(10, 0)));
        }
        for (const auto& [field, value] : one.header)
            header.set(field, value);
        const bool invoice = QString(one.form) == "Poh1" || QString(one.form) == "Zav1";
        if (invoice)
            header.set("nazev", QString(kPartner));
        oApp.database->append(header);
        if (!one.line.empty()) {
            Record line(definition.lines);
            line.set("id", document).set("id_hlava", document);
            for (const auto& [field, value] : one.line)
                line.set(field, value);
            oApp.database->append(line);
        }

        const qint64 entries = oApp.database->rows<UCT2>().count();
        ui.menu(one.menu);
        ui.choose("zibgrd1", number);
        ui.press("zmena");
        ui.press("uloz");
        // A received invoice whose header was typed without lines is saved when the user says so.
        if (invoice && one.line.empty())
            ui.answer("Faktura nemá žádnou položku. Přejete si ji přesto uložit?", "Ano");
        const std::optional<Record> saved =
            oApp.database->rows(definition.header.name).matching("id", document).first();
        ASSERT_TRUE(saved);
        const int journal = saved->get<int>("id_denik");
        // An archive's posting lies in the journal's archive, which its form does not touch.
        if (one.archive) {
            EXPECT_EQ(journal, 0);
            EXPECT_EQ(oApp.database->rows<UCT2>().count(), entries);
            ui.closeWindow();
            continue;
        }
        EXPECT_NE(journal, 0);
        const std::optional<RecordOf<UCT2>> posted = oApp.database->rows<UCT2>().matching(UCT2::id, journal).first();
        ASSERT_TRUE(posted);
        EXPECT_EQ((*posted)[UCT2::kcs], one.kcs);
        EXPECT_EQ((*posted)[UCT2::doklad].trimmed(), number);
        EXPECT_EQ(oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, journal).sum(UCT2R::kcs), one.kcs);
        // The forms posted by their lines keep those lines as they were stored before the edit.
        const Cursor* const oldLines = dynamic_cast<frmhlav&>(ui.window()).session().find("RadkyOld");
        const bool byLines = QStringList({"Poklad", "Poklad_Z", "Banka", "Uct5"}).contains(one.form);
        ASSERT_EQ(oldLines != nullptr, byLines);
        // The lines of a desk in another currency are kept in it.
        if (byLines && QString(one.form) != "Poklad_Z")
            EXPECT_EQ(oldLines->allRows().sum("kcs"), one.kcs);
        ui.closeWindow();
    }
    // The walk leaves out no form of a posted evidence.
    QStringList declared;
    for (const DocumentDefinition& definition : documentDefinitions())
        declared << definition.name;
    EXPECT_EQ(forms, declared);
    for (const DocumentDefinition& definition : documentDefinitions())
        EXPECT_TRUE(postedEvidences().contains(definition.header.name)) << definition.name.toStdString();
}

TEST_F(EvidencePosting, ABankStatementWithoutMovementsKeepsOneLineOfZero)
{
    oApp.database->append(Record(BANKA::definition())
                              .set("id", 9790)
                              .set("doklad", "T9790")
                              .set("druh", "BV")
                              .set("zaplaceno", QDate(2025, 5, 12)));
    ui.menu("Doklady|Bankovní výpisy");
    ui.choose("zibgrd1", "T9790");
    ui.press("zmena");
    ui.press("uloz");
    const int journal = (*oApp.database->rows("BANKA").matching("id", 9790).first()).get<int>("id_denik");
    ASSERT_NE(journal, 0);
    QStringList lines;
    for (const RecordOf<UCT2R>& line : oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, journal))
        lines << line[UCT2R::text].trimmed() + " " + line[UCT2R::kcs].toString(2);
    EXPECT_EQ(lines, QStringList({"Nulový bankovní doklad 0.00"}));
    EXPECT_EQ((*oApp.database->rows<UCT2>().matching(UCT2::id, journal).first())[UCT2::kcs], Decimal());
    ui.closeWindow();
}

TEST_F(EvidencePosting, TheStockIssuesDefinitionFillsTheRequestFromTheCurrentIssue)
{
    oApp.database->append(Record(SKLPOH::definition())
                              .set("id", 9795)
                              .set("doklad", "V9795")
                              .set("druh", "SV")
                              .set("typ", "V")
                              .set("stredisko", "S3")
                              .set("datump", DateTime(QDate(2025, 5, 20), QTime(9, 0)))
                              .set("cenacelk", Decimal(100)));
    oApp.database->append(Record(SKLPOHR::definition())
                              .set("id", 9796)
                              .set("id_hlava", 9795)
                              .set("typ", "1")
                              .set("cenarad", Decimal(100)));
    zibfrm form("posting", "Zaúčtování");
    Cursor& movements = form.open(*oApp.database, "SKLPOH");
    ASSERT_TRUE(movements.locate(movements.allRows().matching("id", 9795)));
    zibuct engine(form, *oApp.database, {});
    {
        // Without the question's answer the definition that is asked not to post leaves the issue alone.
        Transaction transaction(*oApp.database);
        engine.lzauctuj = false;
        engine.zauctuj("vydejka", true);
        EXPECT_EQ(engine.uctczdroj, "Výdej ze skladu");
        EXPECT_EQ(engine.uctcstred, "S3");
        EXPECT_EQ(engine.uctdpripad, QDate(2025, 5, 20));
        EXPECT_EQ(engine.uctnkcscelkem, Decimal(100));
        EXPECT_EQ(engine.ucti_newid, 0);
    }
    Transaction transaction(*oApp.database);
    engine.zauctuj("Vydejka");
    const std::optional<Record> posted =
        form.session().find("UCT2")->allRows().matching("id", engine.ucti_newid).first();
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->get<QString>("zdroj").trimmed(), "Výdej ze skladu");
    EXPECT_EQ(posted->get<QString>("obsah").trimmed(), "Výdejky ze skladu");
    EXPECT_EQ(posted->get<Decimal>("kcs"), Decimal(100));
    EXPECT_EQ(movements.get<int>("id_denik"), engine.ucti_newid);

    host.ui.start([&] { engine.zauctuj("prijemka"); });
    host.ui.answer("Neexistuje definice - účtovací metoda pro parametr prijemka");
}

} // namespace
} // namespace zepir::sibling
