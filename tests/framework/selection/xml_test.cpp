#include "framework/selection/zibxml.h"
#include "platform/os/files.h"
#include "platform/table/declaration.h"
#include "support/base/temp_folder.h"
#include "support/base/testing.h"

#include <sstream>

namespace zepir {
namespace {

std::unique_ptr<pugi::xml_document> parsed(const char* text)
{
    auto document = xml::nacticxml(QString::fromUtf8(text));
    EXPECT_TRUE(document) << text;
    return document;
}

QString written(pugi::xml_node node)
{
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return QString::fromStdString(text.str());
}

/// A cursor's rows, each its fields joined by "|" without trailing blanks.
QStringList rowsOf(const Cursor* cursor)
{
    QStringList rows;
    if (!cursor)
        return {"(none)"};
    for (const Record& row : cursor->allRows()) {
        QStringList fields;
        for (int i = 0; i < int(row.definition().fields.size()); ++i)
            fields << toDisplay(row.value(i)).trimmed();
        rows << fields.join('|');
    }
    return rows;
}

QStringList columnsOf(const Cursor* cursor)
{
    QStringList names;
    for (const FieldDef& field : cursor->definition().fields)
        names << field.name;
    return names;
}

TEST(XmlMapping, MapsEachElementWithChildrenIntoARowOfItsNamesCursor)
{
    const auto document = parsed("<order><id>7</id><line><q>1</q></line><line><q>2</q></line></order>");
    xml mapper;
    mapper.dejtable(document->document_element());
    EXPECT_EQ(rowsOf(mapper.cursor("xmltables")), QStringList({"0|1|XMLORDER|1", "1|2|XMLLINE|2"}));
    EXPECT_EQ(columnsOf(mapper.cursor("XMLORDER")),
              QStringList({"XMLId", "XMLHlava", "XMLTableId", "XMLTable", "ID", "LINE"}));
    EXPECT_EQ(rowsOf(mapper.cursor("XMLORDER")), QStringList({"0|0|0||7|0"}));
    EXPECT_EQ(rowsOf(mapper.cursor("xmlline")), QStringList({"0|0|1|XMLORDER|1", "1|0|1|XMLORDER|2"}));

    // A second mapping goes on counting, until the cursors are closed.
    mapper.dejtable(document->document_element());
    EXPECT_EQ(rowsOf(mapper.cursor("XMLTables")), QStringList({"0|1|XMLORDER|2", "1|2|XMLLINE|4"}));
    EXPECT_EQ(rowsOf(mapper.cursor("XMLLINE")).last(), "3|1|1|XMLORDER|2");
    mapper.zruskurzory();
    EXPECT_FALSE(mapper.cursor("XMLTables") || mapper.cursor("XMLORDER"));
    mapper.dejtable(document->document_element());
    EXPECT_EQ(rowsOf(mapper.cursor("XMLLINE")).first(), "0|0|1|XMLORDER|1");
}

TEST(XmlMapping, TakesTheShapeOfTheExportAndOnlyWhatItsRulesRead)
{
    // The root's first child is complex; attributes count only on an element with children; after an element's first
    // text nothing of it is read; names that differ in case share a cursor and a column.
    const auto document = parsed(R"(<ZepirData verze="2"><VYSLEDEK><KOD druh="x">A1</KOD><Pozn/></VYSLEDEK>
        <Vysledek><kod>B2</kod><a>x<b>y</b></a></Vysledek></ZepirData>)");
    xml mapper;
    mapper.dejtable(document->document_element());
    EXPECT_EQ(columnsOf(mapper.cursor("XMLZEPIRDATA")).mid(4), QStringList({"VERZE", "VYSLEDEK"}));
    EXPECT_EQ(rowsOf(mapper.cursor("XMLZEPIRDATA")), QStringList({"0|0|0||2|0"}));
    EXPECT_EQ(columnsOf(mapper.cursor("XMLVYSLEDEK")).mid(4), QStringList({"KOD", "POZN", "A"}));
    EXPECT_EQ(rowsOf(mapper.cursor("XMLVYSLEDEK")),
              QStringList({"0|0|1|XMLZEPIRDATA|A1||", "1|0|1|XMLZEPIRDATA|B2||x"}));
    EXPECT_FALSE(mapper.cursor("XMLKOD") || mapper.cursor("XMLA"));
}

TEST(XmlMapping, WidensAColumnAndThenMakesItAMemoKeepingItsValues)
{
    QString text = "<r>";
    for (const int length : {15, 16, 50, 51})
        text += QString("<x><v>%1</v></x>").arg(QString(length, 'a'));
    const auto document = xml::nacticxml(text + "</r>");
    xml mapper;
    mapper.dejtable(document->document_element());
    const Cursor* rows = mapper.cursor("XMLX");
    const FieldDef& column = rows->definition().field("V");
    EXPECT_EQ(column.type, FieldType::Memo);
    QList<qsizetype> lengths;
    for (const Record& row : rows->allRows())
        lengths << row.get<QString>("V").size();
    EXPECT_EQ(lengths, QList<qsizetype>({15, 16, 50, 51}));

    const auto widened = parsed("<r><x><v>aaaaaaaaaaaaaaaaaaaa</v></x></r>");
    xml other;
    other.dejtable(widened->document_element());
    EXPECT_EQ(other.cursor("XMLX")->definition().field("V").width, 50);
}

TEST(XmlMapping, NamesAColumnByTenCapitalsAndAClashByEightAndANumber)
{
    QString text = "<r><x>";
    for (int i = 1; i <= 11; ++i)
        text += QString("<description%1>%1</description%1>").arg(i);
    const auto document = xml::nacticxml(text + "</x></r>");
    xml mapper;
    mapper.dejtable(document->document_element());
    const QStringList columns = columnsOf(mapper.cursor("XMLX")).mid(4);
    EXPECT_EQ(columns.mid(0, 3), QStringList({"DESCRIPTIO", "DESCRIPT_1", "DESCRIPT_2"}));
    EXPECT_EQ(columns.last(), "DESCRIPT10");
    EXPECT_EQ(mapper.cursor("XMLX")->allRows().first()->get<QString>("DESCRIPT10"), "11");
}

TEST(XmlMapping, RefusesInWordsANameThatNoColumnCanBear)
{
    for (const char* text : {"<r><x><a-b>1</a-b></x></r>", "<r><x><ns:a>1</ns:a></x></r>", "<r-s><x>1</x></r-s>"}) {
        const auto document = parsed(text);
        xml mapper;
        try {
            mapper.dejtable(document->document_element());
            ADD_FAILURE() << text << " mapped";
        } catch (const Failure& failure) {
            EXPECT_THAT(failure.error().text, HasText("Chybná struktura tabulky")) << text;
        }
    }
}

// A document nested deeper than any that a service gives is refused in words before anything is mapped, however deep:
// the mapping recurses once a level.
TEST(XmlMapping, RefusesADocumentNestedTooDeepBeforeMappingAnything)
{
    const auto nested = [](int levels) {
        return QString("<a>").repeated(levels) + "<v>1</v>" + QString("</a>").repeated(levels);
    };
    for (const int levels : {xml::kDeepestMapping, xml::kDeepestMapping + 1, 100'000}) {
        const auto document = xml::nacticxml(nested(levels));
        ASSERT_TRUE(document) << levels;
        xml mapper;
        const Status mapped = statusOf([&] { mapper.dejtable(document->document_element()); });
        EXPECT_EQ(bool(mapped), levels <= xml::kDeepestMapping) << levels;
        if (!mapped) {
            EXPECT_THAT(mapped.error().text, HasText("je vnořen hlouběji než do 200 úrovní")) << levels;
            EXPECT_EQ(mapper.cursor("XMLA"), nullptr);
        }
    }
}

TEST(XmlNodes, FindRemoveCopyInsertAndMove)
{
    const auto document = parsed("<a><b id=\"1\"><c>x</c></b><d/><b id=\"2\"/></a>");
    pugi::xml_node root = document->document_element();
    xml nodes;
    EXPECT_EQ(xml::najdinode(root, "b").size(), 2u);
    EXPECT_EQ(xml::najdinode(root, "c").size(), 1u) << "below, not only among the children";
    EXPECT_EQ(written(xml::najdinode(root, "b", true).at(0)), R"(<b id="1"><c>x</c></b>)");
    EXPECT_TRUE(xml::najdinode(root, "e", true).empty());

    EXPECT_FALSE(nodes.smaznode(root, QString("e")));
    EXPECT_THROW(nodes.smaznode(root, QString("c")), Failure) << "not a child of the place";
    const QString before = written(root);
    EXPECT_EQ(written(root), before);

    // Moved before the first d, then copied back to the end.
    const pugi::xml_node moved = nodes.presunnode(root, xml::najdinode(root, "b").at(1), QString("b"));
    EXPECT_EQ(written(root), R"(<a><b id="2"/><b id="1"><c>x</c></b><d/></a>)");
    nodes.presunnode(root, moved, {}, {}, true);
    EXPECT_EQ(written(root), R"(<a><b id="2"/><b id="1"><c>x</c></b><d/><b id="2"/></a>)");

    const pugi::xml_node removed = nodes.smaznode(root, QString("d"));
    EXPECT_EQ(written(removed), "<d/>");
    const pugi::xml_node copy = nodes.zkopirujnode(QString("c"), root);
    nodes.vloznode(root, removed, QString("zadny"));
    nodes.vloznode(root, copy, xml::najdinode(root, "b", true).at(0));
    EXPECT_EQ(written(root), R"(<a><c>x</c><b id="2"/><b id="1"><c>x</c></b><b id="2"/><d/></a>)");
    EXPECT_THROW(nodes.vloznode(root, nodes.vytvornode("e"), xml::najdinode(root, "c").at(1)), Failure)
        << "that c lies in b, not in the place";
    EXPECT_THROW(nodes.vloznode(xml::najdinode(root, "b").at(1), root), Failure) << "a node into itself";
}

TEST(XmlNodes, AttributesTextsAndNewNodes)
{
    const auto document = parsed("<a><b>old<i/></b><c><i/></c></a>");
    pugi::xml_node root = document->document_element();
    xml nodes;
    xml::vlozatribut(root, "v", "1");
    xml::vlozatribut(root, "v", "2");
    xml::vlozdata(root.child("b"), "new");
    xml::vlozdata(root.child("c"), "end");
    pugi::xml_node text = nodes.vloznode(root, nodes.vytvornode("", 3));
    xml::vlozdata(text, "t");
    nodes.vlozdatanode(root, "n", "hodnota", QString("c"));
    EXPECT_EQ(written(root), R"(<a v="2"><b>new<i/></b><n>hodnota</n><c><i/>end</c>t</a>)");
    EXPECT_THROW(nodes.vytvornode("x", 8), Failure);
}

TEST(XmlNodes, ARowWritesItsFieldsAsItsRulesSay)
{
    Cursor radky =
        Cursor::temporary(parseTable("table RADKY\n    kod C(10)\n    cena N(8,2)\n    hotovo L\n    den D").orThrow());
    radky.append(
        radky.blank().set("kod", "ab").set("cena", "12.5"_d).set("hotovo", true).set("den", QDate(2025, 3, 1)));
    radky.setAlias("radky");
    const auto document = parsed("<doc><konec/></doc>");
    pugi::xml_node root = document->document_element();
    xml writer;
    writer.vloztabulku(radky, root, {.predecessor = QString("konec")});
    writer.vloztabulku(radky, root, {.name = "Vyber", .fields = QStringList{" hotovo", "KOD", "chybi"}});
    writer.vloztabulku(radky, root, {.name = "Zbytek", .fields = QStringList{"Cena", "den"}, .allBut = true});
    EXPECT_EQ(written(root), "<doc><RADKY><KOD>ab        </KOD><CENA>12,50</CENA><HOTOVO>.T.</HOTOVO>"
                             "<DEN>01.03.2025</DEN></RADKY><konec/><Vyber><HOTOVO>.T.</HOTOVO><KOD>ab        </KOD>"
                             "</Vyber><Zbytek><KOD>ab        </KOD><HOTOVO>.T.</HOTOVO></Zbytek></doc>");

    // Into a node of its own, whose texts go and whose elements stay.
    const auto into = parsed("<p>text<q/></p>");
    writer.vloztabulku(radky, into->document_element(),
                       {.into = true, .predecessor = QString("q"), .fields = QStringList{"kod"}});
    EXPECT_EQ(written(into->document_element()), "<p><KOD>ab        </KOD><q/></p>");
}

TEST(XmlNodes, AnElementOfANamespaceOrOfTheApprovalDocument)
{
    const auto document = parsed("<r xmlns:cmn=\"urn:c\"/>");
    pugi::xml_node root = document->document_element();
    xml writer;
    writer.namespaces = {{"cmn", "urn:c"}, {"x", "urn:x"}};
    writer.vytvorelement("cmn:Jmeno", QString("Novák"), root);
    writer.vytvorelement("x:Castka", Value(Decimal()), root);
    writer.vytvorelement("Prazdny", QString("  "), root);
    writer.vytvorelement("Ne", false, root);
    writer.vytvorelement("Den", QDate(), root);
    EXPECT_EQ(written(root),
              R"(<r xmlns:cmn="urn:c"><cmn:Jmeno>Novák</cmn:Jmeno><x:Castka xmlns:x="urn:x">0</x:Castka>)"
              "<Prazdny/><Ne/><Den/></r>");
    EXPECT_THROW(writer.vytvorelement("y:Nic", QString(), root), Failure) << "no namespace registered";

    const pugi::xml_node approval = writer.vytvorelement("SchvalovaniUZ2024", QString());
    QStringList attributes;
    for (const pugi::xml_attribute attribute : approval.attributes())
        attributes << attribute.name();
    EXPECT_STREQ(approval.name(), "SchvalovaniUZ");
    EXPECT_EQ(attributes, QStringList({"xsi:schemaLocation", "xmlns", "xmlns:xsi", "xmlns:acc", "xmlns:cmn",
                                       "xmlns:bus", "xmlns:stm"}));
    EXPECT_STREQ(approval.attribute("xmlns:xsi").value(), "http://www.w3.org/2001/XMLSchema-instance");
}

TEST(XmlFiles, ReadBackWhatIsSavedAndRefuseWhatIsNoDocument)
{
    const TempFolder folder;
    const auto document = xml::nacticxml();
    xml writer;
    writer.vlozdatanode(document->document_element(), "KOD", "Žluť");
    ASSERT_OK(xml::ulozxml(*document, folder / "data.xml"));
    const auto read = xml::nactifxml(folder / "data.xml");
    ASSERT_TRUE(read);
    EXPECT_EQ(QString::fromUtf8(read->document_element().child("KOD").text().get()), "Žluť");

    EXPECT_FALSE(xml::nacticxml("<a><b></a>"));
    EXPECT_FALSE(xml::nactifxml(folder / "chybi.xml"));
    folder.write("vadny.xml", "<a>");
    EXPECT_FALSE(xml::nactifxml(folder / "vadny.xml"));
    folder.write("prazdny.xml", R"(<?xml version="1.0"?>)");
    EXPECT_FALSE(xml::nactifxml(folder / "prazdny.xml"));
}

} // namespace
} // namespace zepir
