#include "practice/billing/birth_numbers.h"

#include "platform/core/codepage.h"
#include "platform/core/text.h"
#include "practice/billing/feedback.h"
#include "practice/billing/format/record_layout.h"
#include "tables/karta.h"

#include <QBuffer>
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

Result<InsurerAnswer> readInsurerAnswer(QIODevice& file, const Database& database, Feedback& feedback)
{
    // An answer's line is some thirty characters, and the insurer answers a few lines for each card at most.
    constexpr qint64 kLongestLine = 256;
    constexpr int kNamed = 10;
    constexpr qint64 kLinesForACard = 10;
    const qint64 cards = database.rows<KARTA>().count();
    const qint64 mostLines = kLinesForACard * cards + 100;
    Pass pass(feedback, {"Kontroluji rodná čísla. Čekejte...", 0, 100, "Porovnávám údaje s kartotékou pacientů..."},
              std::max<qint64>(1, file.size() / 1024));
    const Transaction oneView(database, Transaction::Read);
    InsurerAnswer answer;
    QStringList wrong;
    qint64 read = 0;
    for (int number = 1; !file.atEnd() && wrong.size() < kNamed; ++number) {
        QByteArray raw = file.readLine(kLongestLine + 1);
        bool ended = raw.endsWith('\n');
        if (!ended && !file.atEnd()) {
            // Too long for an answer: what is left of it is passed over a piece at a time.
            while (!file.atEnd() && !ended)
                ended = file.readLine(kLongestLine + 1).endsWith('\n');
            wrong << QString("řádek %1 je příliš dlouhý").arg(number);
            continue;
        }
        const qint64 before = read;
        read += raw.size();
        if (read / 1024 > before / 1024)
            pass.advance();
        const QString text = decode(raw).remove(u'\r').remove(u'\n').remove(u'\x1a');
        if (isBlank(text))
            continue;
        if (!ended) {
            wrong << QString("řádek %1 končí uprostřed, není celý").arg(number);
            break;
        }
        if (!hasAnswerLayout(text)) {
            wrong << QString("řádek %1 není řádkem odpovědi").arg(number);
            continue;
        }
        if (std::ssize(answer) >= mostLines)
            return Error{0, QString("má více řádků, než kolik jich může mít odpověď na dávku rodných čísel "
                                    "(pacientů v kartotéce: %1). Žádná karta pacienta nebyla změněna.")
                                .arg(cards)};
        RecordOf<ODPOVED>& line = answer.emplace_back(parseLine(text));
        if (const auto card = database.find(KARTA::rod_cis, line[ODPOVED::rod_cis]))
            line.set(ODPOVED::jmeno, (*card)[KARTA::jmeno]).set(ODPOVED::hpoj, (*card)[KARTA::hpoj]);
    }
    // Not one line of an answer: whatever the file is, it says nothing of the patients.
    if (answer.empty())
        return Error{0, "neobsahuje žádný řádek odpovědi na dávku rodných čísel (rodné číslo, kód pojišťovny a "
                        "období pojištění)."};
    // A damaged answer is believed in nothing: which of its lines are whole, nobody can tell.
    if (!wrong.isEmpty())
        return Error{0,
                     "není celou odpovědí na dávku rodných čísel (rodné číslo, kód pojišťovny a období pojištění): " +
                         wrong.join(", ") + (wrong.size() >= kNamed ? " a další" : "") +
                         ". Žádná karta pacienta nebyla změněna."};
    return answer;
}

Result<InsurerAnswer> readInsurerAnswer(const QByteArray& bytes, const Database& database, Feedback& feedback)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readInsurerAnswer(buffer, database, feedback);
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
