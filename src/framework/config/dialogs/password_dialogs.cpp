#include "framework/config/dialogs/password_dialogs.h"

#include "framework/config/bezp.h"
#include "framework/config/user_key.h"
#include "framework/context/msg.h"
#include "platform/core/text.h"

namespace zepir {

namespace {

constexpr int kPasswordHelp = 600000;

} // namespace

dlg_pwd_info::dlg_pwd_info(const QString& caption, const QString& description, const PasswordRules& rules)
    : zibtdlg("dlg_pwd_info", caption, description, "lock.png")
{
    Panel& form = body();
    form.text("Pravidla pro tvorbu uživatelských hesel").bold();
    const QString lines[] = {
        QString("- minimální délka hesla je %1 znaků").arg(rules.minLength),
        rules.bothCases ? "- heslo musí obsahovat znaky malými i velkými písmeny" : "",
        rules.digit ? "- heslo musí obsahovat číslice" : "",
        rules.special ? "- heslo musí obsahovat speciální znaky" : "",
    };
    // Each rule keeps its line, blank while it does not apply.
    for (int line = 0; line < std::ssize(lines); ++line)
        form.text(lines[line].isEmpty() ? " " : lines[line]).named("lblInfo" + QString::number(line + 1));
    cmdOk.text("\\<Zavřít");
    cmdZrus.hidden();
    setCancelButton(cmdOk);
}

dlgzmenheslo::dlgzmenheslo(const QString& login)
    : zibdlg("dlgzmenheslo",
             isBlank(login) ? "Změna hesla hlavního správce" : "Změna hesla uživatele " + login.trimmed()),
      llSuperUser(isBlank(login))
{
    setHelpContextId(kPasswordHelp);
    const auto box = [this](const QString& caption, QString& text, const QString& name) -> zibtxt& {
        return body().field(caption, text).named(name).password().chars(28);
    };
    txtStare = &box("Staré heslo", typed_.oldPassword, "txtStare");
    txtNove = &box("Nové heslo", typed_.newPassword, "txtNove");
    box("Kontrola hesla", typed_.confirmation, "txtKontrola").selectOnEntry(false);
    if (llSuperUser)
        return;
    const auto showRules = [this] {
        dlg_pwd_info("Nastavení pravidel", "Informace o nastavení pravidel pro tvorbu uživatelských hesel", rules())
            .run();
        txtNove->focus();
    };
    addButton("\\<Pravidla", showRules).named("cmdInfo").icon("122");
}

bool dlgzmenheslo::accept()
{
    if (const auto refusal = refusalOf(typed_, cStareHeslo, rules())) {
        // Nothing to cancel here: the user only reads why, and types another.
        msg::varovani(refusal->text, "Změna hesla");
        (refusal->ofOldPassword ? txtStare : txtNove)->focus();
        return false;
    }
    cNoveHeslo = bezp::dej_hash_string(typed_.newPassword);
    return true;
}

PasswordRules dlgzmenheslo::rules() const
{
    if (llSuperUser)
        return superuserPasswordRules();
    return guardsSecrets ? secretGuardRules() : userPasswordRules();
}

dlgzmenspravce::dlgzmenspravce(const QString& practice, int year, int variant)
    : zibdlg("dlgzmenspravce", "Změna hesla správce firmy")
{
    setHelpContextId(kPasswordHelp);
    body().text(practice.trimmed()).heading();
    body().text(QString("Zpracovávaný rok %1 (varianta %2)").arg(year).arg(variant));
    body().check("Změnit heslo správce této firmy na výchozí", reset_);
}

bool dlgzmenspravce::accept()
{
    if (!reset_)
        finish(false);
    return reset_;
}

} // namespace zepir
