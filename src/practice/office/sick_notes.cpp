#include "practice/office/sick_notes.h"

#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/context/status.h"
#include "framework/sys/roles.h"
#include "platform/expr/expr.h"
#include "platform/table/database.h"
#include "practice/sickleave/hpn.h"
#include "practice/sickleave/register_filing.h"
#include "tables/hpn.h"

namespace zepir {

NeschDg::NeschDg()
{
    setObjectName("NeschDg");
    setHelpContextId(514000);
    lcTitulek = "Neschopenky podle diagnóz";
    lcText = "Neschopenky vystavené v období:";
}

bool NeschDg::accept()
{
    if (!dlgoddo::accept())
        return false;
    // The practice keeps no tag on the diagnosis, so the notes are sorted in a copy.
    Cursor notes = Cursor::temporary(
        practiceDatabase().rows("HPN").where(Expr::field("neschod") >= ldOd && Expr::field("neschod") <= ldDo));
    notes.addTag(TagDef{.name = "dia"});
    notes.setOrder("dia");
    notes.first();
    printReport({"NeschDg", "Neschopenky podle diagnóz", &notes});
    return true;
}

namespace {

/// The filing that a sick note still waits for: its start, then its end once the end is known.
QString pendingFiling(const RecordOf<HPN>& note)
{
    if (!isElectronic(note[HPN::typ]))
        return {};
    if (!note[HPN::ehpn1])
        return "RDPN1";
    if (!note[HPN::ehpn2] && !note[HPN::neschdo].isNull())
        return "RDPN3";
    return {};
}

std::vector<RecordOf<HPN>> waitingNotes(const Database& database)
{
    std::vector<RecordOf<HPN>> notes;
    for (const auto& note : database.rows<HPN>().orderedBy(HPN::tags::datum))
        if (!pendingFiling(note).isEmpty())
            notes.push_back(note);
    return notes;
}

} // namespace

NeschXml::NeschXml() : dlgwiz("NeschXml", "Hromadné podání neschopenek")
{
    setHelpContextId(505600);
    const auto notes = waitingNotes(practiceDatabase());
    const auto count = [&](const QString& filing) {
        return std::ranges::count_if(notes, [&](const auto& note) { return pendingFiling(note) == filing; });
    };
    body().text("Elektronické neschopenky, jejichž podání dosud nebylo přijato do IKR ČSSZ:");
    body().text(QString("zahájení (RDPN1): %1\nukončení (RDPN3): %2").arg(count("RDPN1")).arg(count("RDPN3")));
}

bool NeschXml::accept()
{
    const Database database = practiceDatabase();
    if (waitingNotes(database).empty())
        return refuse("Žádná neschopenka nečeká na podání do IKR ČSSZ.");
    // Opened by the right to print the notes, it files only with the right to write what the card files.
    if (!mayFileToRegister())
        return refuse(kNoRightToFile);
    hpn client;
    client.setUpFromSettings();
    int accepted = 0;
    Status failed;
    {
        const WaitWindow wait(serviceNotice("Posílám data do IKR ČSSZ...", client.ll_playground_server));
        // A note whose start is accepted may go on with its end in the same run.
        for (bool more = true; more && failed;) {
            more = false;
            for (const RecordOf<HPN>& note : waitingNotes(database)) {
                failed = fileSickNote(database, client, note, pendingFiling(note));
                if (!failed)
                    break;
                ++accepted;
                more = true;
            }
        }
    }
    if (!failed && failed.error().text.isEmpty())
        client.chyba();
    else if (!failed)
        msg::chyba("Podání bylo přijato, ale nepodařilo se je uložit:\n" + failed.error().text, false, windowTitle());
    msg::info(QString("Počet přijatých podání: %1").arg(accepted), windowTitle());
    return true;
}

void nesch1()
{
    printReport({.report = "Nesch1",
                 .title = "Seznam otevřených neschopenek",
                 .condition = Expr::field("neschdo") == QDate() && Expr::field("neschod") != QDate()});
}

} // namespace zepir
