#pragma once

#include "platform/table/database.h"

namespace zepir {

/// Takes a database's triggers away for a maintenance run and puts them back, so that packing and renumbering set none
/// off. The database must be open exclusively. Our files have no persistent relations to do the same for.
class dbscheme {
public:
    explicit dbscheme(Database database) : database_(std::move(database)) {}

    void remove_ri() { triggers_ += database_.removeTriggers(); }
    void restore_ri() { database_.restoreTriggers(std::exchange(triggers_, {})); }

private:
    Database database_;
    QStringList triggers_;
};

} // namespace zepir
