#include "harness.h"
#include "platform/core/text.h"
#include "practice/billing/birth_numbers.h"
#include "practice/billing/feedback.h"
#include "tables/karta.h"

namespace zepir {
namespace {

Database onePatient()
{
    Database database = Database::inMemory({KARTA::definition()});
    database.setRowRulesEnabled(false);
    database.append(RecordOf<KARTA>().set(KARTA::id, 1).set(KARTA::rod_cis, "80-01-01/1238").set(KARTA::hpoj, "111"));
    return database;
}

} // namespace

void fuzz(const QByteArray& bytes)
{
    static const Database database = onePatient();

    const Transaction neverCommitted(database);
    Feedback nobody;
    const Result<InsurerAnswer> answer = readInsurerAnswer(bytes, database, nobody);
    if (answer)
        updateInsurers(*answer, database, nobody).orThrow();

    const QString insurer = database.find(KARTA::id, 1).value()[KARTA::hpoj];
    require(insurer.size() == 3 && isDigits(insurer), "a card gets nothing but an insurer's code");
}

} // namespace zepir
