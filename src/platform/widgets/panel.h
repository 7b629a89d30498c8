#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/choice.h"
#include "platform/widgets/label.h"
#include "platform/widgets/text_box.h"

#include <QTabWidget>
#include <QWidget>

#include <memory>

class QBoxLayout;
class QGridLayout;

namespace zepir {

class zibpgf;

/// Lays controls out in the order they are declared, which is also the tab order: one under another with their
/// captions in a column on the left, or, in a row(), side by side.
///
///     Panel& form = body();
///     form.field("Název", lcNazev).maxLength(40).required("Zadejte název!");
///     Panel& period = form.row("Období");
///     period.date("od", ldOd);
///     period.date("do", ldDo);
///     Panel& output = form.group("Výstup");
///     output.check("Tisk mezisoučtů", llSoucty);
///     output.radio("Řadit", lnRazeni, {"podle jména", "podle data"}).enabledIf([this] { return llSoucty; });
///
/// In captions "\\<" marks the access key.
class Panel : public QWidget {
public:
    enum class Flow { Down, Across };

    /// A free-standing panel, for a splitter or a layout of the window's own.
    explicit Panel(Form& form, QWidget* parent, Flow flow = Flow::Down);

    zibtxt& field(const QString& caption, Binding binding);
    /// Captioned from the catalogue.
    zibtxt& field(Binding binding);
    /// A date from 1950 to 2050.
    zibtxt& date(const QString& caption, Binding binding);
    /// A value that is only shown.
    zibtxt& display(const QString& caption, Binding binding);
    zibtxt& display(Binding binding);
    zibedt& memo(const QString& caption, Binding binding);
    zibspn& spin(const QString& caption, Binding binding, Decimal low, Decimal high);
    zibchk& check(const QString& caption, Binding binding);
    zibchk& check(Binding binding);
    zibopg& radio(const QString& caption, Binding binding, Choices choices);
    zibcmb& combo(const QString& caption, Binding binding, Choices choices);
    ziblst& list(const QString& caption, Binding binding, Choices choices);
    zibcmd& button(const QString& caption, Action action);
    ziblbl& text(const QString& fixed);
    /// A text that follows a variable, a field or a function.
    ziblbl& textOf(Binding binding);
    zibimg& picture(const QString& caption, Binding path, QSize size);
    /// A fixed picture from the icon table.
    void icon(const QString& code, int size = 32);

    /// A line of controls side by side. Without a caption of its own it takes that of its first control.
    Panel& row(const QString& caption = {});
    /// Controls under a heading; in a row, groups stand side by side.
    Panel& group(const QString& title);
    /// A group without a heading: a column of a row, or controls that share a condition.
    Panel& column();
    /// A column that scrolls when it does not fit.
    Panel& scrolling();
    zibpgf& pages();

    /// Any other widget (a grid, a tree), taking the room that the window has to spare.
    template <class Widget>
    Widget& fill(Widget* widget)
    {
        place({}, widget, Span::Whole);
        growDown(widget);
        return *widget;
    }
    /// Any other widget, in its own size.
    template <class Widget>
    Widget& add(Widget* widget, const QString& caption = {})
    {
        place(caption, widget, caption.isEmpty() ? Span::Whole : Span::Field);
        return *widget;
    }
    void separator();
    /// Pushes what follows to the far end.
    void stretch();

    Panel& named(const QString& name);
    /// A column of a row that takes no more width than it needs.
    Panel& narrow();
    Panel& enabledIf(Condition condition);
    Panel& visibleIf(Condition condition);
    Panel& readOnlyIf(Condition condition);
    /// By its own condition or that of a panel around it.
    bool isReadOnly() const;

    Form& form() const { return form_; }

private:
    friend class zibpgf;
    class CaptionLabel;
    using CaptionColumn = std::vector<QPointer<CaptionLabel>>;
    enum class Span { Field, Whole };

    template <class C>
    C& adopt(const QString& caption, C* control, Span span);
    QLabel* place(const QString& caption, QWidget* widget, Span span);
    QLabel* placeAcross(const QString& caption, QWidget* widget);
    QLabel* putInLine(int line, const QString& caption, QWidget* widget, Span span);
    QLabel* captionOf(Panel& row, const QString& caption);
    int lineOf(QWidget* widget) const;
    void growDown(QWidget* widget);
    Panel* outer() const;

    Form& form_;
    QBoxLayout* box_;
    QGridLayout* grid_ = nullptr;
    int lines_ = 0;
    /// Shared with the groups inside, so that all their fields start at one edge.
    std::shared_ptr<CaptionColumn> captions_;
    QPointer<QWidget> label_;
    Condition readOnlyIf_;
    zibpgf* frame_ = nullptr;
    bool stretched_ = false;
};

/// The page frame.
class zibpgf : public QTabWidget {
public:
    zibpgf(Form& form, QWidget* parent);

    /// Adds a page. Its enabledIf() and visibleIf() act on its tab.
    Panel& page(const QString& caption, const QString& hint = {});
    /// Runs after another page, counted from 0, has come to the front.
    zibpgf& onPageChange(std::function<void(int)> action);

    /// Wide enough for all the tabs.
    QSize sizeHint() const override;

private:
    Form& form_;
};

} // namespace zepir
