#include "practice/billing/windows/account_dialogs.h"

#include <algorithm>

namespace zepir {
namespace {

const char* const kNoAccount = "Musíte vybrat nějaký existující otevřený účet!";

} // namespace

dlg_ucty::dlg_ucty() : dlgwiz("dlg_ucty", "Výběr účtu")
{
    const auto accounts = [this] {
        std::vector<Choice> lines;
        for (const auto& [number, first, second] : arrOteUcty)
            lines.emplace_back(number, QStringList{number, first, second}.join(u'\t'));
        return lines;
    };
    Panel& patient = body().group("Pacient:");
    patient.display("Rod.číslo", lcRod_cis).hint("Rodné číslo pacienta.").chars(13);
    patient.display("Jméno", lcJmeno).hint("Jméno pacienta.").chars(30);
    body().text("Vyberte některý z jeho otevřených účtů:");
    body()
        .list("", lcUcet, accounts)
        .named("lstUcty")
        .hint("Číslo účtu pacienta.")
        .rule([this] { return isListed(); }, kNoAccount)
        .onDoubleClick([this] { cmdOk.click(); });
    setDefaultButton(cmdOk);
}

bool dlg_ucty::isListed() const
{
    return std::ranges::any_of(arrOteUcty, [this](const auto& account) { return account[0] == lcUcet; });
}

bool dlg_ucty::accept()
{
    return isListed() || refuse(kNoAccount);
}

dlg_hukl::dlg_hukl() : dlgwiz("dlg_hukl", "Odemknutí účtu")
{
    body()
        .radio("Co si přejete odemknout ?", lnTypAkt,
               {"\\<otevřít všechny výkony a léky", "otevřít všechny \\<výkony", "otevřít všechny \\<léky",
                "\\<neotevírat nic, řádky otevřu ručně"})
        .named("Zibopg1")
        .confirmsWith(cmdOk, 2);
}

} // namespace zepir
