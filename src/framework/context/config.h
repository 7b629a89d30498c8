#pragma once

#include "framework/context/setting.h"

#include <QHash>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace zepir {

inline constexpr int kStoredNameWidth = 16;

/// Where the values of one owner at one level are kept, by their stored names.
class SettingStore {
public:
    using Values = std::map<QString, Value>;

    virtual ~SettingStore() = default;
    /// All stored values, after adding those of `defaults` that have no row yet.
    virtual Result<Values> load(const Values& defaults) = 0;
    /// Stores all of them or none.
    virtual Status save(const Values& values) = 0;
};

/// Decides whether a setting may be stored with `after` in place of `before`; each store of a value asks it. What
/// guards a kind of setting registers itself; without one, everything may be stored.
using StoreGuard = std::function<Status(const SettingKey& key, const Value& before, const Value& after)>;
void setStoreGuard(StoreGuard guard);
Status mayStoreSetting(const SettingKey& key, const Value& before, const Value& after);

/// The values of one level's settings, or one user's rights. Without a store it holds the defaults and remembers what
/// is assigned. A copy has its own values over the same store, which is what a settings dialog edits.
class config {
public:
    using AfterLoad = std::function<Status(config&)>;

    explicit config(Level level) : level_(level) {}

    /// Loads from the store. `afterLoad` completes this and every later load.
    Status open(std::shared_ptr<SettingStore> store, AfterLoad afterLoad = {});
    /// Forgets the store and the values, saving nothing.
    void close() { *this = config(level_); }
    bool isOpen() const { return store_ != nullptr; }
    Level level() const { return level_; }

    Value value(const SettingKey& key) const;
    /// Throws a `Failure` for a key of another level or a value of another type.
    void setValue(const SettingKey& key, const Value& value);
    template <typename T>
    T get(const Setting<T>& key) const
    {
        return std::get<T>(value(key));
    }
    template <typename T>
    void set(const Setting<T>& key, const std::type_identity_t<T>& value)
    {
        setValue(key, value);
    }
    /// The key of that name in any case; nothing for an unknown or a secret one.
    const SettingKey* findKey(const QString& name) const;
    std::optional<Value> find(const QString& name) const;

    /// Takes over the values of `source`, an object of the same level.
    void prenes_hodnoty(const config& source);

    /// Reads everything again. A setting without a row gets its default, which is stored unless it is empty.
    Status dejkonfig();
    /// Takes what the store holds now for the settings whose stored value has changed since it was last read, as
    /// another station leaves them; what this object has set itself meanwhile stays for the others.
    Status takeStoredChanges();
    /// Stores what this object has changed, so another station's changes to other settings stay.
    /// Number series are stored only with `force`.
    Status ulozkonfig(bool force = false);
    Status ulozhodnotu(const SettingKey& key);
    /// Stores these keys' values, and no other, in one go.
    Status ulozhodnoty(const QList<const SettingKey*>& keys);
    /// What the store holds now, if anything.
    std::optional<Value> dejhodnotu(const SettingKey& key) const;
    /// Takes a value that is known to be the stored one.
    void setStored(const SettingKey& key, const Value& value);

    /// Whether the object must be saved when the practice is left.
    bool lSaveBeforeExit = false;

private:
    Status save(SettingStore::Values values);

    Level level_;
    // Read by name at every use of a setting, a thousand times in a save: hashed, not ordered.
    QHash<QString, Value> values_;
    SettingStore::Values stored_;
    std::shared_ptr<SettingStore> store_;
    AfterLoad afterLoad_;
};

/// The running application's object of a level; `oApp` has them as `oAConfig`, `oFConfig` and so on.
config& liveConfig(Level level);

} // namespace zepir
