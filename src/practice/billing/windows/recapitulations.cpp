#include "practice/billing/windows/recapitulations.h"

#include "practice/billing/capitation.h"
#include "practice/billing/checks.h"

namespace zepir {
namespace {

const char* const kCount = "99 999 999";
const char* const kAmount = "99 999 999.99";

zibtxt& showFigure(Panel& panel, const QString& caption, Decimal figure, const QString& mask)
{
    return panel.display(caption, [figure] { return figure; }).mask(mask);
}

void askToGoOn(Panel& panel)
{
    panel.separator();
    Panel& line = panel.row();
    line.stretch();
    line.text("P o k r a č o v a t ?").heading();
    line.icon("go-down", 22);
}

} // namespace

Dlg_Davkas::Dlg_Davkas(const AccountTotals& totals, Use use) : dlgwiz("Dlg_Davkas", "Rekapitulace ambulantních účtů")
{
    Panel& form = body();
    // Those that the run writes: each insurer's own, by type, of at most 999 documents.
    showFigure(form, "Počet dávek:", totals.batches, kCount);
    showFigure(form, "Počet dokladů:", totals.documents, kCount);
    showFigure(form, "Počet řádků s výkony:", totals.procedureLines, kCount);
    showFigure(form, "Počet řádků s léky:", totals.drugLines, kCount);
    Panel& points = form.row();
    showFigure(points, "Počet bodů:", totals.sums.points, "9999999");
    showFigure(points, "", totals.sums.priceOfPoints, kAmount).named("txtCenbod").hint("Cena bodů.").unit("Kč");
    showFigure(form, "Kč za materiál:", totals.sums.material, kAmount);
    showFigure(form, "Kč za léky:", totals.sums.drugs, kAmount);
    showFigure(form, "Kč celkem za dávky:", totals.sums.total(), kAmount);
    if (use == Use::BeforeRun) {
        askToGoOn(form);
        return;
    }
    // Nothing follows the check, so there is nothing to go on with or to cancel.
    cmdZrus.hidden();
}

dlg_kapdg::dlg_kapdg(const CapitationSummary& summary, Decimal rate, Decimal applied,
                     const std::vector<std::pair<QString, Capitation>>& expected)
    : dlgwiz("dlg_kapdg", "Rekapitulace registrovaných pojištěnců")
{
    const QString whole = "999999";
    const QString coefficient = "9.999999";
    Panel& form = body();
    showFigure(form, "Celkový počet pacientů:", summary.nPocCelPoj, whole);
    showFigure(form, "Počet registrovaných pojištěnců:", summary.nPocRegPoj, whole);
    showFigure(form, "Počet jednicových pojištěnců:", summary.nPocJedPoj, whole).named("txtPocJedPoj");
    showFigure(form, "Normovaný počet jednicových pojištěnců:", summary.nPocNorPoj, whole);
    showFigure(form, "Počet jednicových pojištěnců v procentech:", summary.nPocProc, whole);
    showFigure(form, "Degresní koeficient:", summary.nDgKoef, coefficient);

    // What the invoices bill: the persons weighed by the indices of the period and the coefficient only where the run
    // applies it, while the count above keeps to the indices of the norm. The two counts differ, so each has its own
    // label, and the payment stands on a line of its own.
    Capitation total;
    for (const auto& [insurer, paid] : expected) {
        total.nPocJedPoj += paid.nPocJedPoj;
        total.nKapCena += paid.nKapCena;
    }
    Panel& payment = form.row();
    showFigure(payment, "Jednicových pojištěnců podle indexů období:", total.nPocJedPoj, "999999.99")
        .named("txtJedPoj");
    showFigure(payment, "x", rate, "9999.99").named("txtSazba");
    showFigure(payment, "x", applied, coefficient).named("txtKoeficient");
    // Each invoice rounds its own payment, so the sum is shown with what it sums.
    if (expected.size() > 1) {
        for (const auto& [insurer, paid] : expected) {
            Panel& line = form.row();
            showFigure(line, "Pojišťovna " + insurer + ":", paid.nPocJedPoj, "999999.99").named("txtJedPoj" + insurer);
            showFigure(line, "x", rate, "9999.99");
            showFigure(line, "x", applied, coefficient);
            showFigure(line, "=", paid.nKapCena, kAmount).named("txtPlatba" + insurer);
        }
    }
    showFigure(form, "Předpokládaná kapitační platba:", total.nKapCena, kAmount).named("txtPlatba").unit("*");
    form.text("* v této částce není zohledněna motivační bonifikace jednotlivých pojišťoven").note();
    askToGoOn(form);
}

} // namespace zepir
