#include "practice/core/due_tasks.h"

namespace zepir {

RowsOf<UKOLY> dueTasks(const Database& database, const QString& user, QDate day)
{
    return database.matching(UKOLY::upozorneni, true).matching(UKOLY::splneno, {}).where([=](const auto& task) {
        return task[UKOLY::komu] == user && task[UKOLY::termin].addDays(-task[UKOLY::kolikdni].toInt()) <= day;
    });
}

} // namespace zepir
