#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/core/error.h"

#include <QDate>

#include <functional>

namespace zepir {

class Database;

/// Rows that go up to a day, all of them or none: a row that another station holds stops the whole deletion.
using DeletionUpTo = std::function<Result<int>(const Database& database, QDate upTo)>;

Result<int> removeClosedSheets(const Database& database, QDate upTo);
Result<int> removeIrregularCare(const Database& database, QDate upTo);
Result<int> removeTravel(const Database& database, QDate upTo);
Result<int> removeHandedLabels(const Database& database, QDate upTo);
/// Replaces an insurer's code in the cards and the open accounts; the new code must be in the list of insurers.
Result<int> changeInsurer(const Database& database, const QString& from, const QString& to);

/// Asks for the day, then for a confirmation, deletes and says how many went.
class DeleteUpTo : public dlgwiz {
public:
    DeleteUpTo(const QString& name, const QString& title, const QString& what, const QString& counted,
               DeletionUpTo deletion);

    QDate upTo;

protected:
    bool accept() override;

private:
    QString what_;
    QString counted_;
    DeletionUpTo deletion_;
};

/// The change of an insurer's code, old to new.
class ZmenZP : public dlgwiz {
public:
    ZmenZP();

    QString from;
    QString to;

protected:
    bool accept() override;
};

/// Registers the maintenance forms and the menu actions that guard them.
void registerMaintenance();
/// The forms that those actions open, which other modules may register.
QStringList guardedFormNames();

} // namespace zepir
