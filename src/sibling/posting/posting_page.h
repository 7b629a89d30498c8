#pragma once

#include "framework/ui/agenda/posting.h"
#include "platform/table/cursor.h"
#include "platform/widgets/panel.h"

#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zepir {
class Control;
class zibgrd;
class zibcmd;
class zibtxt;
} // namespace zepir

namespace zepir::sibling {

/// The framework's borderless container, which the posting pages are.
using zibcnt = Panel;

/// What the posting pages share: the journal document's header and lines in the form's buffered cursors, the grid of
/// the lines, their code checks with the pickers, the change hook and the split button. The engine knows a page by
/// its class name, which begins "pg_zauct".
class PostingPage : public zibcnt, public PostingLinesHook {
public:
    /// `editing` tells whether the form edits its document.
    PostingPage(Form& form, QWidget* parent, Cursor& header, Cursor& lines, std::function<bool()> editing);

    /// The split button, and the code-list tests of the cells so marked, are off.
    bool llnedociselniku = false;

    /// The code-list pickers of the grid's cells, by the picker's name ("ucetmd", "ucetd", "sloupec", "stredisko",
    /// "zakazka", "aktivita", "sklad", "tZmenyMD", "tZmenyD", "ICO"): a pick is written into the cell. `pv` is the
    /// income or expense type that limits the book columns. Unset, no picker opens.
    std::function<void(const QString& picker, Control& cell, const QString& pv)> Uctvyb;

    /// The change hook of the lines' codes and amounts, which the agenda form calls too before it deletes a line; the
    /// engine brings the totals up to date when the document is saved, so it changes nothing.
    void zapocti_do_uct1(const QString& cOdkud, const Value& nValue, const Value& nPuvValue) override;
    /// Shows the journal document of the form's document: `id` of the header, the lines restricted to it.
    virtual void ukaz(int idDenik) = 0;
    /// The grid's refresh, with the header's totals while the document is edited.
    virtual void obnov() = 0;

    /// Whether the firm switched on the kinds of change and company ids.
    static bool povolitPap();

    zibgrd& zibgrdradky() const { return *grid_; }
    zibcmd& cmdRozuct() const { return *split_; }
    Cursor& header() const { return header_; }
    Cursor& lines() const { return lines_; }

protected:
    /// A cell whose code must stand in a code list: its field, picker, list and tag, whether `llnedociselniku`
    /// skips it, the hook that a change calls, and the message's two pieces and title around the code.
    struct CellCheck {
        QString field;
        QString picker;
        QString table;
        QString tag;
        bool skippable = false;
        QString hooked;
        QString first, last, title;
        /// What the code's row must also meet, as the side of a kind of change; none asks nothing more.
        std::function<bool(const Record&)> also = {};
    };

    /// The checks of the cost centre, the order and the activity, which all pages share.
    static const CellCheck& centreCheck();
    static const CellCheck& orderCheck();
    static const CellCheck& activityCheck();

    /// A display box: shown, passed over by the keyboard.
    static zibtxt& zibtxtdis(Panel& panel, const QString& caption, Binding binding);
    /// A read-only box that takes the focus.
    static zibtxt& zibtxtrea(Panel& panel, const QString& caption, Binding binding);

    /// The grid over the lines, editable while the form edits; `withheld` are never offered as columns to add.
    zibgrd& addLinesGrid(const QStringList& withheld);
    /// The fields that the grids withhold from the columns to add while the kinds of change are off.
    static QStringList withheldFields();
    /// The split button, which runs `split`.
    void addSplitButton(Panel& panel, std::function<void()> split);
    /// A grid cell of up to `chars` characters.
    zibtxt& textColumn(const QString& caption, AnyField field, int chars);
    /// A cell checked against its code list when it is left.
    zibtxt& codeColumn(const QString& caption, const CellCheck& check, int chars);

    /// True when the list holds the value in the field, on a row that meets `also`; a list that is not there holds
    /// nothing.
    bool holds(const QString& alias, const QString& field, const QString& value,
               const std::function<bool(const Record&)>& also = {}) const;
    /// Opens the picker on the current line's cell of that field.
    void pick(const QString& picker, const QString& field, const QString& pv = {});
    /// Calls the change hook when the cell's value differs from the one it had when the user came into it.
    void hook(const QString& field, const QString& cOdkud);
    /// The code check of a cell: false when its code was emptied.
    bool checkCode(const CellCheck& check);
    /// Whether the line's code stays as a code of the account file, on the line's centre or without one.
    bool inAccountFile(const QString& code) const;

    /// A split's result as the split dialog hands it back: the split line's amount, and ten new lines, each the
    /// values of the line's fields that it fills and its amount.
    struct Split {
        struct Row {
            std::vector<std::pair<QString, QString>> fields;
            Decimal kcs;
        };
        bool lRetVal = false;
        Decimal lnPuvKcs;
        std::array<Row, 10> rows;
    };
    /// A field of the lines and the property of a new row that fills it, without the row's number ("lcNovMd").
    using SplitField = std::pair<const char*, const char*>;

    /// Opens a split dialog by name with the line's properties, modally, and reads its rows; nothing when the dialog
    /// is not there.
    static std::optional<Split> runSplit(const QString& name, const std::vector<std::pair<const char*, QVariant>>& line,
                                         const std::vector<SplitField>& fields);
    /// The current line keeps the split line's amount less the new ones; each new line of an amount gets a new id,
    /// the `kept` fields of the split line and its own. With `notify` the change hook hears of every amount.
    void takeSplit(const Split& split, const std::vector<const char*>& kept, bool notify);

    /// Links a box to the agendas of the source evidence named by `source`: a right click offers them, a double
    /// click opens the first. The key is the source without blanks, "Příjemdoskladu" before the first click.
    static void linkSource(zibtxt& box, std::function<QString()> source, std::function<Value()> id);

    Form& form_;
    Cursor& header_;
    Cursor& lines_;
    std::function<bool()> editing_;
    zibgrd* grid_ = nullptr;
    zibcmd* split_ = nullptr;
};

} // namespace zepir::sibling
