#pragma once

#include "framework/ui/base/saveval.h"
#include "framework/ui/base/zibfrm.h"

#include <QPointer>

#include <memory>
#include <vector>

class QAction;

namespace zepir {

/// Captions of the standard buttons.
inline constexpr char cmdok[] = "\\<OK";
inline constexpr char cmdzrus[] = "\\<Storno";
inline constexpr char cmdkonec[] = "\\<Konec";
inline constexpr char cmdzpet[] = "< \\<Zpět";

/// The modal dialog with OK and Storno. Its caller sets the input members, calls run() and reads the same members.
///
/// Controls write straight to the variables they are bound to; Storno puts back what those held when the dialog
/// appeared. OK tests the required controls and then accept(). See `dlgoddojake` for a whole dialog.
class zibdlg : public zibfrm {
public:
    explicit zibdlg(const QString& name, const QString& title = "Dialog...");
    ~zibdlg() override;

    /// Shows the dialog and returns `lRetVal`.
    bool run();
    /// Every way a dialog is shown comes here, so each asks the user's standing first: a dialog that another station's
    /// change has made his no longer does not open.
    void showModal() override;
    /// What accept() does, for a dialog that is too small to deserve a class.
    void onOk(std::function<bool()> accept) { onOk_ = std::move(accept); }
    /// Warns under the dialog's title and returns false: `return refuse("...")` keeps the dialog open.
    bool refuse(const QString& warning);
    /// The same, and puts the focus into the control at fault.
    bool refuse(const QString& warning, Control& culprit);
    /// Ends the dialog with this answer, asking nothing.
    void finish(bool answer);

    /// One more button in the bottom strip, at its left end.
    zibcmd& addButton(const QString& caption, Action action);

    void setVisible(bool visible) override;

    zibcmd& cmdOk;
    zibcmd& cmdZrus;
    /// Takes the toolbar's exit button away while the dialog is up.
    bool lSchovejToolbar = true;
    /// The values last used, while the product remembers them (`lSaveVal`); a dialog takes part by setting its
    /// `lSaveVal`.
    std::unique_ptr<saveval> Saveval1;

protected:
    /// OK: checks the values and does the dialog's work. False keeps it open.
    virtual bool accept();
    /// Storno, after the variables have been put back.
    virtual void cancelled() {}

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ok();
    void storno();
    void takeExitButton();
    void returnExitButton();

    std::function<bool()> onOk_;
    std::vector<std::pair<Binding, Value>> inputs_;
    QPointer<QAction> takenExitButton_;
};

/// A dialog with the banner along its left edge.
class zibpdlg : public zibdlg {
public:
    explicit zibpdlg(const QString& name, const QString& title = "Dialog...");
};

/// A dialog under a themed title bar. It has a close box, and its answer is false until OK.
class zibtdlg : public zibdlg {
public:
    /// `picture` is a code of the icon table.
    zibtdlg(const QString& name, const QString& title, const QString& description, const QString& picture);
};

/// One page of a wizard. The caller shows the pages one after another, as their answers say.
class zibwiz : public zibpdlg {
public:
    enum class Step { Cancel, Back, Next };

    zibwiz(const QString& name, const QString& title);

    Step ask();

    zibcmd& Cmdzpet;

private:
    bool wentBack_ = false;
};

} // namespace zepir
