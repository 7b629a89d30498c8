#include "framework/config/dialogs/user_admin.h"

#include "framework/config/bezp.h"
#include "framework/config/settings_store.h"
#include "framework/config/user_key.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/rights.h"
#include "framework/context/title.h"
#include "framework/ui/base/zibfrm.h"
#include "platform/core/collation.h"
#include "platform/core/no_case.h"
#include "platform/core/text.h"
#include "platform/table/database.h"

namespace zepir {
namespace {

constexpr int kNameWidth = 16;

/// What a row of the change journal did to a card.
QString cardChange(int operation)
{
    const QString change = operation == 1 ? "změna záznamu" : operation == 3 ? "nový záznam" : "výmaz záznamu";
    return "Kartotéka pacientů - " + change;
}

} // namespace

Cursor actionsOf(const Database& database, const QString& login, QDate from, QDate to)
{
    struct Action {
        DateTime cas;
        QString uzivatel;
        QString akce;
        bool operator==(const Action&) const = default;
    };
    std::vector<Action> actions;
    const QString chosen = login.trimmed().toUpper();
    // An empty choice takes every user. A chosen name takes only its own lines, though it begin another's name.
    const auto nameOf = [](const Record& row) { return row.get<QString>("uzivatel").trimmed().toUpper(); };
    const auto isTheUser = [&](const Record& row) { return chosen.isEmpty() || nameOf(row) == chosen; };
    for (const Record& row : database.rows("RAVARODI").between("datum", from, to).where(isTheUser))
        actions.push_back({row.get<DateTime>("cas"), nameOf(row), row.get<QString>("akce")});
    const auto isCardOfTheUser = [&](const Record& row) {
        const QDate day = row.get<DateTime>("dat_cas").date();
        return isTheUser(row) && row.get<QString>("tabulka").trimmed().toUpper() == "KARTA" && day >= from && day <= to;
    };
    for (const Record& row : database.rows("SYS_ZUR").where(isCardOfTheUser))
        actions.push_back({row.get<DateTime>("dat_cas"), nameOf(row), cardChange(row.get<int>("operace"))});
    std::ranges::sort(actions, {},
                      [](const Action& action) { return std::tie(action.uzivatel, action.cas, action.akce); });
    const auto [repeated, end] = std::ranges::unique(actions);
    actions.erase(repeated, end);

    Cursor tmp_dlgis = Cursor::temporary(TableDef{
        "tmp_dlgis",
        {{"cas", FieldType::DateTime}, {"uzivatel", FieldType::Character, 20}, {"akce", FieldType::Character, 60}}});
    for (const Action& action : actions)
        tmp_dlgis.append(
            tmp_dlgis.blank().set("cas", action.cas).set("uzivatel", action.uzivatel).set("akce", action.akce));
    return tmp_dlgis;
}

namespace {

/// Why a login name cannot be given to a user who is now called `former`; empty when it can.
QString refusalOfLogin(const QString& login, const QString& former)
{
    if (login.isEmpty())
        return "Přihlašovací jméno uživatele nesmí být prázdné!";
    if (login.trimmed().contains(u' '))
        return "V přihlašovacím jménu uživatele nesmí být mezera!";
    // The login looks names up in capitals.
    for (const UserAccount& other : dejuzivatele(*oApp.oZumpa))
        if (other.uzivatel != former && equalsNoCase(other.uzivatel.trimmed(), login.trimmed()))
            return "Toto přihlašovací jméno je již v systému zaregistrováno!";
    return {};
}

/// The three names of a user, as all the dialogs show them.
class UserDialog : public zibdlg {
public:
    UserDialog(const QString& name, const QString& title, UserAccount shown)
        : zibdlg(name, title), user(std::move(shown))
    {
    }

    UserAccount user;

protected:
    void addNames(Panel& form)
    {
        loginBox = &form.field("Přihlašovací jméno", user.uzivatel).maxLength(kNameWidth).wide();
        form.field("Jméno uživatele", user.jmeno).maxLength(kNameWidth).wide();
        form.field("Příjmení uživatele", user.prijmeni).maxLength(kNameWidth).wide();
    }

