#pragma once

#include "sibling/transfer/hand_overs.h"

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace zepir {
class AgendaActions;
}

namespace zepir::sibling {

/// The records of the agenda's selection in force, or none.
using SelectionInForce = std::function<const std::vector<int>*()>;

/// An agenda form's export and import of its tables through a folder: the form's own state of them, which it keeps
/// as a child named "agendaTransfer".
class AgendaTransfer : public QObject {
public:
    /// `first` moves the form to its first document after an import.
    AgendaTransfer(QWidget& form, AgendaHandOver agenda, QString caption, std::function<void()> first,
                   SelectionInForce selection);

    /// The export does nothing while false.
    bool lprevadet = true;
    /// The folder that the last import went on with, after its questions.
    QString cimportdir;
    /// The options of the import in force, taken from the agenda's bits at its start.
    bool prihr_mazat = false, prihr_ponechat = false, prihr_uctovat = false, prihr_datovat = false,
         prihr_neparuj = false;
    /// The issued invoices came from an older program; only while an import runs.
    bool preloz = false;
    /// The running indicator: its position, and twenty dots, a bullet and twenty dots.
    int indikator = 0;
    QString indikstr;

    const AgendaHandOver& agenda() const { return agenda_; }
    AgendaHandOver& agenda() { return agenda_; }

    /// The toolbar's export: the agenda's tables into a folder that the user chooses, logged under the caption.
    /// With a selection in force only its documents go, with their items.
    void export_();
    /// The toolbar's import, called there without arguments. `folder`, when it exists, is taken without the dialog
    /// and the question; `noMessages` leaves out the messages of missing files, counting optional ones as answered
    /// yes; `bulk` is one of many imports in a row, without the form hidden, the questions and the final message;
    /// `neverDelete` keeps the present rows of an agenda with a code. True when it was loaded.
    bool import(int type = 0, const QString& folder = {}, bool noMessages = false, bool bulk = false,
                bool noEndMessage = false, bool neverDelete = false);

private:
    void indik();
    void takeOptions(int bits);

    AgendaHandOver agenda_;
    QString caption_;
    std::function<void()> first_;
    SelectionInForce selection_;
};

/// The form's export and import, or null for one that hands nothing over.
AgendaTransfer* agendaTransferOf(QWidget& form);

/// Offers export and import on the toolbar of an agenda form whose main table is handed over; `first` moves it to its
/// first document after an import.
void offerAgendaTransfer(QWidget& form, AgendaActions& actions, const QString& table, const QString& caption,
                         std::function<void()> first, SelectionInForce selection = {});

/// `dlg_iwarn`, the warning that a folder holds a database of a program of the family, not an agenda's files.
void registerAgendaTransferForms();

} // namespace zepir::sibling
