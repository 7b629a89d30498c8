#include "platform/widgets/panel.h"

#include "platform/widgets/caption.h"
#include "platform/widgets/form.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/look.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabBar>

namespace zepir {
namespace {

enum GridColumn { kCaptionColumn, kFieldColumn };

QWidget* hairline(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    setBackground(line, look::kLine);
    return line;
}

QWidget* headingOf(const QString& title, QWidget* parent, bool first)
{
    auto* heading = new QWidget(parent);
    auto* label = new QLabel(title.trimmed().remove("\\<"), heading);
    label->setTextFormat(Qt::PlainText);
    QFont bold;
    bold.setBold(true);
    label->setFont(bold);
    setTextColour(label, look::kAccent);

    auto* line = new QHBoxLayout(heading);
    line->setContentsMargins(0, first ? 0 : look::kSpacing, 0, 0);
    line->addWidget(label);
    line->addWidget(hairline(heading), 1);
    return heading;
}

} // namespace

/// As wide as the widest caption of its column, and level with the first line of its control.
class Panel::CaptionLabel : public QLabel {
public:
    CaptionLabel(const QString& caption, QWidget* parent, std::shared_ptr<CaptionColumn> column)
        : QLabel(accessCaption(caption.trimmed()), parent), column_(std::move(column))
    {
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (column_)
            column_->emplace_back(this);
    }

    QSize sizeHint() const override
    {
        QSize size(QLabel::sizeHint().width(), fontMetrics().height() + look::kControlPadding);
        if (column_) {
            for (const auto& peer : *column_)
                size.setWidth(std::max(size.width(), peer ? peer->QLabel::sizeHint().width() : 0));
        }
        return size;
    }

private:
    std::shared_ptr<CaptionColumn> column_;
};

Panel::Panel(Form& form, QWidget* parent, Flow flow)
    : QWidget(parent), form_(form),
      box_(new QBoxLayout(flow == Flow::Down ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this)),
      captions_(std::make_shared<CaptionColumn>())
{
    box_->setContentsMargins({});
    if (flow == Flow::Across) {
        box_->setSpacing(look::kSpacing + 2);
        box_->addStretch(0);
        return;
    }
    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(2 * look::kSpacing);
    grid_->setVerticalSpacing(look::kSpacing);
    grid_->setColumnStretch(kFieldColumn, 1);
    grid_->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, kFieldColumn);
    box_->setSpacing(0);
    box_->addLayout(grid_);
    box_->addStretch(1);
}

Panel* Panel::outer() const
{
    // A panel lies within its form: what holds the form is no panel of it. Each refresh asks this of every control.
    for (QWidget* parent = parentWidget(); parent && parent != &form_; parent = parent->parentWidget())
        if (auto* panel = dynamic_cast<Panel*>(parent))
            return panel;
    return nullptr;
}

QLabel* Panel::place(const QString& caption, QWidget* widget, Span span)
{
    return grid_ ? putInLine(lines_++, caption, widget, span) : placeAcross(caption, widget);
}

QLabel* Panel::putInLine(int line, const QString& caption, QWidget* widget, Span span)
{
    if (caption.isEmpty() && (span == Span::Whole || captions_->empty()))
        grid_->addWidget(widget, line, kCaptionColumn, 1, 2);
    else
        grid_->addWidget(widget, line, kFieldColumn);
    if (caption.isEmpty())
        return nullptr;
    auto* label = new CaptionLabel(caption, this, captions_);
    grid_->addWidget(label, line, kCaptionColumn, Qt::AlignTop);
    return label;
}

QLabel* Panel::placeAcross(const QString& caption, QWidget* widget)
{
    const bool first = lines_++ == 0;
    // Before the closing spacer, while there is one.
    const auto append = [this](QWidget* part, Qt::Alignment alignment) {
        box_->insertWidget(box_->count() - (stretched_ ? 0 : 1), part, 0, alignment);
    };
    auto* above = dynamic_cast<Panel*>(parentWidget());
    QLabel* label = nullptr;
    if (!caption.isEmpty() && first && !label_ && above && above->grid_) {
        label = above->captionOf(*this, caption);
    } else if (!caption.isEmpty()) {
        label = new CaptionLabel(caption, this, nullptr);
        label->setContentsMargins(first ? 0 : look::kSpacing, 0, 0, 0);
        append(label, Qt::AlignTop);
    }
    append(widget, {});
    return label;
}

