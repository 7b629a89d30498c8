#include "practice/payments/payment_dialogs.h"

#include "framework/context/msg.h"
#include "platform/report/codes.h"
#include "practice/core/payment_details.h"
#include "practice/core/settings.h"
#include "practice/payments/sales_record.h"

#include <QLabel>
#include <QPixmap>

namespace zepir {

QString slashDate(QDate date)
{
    return date.isValid() ? date.toString("dd/MM/yyyy") : QString();
}

dlg_zaplat::dlg_zaplat() : dlgwiz("dlg_zaplat", "Platba listu ošetření")
{
    Panel& form = body();
    form.display("List ošetření č.", [this] { return lcCisPlatby; }).named("txtCisPlatby");
    Panel& left = form.row("Zbývá k úhradě");
    left.display("", [this] { return lnZaplCena; }).named("txtZaplCena").mask("9 999 999.99");
    left.text("Kč");

    Panel& kind = form.row();
    kind.radio("", lnTypPoklad, {" zaplatit celou částku", " zaplatit zálohu ve výši:"})
        .named("opgTypPoklad")
        .optionHint(1, "Zaplatit celou částku listu ošetření.")
        .optionHint(2, "Zaplatit zálohu na ošetření v zadané výši.")
        .besideFields();
    Panel& advance = kind.column();
    advance.text("");
    Panel& amount = advance.row();
    amount.field("", lnZalohaKc).named("txtZalohaKc").mask("999 999.99").hint("Záloha Kč.").enabledIf([this] {
        return lnTypPoklad == kAdvance;
    });
    amount.text("Kč");

    form.radio("", lnTypHotKar, {" platit hotově", " platit kartou"})
        .named("opgTypHotKar")
        .optionHint(1, "Platba v hotovosti.")
        .optionHint(2, "Platba kartou.");
    form.check(" EET", llEetEvid).named("chkEet").hint("Platba do elektronické evidence tržeb.").visibleIf([] {
        return recordsSales();
    });
}

void dlg_zaplat::aboutToShow()
{
    llEetEvid = recordsSales();
}

dlg_zaplac::dlg_zaplac() : dlgwiz("dlg_zaplac", "Přehled zaplacených ošetření")
{
    setHelpContextId(504400);
    doctor_ = uconfig.cZibLekar();
    Panel& form = body();
    form.text("Datum poslední platby:");
    Panel& period = form.row();
    period.date("od", ldOd).named("txtOd");
    period.date("do", ldDo).named("txtDo");
    form.text("Do sestavy zahrnout:");
    form.radio("", lnTypLek, {" vš\\<echny doklady", " jen \\<moje doklady"}).named("opgTypLek").confirmsWith(cmdOk);
    form.display("Přihlášený uživatel:", [this] { return doctor_; })
        .named("txtLekar")
        .chars(30)
        .hint("Přihlášený uživatel.");
}

bool dlg_zaplac::accept()
{
    if (ldOd > ldDo) {
        msg::varovani("Nesmyslně zadané období!", "Přehled zaplacených dokladů");
        return false;
    }
    return true;
}

dlg_qrplatba::dlg_qrplatba() : dlgwiz("dlg_qrplatba", "QR platba")
{
    Panel& both = body().row();
    Panel& data = both.column();
    const auto box = [&data](const QString& caption, Binding binding, const QString& name, const QString& hint) {
        data.display(caption, std::move(binding)).named(name).chars(40).maxLength(200).hint(hint);
    };
    box(
        "IBAN:", [this] { return shownIban_; }, "txtIban", "IBAN účtu.");
    box(
        "BIC:", [this] { return cBic; }, "txtBic", "BIC banky.");
    box(
        "Částka:", [this] { return shownAmount_; }, "txtCastka", "Částka platby.");
    box(
        "Měna:", [this] { return cMena; }, "txtMena", "Měna platby.");
    box(
        "VS:", [this] { return cVarSym; }, "txtVarSym", "Variabilní symbol.");
    box(
        "Splatnost:", [this] { return shownDate_; }, "txtSplatnost", "Datum splatnosti.");
    box(
        "KS:", [this] { return cKonSym; }, "txtKonSym", "Konstantní symbol.");
    box(
        "Zpráva:", [this] { return cZprava; }, "txtZprava", "Zpráva pro příjemce.");
    picture_ = new QLabel;
    picture_->setObjectName("imgQr");
    picture_->setAccessibleName("QR kód");
    picture_->setFrameShape(QFrame::Box);
    picture_->setFixedSize(220, 220);
    picture_->setScaledContents(true);
    both.add(picture_);
    cmdZrus.hide();
}

void dlg_qrplatba::ukaz()
{
    const QString code = sys_gen_qrpay(QrPayment{.account = cIban,
                                                 .amount = nCastka,
                                                 .currency = cMena,
                                                 .variableSymbol = cVarSym,
                                                 .dueDate = dSplatnost,
                                                 .constantSymbol = cKonSym,
                                                 .message = cZprava,
                                                 .complete = true});
    const auto image = code.isEmpty() ? Result<QImage>(Error{}) : codePicture(Symbology::Qr, code);
    if (!image) {
        msg::varovani("Nelze vytvořit QR kód.", "QR platba");
        return;
    }
    // The box names the account that the code carries, which is the practice's own unless one is given with "@@".
    shownIban_ = cIban.startsWith("@@") ? cIban.mid(2).section('+', 0, 0).trimmed() : tiskiban().trimmed();
    shownAmount_ = nCastka.toGrouped(2);
    shownDate_ = slashDate(dSplatnost);
    picture_->setPixmap(QPixmap::fromImage(*image));
    run();
}

} // namespace zepir
