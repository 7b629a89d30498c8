#include "framework/ui/dialogs/operation_result.h"

#include "framework/context/aplikace.h"
#include "framework/context/print_request.h"
#include "framework/ui/dialogs/dlgwiz.h"

namespace zepir {
namespace {

QString wording(Public<QString> key, const QString& standard)
{
    return oApp.oPub.has(key) ? oApp.oPub.get(key) : standard;
}

zibtxt& show(Panel& panel, const QString& caption, const Record& row, const char* field)
{
    return panel.display(caption, [&row, field] { return row.value(field); });
}

void showErrorLines(const Record& row)
{
    zibdlg frmchyba("frmchyba", "Soupis nalezených chyb");
    Panel& form = frmchyba.body();
    Panel& run = form.row();
    show(run, "Datum a čas:", row, "cas");
    show(run, "Uživatel:", row, "uzivatel").chars(20);
    show(form, "Operace:", row, "akce");
    show(form, "Počet chyb:", row, "pocet").mask("99999");
    form.memo("", [&row] { return row.value("text"); }).lines(14).named("edtText").hint("Nalezené chyby");
    frmchyba.cmdZrus.hidden();
    bool wantsPrint = false;
    const auto print = [&] {
        wantsPrint = true;
        frmchyba.finish(true);
    };
    frmchyba.addButton("\\<Tisk", print).named("cmdTisk").icon("119");
    frmchyba.run();
    if (wantsPrint) {
        printReport({.report = "Chyba1",
                     .title = wording(publics::NazevSestavyChyb, "Seznam chyb"),
                     .condition = Expr::field("id") == row.value("id")});
    }
}

} // namespace

void showOperationResult(const Record& logRow)
{
    dlgwiz frmchyb2("frmchyb2", "Výsledek operace ...");
    Panel& form = frmchyb2.body();
    form.text(wording(publics::NazevVysledkuOperace, "Při prováděné operaci byly zjištěny chyby !")).alarm();
    show(form, "Operace:", logRow, "akce").chars(45);
    show(form, "Počet chyb:", logRow, "pocet").mask("99999");
    frmchyb2.cmdZrus.text("\\<Podrobnosti");
    if (!frmchyb2.run())
        showErrorLines(logRow);
}

} // namespace zepir
