#pragma once

#include "sibling/transfer/agenda_transfer.h"

#include <optional>

namespace zepir::sibling {

/// How an agenda hands its tables over: its hand-over code, which names its options `nZibPrihrej<code>`, the table
/// and field that identify its documents, and its tables, a header before its items. An agenda without a code names
/// its key itself, takes its options from `prihrej_cfg`, and says in `mode` what becomes of the present rows: "A"
/// they go, "N" they stay, "X" the user is asked.
struct AgendaHandOver {
    int code = 0;
    QString keyTable;
    QStringList keyFields;
    TransferList tables;
    int prihrej_cfg = 0;
    QString mode = "N";
    /// An archive's agenda: what it imports comes marked old.
    bool archive = false;
    ExportHooks exportHooks = {};
    ImportHooks importHooks = {};
};

/// The key "table.field" that a hand-over code names; empty for a code without one (28, 72, 77 and any other).
QString handOverKey(int code);
/// Part 1 of the key is its table, 2 its field, 3 the whole text.
QString prihr_keyfield(int code, int part, const QString& prihrej_uni = ".");

/// What the agenda of this main table hands over in the firm: its documents with their lines, payments and journal
/// entries, or the code list; nothing for an agenda that hands nothing over.
std::optional<AgendaHandOver> handOverOf(const Database& firm, const QString& table);

} // namespace zepir::sibling
