#include "framework/config/settings_store.h"

#include "framework/config/id_service.h"
#include "framework/config/identity.h"
#include "framework/config/secret_key.h"
#include "framework/config/user_accounts.h"
#include "framework/config/user_key.h"
#include "framework/config/user_standing.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/rights.h"
#include "framework/context/settings.h"
#include "framework/sys/passwords.h"
#include "platform/core/text.h"
#include "platform/crypto/secret_cipher.h"

#include <QUuid>

#include <algorithm>

namespace zepir {

namespace {

constexpr int kArchivePasswordLength = 12;

/// The rows of one owner, of the kinds "xHODNOTA" or "xPRAVO".
class OwnerRows : public SettingStore {
public:
    OwnerRows(Level level, std::shared_ptr<zumpa> store, QString owner, QString kind)
        : level_(level), store_(std::move(store)), owner_(owner.left(kStoredNameWidth)), kind_(std::move(kind))
    {
    }

    Result<Values> load(const Values& defaults) override
    {
        ZEPIR_TRY(store_->reopen_file());
        return attempt([&]() -> Result<Values> {
            Values values = read();
            if (!missing(defaults, values).empty()) {
                // Read again: another station may have added a row, and even advanced it, in the meantime.
                store_->atomically([&] { save(ownNames(missing(defaults, read()))).orThrow(); });
                values = read();
            }
            return values;
        });
    }

    Status save(const Values& values) override
    {
        // The table may have vanished during the work, which its open file would hide.
        ZEPIR_TRY(store_->reopen_file());
        return store_->database().transact([&] {
            for (const auto& [key, value] : values)
                store_->ulozhodnotu(key.left(1) + kind_, key, value, owner_).orThrow();
        });
    }

private:
    /// The name that marks a user's records is the first user's default; another user's is his own.
    Values ownNames(Values adding) const
    {
        if (level_ != Level::User)
            return adding;
        for (auto& [key, value] : adding) {
            const auto& keys = SettingList::of(level_).keys();
            if (std::ranges::none_of(keys, [&](const auto& entry) {
                    return entry.second->storedName() == key && entry.second->trait() == Trait::UsersName;
                }))
                continue;
            const bool heldByOthers = store_->database()
                                          .rows()
                                          .where([&](const Record& row) {
                                              return rtrim(row.get<QString>("typ")) == key.left(1) + kind_ &&
                                                     rtrim(row.get<QString>("nazev2")) == key &&
                                                     rtrim(row.get<QString>("nazev1")) != rtrim(owner_);
                                          })
                                          .exists();
            if (!heldByOthers)
                continue;
            const std::optional<UserAccount> account = findUser(*store_, owner_);
            value = account ? joinFilled({account->jmeno.trimmed(), account->prijmeni.trimmed()}) : QString();
        }
        return adding;
    }

    static Values missing(Values wanted, const Values& present)
    {
        std::erase_if(wanted, [&](const auto& entry) { return present.contains(entry.first); });
        return wanted;
    }

    Values read() const
    {
        Values values;
        const Rows rows = store_->database().rows().matching("nazev1", owner_).where([&](const Record& row) {
            return row.get<QString>("typ") == row.get<QString>("nazev2").left(1) + kind_;
        });
        for (const auto& [key, entry] : zumpa::typedValues(rows))
            values.emplace(key, entry.second);
        return values;
    }

