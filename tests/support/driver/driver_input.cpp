// The driver's keyboard and mouse.

#include "platform/widgets/caption.h"
#include "support/driver/driver.h"
#include "support/driver/inspection.h"
#include "support/driver/stage.h"

#include <QTest>
#include <QtWidgets>

namespace zepir {
namespace {

void sendMouse(const QPointer<QWidget>& target, QEvent::Type type, QPoint position)
{
    if (!target)
        return;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, target->mapToGlobal(position), Qt::LeftButton, held, {});
    // Only an event from the window system moves the focus.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
}

QWidget& surfaceOf(QWidget& widget)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(&widget);
    return area ? *area->viewport() : widget;
}

QPoint spotOf(QWidget& widget)
{
    if (const auto* view = qobject_cast<QAbstractItemView*>(&widget); view && view->currentIndex().isValid())
        return view->visualRect(view->currentIndex()).center();
    const bool indicator = widget.inherits("QCheckBox") || widget.inherits("QRadioButton");
    return indicator ? QPoint(7, widget.height() / 2) : surfaceOf(widget).rect().center();
}

QModelIndex cellWith(QAbstractItemModel& model, const QString& text)
{
    for (const Qt::MatchFlags match : {Qt::MatchFixedString, Qt::MatchStartsWith})
        for (int column = 0; model.hasIndex(0, column); ++column) {
            const auto flags = match | Qt::MatchCaseSensitive | Qt::MatchRecursive;
            if (const auto found = model.match(model.index(0, column), Qt::DisplayRole, text, 1, flags);
                !found.isEmpty())
                return found.first();
        }
    return {};
}

QAction* itemOf(const QWidget& menu, const QString& caption)
{
    for (QAction* item : menu.actions())
        if (item->isVisible() &&
            (plainCaption(item->text().section(u'\t', 0, 0)) == plainCaption(caption) || item->objectName() == caption))
            return item;
    return nullptr;
}

QString listItems(const QWidget& menu)
{
    QStringList captions;
    for (const QAction* item : menu.actions())
        captions << plainCaption(item->text());
    return captions.join(", ");
}

} // namespace

void Driver::click(QWidget& target, QPoint position, bool twice)
{
    const QPointer<QWidget> surface = &surfaceOf(target);
    const QWidget* front = stage_->frontWindow();
    std::vector<QEvent::Type> events{QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
    if (twice)
        events.insert(events.end(), {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease});
    // A window that opens half-way through the click takes the rest of it.
    for (const QEvent::Type type : events)
        if (stage_->frontWindow() == front)
            start([=] { sendMouse(surface, type, position); });
}

/// The control, enabled, with its page turned to the front and scrolled into view.
QWidget& Driver::reach(const QString& control)
{
    QWidget& found = widget(control);
    if (!found.isEnabled())
        fail("\"" + control + "\" is disabled.");
    QList<QWidget*> outermostFirst;
    for (QWidget* part = &found; !part->isWindow(); part = part->parentWidget())
        outermostFirst.prepend(part);
    for (QWidget* part : outermostFirst) {
        auto* frame = qobject_cast<QTabWidget*>(part->parentWidget()->parentWidget());
        if (const int index = frame ? frame->indexOf(part) : -1; index >= 0 && index != frame->currentIndex())
            click(*frame->tabBar(), frame->tabBar()->tabRect(index).center());
        if (auto* area = qobject_cast<QScrollArea*>(part); area && area != &found)
            area->ensureWidgetVisible(&found);
    }
    if (!found.isVisible() || found.window() != stage_->frontWindow())
        fail("\"" + control + "\" could not be reached.");
    return found;
}

void Driver::sendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : &window();
    if (isMessageBox(*target) && !text.isEmpty() && text.front().isPrint())
        fail("An unexpected message box stands in the way of typing.");
    if (target->window()->focusWidget())
        target = target->window()->focusWidget();
    const QPointer<QWidget> receiver = target;
    const QWidget* front = stage_->frontWindow();
    start([=] { QTest::simulateEvent(receiver, true, key, modifiers, text, false); });
    if (receiver && receiver->isVisible() && stage_->frontWindow() == front)
        start([=] { QTest::simulateEvent(receiver, false, key, modifiers, text, false); });
}

void Driver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const char ascii = modifiers & ~Qt::ShiftModifier ? '\0' : QTest::keyToAscii(key);
    sendKey(key, ascii ? QString(QChar(ascii)) : QString(), modifiers);
}

void Driver::keys(const QString& text)
{
    for (const QChar character : text) {
        if (character == u'\n' || character == u'\t')
            key(character == u'\n' ? Qt::Key_Return : Qt::Key_Tab);
        else
            sendKey(Qt::Key(character.toUpper().unicode()), character, {});
    }
}

