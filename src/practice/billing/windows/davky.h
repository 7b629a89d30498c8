#pragma once

#include "practice/billing/windows/batch_overview.h"
#include "tables/davky.h"
#include "tables/davkyr.h"

namespace zepir {

/// The window by which a file of a batch row is read.
struct BatchFileViewer {
    const char* button;
    const char* form;
    const char* hint;
    const char* title; ///< of the warning when the row has no such file
};

/// The overview of the user's monthly batches, from which invoices are printed and files handed over.
class frmDavky : public BatchOverview {
public:
    frmDavky();

    void tisk() override;

private:
    void addList();
    void addCard(Panel& page, bool eu);
    void addSums(Panel& page, bool eu);
    void addFile(Panel& page, const QString& caption, Field<DAVKY, QString> path, const BatchFileViewer& viewer);
    void addCommands(Panel& page, bool eu);
    void addBreakdown();
    void printForRow(const QString& report, const QString& title, bool eu) const;
    void vymazpod() override;

    CursorOf<DAVKY>& davky_ = open<DAVKY>();
    CursorOf<DAVKYR>& davkyr_ = open<DAVKYR>();
};

} // namespace zepir
