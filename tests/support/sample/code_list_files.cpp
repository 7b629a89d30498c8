#include "support/sample/code_list_files.h"

#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "support/sample/vocabulary.h"

#include <span>

namespace zepir {
namespace {

using namespace vocabulary;

QByteArray bytesOf(const ListLine& line, int width, CodePage codePage)
{
    QStringList values(std::max(line.lastKey(), width));
    for (const auto [place, value] : line.asKeyValueRange()) {
        const auto* text = std::get_if<QString>(&value);
        values[place - 1] = text ? u'"' + *text + u'"' : std::get<Decimal>(value).toString(2);
    }
    return encode(QString(values.join(u',') + "\r\n"), codePage);
}

QList<ListLine> linesOf(std::span<const Code> codes, int placeOfName, int codeWidth = 0)
{
    QList<ListLine> lines;
    for (const Code& code : codes)
        lines << ListLine{{1, QString(code.kod).rightJustified(codeWidth, u'0')}, {placeOfName, code.naz}};
    return lines;
}

QList<ListLine> procedureLines()
{
    QList<ListLine> lines;
    for (const Procedure& procedure : kProcedures)
        lines << ListLine{{1, procedure.kod}, {5, procedure.naz}, {11, procedure.material}, {13, procedure.points}};
    lines << ListLine{{1, "00901"}, {5, "Preventivní zubní prohlídka"}, {13, 450}};
    lines << ListLine{{1, "00921"}, {5, "Ošetření zubního kazu"}, {13, 380}};
    return lines;
}

ListLine drugLine(int number)
{
    QString name;
    for (int rest = number * 7 + 200; rest > 0; rest /= int(std::size(kSyllables)))
        name += kSyllables[rest % std::size(kSyllables)];
    const QString atc = kAtcGroups[number % std::size(kAtcGroups)];
    const QString strength = QString("%1MG").arg(5 + number % 40 * 5);

    ListLine line = {{1, zeroPadded(number, 7)},
                     {2, name},
                     {3, strength + " TBL NOB 30"},
                     {4, "POR"},
                     {5, "TBL NOB"},
                     {6, "30"},
                     {7, strength},
                     {13, 40 + number % 300},
                     {19, "01012025"},
                     {37, 60 + number % 300},
                     {43, atc},
                     {44, atc.left(3)},
                     {45, atc.left(1)},
                     {68, "R"}};
    for (int place = 1; place <= 80; ++place) {
        static const QList<int> numbers = {20, 22, 29, 36, 38, 39, 42, 46, 48, 49, 51, 52,
                                           54, 55, 56, 57, 58, 60, 62, 69, 75, 77, 78, 79};
        if (!line.contains(place))
            line[place] = numbers.contains(place) ? ListLine::mapped_type(Decimal()) : QString();
    }
    return line;
}

} // namespace

void writeCodeList(const QString& path, const QList<ListLine>& lines, int values, CodePage codePage)
{
    QByteArray bytes;
    for (const ListLine& line : lines)
        bytes += bytesOf(line, values, codePage);
    writeFile(path, bytes).orThrow();
}

void writeDrugList(const QString& path, int count)
{
    QByteArray bytes;
    for (int number = 1; number <= count; ++number)
        bytes += bytesOf(drugLine(number), 0, CodePage::Ibm852);
    writeFile(path, bytes).orThrow();
}

void writeSampleCodeLists(const QString& folder)
{
    makeFolder(folder).orThrow();
    const auto file = [&](const QString& list) { return joinPath(folder, list + ".913"); };

    writeCodeList(file("JDG4"), linesOf(kDiagnoses, 6), 6);
    writeCodeList(file("VYKONY"), procedureLines(), 22);
    writeDrugList(file("LEKY"), 20);
    writeFile(file("AMBULEKY"), encode(u"Kód;Název\r\n1;Lék s náhradou;;;;;;61,50;;;;;;;;;;;;;TBL;41;1,5;1;A;2\r\n"))
        .orThrow();
    writeCodeList(file("IVLP"), {{{1, "1401001"}, {2, "Mast zinková"}, {12, 85}, {13, 90}}}, 34);
    writeCodeList(file("PZT"),
                  {{{1, "5000001"}, {3, "Obinadlo pružné"}, {6, "01"}, {13, 25}, {22, 30}},
                   {{1, "5000009"}, {3, "Brýlová čočka sférická"}, {6, "09"}, {13, 150}, {22, 150}}},
                  36);
    writeCodeList(file("STOMAG"), {{{1, "0081115"}, {2, "Korunka plášťová"}, {8, 900}, {15, "5"}}}, 29);
    writeCodeList(file("STOMAGVY"), {{{1, "00921"}, {2, "Ošetření zubního kazu"}, {3, "A"}, {4, "A"}}}, 6);
    writeCodeList(file("ODBORN"), linesOf(kSpecialties, 2), 9);
    writeCodeList(file("UHRADY"), linesOf(kCompensations, 2, 2), 4);
    writeCodeList(file("DRUHPOL"), linesOf(kDrugGroups, 2), 2);
    writeCodeList(file("DPECE"), {{{1, "1"}, {2, "Ambulantní péče"}}}, 2);
    writeCodeList(file("DOPRAVA"), {{{1, "10"}, {2, "Přeprava lékaře v návštěvní službě"}, {10, 8}, {11, "36"}}}, 11);
    writeCodeList(file("UHRVYHL"), {{{1, "00901"}, {2, "Lze vykázat dvakrát ročně."}}}, 4, CodePage::Windows1250);
}

} // namespace zepir
