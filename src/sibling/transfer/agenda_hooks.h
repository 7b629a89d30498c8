#pragma once

#include "sibling/transfer/agenda_transfer.h"

#include <optional>

namespace zepir {
class AgendaActions;
}

namespace zepir::sibling {

/// How an agenda hands its tables over: its hand-over code, which names its options `nZibPrihrej<code>`, the table
/// and field that identify its documents, and its tables, a header before its items.
struct AgendaHandOver {
    int code = 0;
    QString keyTable;
    QString keyField;
    TransferList tables;
};

/// Invoices (15) and partners (39); nothing for an agenda that hands nothing over.
std::optional<AgendaHandOver> handOverOf(const QString& table);

/// The records of the agenda's selection in force, or none.
using SelectionInForce = std::function<const std::vector<int>*()>;

/// The toolbar's export: the agenda's tables into a folder that the user chooses, logged under the agenda's caption.
/// With a selection in force only its documents go, with their items.
void exportAgenda(const AgendaHandOver& agenda, const QString& caption, const std::vector<int>* selection = nullptr);
/// The toolbar's import: such a folder into the open firm, by the agenda's options. True when it was loaded.
bool importAgenda(const AgendaHandOver& agenda);

/// Offers export and import on the toolbar of an agenda of a table that is handed over; `imported` runs after a load.
void offerAgendaTransfer(AgendaActions& actions, const QString& table, const QString& caption,
                         std::function<void()> imported, SelectionInForce selection = {});

} // namespace zepir::sibling
