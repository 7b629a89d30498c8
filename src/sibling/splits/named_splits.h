#pragma once

namespace zepir::sibling {

/// Registers the splits of a journal line, "dlg_uct", "dlg_uctpap" and "dlg_uctde", for callers that know them only
/// by name: such a caller gives the line as the dialog's properties (`lcPuvMd`, `lnPuvKcs` ...) and reads its rows
/// back the same way (`lRetVal`, `lcNovMd2`, `lnNovKcs2` ...) once the dialog has closed.
void registerNamedSplits();

} // namespace zepir::sibling
