#pragma once

namespace zepir::sibling {

/// The create-batch wizard, "Průvodce vytvořením dávky".
void wizexport();
/// The receive-batch wizard, "Průvodce přijetím dávky". It holds the firm exclusively from its start to its end.
void wizimport();
/// The batch dialog `Dlg_Davka`: the journal of the batches created and received.
void dlgdavka();

/// The menu actions `dlg_vytdav`, `dlg_pridav` and `dlg_potdav`.
void registerBatchTransfer();

} // namespace zepir::sibling
