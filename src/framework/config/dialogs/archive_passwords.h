#pragma once

#include "platform/widgets/control.h"

#include <QString>

#include <optional>

namespace zepir {

class Panel;

/// BAK protects the installation's security copies, USR the archives that one user makes.
enum class ArchiveGroup { BAK, USR };

/// In clear; empty when none is set.
QString archivePassword(ArchiveGroup group);

/// Asks for the group's new password, twice, and stores it at once. False when the user cancelled or it could not be
/// stored.
bool dlgpwdarch(ArchiveGroup group);

/// Shows the group's password and offers to print it.
void dlgpwdinfo(ArchiveGroup group);

/// Asks for a password that is not stored; nothing on Storno.
std::optional<QString> dlgpwdget(const QString& caption = {}, const QString& description = {});

/// Asks for a password that is used once and stored nowhere: twice, hidden, and held to the rule of the stored ones,
/// as a typo would leave an archive that nobody can open. Nothing on Storno.
std::optional<QString> dlgpwdonce(const QString& caption, const QString& description);

/// The buttons that show, change and print the group's password.
void cntgdpractions(Panel& row, ArchiveGroup group, const Condition& maySee, const Condition& mayChange);

} // namespace zepir
