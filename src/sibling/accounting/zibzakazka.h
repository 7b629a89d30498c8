#pragma once

#include "platform/table/cursor.h"
#include "platform/table/data_session.h"
#include "platform/widgets/binding.h"
#include "platform/widgets/control.h"

#include <QString>

#include <functional>

namespace zepir {
class Form;
class Panel;
class zibcmd;
class zibtxt;
} // namespace zepir

namespace zepir::sibling {

/// The order-number field of a document: the number box with its pick button. A typed number is sought among the
/// orders, one not found opens the orders list, and an accepted order fills the document's empty customer,
/// cost-centre and worker boxes and adds its texts to the note.
class zibzakazka {
public:
    /// `binding` is the document's order-number field; `firm` holds the orders.
    zibzakazka(Panel& panel, Form& form, Binding binding, const Database& firm);

    /// Asked afresh each time: while false the number is only validated and picked, nothing else is filled.
    std::function<bool()> cVyplnitKdyz = [] { return true; };
    /// Names of the document's boxes; empty for none.
    QString cTxtIcoOdb;
    QString cTxtStred;
    QString ctxtPracovnik;
    QString ctxtPoznamka;

    zibtxt& txtZakazka() const { return *txtZakazka_; }
    zibcmd& cmdZakazka() const { return *cmdZakazka_; }

    /// False makes the number box read-only and the pick button idle.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    /// The check on leaving the number box.
    Verdict aplvalid();
    /// The pick button: false only when a pick was begun and cancelled.
    bool Click();

private:
    bool fillIn() const { return !cVyplnitKdyz || cVyplnitKdyz(); }
    Control* box(const QString& name) const;
    /// Places the orders on the first order whose number begins with `number`.
    bool seek(const QString& number);
    /// Fills the document from the current order; `warn` tells of a customer that differs.
    void fill(bool warn);

    Form& form_;
    DataSession session_;
    Cursor* zak1_ = nullptr;
    zibtxt* txtZakazka_ = nullptr;
    zibcmd* cmdZakazka_ = nullptr;
    bool enabled_ = true;
};

} // namespace zepir::sibling
