#include "framework/config/dialogs/lock_screen.h"

#include "framework/config/bezp.h"
#include "framework/config/failed_attempts.h"
#include "framework/config/user_accounts.h"
#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/ui/base/zibdlg.h"
#include "platform/core/text.h"
#include "platform/widgets/look.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QPainter>
#include <QScopedValueRollback>

namespace zepir {

namespace {

/// Hides the patients' data. It is a part of the main window, so it follows that wherever it goes.
class frmlockedapp : public QWidget {
public:
    explicit frmlockedapp(QWidget* window) : QWidget(window)
    {
        setObjectName("frmlockedapp");
        if (!window)
            return;
        window->installEventFilter(this);
        resize(window->size());
        show();
        raise();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            resize(parentWidget()->size());
        return false;
    }

    // The product's name stands where its logo would: no picture of the product is shipped, so there is no set of
    // logos for the screen's width or the year to choose among.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), look::kLine);
        QFont logo = font();
        logo.setPixelSize(44);
        logo.setBold(true);
        painter.setFont(logo);
        painter.setPen(look::kMutedText);
        painter.drawText(rect().adjusted(0, 0, -width() / 20, -height() / 20), Qt::AlignRight | Qt::AlignBottom,
                         oApp.oMojeAplikace->cTitulek);
    }
};

class dlg_login_locked : public zibtdlg {
public:
    dlg_login_locked()
        : zibtdlg("dlg_login_locked", "Aplikace uzamčena", "Pro odemčení aplikace použijte své heslo", "lock.png"),
          user_(oApp.cUzivatel)
    {
        body().display("Uživatel", user_).chars(24);
        txtHeslo = &body().field("Heslo", password_).named("txtHeslo").password().chars(24).selectOnEntry(false);
        cmdOk.text("\\<Odemknout");
        cmdZrus.hidden();
    }

protected:
    bool accept() override
    {
        // A user who has been renamed or removed meanwhile, or whose digest was emptied, has no password that could
        // open.
        const auto user = findUser(*oApp.oZumpa, user_);
        const FailedAttempts attempts(oApp.oZumpa.get(), "zámek", user_);
        if (user && bezp::verify(password_, user->heslo, aplconfig.lZibPwdHilo())) {
            attempts.succeeded();
            return true;
        }
        if (user && !isBlank(password_))
            attempts.failed();
        txtHeslo->setValue(QString());
        txtHeslo->focus();
        return false;
    }

    bool escape() override { return true; }

    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        if (msg::lanone("Přejete si ukončit uzamčenou aplikaci?"))
            errorHooks().quit();
    }

private:
    QString user_;
    QString password_;
    zibtxt* txtHeslo;
};

} // namespace

void lockApplication()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->hide();
    const QScopedValueRollback locked(oApp.llLocked, true);
    const frmlockedapp cover(oApp.mainWindow);
    while (!dlg_login_locked().run()) {
    }
}

} // namespace zepir
