#pragma once

#include <QLineEdit>

#include <functional>

namespace zepir {

class Cursor;

/// A search box above a list: the typed beginning moves the table to the first record whose field begins with it and
/// completes the value, the completion selected, so that the fields bound to the table show the record found. It is a
/// plain text box, without the framework's focus colour, Enter as Tab or hooks.
class zibtxtincrsearch : public QLineEdit {
public:
    zibtxtincrsearch(Cursor& table, const QString& field, QWidget* parent = nullptr);

    Cursor* calias;
    QString cfield;
    /// Refresh the other controls of the container after each search.
    bool lrefreshparent = true;
    /// The box is empty after its first refresh, not showing the current record.
    bool llemptyonstart = true;
    bool lfirstrun = true;
    /// What refreshes the other controls; the owner sets it.
    std::function<void()> refresher;

    /// One search step for the text typed so far; `backspace` when Backspace made the change.
    void handlekey(bool backspace);
    /// Shows the current record's value, the rest after the cursor selected.
    void synchronize();
    void refreshparent();
    /// As the form refreshes its controls after another one moved the table.
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QString valueText() const;
    void selectAfter(int position);
};

} // namespace zepir
