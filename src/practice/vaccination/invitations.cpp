#include "practice/vaccination/invitations.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "platform/widgets/notice.h"
#include "practice/vaccination/labels.h"

namespace zepir {
namespace {

const char* const kInvitations = "Pozvánky k očkování";
const char* const kMissed = "Neprovedená očkování";

const char* const kSchedule = "Poliomyelitida - 2-14 měsíců v březnu a v květnu\n"
                              "Morbilli, Parotitida - od 15.měsíce věku\n"
                              "Poliomyelitida - 15-26 měsíců v březnu a v květnu\n"
                              "Morbilli, Parotitida - od 21.měsíce věku\n"
                              "Rubeola - 2 roky\n"
                              "Difterie, Tetanus a Pertusse - 3 roky (1.přeočkování)\n"
                              "Difterie, Tetanus a Pertusse - 6 let (2.přeočkování)\n"
                              "Rubeola - 12 let (jen dívky)\n"
                              "Poliomyelitida - 13 let (5.dávka v květnu)\n"
                              "Tetanus - 14 let a dále v 10-letých intervalech";

/// Refuses a month outside 1 to 12 as the box is left; an empty box waits for OK.
Verdict monthBoxVerdict(const QString& month, const char* title)
{
    if (month.trimmed().isEmpty() || monthOf(month))
        return true;
    msg::vystraha("Měsíc se zadává v rozmezí 01 až 12.", title);
    return Verdict::stay();
}

/// The public `lRetVal` follows the dialog's answer.
void tellPublicValue(bool answer)
{
    oApp.oPub.set(publics::lRetVal, answer);
}

} // namespace

void printVaccinationList(Cursor& lines, const QString& report, const QString& title, const QString& empty)
{
    lines.setOrder("rod_cis");
    lines.first();
    if (lines.eof()) {
        msg::info(empty, title);
        return;
    }
    printReport({report, title, &lines});
    if (const auto choice = askForLabels())
        printLabels(lines, *choice);
}

frmOckoPozv::frmOckoPozv() : dlgwiz("OckoPozv", kInvitations), schedule_(kSchedule)
{
    setHelpContextId(506700);
    // Wide enough for the schedule's longest line: the disabled box cannot be scrolled to what it would hide.
    setDesignSize(640, 420);
    const QDate next = workingDate().addMonths(1);
    year_ = QString::number(next.year());
    month_ = twoDigits(next.month());
    Panel& form = body();
    Panel& period = form.row("Zadejte období očkování:");
    period.field("", month_).named("txtMes").mask("99").aplValid([this] {
        return monthBoxVerdict(month_, kInvitations);
    });
    period.field("/", year_).named("txtRok").mask("9999");
    form.memo("Očkovací schéma:", schedule_)
        .named("edtSchema")
        .lines(10)
        .wide()
        .hint("Použité očkovací schéma.")
        .enabledIf([] { return false; });
}

bool frmOckoPozv::accept()
{
    if (year_.trimmed().isEmpty())
        return refuse("Rok nemůže být prázdný.");
    if (month_.trimmed().isEmpty())
        return refuse("Měsíc nemůže být prázdný.");
    const auto month = monthOf(month_);
    if (!month)
        return refuse("Takový měsíc neexistuje!");
    cRok = year_.trimmed();
    cMes = twoDigits(*month);
    chosen_ = true;
    return true;
}

void frmOckoPozv::showModal()
{
    chosen_ = false;
    dlgwiz::showModal();
    tellPublicValue(chosen_);
    if (!chosen_)
        return;
    Cursor lines = [&] {
        const WaitWindow waiting("Kontroluji očkování podle věku pacientů. Čekejte...");
        return invitations(practiceDatabase(), cRok.toInt(), cMes.toInt());
    }();
    printVaccinationList(lines, "OckoPozv", kInvitations, "Na daný měsíc nejsou žádná plánovaná očkování.");
}

frmOckoNepr::frmOckoNepr() : dlgwiz("OckoNepr", kMissed)
{
    setHelpContextId(506600);
    Panel& form = body();
    Panel& kind = form.group("Výběr očkování:");
    kind.radio("", choice_.nTypDruh, {"\\<všechna neprovedená očkování", "\\<pouze očkovací látkou:"})
        .named("opgDruh")
        .confirmsWith(cmdOk, 2);
    kind.field("", choice_.cDruhOck)
        .named("txtDruhOck")
        .maxLength(70)
        .hint("Vybraná očkovací látka.")
        .enabledIf([this] { return choice_.nTypDruh == 2; });
    Panel& period = form.group("Výběr období:");
    period
        .radio("", choice_.nTypObd,
               {"všechna \\<neprovedená očkování", "pouze neprovedená po \\<termínu", "jen objednaná na \\<měsíc:"})
        .named("opgObdobi")
        .confirmsWith(cmdOk, 2);
    Panel& month = period.row().enabledIf([this] { return choice_.nTypObd == 3; });
    month.field("", choice_.cMes).named("txtMes").mask("99").aplValid([this] {
        return monthBoxVerdict(choice_.cMes, kMissed);
    });
    month.field("/", choice_.cRok).named("txtRok").mask("9999");
}

bool frmOckoNepr::accept()
{
    const auto refuseWith = [](const QString& text) {
        msg::info(text, kMissed);
        return false;
    };
    if (choice_.nTypDruh == 2 && choice_.cDruhOck.trimmed().isEmpty())
        return refuseWith("Druh očkování nemůže být prázdný.");
    // Only a period with neither part is refused; a month without its year selects nothing.
    if (choice_.nTypObd == 3 && choice_.cRok.trimmed().isEmpty() && choice_.cMes.trimmed().isEmpty())
        return refuseWith("Období nemůže být prázdné.");
    if (choice_.nTypObd == 3 && !choice_.cMes.trimmed().isEmpty() && !monthOf(choice_.cMes)) {
        msg::vystraha("Měsíc se zadává v rozmezí 01 až 12.", kMissed);
        return false;
    }
    nTypDruh = choice_.nTypDruh;
    cDruhOck = choice_.cDruhOck.trimmed();
    nTypObd = choice_.nTypObd;
    const auto number = monthOf(choice_.cMes);
    cMes = number ? twoDigits(*number) : QString();
    cRok = choice_.cRok.trimmed();
    chosen_ = true;
    return true;
}

void frmOckoNepr::showModal()
{
    chosen_ = false;
    dlgwiz::showModal();
    tellPublicValue(chosen_);
    if (!chosen_)
        return;
    const MissedChoice choice{nTypDruh, cDruhOck, nTypObd, cMes, cRok};
    Cursor lines = [&] {
        const WaitWindow waiting("Kontroluji neprovedená očkování. Čekejte...");
        return missedVaccinations(practiceDatabase(), choice, workingDate());
    }();
    printVaccinationList(lines, "OckoNepr", kMissed, "Nejsou žádná neprovedená očkování.");
}

} // namespace zepir
