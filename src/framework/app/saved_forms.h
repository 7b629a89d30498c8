#pragma once

namespace zepir {

// The agendas that a user had open on leaving a practice are opened again at the next start, while `lZibSessSave` is
// on.

/// How many forms the user's last session had.
int sess_getforms();
void sess_restore();
void sess_save();

} // namespace zepir
