#include "framework/config/dialogs/archive_passwords.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/print_request.h"
#include "framework/context/settings.h"
#include "framework/sys/passwords.h"
#include "framework/ui/base/zibdlg.h"
#include "platform/core/clock.h"
#include "platform/widgets/notice.h"

namespace zepir {
namespace {

constexpr int kShortestPassword = 4;
constexpr int kLongestPassword = 40;
constexpr char kPicture[] = "key_login";

const Setting<QString>& keyOf(ArchiveGroup group)
{
    return group == ArchiveGroup::BAK ? aplconfig.cZibArchPwd : perconfig.cZibArchPwd;
}

/// What the group's password protects, as the printed record names it.
QString protectedBy(ArchiveGroup group)
{
    return group == ArchiveGroup::BAK ? "bezpečnostní kopie" : "záložní kopie";
}

void addHoverHint(Panel& form)
{
    form.text("(malá rada - najeďte myší na pole s hvězdičkami)").note();
}

QString refusalOf(const QString& password, const QString& confirmation)
{
    if (password != confirmation)
        return "Uvedená hesla si neodpovídají!";
    if (password.size() < kShortestPassword)
        return "Uvedené hesla není dlouhé alespoň 4 znaky!";
    return password.size() > kLongestPassword ? "Heslo může mít nejvýše 40 znaků!" : QString();
}

/// The running program goes on using the old password unless the new one is stored.
Status storePassword(ArchiveGroup group, const QString& password)
{
    const Setting<QString>& key = keyOf(group);
    const QString before = key();
    const Status stored = key.save(storedSecret(key, password));
    if (!stored)
        key.set(before);
    return stored;
}

void printPassword(ArchiveGroup group)
{
    // The record holds the whole password: one printed cut to 32 characters would open no archive.
    Cursor pwdinfo = Cursor::temporary(TableDef{"pwdinfo",
                                                {{"subjekt", FieldType::Character, 200},
                                                 {"datum", FieldType::Date},
                                                 {"uzivatel", FieldType::Character, 32},
                                                 {"typarchivu", FieldType::Character, 32},
                                                 {"heslo", FieldType::Character, kMaxStoredPassword}}});
    pwdinfo.append(pwdinfo.blank()
                       .set("subjekt", oApp.cFirma.trimmed())
                       .set("datum", Clock::today())
                       .set("uzivatel", oApp.cUzivatel.trimmed())
                       .set("typarchivu", protectedBy(group))
                       .set("heslo", archivePassword(group)));
    printReport({.report = "pwdinfo", .cursor = &pwdinfo});
}

} // namespace

QString archivePassword(ArchiveGroup group)
{
    return sys_decrypt_string(keyOf(group)().trimmed());
}

bool dlgpwdarch(ArchiveGroup group)
{
    QString password = archivePassword(group);
    QString confirmation = password;
    const bool backups = group == ArchiveGroup::BAK;
    zibtdlg dialog("dlgpwdarch",
                   backups ? "Nastavení hesla pro bezpečnostní kopie" : "Nastavení hesla pro uživatelské zálohy",
                   backups ? "Nastaví nové heslo chránící bezpečnostní kopie (.ZIP soubory)"
                           : "Nastaví nové heslo chránící uživatelské zálohy (.ZIP soubory)",
                   kPicture);
    zibtxt& first = dialog.body().field("Nové heslo", password).revealOnHover();
    dialog.body().field("Potvrzení hesla", confirmation).revealOnHover();
    addHoverHint(dialog.body());
    dialog.onOk([&] {
        if (const QString refusal = refusalOf(password.trimmed(), confirmation.trimmed()); !refusal.isEmpty()) {
            notice(refusal);
            first.focus();
            return false;
        }
        const Status stored = storePassword(group, password.trimmed());
        return stored || dialog.refuse("Heslo se nepodařilo uložit.\n" + stored.error().text);
    });
    return dialog.run();
}

void dlgpwdinfo(ArchiveGroup group)
{
    const QString password = archivePassword(group);
    zibtdlg dialog("dlgpwdinfo",
                   group == ArchiveGroup::BAK ? "Heslo pro bezpečnostní kopie" : "Heslo pro záložní kopie",
                   "Heslo, které se používá pro zabezpečení .ZIP archívů", kPicture);
    dialog.body().field("Bezpečnostní heslo", [&] { return password; }).revealOnHover();
    addHoverHint(dialog.body());
    dialog.cmdZrus.hide();
    dialog.addButton("Tisk", [&] {
        printPassword(group);
        dialog.finish(true);
    });
    dialog.run();
}

std::optional<QString> dlgpwdget(const QString& caption, const QString& description)
{
    QString password;
    zibtdlg dialog("dlgpwdget", caption.isEmpty() ? "Zadejte heslo" : caption, description, kPicture);
    dialog.body().field("Heslo", password).revealOnHover();
    addHoverHint(dialog.body());
    return dialog.run() ? std::optional(password.trimmed()) : std::nullopt;
}

std::optional<QString> dlgpwdonce(const QString& caption, const QString& description)
{
    QString password;
    QString confirmation;
    zibtdlg dialog("dlgpwdonce", caption, description, kPicture);
    zibtxt& first = dialog.body().field("Heslo", password).password();
    dialog.body().field("Potvrzení hesla", confirmation).password();
    dialog.onOk([&] {
        const QString refusal = refusalOf(password.trimmed(), confirmation.trimmed());
        if (refusal.isEmpty())
            return true;
        notice(refusal);
        first.focus();
        return false;
    });
    return dialog.run() ? std::optional(password.trimmed()) : std::nullopt;
}

void cntgdpractions(Panel& row, ArchiveGroup group, const Condition& maySee, const Condition& mayChange)
{
    const auto button = [&](const char* action, const char* picture, const QString& tip, auto run) -> zibcmd& {
        const QString prefix = group == ArchiveGroup::BAK ? "bak_" : "usr_";
        return row.button("", [group, run] { run(group); }).named(prefix + action).icon(picture, 22).tip(tip);
    };
    button("view", "122", "Zobrazit heslo", dlgpwdinfo).enabledIf(maySee);
    button("edit", "110", "Změnit heslo", dlgpwdarch).enabledIf(mayChange);
    button("print", "119", "Vytisknout si heslo", printPassword).enabledIf(maySee);
}

} // namespace zepir
