#pragma once

#include "framework/context/session_form.h"
#include "platform/core/no_case.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace zepir {

/// A form that the session holds.
struct OpenForm {
    QPointer<QWidget> form;
    QString sys_sessname; ///< its slot: "FRM", the requested name and the lowest free number
    QString sys_sessform; ///< the requested name
};

/// The session `oApp.oSession`: opens the forms of `forms()` by name and keeps them while a practice is open.
/// An unknown name throws `Failure`. Forms test the user's rights themselves.
class sezeni {
public:
    sezeni() = default;
    ~sezeni();
    Q_DISABLE_COPY_MOVE(sezeni)

    /// Opens a form and counts the request. A form that made itself modal is run to its end.
    /// Returns the form while it is open, so null also for a modal one and for one that refused to start.
    QWidget* spustform(const QString& name, const std::any& parameter = {});

    /// The same without counting.
    QWidget* spustoform(const QString& name, const std::any& parameter = {});

    /// Opens the print dialog for a report.
    void repoform(const QString& report);

    /// Shows the records in an open agenda named `formName` ("frmVykony") that is not being edited and is not the
    /// asking form itself. When it answers false, open the agenda and ask again.
    bool synchform(const QString& formName, const SynchRequest& request);

    /// In the order in which they were opened; without tool windows.
    std::vector<OpenForm> openForms() const;
    int dej_pocforms() const;

    /// The first open form with this object name ("frmVykony"), or null.
    QWidget* is_form(const QString& objectName) const;

    /// The visible list-and-card agendas.
    std::vector<OpenForm> dej_forms() const;

    /// The instance of a requested name that was opened last, or null.
    QWidget* get_last_form(const QString& name) const;

    /// Closes the forms as the user would. False when one of them stays open.
    bool closeForms();

    /// Discards every edit and destroys every form.
    void uvolni_vsechny_forms();

    /// 1 while a form is being made with a parameter; its grids then keep layouts of their own.
    int WindowType = 0;

    NoCaseMap<int> astats;    ///< how often each form was requested
    QPointer<QWidget> localc; ///< the calculator, once it has been opened; it goes with the session
    QDate dkalendar;          ///< the day last chosen in the calendar, which the next user does not get
    QString lcsessionid;
    QString lclastprinter;
    QString lcpreferredprinter; ///< for the next print dialog only
    bool previewer_modal_flag = false;
    bool previewer_once_modal_flag = false;

private:
    QString freeSlot(const QString& name) const;

    std::vector<OpenForm> forms_;
    NoCaseMap<QPointer<QWidget>> toolWindows_;
    QString unansweredSynch_;
    QPointer<QWidget> askingForm_;
};

/// A higher layer's chance to serve a request for a form with a window of its own: true when it has done so.
using FormTakeover = std::function<bool(const QString& name, const std::any& parameter)>;

/// Registers the one takeover that `spustform` asks before it opens a form; an empty one removes it.
void setFormTakeover(FormTakeover takeover);

/// What a higher layer asks before each window and each menu action: false, once it has told the user why, opens
/// nothing. An empty one removes it.
using WindowGate = std::function<bool()>;
void setWindowGate(WindowGate gate);
/// True unless the gate says otherwise.
bool passesWindowGate();

/// Runs a dialog of `forms()` modally, also while no practice is open. True when it was accepted; a dialog with more
/// to tell takes a pointer as its parameter.
bool spustodlg(const QString& name, const std::any& parameter = {});

} // namespace zepir
