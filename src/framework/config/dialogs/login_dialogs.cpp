#include "framework/config/dialogs/login_dialogs.h"

#include "framework/config/bezp.h"
#include "framework/config/failed_attempts.h"
#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/context/zibkostka.h"
#include "platform/widgets/icons.h"

#include <QLineEdit>

namespace zepir {

namespace {

constexpr int kBoxWidth = 24;

/// Enter in it presses OK.
zibtxt& addPasswordBox(Panel& panel, const QString& caption, QString& password)
{
    return panel.field(caption, password).named("txtHeslo").password().chars(kBoxWidth).selectOnEntry(false);
}

bool askAgain(zibtxt& box)
{
    box.setValue(QString());
    box.focus();
    return false;
}

} // namespace

dlglogin::dlglogin(zumpa& store, OfferedUsers users, const QString& remembered)
    : zibdlg("dlglogin", "Přihlášení uživatele"), store_(store), users_(std::move(users))
{
    if (aplconfig.lZibPwdNabi())
        login_ = users_.suggestion(remembered);

    Panel& line = body().row();
    line.add(new zibkostka(&line, icon("zib_user")));
    Panel& form = line.column();
    txtJmeno = &form.field("Jméno", login_).named("txtJmeno").maxLength(kStoredNameWidth).chars(kBoxWidth);
    txtHeslo = &addPasswordBox(form, "Heslo", password_);
    if (aplconfig.lZibPwdIncr())
        txtJmeno->onTyping([this](const QString& typed) { complete(typed); });
}

void dlglogin::showEvent(QShowEvent* event)
{
    zibdlg::showEvent(event);
    if (!login_.isEmpty())
        txtHeslo->focus();
}

void dlglogin::complete(QString typed)
{
    // Backspace has only removed the offered rest, and must take a typed character with it.
    if (typed == typedPart_)
        typed.chop(1);
    const auto [login, kept] = users_.complete(typed);
    typedPart_ = kept < login.size() ? login.left(kept) : QString();
    txtJmeno->lineEdit()->setText(login);
    txtJmeno->lineEdit()->setSelection(int(login.size()), kept - int(login.size()));
}

bool dlglogin::accept()
{
    const FailedAttempts attempts(&store_, "login", login_);
    accepted_ = users_.find(login_);
    if (!accepted_) {
        attempts.failed();
        msg::chyba("Neznámý uživatel.", true);
        txtJmeno->focus();
        return false;
    }
    if (bezp::verify(password_, accepted_->heslo, aplconfig.lZibPwdHilo())) {
        attempts.succeeded();
        return true;
    }
    attempts.failed();
    msg::info("Chybné heslo!", "Zkuste znovu.");
    return askAgain(*txtHeslo);
}

dlgheslo::dlgheslo(QString cHeslo) : zibdlg("dlgheslo", "Přihlášení supersprávce"), digest_(std::move(cHeslo))
{
    Panel& line = body().row();
    line.icon("lock");
    txtHeslo = &addPasswordBox(line.column(), "Zadejte heslo", password_);
}

bool dlgheslo::accept()
{
    const QString typed = password_.trimmed();
    const FailedAttempts attempts(oApp.oAZumpa.get(), "supersprávce", {});
    if (digest_.isEmpty() ? typed.toLower() == bezp::defaultPassword() : bezp::verify(typed, digest_, false)) {
        attempts.succeeded();
        return true;
    }
    attempts.failed();
    // The default password is the installation's secret: the box tells where it comes from, never the password.
    if (typed.isEmpty() && digest_.isEmpty())
        msg::chyba("Jako výchozí heslo užijte heslo dodané s instalací.", true, "Vložené heslo není správné!");
    else
        msg::chyba("Chybné heslo!", true, "Zkuste znovu.");
    return askAgain(*txtHeslo);
}

} // namespace zepir