    bool acceptsNames(const QString& former)
    {
        // A system user keeps his leading blank.
        if (user.uzivatel != former)
            user.uzivatel = user.uzivatel.trimmed();
        user.jmeno = user.jmeno.trimmed();
        user.prijmeni = user.prijmeni.trimmed();
        const QString refusal = refusalOfLogin(user.uzivatel, former);
        if (!refusal.isEmpty()) {
            msg::chyba(refusal);
            loginBox->focus();
        }
        return refusal.isEmpty();
    }

    /// Runs `change` and, if it succeeds and `resetPassword` is set, gives the user the default password: both or
    /// neither.
    bool store(const std::function<bool(zumpa&)>& change, bool resetPassword)
    {
        const QString digest = resetPassword ? bezp::dej_hash_string(bezp::defaultPassword()) : QString();
        bool changed = false;
        oApp.oZumpa->atomically([&] {
            changed = change(*oApp.oZumpa);
            if (changed && resetPassword)
                ulozheslo(*oApp.oZumpa, user.uzivatel, digest);
        });
        if (changed && resetPassword)
            tellLostSecrets(user.uzivatel, afterPasswordChange(*oApp.oZumpa, user.uzivatel, bezp::defaultPassword()));
        return changed || refuse("Seznam uživatelů mezitím změnil někdo jiný.");
    }

    zibtxt* loginBox = nullptr;
};

/// Creates a user, or confirms that one is to be removed.
class dlgpridejuziv : public UserDialog {
public:
    dlgpridejuziv() : UserDialog("dlgpridejuziv", "Založení nového uživatele", {})
    {
        addNames(body());
        onOk([this] {
            // Until the administrator grants them, he may do nothing: defaults would give him everything.
            const auto create = [this](zumpa& table) {
                if (!ulozuziv(table, user.uzivatel, user.jmeno, user.prijmeni))
                    return false;
                lowestRights(oApp.oZumpa, user.uzivatel).orThrow();
                return true;
            };
            return acceptsNames({}) && store(create, true);
        });
    }