/// Moves a row into the column of fields and puts a caption before it.
QLabel* Panel::captionOf(Panel& row, const QString& caption)
{
    const int line = lineOf(&row);
    grid_->removeWidget(&row);
    QLabel* label = putInLine(line, caption, &row, Span::Field);
    row.label_ = label;
    return label;
}

int Panel::lineOf(QWidget* widget) const
{
    int line = 0;
    int unused = 0;
    grid_->getItemPosition(grid_->indexOf(widget), &line, &unused, &unused, &unused);
    return line;
}

/// Hands the window's spare height down to this widget.
void Panel::growDown(QWidget* widget)
{
    while (widget->parentWidget() != this)
        widget = widget->parentWidget();
    if (grid_ && grid_->indexOf(widget) >= 0) {
        grid_->setRowStretch(lineOf(widget), 1);
        box_->setStretch(0, 1);
        box_->setStretch(1, 0);
        box_->itemAt(1)->spacerItem()->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    } else if (!grid_) {
        box_->setStretchFactor(widget, 1);
    }
    if (Panel* panel = outer())
        panel->growDown(this);
}

template <class C>
C& Panel::adopt(const QString& caption, C* control, Span span)
{
    Control& base = *control;
    base.setCaption(caption, place(caption, base.cell_, span));
    if (caption.isEmpty() && !grid_ && lines_ == 1 && base.caption().isEmpty())
        base.setCaption(accessibleName(), nullptr);
    return *control;
}

zibtxt& Panel::field(const QString& caption, Binding binding)
{
    return adopt(caption, new zibtxt(form_, this, std::move(binding)), Span::Field);
}

zibtxt& Panel::field(Binding binding)
{
    const QString caption = binding.description().caption;
    return field(caption, std::move(binding));
}

zibtxt& Panel::date(const QString& caption, Binding binding)
{
    return field(caption, std::move(binding)).range(QDate(1950, 1, 1), QDate(2050, 12, 31));
}

zibtxt& Panel::display(const QString& caption, Binding binding)
{
    return field(caption, std::move(binding)).displayOnly();
}

zibtxt& Panel::display(Binding binding)
{
    return field(std::move(binding)).displayOnly();
}

zibedt& Panel::memo(const QString& caption, Binding binding)
{
    zibedt& memo = adopt(caption, new zibedt(form_, this, std::move(binding)), Span::Whole);
    growDown(memo.widget());
    return memo;
}

zibspn& Panel::spin(const QString& caption, Binding binding, Decimal low, Decimal high)
{
    return adopt(caption, new zibspn(form_, this, std::move(binding), low, high), Span::Field);
}

zibchk& Panel::check(const QString& caption, Binding binding)
{
    auto* check = new zibchk(form_, this, caption, std::move(binding));
    static_cast<Control*>(check)->setCaption(caption, nullptr);
    return adopt({}, check, Span::Whole);
}

zibchk& Panel::check(Binding binding)
{
    const QString caption = binding.description().caption;
    return check(caption, std::move(binding));
}

zibopg& Panel::radio(const QString& caption, Binding binding, Choices choices)
{
    return adopt(caption, new zibopg(form_, this, std::move(binding), std::move(choices)), Span::Whole);
}

zibcmb& Panel::combo(const QString& caption, Binding binding, Choices choices)
{
    return adopt(caption, new zibcmb(form_, this, std::move(binding), std::move(choices)), Span::Field);
}

ziblst& Panel::list(const QString& caption, Binding binding, Choices choices)
{
    ziblst& list = adopt(caption, new ziblst(form_, this, std::move(binding), std::move(choices)), Span::Whole);
    growDown(list.widget());
    return list;
}

zibcmd& Panel::button(const QString& caption, Action action)
{
    auto* button = new zibcmd(form_, this, caption, std::move(action));
    static_cast<Control*>(button)->setCaption(caption, nullptr);
    return adopt({}, button, Span::Whole);
}

ziblbl& Panel::text(const QString& fixed)
{
    return textOf([fixed] { return fixed; });
}

ziblbl& Panel::textOf(Binding binding)
{
    auto* label = new ziblbl(form_, this, std::move(binding));
    place({}, static_cast<Control*>(label)->cell_, Span::Whole);
    return *label;
}

zibimg& Panel::picture(const QString& caption, Binding path, QSize size)
{
    return adopt(caption, new zibimg(form_, this, std::move(path), size), Span::Field);
}

void Panel::icon(const QString& code, int size)
{
    auto* label = new QLabel(this);
    label->setPixmap(zepir::icon(code).pixmap(size));
    label->setAlignment(Qt::AlignTop);
    label->setContentsMargins(0, 0, look::kSpacing, 0);
    add(label);
}

