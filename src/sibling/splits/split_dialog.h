#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "sibling/splits/code_lists.h"
#include "sibling/splits/split_model.h"

#include <QDate>

namespace zepir::sibling {

/// A line-split dialog: the window over a `SplitModel`, laid out from its `SplitLayout`. The caller sets the input
/// properties, calls Show(), reads `lRetVal` and the rows, and releases the dialog; it writes no table.
class SplitDialog : public dlgwiz {
public:
    /// `dDatumDPH` chooses the VAT rates that the cash-desk split shows.
    explicit SplitDialog(const SplitLayout& layout, QDate dDatumDPH = {});
    ~SplitDialog() override;

    SplitModel& model() { return model_; }
    const SplitModel& model() const { return model_; }

    /// Fills the boxes and shows the dialog modally; `lRetVal`.
    bool Show();

    /// The properties by the names that the callers use (`lcPuvMd`, `lnNovKcs2`, `ZustKcs`, `lRetVal`); see
    /// SplitModel. An unknown name throws `Failure`.
    Value get(const QString& name) const;
    void set(const QString& name, const Value& value);
    /// Element k of a row array (`Castka`, `MD` ...).
    Value element(const QString& array, int k) const;

    /// Recomputes the remainders and shows them.
    void vypzustatk();
    /// Copies row k into the nearest free row and puts the focus there.
    void novyradek(int k);

    QDate dDatumDPH;

protected:
    bool accept() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString suffix(int k) const;
    Control* box(const QString& stem, int k) const;
    void build();
    void addSourceLine(QGridLayout& grid, int line);
    void addRow(QGridLayout& grid, int line, int k);
    void addRemainders(QGridLayout& grid, int line);
    int columnOf(CodeKind kind) const;
    int columnOf(Amount amount) const;
    /// The width of the amount boxes, narrower where the second reduced rate's columns are shown too.
    int amountChars() const;
    zibtxt& makeBox(QGridLayout& grid, int line, int column, Binding binding, const QString& name, int chars);
    ziblbl& makeLabel(QGridLayout& grid, int line, int column, const QString& text, const QString& name, int span = 1);
    void codeLeft(int k, CodeKind kind);
    void pickWhenSettled(int k, CodeKind kind);
    void pick(int k, CodeKind kind);
    void amountEntered(Control& box);
    void showAccountColumns();
    void showRates();

    SplitModel model_;
    CodeSnapshots snapshots_;
    QWidget* grid_ = nullptr;
    std::vector<std::pair<QWidget*, CodeKind>> codeWidgets_;
    std::array<QString, kAmounts> amountCaptions_;
    bool picking_ = false;
};

} // namespace zepir::sibling
