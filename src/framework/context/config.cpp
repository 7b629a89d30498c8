#include "framework/context/config.h"

#include "platform/core/text.h"
#include "platform/widgets/notice.h"

namespace zepir {

namespace {

constexpr int kErrorValueType = 1014;

Value checked(const SettingKey& key, const Value& value)
{
    const ValueType type = typeOf(key.defaultValue());
    if (typeOf(value) != type && !(isNumeric(type) && isNumeric(typeOf(value))))
        throw Failure(kErrorValueType, "Chyba č.1014 - chybný typ hodnoty. " + key.storedName());
    if (type == ValueType::Text)
        return rtrim(std::get<QString>(value));
    return converted(value, type);
}

/// The key's own name, as the settings' dialogs and the import know it.
QString nameOf(Level level, const QString& storedName)
{
    for (const auto& [name, key] : SettingList::of(level).keys()) {
        if (key->storedName() == storedName)
            return key->name();
    }
    return storedName;
}

} // namespace

config& liveConfig(Level level)
{
    static config live[] = {config(Level::Application), config(Level::Firm), config(Level::User),
                            config(Level::Personal), config(Level::Rights)};
    return live[int(level)];
}

Status config::open(std::shared_ptr<SettingStore> store, AfterLoad afterLoad)
{
    config opened(level_);
    opened.store_ = std::move(store);
    opened.afterLoad_ = std::move(afterLoad);
    ZEPIR_TRY(opened.dejkonfig());
    *this = std::move(opened);
    return {};
}

Value config::value(const SettingKey& key) const
{
    Q_ASSERT(key.level() == level_);
    const auto found = values_.constFind(key.storedName());
    return found == values_.cend() ? key.defaultValue() : *found;
}

void config::setValue(const SettingKey& key, const Value& value)
{
    if (key.level() != level_)
        throw Failure(kErrorValueType, "Nastavení " + key.name() + " patří do jiné konfigurace.");
    values_[key.storedName()] = checked(key, value);
    if (key.trait() == Trait::SavedAtExit)
        lSaveBeforeExit = true;
}

void config::setStored(const SettingKey& key, const Value& value)
{
    stored_[key.storedName()] = values_[key.storedName()] = checked(key, value);
}

const SettingKey* config::findKey(const QString& name) const
{
    const SettingKey* key = SettingList::of(level_).find(name);
    return key && key->trait() != Trait::Secret ? key : nullptr;
}

std::optional<Value> config::find(const QString& name) const
{
    const SettingKey* key = findKey(name);
    return key ? std::optional(value(*key)) : std::nullopt;
}

void config::prenes_hodnoty(const config& source)
{
    for (const auto& [name, key] : SettingList::of(level_).keys()) {
        const Value value = source.value(*key);
        // A series may have moved on since the copy was made; only an edit of the copy may set it back.
        const auto stored = source.stored_.find(key->storedName());
        if (key->trait() != Trait::Series || stored == source.stored_.end() || stored->second != value)
            values_[key->storedName()] = value;
    }
}

Status config::dejkonfig()
{
    if (!store_)
        return {};
    QHash<QString, Value> values;
    SettingStore::Values toStore;
    for (const auto& [name, key] : SettingList::of(level_).keys()) {
        const Value& initial = values[key->storedName()] = key->defaultValue();
        // A right without a row follows the program's default.
        if (level_ != Level::Rights && !isEmpty(initial))
            toStore[key->storedName()] = initial;
    }
    auto loaded = store_->load(toStore);
    ZEPIR_TRY(loaded);
    for (auto value = values.begin(); value != values.end(); ++value) {
        if (const auto found = loaded->find(value.key()); found != loaded->end())
            *value = found->second;
    }
    values_ = std::move(values);
    stored_ = *std::move(loaded);
    return afterLoad_ ? afterLoad_(*this) : Status();
}

Status config::takeStoredChanges()
{
    if (!store_)
        return {};
    auto loaded = store_->load({});
    ZEPIR_TRY(loaded);
    for (const auto& [name, key] : SettingList::of(level_).keys()) {
        const auto now = loaded->find(key->storedName());
        const auto before = stored_.find(key->storedName());
        const bool had = before != stored_.end();
        const bool has = now != loaded->end();
        if (had != has || (has && before->second != now->second))
            values_[key->storedName()] = has ? now->second : key->defaultValue();
    }
    stored_ = *std::move(loaded);
    return {};
}

Status config::ulozkonfig(bool force)
{
    // Rights are stored quietly, one user after another in an upgrade.
    std::optional<WaitWindow> waiting;
    if (store_ && level_ != Level::Rights)
        waiting.emplace("Ukládám konfiguraci. Čekejte...");
    SettingStore::Values changed;
    for (const auto& [name, key] : SettingList::of(level_).keys()) {
        if (key->trait() == Trait::Series && !force)
            continue;
        const Value current = value(*key);
        const auto stored = stored_.find(key->storedName());
        if (stored == stored_.end() ? !isEmpty(current) || current != key->defaultValue() : stored->second != current)
            changed[key->storedName()] = current;
    }
    ZEPIR_TRY(save(std::move(changed)));
    lSaveBeforeExit = false;
    return {};
}

Status config::ulozhodnotu(const SettingKey& key)
{
    return save({{key.storedName(), value(key)}});
}

Status config::ulozhodnoty(const QList<const SettingKey*>& keys)
{
    SettingStore::Values values;
    for (const SettingKey* key : keys)
        values[key->storedName()] = value(*key);
    return save(std::move(values));
}

std::optional<Value> config::dejhodnotu(const SettingKey& key) const
{
    const SettingStore::Values stored = store_ ? store_->load({}).orThrow() : stored_;
    const auto found = stored.find(key.storedName());
    return found == stored.end() ? std::nullopt : std::optional(found->second);
}

namespace {

StoreGuard& storeGuard()
{
    static StoreGuard guard;
    return guard;
}

} // namespace

void setStoreGuard(StoreGuard guard)
{
    storeGuard() = std::move(guard);
}

Status mayStoreSetting(const SettingKey& key, const Value& before, const Value& after)
{
    return storeGuard() ? storeGuard()(key, before, after) : Status();
}

Status config::save(SettingStore::Values values)
{
    // The store keeps a text whole in rows of its own; what it cannot hold is refused, never cut.
    for (auto& [name, value] : values) {
        if (auto* text = std::get_if<QString>(&value); text && (*text = rtrim(*text)).size() > kLongestStoredText) {
            return Error{kErrorValueType, QString("Hodnotu nastavení %1 nelze uložit, je delší než %2 znaků.")
                                              .arg(nameOf(level_, name))
                                              .arg(kLongestStoredText)};
        }
    }
    if (storeGuard()) {
        for (const auto& [name, key] : SettingList::of(level_).keys()) {
            const auto next = values.find(key->storedName());
            if (next == values.end())
                continue;
            const auto before = stored_.find(next->first);
            ZEPIR_TRY(
                mayStoreSetting(*key, before == stored_.end() ? key->defaultValue() : before->second, next->second));
        }
    }
    if (store_ && !values.empty())
        ZEPIR_TRY(store_->save(values));
    for (const auto& [name, value] : values)
        stored_[name] = values_[name] = value;
    return {};
}

} // namespace zepir
