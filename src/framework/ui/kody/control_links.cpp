#include "framework/ui/kody/control_links.h"

#include "framework/context/settings.h"
#include "framework/ui/kody/cursors.h"
#include "platform/widgets/control.h"
#include "platform/widgets/form.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QScreen>

namespace zepir {
namespace {

constexpr int kDeepestPath = 10;

/// Watches the widgets of one linked control.
class LinkedControl : public QObject {
public:
    LinkedControl(Control& control, SynchLink link) : QObject(&control), control_(control), link_(std::move(link)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::ContextMenu:
            synchrightclick(link_, control_.value(), control_.value());
            return true;
        case QEvent::MouseButtonDblClick:
            synchdblclick(link_, control_.value(), control_.value());
            return true;
        case QEvent::Enter:
            if (widget)
                synchmouseenter(*widget, link_);
            break;
        case QEvent::Leave:
            if (widget)
                synchmouseleave(*widget, link_);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Control& control_;
    SynchLink link_;
};

} // namespace

QString SynchLink::key() const
{
    switch (synchtype) {
    case 1:
        return synchpath;
    case 2:
        return synchform + '.' + synchsourcefull;
    case 3:
        return synchform + '.' + synchsourcetable;
    case 4:
        return synchsourcefull;
    case 5:
        return synchsourcefull.section('.', 1);
    default:
        return {};
    }
}

LinkServices& linkServices()
{
    static LinkServices services;
    return services;
}

QStringList objectPathOf(const QWidget& widget)
{
    QStringList path;
    int climbed = 0;
    for (const QWidget* at = &widget; at && climbed <= kDeepestPath; at = at->parentWidget()) {
        const QString name = at->objectName();
        if (!name.isEmpty() && !name.startsWith("qt_")) {
            path.prepend(name);
            ++climbed;
        }
        if (dynamic_cast<const Form*>(at))
            break;
    }
    return path;
}

SynchLink synchinit(const QStringList& path, const QString& controlSource, bool enabled)
{
    SynchLink link;
    const std::optional<Rows> headers = linkServices().headers ? linkServices().headers() : std::nullopt;
    if (!enabled || !uziconfig.lZibInfSys() || !headers || path.isEmpty())
        return link;
    link.synchsourcefull = controlSource.toLower();
    link.synchsourcetable = link.synchsourcefull.section('.', 0, 0);
    link.synchpath = path.join('.');
    link.synchform = path.front();
    link.synchtype = issynch(*headers, link.synchpath, link.synchsourcefull, link.synchform);
    return link;
}

void synchrightclick(const SynchLink& link, const Value& value1, const Value& value2)
{
    if (!link.synch() || !linkServices().genshortsynch)
        return;
    if (const std::unique_ptr<QMenu> popup = linkServices().genshortsynch(link.synchtype, link.key(), value1, value2)) {
        QPoint where = QCursor::pos();
        where.setX(std::max(0, where.x()));
        where.setY(std::max(0, where.y()));
        popup->exec(where);
    }
}

void synchdblclick(const SynchLink& link, const Value& value1, const Value& value2)
{
    if (!link.synch() || !linkServices().firstTarget || !linkServices().synch1)
        return;
    if (const auto group = linkServices().firstTarget(link.synchtype, link.key(), value1, value2))
        linkServices().synch1(value1, value2, *group);
}

void synchmouseenter(QWidget& control, const SynchLink& link)
{
    if (link.synch())
        control.setCursor(Qt::PointingHandCursor);
}

void synchmouseleave(QWidget& control, const SynchLink& link)
{
    if (link.synch())
        control.unsetCursor();
}

void linkControl(Control& control)
{
    QWidget* widget = control.widget();
    const Binding::Description& source = control.binding().description();
    if (!widget || source.table.isEmpty() || source.name.isEmpty())
        return;
    const SynchLink link = synchinit(objectPathOf(*widget), source.table + '.' + source.name, widget->isEnabled());
    if (!link.synch())
        return;
    auto* watcher = new LinkedControl(control, link);
    QList<QWidget*> parts = widget->findChildren<QWidget*>();
    parts.prepend(widget);
    for (QWidget* part : parts) {
        part->installEventFilter(watcher);
        QPalette palette = part->palette();
        palette.setColor(QPalette::Active, QPalette::Text, QColor(kLinkColour));
        palette.setColor(QPalette::Inactive, QPalette::Text, QColor(kLinkColour));
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(kDisabledLinkColour));
        part->setPalette(palette);
    }
}

} // namespace zepir
