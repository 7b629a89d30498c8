#include "practice/billing/windows/batch_dialogs.h"

#include "framework/context/msg.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"
#include "tables/doprava.h"

#include <algorithm>

namespace zepir {
namespace {

const char* const kTitle = "Vytvoření dávky";
constexpr int kBoxesInRow = 5;

void addDays(Panel& line, const QString& name, DateRange& days, const Condition& enabled)
{
    line.date("od", days.from).named("txt" + name + "Od").enabledIf(enabled);
    line.date("do", days.to).named("txt" + name + "Do").enabledIf(enabled);
}

/// The two flat rates are agreed with each insurer, and so come from the doctor's settings.
std::vector<Choice> transportCodes()
{
    std::vector<Choice> codes;
    for (const auto& row : practiceDatabase().matching(DOPRAVA::dokl, "36").orderedBy(DOPRAVA::kod)) {
        if (const QString code = row[DOPRAVA::kod]; code != "06" && code != "08")
            codes.emplace_back(code, code + "\t" + row[DOPRAVA::naz]);
    }
    return codes;
}

} // namespace

Dlg_Davka1::Dlg_Davka1(const BatchPeriod& period, Extent doctors)
    : dlgwiz("Dlg_Davka1", "Vytvoření souboru dávek"), lnTypLek(doctors), period_(period)
{
    setHelpContextId(kHelpMonthlyBatch);
    insurers_.resize(std::min<size_t>(insurers_.size(), kBoxes));

    Panel& form = body();
    form.radio("Soubory dávek vytvořit pro:", lnTypPoj_, {"\\<všechny pojišťovny", "vybrané \\<pojišťovny"})
        .named("Zibopg1")
        .confirmsWith(cmdOk);
    Panel* line = nullptr;
    for (int box = 0; box < std::ssize(insurers_); ++box) {
        if (box % kBoxesInRow == 0)
            line = &form.row(" ").enabledIf([this] { return lnTypPoj_ == Extent::Chosen; });
        line->check(" " + insurers_[box][POJISTOV::kod], ticked_[box])
            .named(QString("chkPoj%1").arg(box + 1))
            .tip(insurers_[box][POJISTOV::naz].trimmed() + ".");
    }
    period_.addTo(form);
    form.radio("Do souborů dávek zahrnout:", lnTypLek, {"vš\\<echny účty a zápisy", "jen \\<moje účty a zápisy"})
        .named("Zibopg2")
        .confirmsWith(cmdOk);
    addLoggedInDoctor(form);
}

QStringList Dlg_Davka1::tickedInsurers() const
{
    QStringList codes;
    for (size_t box = 0; box < insurers_.size(); ++box) {
        if (ticked_[box])
            codes << insurers_[box][POJISTOV::kod];
    }
    return codes;
}

bool Dlg_Davka1::accept()
{
    return period_.check(kTitle) && (lnTypPoj_ == Extent::All || !tickedInsurers().isEmpty() ||
                                     warned("Nevybrali jste ani jednu pojišťovnu!", kTitle));
}

BatchScope Dlg_Davka1::scope() const
{
    return {lnTypPoj_ == Extent::Chosen ? std::optional(tickedInsurers()) : std::nullopt, doctorOf(lnTypLek)};
}

Dlg_Davka1b::Dlg_Davka1b(BatchContents& contents, const BatchPeriod& period)
    : dlgwiz("Dlg_Davka1b", "Obsah souboru dávek"), contents_(contents), lastDay_(lastOfMonth(period.month))
{
    setHelpContextId(kHelpMonthlyBatch);
    const bool general = !LicZepir("D");
    const Condition withTransport = [this] { return contents_.lDopAno; };

    Panel& form = body().group("Do souboru dávek zahrnout:");
    form.check("Dávku ambulantních účtů", contents.lAUAno).named("chkAUAno");
    form.check("Dávku nepravidelné péče", contents.lNPAno).named("chkNPAno");
    addDays(form.row(" "), "NP", contents.irregularCareDays, [this] { return contents_.lNPAno; });
    if (general) {
        form.check("Dávku dopravy", contents.lDopAno).named("chkDopAno");
        addDays(form.row(" "), "Dop", contents.transportDays, withTransport);
        form.combo("Kód dopravy:", contents.cDopKod, transportCodes())
            .named("txtDopKod")
            .chars(32)
            .unit("*")
            .enabledIf(withTransport);
    }
    form.check("Uplatnit paušál na výkony dle osobní konfigurace", contents.lPausAno).named("chkPausAno");
    form.check("Uplatnit maximální úhradu dle osobní konfigurace", contents.lMaxUhrAno).named("chkMaxUhrAno");
    if (general) {
        form.check("Vypočítat kapitační platbu za registr. pojištěnce", contents.lKapAno)
            .named("chkKapAno")
            .enabledIf([] { return uconfig.lZibKapAno(); });
        form.check("Použít degresní koeficient", contents.lDgKoef).named("chkDgKoef").enabledIf([this] {
            return uconfig.lZibKapAno() && contents_.lKapAno;
        });
    }
    form.check("Vytvořit a zapsat faktury", contents.lFakAno).named("chkFakAno");
    if (general)
        body().text("* kódy 06 a 08 se berou dle osobní konfigurace").note();
}

bool Dlg_Davka1b::accept()
{
    const DateRange& care = contents_.irregularCareDays;
    const DateRange& trips = contents_.transportDays;
    if (contents_.lNPAno && care.from > care.to)
        return warned("Nesmyslně zadané období pro NP!", kTitle);
    if (contents_.lDopAno && trips.from > trips.to)
        return warned("Nesmyslně zadané období pro dopravu!", kTitle);
    if (contents_.lNPAno && care.to > lastDay_)
        return warned("Datum NP přesahuje období dávky!", kTitle);
    if (contents_.lDopAno && trips.to > lastDay_)
        return warned("Datum dopravy přesahuje období dávky!", kTitle);
    return true;
}

// Proposes the batch's own month rather than the month before the working date, so that a batch for another month
// is not offered accounts that its checks then refuse as lying outside its period.
Dlg_Davka2::Dlg_Davka2(AccountOptions& options, const BatchPeriod& period)
    : dlgwiz("Dlg_Davka2", "Dávka ambulantních účtů"), options_(options), days_(DateRange::monthOf(period.month))
{
    setHelpContextId(kHelpMonthlyBatch);
    Panel& form = body().group("Do dávky ambulantních účtů zahrnout:");
    // Alt+O stays with OK.
    form.radio("", lnTypObd_, {"\\<všechny otevřené účty", "\\<jen účty za období"})
        .named("Zibopg1")
        .confirmsWith(cmdOk);
    addDays(form.row(), "Davka", days_, [this] { return lnTypObd_ == Extent::Chosen; });
    body().separator();
    if (!LicZepir("D")) {
        body()
            .check("Smazat výkony, zahrnuté v kapitační platbě", options.lSmazKap)
            .named("chkSmazKap")
            .enabledIf(offersSmazKap);
    }
    body().check("Smazat účty, na nichž nejsou výkony ani léky", options.lSmazUct).named("chkSmazUct");
}

bool Dlg_Davka2::offersSmazKap()
{
    return !LicZepir("D") && uconfig.lZibKapAno() && QStringList{"001", "002"}.contains(fconfig.cZibOdbornost());
}

bool Dlg_Davka2::accept()
{
    if (lnTypObd_ == Extent::Chosen && days_.from > days_.to)
        return warned("Nesmyslně zadané období!", kTitle);
    options_.days = lnTypObd_ == Extent::Chosen ? std::optional(days_) : std::nullopt;
    return true;
}

Dlg_Davka3::Dlg_Davka3(InvoiceOptions& options) : dlgwiz("Dlg_Davka3", "Vytvoření faktur")
{
    setHelpContextId(kHelpMonthlyBatch);
    const Condition forPeriod = [&options] { return options.kind == InvoiceKind::ForPeriod; };
    Panel& form = body();
    // Alt+O stays with OK.
    form.radio("Způsob fakturace:", options.kind,
               {"faktury za \\<dávky (žádost o vyúčtování)", "faktury za o\\<bdobí (žádost o předběžnou úhradu)"})
        .named("Zibopg1")
        .confirmsWith(cmdOk);
    form.radio("Druh úhrady:", options.payment,
               {"\\<výkonová úhrada", "\\<kapitace", "\\<paušální úhrada", "ma\\<ximální úhrada"})
        .named("Zibopg2")
        .confirmsWith(cmdOk, 2)
        .enabledIf(forPeriod);
    form.radio("Časové období:", options.interval, {"\\<M - měsíční", "\\<Q - kvartální", "\\<J - jiné"})
        .named("Zibopg3")
        .confirmsWith(cmdOk, 2)
        .enabledIf(forPeriod);
}

dlg_kontrol1::dlg_kontrol1(Extent doctors) : dlgwiz("dlg_kontrol1", "Kontrola otevřených účtů"), lnTypLek(doctors)
{
    setHelpContextId(505200);
    body()
        .radio("Zkontrolovat:", lnTypLek, {"\\<všechny otevřené účty", "jen \\<moje otevřené účty"})
        .named("Zibopg1")
        .confirmsWith(cmdOk);
    addLoggedInDoctor(body());
}

dlg_regpac::dlg_regpac(Extent doctors)
    : dlgwiz("dlg_regpac", "Vytvoření dávky registračních lístků"), lnTypLek_(doctors)
{
    setHelpContextId(503300);
    Panel& form = body();
    period_.addTo(form).enabledIf([] { return false; });
    form.radio("Dávku registračních lístků vytvořit pro:", lnTypPoj_,
               {"\\<všechny pojišťovny", "vybranou \\<pojišťovnu"})
        .named("Zibopg1")
        .confirmsWith(cmdOk);
    form.combo(" ", lcPojistov_, healthInsurerChoices())
        .named("txtPojistov")
        .enabledIf([this] { return lnTypPoj_ == Extent::Chosen; })
        .aplValid([this] { return checkInsurer(); });
    addDays(form.row("Zahrnout: pacienty s datem registrace:"), "Reg", days, [] { return true; });
    form.radio("Do souborů zahrnout:", lnTypLek_, {"vš\\<echny pacienty", "jen \\<moje pacienty"})
        .named("Zibopg2")
        .confirmsWith(cmdOk);
}

Verdict dlg_regpac::checkInsurer() const
{
    if (lcPojistov_.isEmpty())
        return demand(false, "Kód pojišťovny musí být vyplněn!", kTitle);
    if (std::ranges::any_of(healthInsurers(), [this](const auto& row) { return row[POJISTOV::kod] == lcPojistov_; }))
        return true;
    msg::info("Daná zdravotní pojišťovna není v číselníku.", "Pojišťovny");
    return Verdict::stay();
}

bool dlg_regpac::accept()
{
    const QString title = "Dávka registračních lístků";
    if (!period_.check(title))
        return false;
    if (lnTypPoj_ == Extent::Chosen && lcPojistov_.isEmpty())
        return warned("Kód pojišťovny musí být při této volbě vyplněn!", title);
    return days.from <= days.to || warned("Nesmyslně zadané období!", title);
}

BatchScope dlg_regpac::scope() const
{
    return {lnTypPoj_ == Extent::Chosen ? std::optional(QStringList{lcPojistov_}) : std::nullopt, doctorOf(lnTypLek_)};
}

} // namespace zepir
