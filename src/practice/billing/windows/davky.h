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
    /// A batch handed over only after a question that names it: its files stay, and what they bill stays billed.
    bool vymazh(bool llDefault = false) override;

private:
    void addList();
    void addCard(Panel& page, bool eu);
    void addSums(Panel& page, bool eu);
    void addFile(Panel& page, const QString& caption, Field<DAVKY, QString> path, const BatchFileViewer& viewer);
    void addCommands(Panel& page, bool eu);
    void addBreakdown();
    void printForRow(const QString& report, const QString& title, bool eu) const;
    void vymazpod() override;
    /// The files of a batch never handed over go out of the way, so that its accounts can be billed again.
    void vymaz_mm(const Record& record) override;

    CursorOf<DAVKY>& davky_ = open<DAVKY>();
    CursorOf<DAVKYR>& davkyr_ = open<DAVKYR>();
};

} // namespace zepir