    explicit dlgpridejuziv(const UserAccount& doomed) : UserDialog("dlgpridejuziv", "Zrušení uživatele", doomed)
    {
        addNames(body().readOnlyIf([] { return true; }));
        onOk([this] { return store([this](zumpa& table) { return zrusuziv(table, user.uzivatel); }, false); });
    }
};

class dlgzmenuziv : public UserDialog {
public:
    explicit dlgzmenuziv(const UserAccount& shown)
        : UserDialog("dlgzmenuziv", "Změna uživatele", shown), former_(shown.uzivatel)
    {
        body().display("Původní přihlašovací jméno", former_).chars(kNameWidth).wide();
        addNames(body());
        loginBox->enabledIf([this] { return !isSpravce(former_); });
        body().check("Heslo změnit na výchozí", resetPassword_).hint("Přepíše uživatelské heslo");
    }

protected:
    bool accept() override
    {
        const auto rename = [this](zumpa& table) {
            return zmenuziv(table, former_, user.uzivatel, user.jmeno, user.prijmeni);
        };
        if (!acceptsNames(former_) || !store(rename, resetPassword_))
            return false;
        if (isSpravce(former_)) {
            oApp.cUzivatelJm = user.jmeno;
            oApp.cUzivatelPrijm = user.prijmeni;
            oApp.cUzivatelIni = (user.jmeno.left(1) + user.prijmeni.left(1)).toUpper();
            oApp.cUzivatelNaz = user.jmeno + u' ' + user.prijmeni;
            refreshTitle();
        }
        return true;
    }

private:
    QString former_;
    bool resetPassword_ = false;
};

} // namespace

void tiskzur()
{
    // What each user did is the administrator's to read.
    if (!UserList::mayChange()) {
        msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
        return;
    }
    dlg_tiskzur dialog;
    if (!dialog.run())
        return;
    const Cursor actions = actionsOf(practiceDatabase(), dialog.lcuzivatel, dialog.ldOd, dialog.ldDo);
    printReport({.report = "tisk_zur",
                 .title = "Soupis provedených akcí",
                 .cursor = &actions,
                 .values = {{"cOdDo", "Od " + dtoc(dialog.ldOd) + " do " + dtoc(dialog.ldDo)}}});
}

UserList::UserList()
{
    reload({});
}

void UserList::reload(const QString& login)
{
    curUziv_ = dejuzivatele(*oApp.oZumpa);
    std::ranges::sort(curUziv_, {}, [](const UserAccount& user) { return sortKey(user.uzivatel); });
    position_ = std::max(1, int(logins().indexOf(login)) + 1);
    if (changed_)
        changed_();
    if (list_)
        list_->focus();
}

const UserAccount& UserList::selected() const
{
    static const UserAccount nobody;
    return curUziv_.empty() ? nobody : curUziv_[std::size_t(position_ - 1)];
}

QStringList UserList::logins() const
{
    QStringList names;
    for (const UserAccount& user : curUziv_)
        names << user.uzivatel;
    return names;
}

ziblst& UserList::addListTo(Panel& panel, Action changed)
{
    changed_ = std::move(changed);
    list_ = &panel.list("", position_, [this] { return logins(); }).named("lstUziv").hint("Uživatelé");
    return list_->onChange(changed_);
}

// The logins are the practice's keys: whoever reaches this page, only the built-in administrator changes them.
bool UserList::mayChange()
{
    return isSpravce(oApp.cUzivatel);
}

bool UserList::mayRemove() const
{
    return mayChange() && !curUziv_.empty() && !isSpravce(selected().uzivatel);
}

bool UserList::add()
{
    dlgpridejuziv dialog;
    if (!mayChange() || !dialog.run())
        return false;
    reload(dialog.user.uzivatel);
    return true;
}

void leadToRights(const QString& login, bool open)
{
    msg::info("Uživatel " + login.trimmed() +
                  " zatím nemá přístup k žádné agendě ani žádné systémové právo.\nNastavte mu nyní jeho přístupová "
                  "práva. Jeho první heslo je výchozí heslo instalace a při prvním přihlášení si je musí změnit.",
              "Nový uživatel");
    if (!open || !forms().contains("cfg_prav"))
        return;
    const std::unique_ptr<QWidget> form = forms().at("cfg_prav").make(UserRights{login});
    if (auto* dialog = dynamic_cast<zibdlg*>(form.get()))
        dialog->run();
}

void UserList::change()
{
    if (dlgzmenuziv dialog(selected()); mayChange() && dialog.run())
        reload(dialog.user.uzivatel);
}

void UserList::remove()
{
    if (mayRemove() && dlgpridejuziv(selected()).run())
        reload({});
}

frmuzivatel::frmuzivatel() : zibdlg("frmuzivatel", "Správa uživatelů")
{
    makeModal(true);
    setHelpContextId(590100);
    Panel& both = body().row();
    users_.addListTo(both);
    Panel& actions = both.column().narrow();
    actions
        .button("Přidat",
                [this] {
                    if (users_.add())
                        leadToRights(users_.selected().uzivatel);
                })
        .tip("Založení nového uživatele")
        .enabledIf(UserList::mayChange);
    actions.button("Zrušit", [this] { users_.remove(); }).tip("Zrušení uživatele").enabledIf([this] {
        return users_.mayRemove();
    });
    actions.button("Změnit", [this] { users_.change(); }).tip("Změna jména uživatele").enabledIf(UserList::mayChange);
    cmdOk.text(cmdkonec);
    cmdZrus.hide();
}

dlg_tiskzur::dlg_tiskzur()
    : dlgwiz("dlg_tiskzur", "Tisk provedených akcí"), ldOd(firstOfMonth(workingDate())), ldDo(workingDate())
{
    // Chosen from the list only, in the order of the logins in capitals, and none at first.
    QStringList logins = UserList().logins();
    std::ranges::sort(logins, {}, [](const QString& login) { return login.toUpper(); });
    body().combo("Vyberte uživatele", lcuzivatel, logins).named("cmbUzivatel").lzeprazdne();
    Panel& period = body().row("Vyberte datum");
    period.field("Od:", ldOd);
    period.field("Do:", ldDo);
}

} // namespace zepir
