#pragma once

#include "framework/context/picker.h"
#include "framework/ui/agenda/frmhlav.h"
#include "practice/codelists/code_list.h"

namespace zepir {

struct prenosy;

/// A part of a page whose controls show fields of one cursor.
class Card {
public:
    Card(Panel& panel, Cursor& cursor) : panel_(panel), cursor_(cursor) {}

    /// A text box. Its tool tip is the caption with a full stop, unless `tip` says more.
    zibtxt& box(const QString& caption, AnyField field, const QString& tip = {}) const;
    Binding of(AnyField field) const { return bindingOf(cursor_, field); }

    Card row(const QString& caption = {}) const { return {panel_.row(caption), cursor_}; }
    Card column() const { return {panel_.column(), cursor_}; }
    Card group(const QString& title) const { return {panel_.group(title), cursor_}; }
    Panel* operator->() const { return &panel_; }

    /// The fields `zivotkra`, `zivot` and `zivotdny`: so many times in so many months and days.
    void lifetime() const;

private:
    Panel& panel_;
    Cursor& cursor_;
};

/// The window of every code list: an agenda, or, given a `prenosy`, a modal picker that fills it.
class CodeListForm : public frmhlav {
public:
    explicit CodeListForm(CodeList list, prenosy* oParametry = nullptr);

    // For the list's layout.

    Card card() { return {Page2, mainTable()}; }
    /// The box of the code, which warns of a code that another entry has.
    zibtxt& codeBox(const Card& place, const QString& caption, const QString& tip = {});
    /// A page that shows the first row of `table` with the current entry's code.
    Card relatedPage(const QString& caption, const TableDef& table);
    /// Refuses to save, with a warning and the focus in `control`, unless the condition holds.
    void demand(Control& control, Condition holds, const QString& warning);
    AgendaActions& toolbar() { return actions; }
    using frmhlav::setDesignSize;

    void tisk() override;
    bool validace() override;

private:
    struct Demand {
        Control* control;
        Condition holds;
        QString warning;
    };

    void standOn(const prenosy& wanted);
    bool warnIfCodeIsUsed();
    bool escape() override;
    void pridef() override;
    void vymazpod() override;

    CodeList list_;
    zibtxt* txtKod_ = nullptr;
    std::vector<Demand> demands_;
    /// In a picker, what the caller's box held.
    std::optional<prenosy> carried_;
};

} // namespace zepir
