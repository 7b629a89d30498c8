#pragma once

namespace zepir {

/// Shows the logged-in user's open tasks whose reminder is due on the working date, if there are any.
void remindOfDueTasks();

} // namespace zepir
