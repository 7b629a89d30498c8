#include "practice/billing/birth_numbers.h"

#include "platform/core/codepage.h"
#include "platform/core/text.h"
#include "practice/billing/feedback.h"
#include "practice/billing/format/record_layout.h"
#include "tables/karta.h"

namespace zepir {
namespace {

const char* const kUnknownInsurer = "999";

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

InsurerAnswer readInsurerAnswer(const QByteArray& bytes, const Database& database, Feedback& feedback)
{
    const QStringList lines = decode(bytes).remove(u'\r').remove(u'\x1a').split(u'\n');
    Pass pass(feedback, {"Kontroluji rodná čísla. Čekejte...", 0, 100, "Porovnávám údaje s kartotékou pacientů..."},
              lines.size());
    const Transaction oneView(database, Transaction::Read);
    InsurerAnswer answer;
    for (const QString& text : lines) {
        pass.advance();
        if (isBlank(text.left(10)))
            continue;
        RecordOf<ODPOVED>& line = answer.emplace_back(parseLine(text));
        if (const auto card = database.find(KARTA::rod_cis, line[ODPOVED::rod_cis]))
            line.set(ODPOVED::jmeno, (*card)[KARTA::jmeno]).set(ODPOVED::hpoj, (*card)[KARTA::hpoj]);
    }
    return answer;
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
    return database.transact([&] {
        Pass pass(feedback, plan, std::ssize(answer));
        for (const auto& line : answer) {
            pass.advance();
            const QString insurer = line[ODPOVED::cispoj];
            if (!isDifference(line) || insurer.size() != 3 || !isDigits(insurer))
                continue;
            if (auto card = database.find(KARTA::rod_cis, line[ODPOVED::rod_cis]))
                database.update(card->set(KARTA::hpoj, insurer));
        }
    });
}

} // namespace zepir
