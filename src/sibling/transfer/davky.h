#pragma once

#include <QString>

#include <functional>

namespace zepir::sibling {

/// What the product does at the end of a received batch: `preskladneni` with the number of a batch that was loaded,
/// `idavx` with the number's text ("0" before one was read) of a run that ended unfinished, and `idav99` after every
/// run. The product leaves out those that it has nothing to do in.
struct BatchHooks {
    std::function<void(qint64 batch)> preskladneni;
    std::function<void(const QString& batch)> idavx;
    std::function<void(bool received)> idav99;
};
BatchHooks& batchHooks();

/// The create-batch wizard, "Průvodce vytvořením dávky".
void wizexport();
/// The receive-batch wizard, "Průvodce přijetím dávky". It holds the firm exclusively from its start to its end.
void wizimport();
/// The batch dialog `Dlg_Davka`: the journal of the batches created and received.
void dlgdavka();

/// The menu actions `dlg_vytdav`, `dlg_pridav` and `dlg_potdav`, and the agenda transfer's warning form.
void registerBatchTransfer();

} // namespace zepir::sibling
