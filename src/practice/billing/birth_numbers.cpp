#include "practice/billing/birth_numbers.h"

#include "platform/core/codepage.h"
#include "platform/core/text.h"
#include "practice/billing/feedback.h"
#include "practice/billing/format/record_layout.h"
#include "tables/karta.h"

#include <QSet>

namespace zepir {
namespace {

const char* const kUnknownInsurer = "999";

/// A birth number of nine or ten digits, the insurer's mark of it, the insurer's code or nothing, and the dates of the
/// insurance, each a date or blank. The mark is read past, whatever the insurer puts there.
bool hasAnswerLayout(const QString& line)
{
    const auto isBlankOr = [&](int start, int width, const auto& test) {
        const QString field = line.mid(start, width);
        return isBlank(field) || test(field);
    };
    const auto isDate = [](const QString& field) { return parseInterfaceDate(field).isValid(); };
    const auto isCode = [](const QString& field) { return field.size() == 3 && isDigits(field); };
    return line.size() >= 14 && isDigits(line.left(9)) && (line[9].isDigit() || line[9] == u' ') &&
           line[10].isPrint() && isBlankOr(11, 3, isCode) && isBlankOr(16, 8, isDate) && isBlankOr(24, 8, isDate);
}

RecordOf<ODPOVED> parseLine(const QString& line)
{
    return RecordOf<ODPOVED>()
        .set(ODPOVED::rod_cis, storedBirthNumber(line.left(10)))
        .set(ODPOVED::cispoj, line.mid(11, 3))
        .set(ODPOVED::datod, parseInterfaceDate(line.mid(16, 8)))
        .set(ODPOVED::datdo, parseInterfaceDate(line.mid(24, 8)));
}

} // namespace

QString birthNumberBatchName(const QString& icz, QDate day)
{
    return icz.left(8).trimmed() + ".I" + day.toString("MM");
}

QByteArray birthNumberBatch(const Database& database, Feedback& feedback)
{
    const auto cards = database.rows<KARTA>();
    Pass pass(feedback, {"Zapisuji rodná čísla do souboru. Čekejte...", 0, 100, "Načítám údaje z karotéky..."},
              cards.count());
    QByteArray bytes;
    for (const auto& card : cards) {
        bytes += encode(bareBirthNumber(card[KARTA::rod_cis])) + "\r\n";
        pass.advance();
    }
    return bytes;
}

Result<InsurerAnswer> readInsurerAnswer(const QByteArray& bytes, const Database& database, Feedback& feedback)
{
    const QStringList lines = decode(bytes).remove(u'\r').remove(u'\x1a').split(u'\n');
    Pass pass(feedback, {"Kontroluji rodná čísla. Čekejte...", 0, 100, "Porovnávám údaje s kartotékou pacientů..."},
              lines.size());
    const Transaction oneView(database, Transaction::Read);
    InsurerAnswer answer;
    for (const QString& text : lines) {
        pass.advance();
        if (isBlank(text.left(10)) || !hasAnswerLayout(text))
            continue;
        RecordOf<ODPOVED>& line = answer.emplace_back(parseLine(text));
        if (const auto card = database.find(KARTA::rod_cis, line[ODPOVED::rod_cis]))
            line.set(ODPOVED::jmeno, (*card)[KARTA::jmeno]).set(ODPOVED::hpoj, (*card)[KARTA::hpoj]);
    }
    // Not one line of an answer: whatever the file is, it says nothing of the patients.
    if (answer.empty())
        return Error{0, "neobsahuje žádný řádek odpovědi na dávku rodných čísel (rodné číslo, kód pojišťovny a "
                        "období pojištění)."};
    return answer;
}

QStringList answeredTwice(const InsurerAnswer& answer)
{
    QMap<QString, QSet<QString>> current;
    for (const auto& line : answer) {
        const QDate end = line[ODPOVED::datdo];
        if (end.isNull() || end.year() > 2999)
            current[line[ODPOVED::rod_cis]] << line[ODPOVED::cispoj];
    }
    QStringList twice;
    for (const auto& [number, insurers] : current.asKeyValueRange()) {
        if (insurers.size() > 1)
            twice << number;
    }
    return twice;
}

bool isDifference(const RecordOf<ODPOVED>& line)
{
    const QDate end = line[ODPOVED::datdo];
    const QString insurer = line[ODPOVED::cispoj];
    return insurer != line[ODPOVED::hpoj] && insurer != kUnknownInsurer && (end.isNull() || end.year() > 2999);
}

Status updateInsurers(const InsurerAnswer& answer, const Database& database, Feedback& feedback)
{
    const Pass::Plan plan{"Aktualizuji pojišťovny dle rodných čísel. Čekejte...", 0, 100,
                          "Zapisuji údaje do kartotéky pacientů..."};
    // Which of two current insurers is right, only the insurer can say.
    const QStringList doubtful = answeredTwice(answer);
    return database.transact([&] {
        Pass pass(feedback, plan, std::ssize(answer));
        for (const auto& line : answer) {
            pass.advance();
            const QString insurer = line[ODPOVED::cispoj];
            if (!isDifference(line) || insurer.size() != 3 || !isDigits(insurer) ||
                doubtful.contains(line[ODPOVED::rod_cis]))
                continue;
            if (auto card = database.find(KARTA::rod_cis, line[ODPOVED::rod_cis]))
                database.update(card->set(KARTA::hpoj, insurer));
        }
    });
}

} // namespace zepir
