#include "support/driver/inspection.h"

#include "platform/core/no_case.h"
#include "platform/core/text.h"
#include "platform/widgets/caption.h"
#include "platform/widgets/look.h"
#include "support/base/accidents.h"

#include <QtWidgets>

namespace zepir {
namespace {

constexpr int kTitleBarHeight = 28;

/// Visible, or on a page that the user can turn to.
bool isReachable(const QWidget& widget, const QWidget& root)
{
    for (const QWidget* part = &widget; part != &root; part = part->parentWidget()) {
        const auto* frame = qobject_cast<const QTabWidget*>(part->parentWidget()->parentWidget());
        const int page = frame ? frame->indexOf(part) : -1;
        if (page >= 0 ? !frame->isTabVisible(page) : part->isWindow() || part->isHidden())
            return false;
    }
    return true;
}

QString captionOf(const QWidget& widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    const bool worded = button && !button->text().isEmpty() && button->text() != "...";
    return plainCaption(worded ? button->text() : widget.accessibleName());
}

bool takesInput(const QWidget* widget)
{
    return widget->focusPolicy() != Qt::NoFocus || widget->inherits("QAbstractButton");
}

} // namespace

QString textOf(const QWidget& widget)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return combo->currentText();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return plainCaption(button->text());
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget))
        return view->currentIndex().data().toString();
    if (widget.inherits("QPlainTextEdit") || widget.inherits("QTextEdit"))
        return widget.property("plainText").toString();
    if (const QVariant text = widget.property("text"); text.isValid())
        return text.toString();
    for (const QRadioButton* option : widget.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (option->isChecked())
            return textOf(*option);
    return {};
}

QString describe(const QWidget& window)
{
    QStringList lines(window.windowTitle());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // A label's long words carry the breaks that let them wrap.
        const QString text =
            widget->inherits("QLabel") ? textOf(*widget).replace("&&", "&").remove(QChar(0x200B)) : textOf(*widget);
        if (widget->isVisibleTo(&window) && widget->window() == window.window() && !text.isEmpty())
            lines << text;
    }
    return lines.join(u'\n');
}

QString listControls(const QWidget& window)
{
    QStringList names;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QString name = joinFilled({widget->objectName(), captionOf(*widget)}, "/");
        if (!name.isEmpty() && !name.startsWith("qt_") && isReachable(*widget, window))
            names << name;
    }
    return names.join(", ");
}

QList<QWidget*> findControls(const QWidget& root, const QString& name)
{
    QList<QWidget*> named;
    QList<QWidget*> captioned;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (equalsNoCase(widget->objectName(), name) && isReachable(*widget, root))
            named << widget;
        else if (captionOf(*widget) == plainCaption(name) && isReachable(*widget, root))
            captioned << widget;
    }
    // A group or a page may be captioned like a control in it.
    std::ranges::stable_partition(captioned, takesInput);
    QList<QWidget*> found = named + captioned;
    std::ranges::stable_partition(found, &QWidget::isVisible);
    return found;
}

QWidget& frontFormOf(QWidget& window)
{
    const auto* area = window.findChild<QMdiArea*>();
    const QMdiSubWindow* frame = area ? area->currentSubWindow() : nullptr;
    return frame && frame->isVisible() && frame->widget() ? *frame->widget() : window;
}

bool showsWhole(const QWidget& widget, int only)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(&widget)) {
        QStyleOptionFrame frame;
        frame.initFrom(box);
        frame.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
        const QMargins margins = box->textMargins();
        // The toolkit keeps two pixels free on either side of the text.
        const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box).width() -
                         margins.left() - margins.right() - 4;
        return box->fontMetrics().horizontalAdvance(box->displayText()) <= room;
    }
    const auto* list = qobject_cast<const QAbstractItemView*>(&widget);
    if (!list)
        list = widget.findChild<QAbstractItemView*>();
    if (!list || !list->model())
        return true;
    const QAbstractItemModel& model = *list->model();
    for (int row = 0; row < model.rowCount(list->rootIndex()); ++row) {
        for (int column = 0; column < model.columnCount(list->rootIndex()); ++column) {
            if (only >= 0 && column != only)
                continue;
            const QModelIndex cell = model.index(row, column, list->rootIndex());
            const QRect place = list->visualRect(cell);
            if (!place.isEmpty() && list->viewport()->rect().intersects(place) &&
                list->sizeHintForIndex(cell).width() > place.width())
                return false;
        }
    }
    return true;
}

bool isMessageBox(const QWidget& window)
{
    return window.inherits("QMessageBox");
}

void savePicture(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZEPIR_SHOTS");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;

    QImage picture(window.size() + QSize(2, kTitleBarHeight + 1), QImage::Format_RGB32);
    picture.fill(look::kNotice);
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.drawText(QRect(10, 0, window.width(), kTitleBarHeight), Qt::AlignVCenter, window.windowTitle());
    painter.drawPixmap(1, kTitleBarHeight, window.grab());
    painter.end();

    // Tests run side by side, and several may show the same window.
    QSaveFile file(folder + u'/' + withoutAccents(name).replace(QRegularExpression("[^\\w-]+"), "_") + ".png");
    withRoomOnDisk([&] {
        if (file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG"))
            file.commit();
    });
}

} // namespace zepir
