#include "framework/config/secret_key.h"

#include "framework/config/zumpa.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/sys/passwords.h"
#include "platform/core/no_case.h"
#include "platform/crypto/secret_cipher.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>

namespace zepir {
namespace {

/// Where versions before the key file kept the key.
const RowKey kKeyInTable{"CHODNOTA", kAplConfig, "CENCKEY"};

bool isKey(const QByteArray& text)
{
    static const QRegularExpression hex("^[0-9A-Fa-f]{64}$");
    return QString::fromLatin1(text).contains(hex);
}

QString readKey(const QString& file)
{
    const QByteArray text = readFile(file).orThrow().trimmed();
    if (!isKey(text))
        throw Failure(0, "Soubor " + file +
                             " neobsahuje platný šifrovací klíč datového zdroje.\r"
                             "Uložená hesla nelze přečíst. Obnovte soubor ze zálohy počítače, anebo jej odstraňte "
                             "a hesla v nastavení zadejte znovu.");
    return QString::fromLatin1(text).toUpper();
}

void writeKey(const QString& file, const QString& key, const QString& table)
{
    writeFile(file, key.toLatin1() + '\n').orThrow();
    // Whoever may read the settings may read their key, and nobody else.
    QFile::setPermissions(file, QFile::permissions(resolvePath(table)));
}

/// A product's lists derive from the framework's, so a key is known by its level and stored name.
QString idOf(const SettingKey& key)
{
    return QString::number(int(key.level())) + ':' + key.storedName();
}

NoCaseMap<QString>& captions()
{
    static NoCaseMap<QString> known = {
        {idOf(aplconfig.cZibArchPwd), "heslo pro bezpečnostní kopie (Nastavení pro GDPR; starší kopie otevřete "
                                      "původním heslem)"},
        {idOf(perconfig.cZibArchPwd), "heslo pro uživatelské zálohy (Nastavení pro GDPR)"},
        {idOf(firconfig.cZibArchPwd), ""},
        {idOf(aplconfig.cZibProxyPwd), "heslo k proxy serveru (Konfigurace aplikace)"},
        {idOf(aplconfig.cZibSmtpPwd), "heslo k poštovnímu serveru (Konfigurace aplikace)"},
        {idOf(uziconfig.cZibSmtpPwd), "heslo k poštovnímu serveru (Konfigurace uživatele)"},
        // Tokens that nobody types.
        {idOf(aplconfig.cZib_TokenHerm1), ""},
        {idOf(aplconfig.cZib_TokenHerm2), ""},
        {idOf(aplconfig.cZib_TokenHerm3), ""},
    };
    return known;
}

std::optional<Level> levelOf(const QString& owner, zumpa::Table table)
{
    if (owner == kAplConfig)
        return table == zumpa::Table::Application ? std::optional(Level::Application) : std::nullopt;
    if (owner == kFirConfig)
        return table == zumpa::Table::Firm ? std::optional(Level::Firm) : std::nullopt;
    return table == zumpa::Table::Application ? Level::Personal : Level::User;
}

} // namespace

QString secretKeyFileOf(const QString& applicationTable)
{
    return joinPath(folderOf(resolvePath(applicationTable)), kSecretKeyFile);
}

QString dataSourceKey(zumpa& application)
{
    const QString table = application.nazevconfigu();
    const QString file = secretKeyFileOf(table);
    const auto inTable = [&] { return application.read<QString>(kKeyInTable, "hodn_chr").trimmed(); };
    if (fileExists(file) && inTable().isEmpty())
        return readKey(file);
    // One station at a time, so that two never make two keys; the file comes first and the row goes after it.
    QString key;
    application.atomically([&] {
        const QString old = inTable();
        if (fileExists(file))
            key = readKey(file);
        else
            writeKey(file, key = old.isEmpty() ? newSecretKey() : old.toUpper(), table);
        if (!old.isEmpty())
            application.write(kKeyInTable, "hodn_chr", QString());
    });
    return key;
}

void describeSecret(const SettingKey& key, const QString& caption)
{
    captions()[idOf(key)] = caption;
}

QString secretCaption(const SettingKey& key)
{
    const auto found = captions().find(idOf(key));
    return found != captions().end() ? found->second : key.name();
}

QStringList forgetForeignSecrets(zumpa& store, const QList<Level>& levels)
{
    QMap<Level, NoCaseMap<const SettingKey*>> secrets;
    for (const Level level : levels) {
        for (const auto& [name, key] : SettingList::of(level).keys()) {
            if (key->trait() == Trait::Secret)
                secrets[level][key->storedName()] = key;
        }
    }
    const auto keyOf = [&](const Record& row) -> const SettingKey* {
        const auto level = levelOf(row.get<QString>("nazev1").trimmed(), store.table());
        if (!level || !secrets.contains(*level))
            return nullptr;
        const auto found = secrets[*level].find(row.get<QString>("nazev2").trimmed());
        return found != secrets[*level].end() ? found->second : nullptr;
    };
    const auto isForeign = [&](const Record& row) {
        return keyOf(row) && isUnderForeignKey(row.get<QString>("hodn_chr").trimmed());
    };
    QStringList forgotten;
    // Asked first, so that an ordinary start writes nothing.
    if (!store.rows({"CHODNOTA"}).where(isForeign).exists())
        return forgotten;
    store.atomically([&] {
        store.rows({"CHODNOTA"}).where(isForeign).update([&](Record& row) {
            if (const QString caption = secretCaption(*keyOf(row)); !caption.isEmpty() && !forgotten.contains(caption))
                forgotten << caption;
            row.set("hodn_chr", QString());
        });
    });
    return forgotten;
}

void tellForgottenSecrets(const QStringList& captions)
{
    if (captions.isEmpty())
        return;
    msg::info("Některá uložená hesla nelze přečíst: byla zašifrována klíčem,\r"
              "který tento datový zdroj nemá (data pocházejí z jiného počítače).\r"
              "Proto byla vymazána. Zadejte je prosím znovu:\r - " +
                  captions.join("\r - "),
              "Uložená hesla");
}

} // namespace zepir