void Driver::type(const QString& control, const QString& text)
{
    QWidget& box = reach(control);
    if (box.property("readOnly").toBool())
        fail("\"" + control + "\" is read-only.");
    if (!box.hasFocus())
        start([&box] { box.setFocus(Qt::TabFocusReason); });
    if (!box.hasFocus())
        fail("The focus would not go to \"" + control + "\".");
    key(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        key(Qt::Key_Delete);
    keys(text);
}

void Driver::enter(const QString& control, const QString& text)
{
    type(control, text);
    key(Qt::Key_Tab);
}

void Driver::press(const QString& control)
{
    QWidget& target = reach(control);
    click(target, spotOf(target));
}

void Driver::doubleClick(const QString& control)
{
    QWidget& target = reach(control);
    click(target, spotOf(target), true);
}

void Driver::rightClick(const QString& control)
{
    QWidget& target = reach(control);
    start([&surface = surfaceOf(target), spot = spotOf(target)] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, spot, surface.mapToGlobal(spot));
        QApplication::sendEvent(&surface, &event);
    });
}

void Driver::check(const QString& box, bool checked)
{
    if (isChecked(box) != checked)
        press(box);
}

void Driver::choose(const QString& control, const QString& item)
{
    QWidget& target = reach(control);
    auto* combo = qobject_cast<QComboBox*>(&target);
    auto* view = combo ? combo->view() : qobject_cast<QAbstractItemView*>(&target);
    if (!view) {
        for (QAbstractButton* option : target.findChildren<QAbstractButton*>())
            if (option->isEnabled() && plainCaption(option->text()).startsWith(plainCaption(item)))
                return click(*option, spotOf(*option));
        fail("\"" + control + "\" offers no option \"" + item + "\".");
    }
    if (combo) {
        start([combo] { combo->setFocus(Qt::TabFocusReason); });
        if (combo->hasFocus())
            start([combo] { combo->showPopup(); });
        if (!view->isVisible())
            fail("\"" + control + "\" would not drop down.");
    }
    const QPersistentModelIndex cell = cellWith(*view->model(), item);
    if (!cell.isValid())
        fail("\"" + control + "\" has no line \"" + item + "\", only: " + items(control).mid(0, 30).join(", "));
    if (combo) {
        view->setCurrentIndex(cell);
        return key(Qt::Key_Return);
    }
    start([view, cell] { view->scrollTo(cell); });
    click(*view, view->visualRect(cell).center());
}

void Driver::page(const QString& caption)
{
    if (isMessageBox(window()))
        fail("An unexpected message box stands in the way of the page \"" + caption + "\".");
    for (QTabBar* tabs : window().findChildren<QTabBar*>())
        for (int index = 0; index < tabs->count(); ++index)
            if (tabs->isVisible() && tabs->isTabVisible(index) && plainCaption(tabs->tabText(index)) == caption)
                return click(*tabs, tabs->tabRect(index).center());
    fail("There is no page \"" + caption + "\".");
}

void Driver::menu(const QString& path)
{
    QWidget* level = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const QPointer<QWidget> popup = level;
    if (!level)
        level = window().window()->findChild<QMenuBar*>();
    QAction* item = nullptr;
    for (const QString& caption : path.split(u'|')) {
        if (!level)
            fail("There is no menu for \"" + caption + "\".");
        if (auto* submenu = qobject_cast<QMenu*>(level); submenu && submenu != popup)
            start([submenu] { Q_EMIT submenu->aboutToShow(); });
        item = itemOf(*level, caption);
        if (!item || !item->isEnabled())
            fail("The menu item \"" + caption + (item ? "\" is disabled." : "\" is not among: " + listItems(*level)));
        level = item->menu();
    }
    if (auto* open = qobject_cast<QMenu*>(popup); open && open->actions().contains(item)) {
        // So that a caller waiting in the popup's exec() learns the choice.
        open->setActiveAction(item);
        return key(Qt::Key_Return);
    }
    start([popup, item] {
        if (popup)
            popup->hide();
        item->trigger();
    });
}

void Driver::choosePath(const QString& path)
{
    auto* chooser = qobject_cast<QFileDialog*>(&window());
    if (!chooser)
        fail("A file chooser was expected.");
    start([chooser, path] {
        chooser->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        QMetaObject::invokeMethod(chooser, path.isEmpty() ? "reject" : "accept");
    });
}

void Driver::closeWindow()
{
    QWidget* form = &window();
    start([frame = form->isWindow() ? form : form->parentWidget()] { frame->close(); });
}

} // namespace zepir