    Level level_;
    std::shared_ptr<zumpa> store_;
    QString owner_;
    QString kind_;
};

/// Whatever is stored for the built-in administrator, nobody can lock him out.
class AdministratorsRights : public OwnerRows {
public:
    using OwnerRows::OwnerRows;
    Result<Values> load(const Values&) override { return Values(); }
};

/// Reads a text that is made once; when two stations make it together, both get the same.
QString storedOnce(zumpa& store, const RowKey& key, const std::function<QString()>& make)
{
    const auto stored = [&] { return store.read<QString>(key, "hodn_chr"); };
    if (stored().isEmpty()) {
        store.atomically([&] {
            if (stored().isEmpty())
                store.write(key, "hodn_chr", make());
        });
    }
    return stored();
}

/// No setting, so that no dialog and no reset can change it.
QString secretKeyOf(zumpa& application)
{
    return dataSourceKey(application);
}

void provideArchivePassword(config& settings, const Setting<QString>& password, zumpa& store, const QString& key)
{
    if (!settings.get(password).isEmpty() || key.isEmpty())
        return;
    const auto make = [&] { return encipherSecret(sys_get_random_string(kArchivePasswordLength).toLatin1(), key); };
    const QString owner = settings.level() == Level::Application ? kAplConfig : kFirConfig;
    settings.setStored(password, storedOnce(store, {"CHODNOTA", owner, password.storedName()}, make));
}

config::AfterLoad completionOf(Level level, const std::shared_ptr<zumpa>& store)
{
    return [level, store](config& settings) {
        return attempt([&]() -> Status {
            if (level == Level::Firm)
                provideArchivePassword(settings, firconfig.cZibArchPwd, *store, oApp.lcenckey);
            if (level == Level::Application) {
                settings.set(aplconfig.lZibIncrSrchNG,
                             !settings.get(aplconfig.lZibDisIncrNG) && !oApp.oMojeAplikace->ldisincrng);
            }
            return {};
        });
    };
}

std::shared_ptr<SettingStore> rowsOf(Level level, const std::shared_ptr<zumpa>& store, const QString& login)
{
    if (level == Level::Rights && isSpravce(login))
        return std::make_shared<AdministratorsRights>(level, store, login, "PRAVO");
    const QString owner = level == Level::Application ? kAplConfig : level == Level::Firm ? kFirConfig : login;
    return std::make_shared<OwnerRows>(level, store, owner, level == Level::Rights ? "PRAVO" : "HODNOTA");
}

Status load(config& settings, const std::shared_ptr<zumpa>& store, const QString& login = {})
{
    if (!store)
        return Error{1004, "Chyba č.1004 - Instanciace objektu"};
    return settings.open(rowsOf(settings.level(), store, login), completionOf(settings.level(), store));
}

Status saveIfMarked(config& settings)
{
    return settings.lSaveBeforeExit ? settings.ulozkonfig() : Status();
}

} // namespace

Result<config> loadConfig(Level level, std::shared_ptr<zumpa> store, const QString& login)
{
    config settings(level);
    ZEPIR_TRY(load(settings, store, login));
    return settings;
}

Status uloz_prava(const config& rights, std::shared_ptr<zumpa> store, const QString& login)
{
    SettingStore::Values values;
    for (const auto& [name, key] : SettingList::of(Level::Rights).keys())
        values[key->storedName()] = rights.value(*key);
    return rowsOf(Level::Rights, store, login)->save(values);
}

Status lowestRights(std::shared_ptr<zumpa> store, const QString& login)
{
    SettingStore::Values values;
    for (const auto& [name, key] : SettingList::of(Level::Rights).keys()) {
        const Value initial = key->defaultValue();
        if (std::holds_alternative<int>(initial))
            values[key->storedName()] = int(Access::None);
        else if (std::holds_alternative<bool>(initial))
            values[key->storedName()] = false;
    }
    return rowsOf(Level::Rights, store, login)->save(values);
}

Status openApplicationSettings()
{
    const auto store = zumpa::open(oApp.sys_zib_appl, zumpa::Table::Application);
    ZEPIR_TRY(store);
    // Secrets that the key cannot read count as unset, so the archive password is then made anew.
    QStringList forgotten;
    ZEPIR_TRY(attempt([&]() -> Status {
        oApp.lcenckey = secretKeyOf(**store);
        forgotten = forgetForeignSecrets(**store, {Level::Application, Level::Personal});
        return {};
    }));
    ZEPIR_TRY(load(oApp.oAConfig, *store));
    oApp.oAZumpa = *store;
    tellForgottenSecrets(forgotten);
    return {};
}

void closeApplicationSettings()
{
    oApp.oAConfig.close();
    oApp.oAZumpa.reset();
    oApp.lcenckey.clear();
}

Status openFirmSettings()
{
    const auto store = zumpa::open(oApp.sys_zib_user, zumpa::Table::Firm);
    ZEPIR_TRY(store);
    // A practice restored from another data source brings secrets under another key.
    // Given before any backup of the practice, so that each tells its own records beside the data. Settings that
    // cannot be written now get it at a later opening.
    std::ignore = statusOf([&] { givePracticeStamp(**store); });
    const auto forgotten = attempt([&]() -> Result<QStringList> {
        return forgetForeignSecrets(**store, {Level::Firm, Level::User});
    });
    ZEPIR_TRY(forgotten);
    ZEPIR_TRY(load(oApp.oFConfig, *store));
    oApp.oZumpa = *store;
    oApp.oUniq = std::make_shared<IdService>(*store);
    tellForgottenSecrets(*forgotten);
    return {};
}

Status openUserSettings()
{
    ZEPIR_TRY(load(oApp.oUConfig, oApp.oZumpa, oApp.cUzivatel));
    ZEPIR_TRY(load(oApp.oUPrava, oApp.oZumpa, oApp.cUzivatel));
    ZEPIR_TRY(load(oApp.oPConfig, oApp.oAZumpa, oApp.cUzivatel));
    askStandingBeforeWindows(true);
    const auto lost = attempt([]() -> Result<QStringList> { return moveOwnSecrets(); });
    ZEPIR_TRY(lost);
    tellOwnLostSecrets(*lost);
    return {};
}

Status closeFirmSettings()
{
    askStandingBeforeWindows(false);
    const Status user = saveIfMarked(oApp.oUConfig);
    const Status personal = saveIfMarked(oApp.oPConfig);
    for (config* settings : {&oApp.oUPrava, &oApp.oUConfig, &oApp.oPConfig, &oApp.oFConfig})
        settings->close();
    oApp.oUniq.reset();
    oApp.oZumpa.reset();
    return user ? personal : user;
}

QString dejappuid()
{
    if (aplconfig.cZibAppUID().isEmpty())
        aplconfig.cZibAppUID.save(QUuid::createUuid().toString(QUuid::WithoutBraces)).orThrow();
    return aplconfig.cZibAppUID();
}

} // namespace zepir