Panel& Panel::row(const QString& caption)
{
    auto* row = new Panel(form_, this, Flow::Across);
    row->label_ = place(caption, row, Span::Whole);
    row->setAccessibleName(plainCaption(caption));
    return *row;
}

Panel& Panel::column()
{
    auto* column = new Panel(form_, this);
    place({}, column, Span::Whole);
    if (grid_) {
        column->captions_ = captions_;
    } else {
        box_->setStretchFactor(column, 1);
        const int index = box_->indexOf(column);
        if (index > 0 && dynamic_cast<Panel*>(box_->itemAt(index - 1)->widget()))
            column->setContentsMargins(look::kMargin, 0, 0, 0);
        // The leftmost column keeps its fields under those of the lines above.
        if (const auto* above = dynamic_cast<Panel*>(parentWidget()); index == 0 && !label_ && above && above->grid_)
            column->captions_ = above->captions_;
    }
    return *column;
}

Panel& Panel::group(const QString& title)
{
    const auto opensPage = [](const Panel* panel) { return !panel || !panel->grid_ || panel->lines_ <= 1; };
    Panel& group = column();
    group.setAccessibleName(plainCaption(title));
    group.add(headingOf(title, &group, opensPage(grid_ ? this : outer())));
    return group;
}

Panel& Panel::scrolling()
{
    auto& area = fill(new QScrollArea(this));
    area.setWidgetResizable(true);
    area.setFrameShape(QFrame::NoFrame);
    area.setFocusPolicy(Qt::NoFocus);
    auto* content = new Panel(form_, &area);
    area.setWidget(content);
    content->setAutoFillBackground(false);
    area.viewport()->setAutoFillBackground(false);
    return *content;
}

zibpgf& Panel::pages()
{
    return fill(new zibpgf(form_, this));
}

void Panel::separator()
{
    add(hairline(this));
}

void Panel::stretch()
{
    if (grid_) {
        growDown(&add(new QWidget(this)));
    } else if (std::exchange(stretched_, true)) {
        box_->addStretch(1);
    } else {
        box_->setStretch(box_->count() - 1, 1);
        ++lines_;
    }
}

Panel& Panel::named(const QString& name)
{
    setObjectName(name);
    return *this;
}

Panel& Panel::narrow()
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return *this;
}

Panel& Panel::enabledIf(Condition condition)
{
    form_.onRefresh(this, [this, condition = std::move(condition)] {
        const bool enabled = condition();
        // The tab bar repaints at each call, changed or not.
        if (const int tab = frame_ ? frame_->indexOf(this) : -1; tab >= 0 && frame_->isTabEnabled(tab) != enabled)
            frame_->setTabEnabled(tab, enabled);
        if (label_)
            label_->setEnabled(enabled);
        setEnabled(enabled);
    });
    return *this;
}

Panel& Panel::visibleIf(Condition condition)
{
    form_.onRefresh(this, [this, condition = std::move(condition)] {
        const bool visible = condition();
        if (label_)
            label_->setVisible(visible);
        if (!frame_)
            setVisible(visible);
        else if (frame_->isTabVisible(frame_->indexOf(this)) != visible)
            frame_->setTabVisible(frame_->indexOf(this), visible);
    });
    return *this;
}

Panel& Panel::readOnlyIf(Condition condition)
{
    readOnlyIf_ = std::move(condition);
    return *this;
}

bool Panel::isReadOnly() const
{
    return (readOnlyIf_ && readOnlyIf_()) || (outer() && outer()->isReadOnly());
}

zibpgf::zibpgf(Form& form, QWidget* parent) : QTabWidget(parent), form_(form) {}

QSize zibpgf::sizeHint() const
{
    return QTabWidget::sizeHint().expandedTo({tabBar()->sizeHint().width() + look::kMargin, 0});
}

Panel& zibpgf::page(const QString& caption, const QString& hint)
{
    auto* page = new Panel(form_, this);
    page->frame_ = this;
    page->setAccessibleName(plainCaption(caption));
    page->setContentsMargins(look::kMargin, look::kMargin, look::kMargin, look::kMargin);
    const int index = addTab(page, accessCaption(caption));
    if (form_.preferences().bubbleHelp)
        setTabToolTip(index, hint);
    return *page;
}

zibpgf& zibpgf::onPageChange(std::function<void(int)> action)
{
    connect(this, &QTabWidget::currentChanged, &form_, [this, action = std::move(action)](int index) {
        if (form_.isVisible())
            form_.runAction([&] { action(index); });
    });
    return *this;
}

} // namespace zepir
