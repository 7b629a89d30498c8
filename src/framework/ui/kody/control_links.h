#pragma once

#include "platform/core/value.h"
#include "platform/table/rows.h"

#include <QColor>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QWidget;

namespace zepir {

class Control;

/// How the table of linked records names a control, worked out once when the control is made.
struct SynchLink {
    int synchtype = 0; ///< 0 not linked; else the kind of match of issynch()
    QString synchpath;
    QString synchform;
    QString synchsourcefull;
    QString synchsourcetable;

    bool synch() const { return synchtype != 0; }
    /// What names the control's popup: the path, the form and the source, the form and the table, the source, or the
    /// field, by the kind of match.
    QString key() const;
};

/// What the menu generator lends the hooks while it lives: the header rows of the link table, the popup of a link key,
/// the group whose first item a double click may run, and that run.
struct LinkServices {
    std::function<std::optional<Rows>()> headers;
    std::function<std::unique_ptr<QMenu>(int type, const QString& key, const Value& value1, const Value& value2)>
        genshortsynch;
    std::function<std::optional<QString>(int type, const QString& key, const Value& value1, const Value& value2)>
        firstTarget;
    std::function<void(const Value& value1, const Value& value2, const QString& group)> synch1;
};
LinkServices& linkServices();

/// The names of the objects from the form down to `widget`, at most ten levels up; nameless containers do not count.
/// The last name is the widget's own.
QStringList objectPathOf(const QWidget& widget);

/// Looks a control up in the link table: only an enabled one, and only while the user wants linked records.
SynchLink synchinit(const QStringList& path, const QString& controlSource, bool enabled);

/// The popup of the agendas linked to the value, at the mouse.
void synchrightclick(const SynchLink& link, const Value& value1, const Value& value2);
/// Runs the first linked agenda, unless it is disabled.
void synchdblclick(const SynchLink& link, const Value& value1, const Value& value2);

/// The hand over a linked control, and the usual pointer when the mouse leaves it.
void synchmouseenter(QWidget& control, const SynchLink& link);
void synchmouseleave(QWidget& control, const SynchLink& link);

/// Links a control of a window when the table names it: blue, a hand over it, the popup on a right click and the first
/// agenda on a double click.
void linkControl(Control& control);

inline constexpr QRgb kLinkColour = 0xff0000ff;
inline constexpr QRgb kDisabledLinkColour = 0xff0000fe;

} // namespace zepir
