#include "practice/billing/windows/dialog_parts.h"

#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/ui/base/zibfrm.h"
#include "platform/core/text.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

const char* const kBadCharacter = "Špatně vyplněný charakter dávky!";

} // namespace

DateRange previousMonth()
{
    return DateRange::monthOf(firstOfMonth(workingDate()).addDays(-1));
}

std::optional<QString> doctorOf(Extent extent)
{
    return extent == Extent::Chosen ? std::optional(ownDoctor()) : std::nullopt;
}

PeriodEntry::PeriodEntry(const BatchPeriod& period)
    : lcDavMes(period.cDavMes()), lcDavRok(period.cDavRok()), lcDavChar(period.cDavChar())
{
}

zibcmb& PeriodEntry::addTo(Panel& panel)
{
    Panel& line = panel.row("Období (měsíc/rok):");
    line.field("", lcDavMes).named("txtDavMes").mask("99").aplValid([this] {
        return demand(lcDavMes >= "01" && lcDavMes <= "12", "Měsíc se zadává v rozmezí 01 až 12.", "Soubor dávek");
    });
    line.field("/", lcDavRok).named("txtDavRok").mask("9999");
    return panel.combo("Charakter dávky:", lcDavChar, {{"P", "P\tPůvodní dávka"}, {"O", "O\tOpravná dávka"}})
        .named("txtDavChar")
        .aplValid([this] { return demand(!lcDavChar.isEmpty(), kBadCharacter, "Vytvoření dávky"); });
}

bool PeriodEntry::check(const QString& title) const
{
    if (lcDavMes.size() != 2 || !isDigits(lcDavMes) || lcDavMes < "01" || lcDavMes > "12")
        return warned("Měsíc musí být v rozsahu 01 až 12.", title);
    if (lcDavRok.toInt() < 1990 || lcDavRok.toInt() > 2090)
        return warned("Rok není v rozumném rozmezí!", title);
    return !lcDavChar.isEmpty() || warned(kBadCharacter, title);
}

BatchPeriod PeriodEntry::period() const
{
    return {QDate(lcDavRok.toInt(), lcDavMes.toInt(), 1), lcDavChar == "O"};
}

void addLoggedInDoctor(Panel& panel)
{
    panel.display("Přihlášený uživatel:", uconfig.cZibLekar).named("txtLekar").chars(30);
}

bool warned(const QString& text, const QString& title)
{
    msg::vystraha(text, title);
    return false;
}

Verdict demand(bool holds, const QString& warning, const QString& title)
{
    return holds || warned(warning, title) ? Verdict(true) : Verdict::stay();
}

} // namespace zepir
