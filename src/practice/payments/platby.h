#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "tables/platby.h"
#include "tables/platbyp.h"
#include "tables/platbyr.h"

namespace zepir {

class Control;

/// The register of paid treatments: treatment sheets with their lines and the payments received on them.
class frmPlatby : public frmhlav {
public:
    frmPlatby();

    bool validace() override;
    /// A sheet is changed only by the doctor who issued it; anybody may pay it.
    bool zmena() override;
    /// A closed sheet takes no further treatment and loses none.
    bool pridejv() override;
    bool KeyPress(QKeyCombination key) override;
    bool vymazv(bool llDefault = false) override;
    void tisk() override;
    /// Pays the current sheet through `dlg_zaplat`.
    void zaplatit();
    /// Shows the QR payment of what is left to pay.
    void qrPlatba();

    /// What is left to pay on the current sheet.
    Decimal zbyva() const;

protected:
    void pridef() override;
    void vymazpod() override;
    void faze3_save() override;

private:
    void addList();
    void addCard();
    void addLines();
    void addPayments();
    void patientTyped();
    void codeLeft();
    void lineLeft();
    bool mayPay() const;
    /// What the remaining payments of the current sheet paid, and the day of the last.
    void sumPayments();
    /// After the message, when the current sheet is closed and `lines` are its treatments.
    bool isClosedFor(const Cursor& lines, const QString& refusal) const;

    CursorOf<PLATBY>& platby_ = open<PLATBY>();
    CursorOf<PLATBYR>& vykony_ = open<PLATBYR>();
    CursorOf<PLATBYP>& platbyp_ = open<PLATBYP>();
    Decimal unit_;
    Control* code_ = nullptr;
};

} // namespace zepir
