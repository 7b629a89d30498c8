#pragma once

#include <QString>

class QWidget;

#include <any>
#include <functional>

namespace zepir::sibling {

/// Whether a pick of `list` from the agenda `Name_orig` ("frmPoh1") opens the fast lookup: by the user's mask of the
/// list when both are known, else for "CISDOKL" and "CISICO" while Scroll Lock is on.
bool testpedal(const QString& list, const QString& Name_orig);

/// The property of an agenda that names it for `testpedal` where its object name does not.
inline constexpr char kNameOrig[] = "Name_orig";
/// The name by which an agenda calls the fast lookup: its property `kNameOrig` when it has one, else its object name.
QString Name_orig(const QWidget& agenda);

/// Replaces the reading of Scroll Lock, for tests; an empty one reads the keyboard again.
void setScrollLockReader(std::function<bool()> reader);

/// The session's takeover: a pick from a list-and-card agenda that `testpedal` allows opens the lookup in place of the
/// list's full form, while the firm has `lZibZrychleni`.
bool fastLookupTakeover(const QString& name, const std::any& parameter);

/// Registers the form "pedal" and the takeover.
void registerFastLookup();

} // namespace zepir::sibling
