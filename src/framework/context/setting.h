#pragma once

#include "platform/core/error.h"
#include "platform/core/no_case.h"
#include "platform/core/value.h"

#include <deque>
#include <functional>
#include <type_traits>

namespace zepir {

/// The characters that a text setting keeps in its own row, and what a box bound to one takes.
inline constexpr int kStoredTextWidth = 80;
/// The most characters that a text setting keeps: a longer one goes on in rows of its own, a longer still is refused.
inline constexpr int kLongestStoredText = 1024;

/// Whom a setting belongs to. A user's rights are kept like settings.
enum class Level { Application, Firm, User, Personal, Rights };

enum class Trait {
    Plain,
    Secret,      ///< not found by name, so no template or condition can show it
    Series,      ///< advanced in the store; a save of all settings leaves it alone unless forced
    SavedAtExit, ///< assigning it has its level saved when the practice is left
    LongText,    ///< a path or a command, whose box takes more than the width of one row
    /// The name that marks a user's records: its default is stored only for the first user; a later one gets the name
    /// of his account, or none, so that nobody makes records under another user's name without having chosen it.
    UsersName,
};

class SettingList;

/// What is known of a setting whatever its type. Keys are declared with `ZEPIR_SETTING` in a `SettingList`.
class SettingKey {
public:
    SettingKey(const SettingKey&) = delete;
    SettingKey& operator=(const SettingKey&) = delete;

    /// "cZibLekar"
    const QString& name() const { return name_; }
    /// "CLEKAR"
    const QString& storedName() const { return storedName_; }
    Level level() const { return level_; }
    Trait trait() const { return trait_; }
    /// What a box bound to it takes, if it is a text.
    int textWidth() const { return trait_ == Trait::LongText ? kLongestStoredText : kStoredTextWidth; }
    Value defaultValue() const { return default_(); }

    /// The running application's value.
    Value value() const;

protected:
    SettingKey(SettingList* list, const QString& name, std::function<Value()> initial, Trait trait);
    void assign(const Value& value) const;
    Status store() const;

private:
    QString name_;
    QString storedName_;
    Level level_;
    Trait trait_;
    std::function<Value()> default_;
};

/// A typed key: `uziconfig.lZibInternet()` reads the running application's value, the default while no store is open.
template <typename T>
class Setting : public SettingKey {
public:
    using Type = T;

    Setting(SettingList* list, const QString& name, T initial = {}, Trait trait = Trait::Plain)
        : SettingKey(list, name, constant(std::move(initial)), trait)
    {
    }
    /// With a default that is worked out when it is needed.
    /// A template, so that a default of `{}` never means no function.
    template <class Initial>
    requires std::is_invocable_r_v<T, Initial> Setting(SettingList* list, const QString& name, Initial initial,
                                                       Trait trait = Trait::Plain)
        : SettingKey(
              list, name, [initial] { return Value(initial()); }, trait)
    {
    }

    T operator()() const { return std::get<T>(value()); }
    /// What a box bound to it takes; nothing for a number or a flag.
    int maxLength() const { return std::is_same_v<T, QString> ? textWidth() : 0; }
    /// Changes the value in memory only.
    void set(const T& value) const { assign(value); }
    /// Changes the value and stores it at once.
    Status save(const T& value) const
    {
        set(value);
        return store();
    }

private:
    static std::function<Value()> constant(T value)
    {
        return [value] { return value; };
    }
};

/// Settings that differ only in a final number, counted from 1.
template <typename T>
class SettingRow {
public:
    SettingRow(SettingList* list, const QString& name, int count, T initial = {}, Trait trait = Trait::Plain)
    {
        for (int number = 1; number <= count; ++number)
            keys_.emplace_back(list, name + QString::number(number), initial, trait);
    }
    /// With a default of its own for each.
    SettingRow(SettingList* list, const QString& name, std::initializer_list<T> initials)
    {
        for (const T& initial : initials)
            keys_.emplace_back(list, name + QString::number(keys_.size() + 1), initial);
    }

    int size() const { return int(keys_.size()); }
    const Setting<T>& operator[](int number) const { return keys_.at(number - 1); }

private:
    std::deque<Setting<T>> keys_;
};

/// The keys of one level. A product derives its list from the framework's, adding keys or declaring one again with
/// another default.
class SettingList {
public:
    SettingList(const SettingList&) = delete;
    SettingList& operator=(const SettingList&) = delete;

    /// The product's list of the level where the program has one, else the framework's.
    static const SettingList& of(Level level);

    Level level() const { return level_; }
    const NoCaseMap<const SettingKey*>& keys() const { return keys_; }
    const SettingKey* find(const QString& name) const;

protected:
    explicit SettingList(Level level);
    /// Ties the list to the product of this database name, so that a program of another product passes it over.
    void belongsTo(const QString& database) { product_ = database; }

private:
    friend class SettingKey;

    Level level_;
    QString product_;
    NoCaseMap<const SettingKey*> keys_;
    int declared_ = 0;
};

/// The first letter of a setting's name gives its type.
// clang-format off
template <char Letter>
using SettingType = std::conditional_t<Letter == 'c', QString,
                    std::conditional_t<Letter == 'i', int,
                    std::conditional_t<Letter == 'n', Decimal,
                    std::conditional_t<Letter == 'l', bool,
                    std::conditional_t<Letter == 'd', QDate, void>>>>>;

/// Declares a key: its name, optionally its default (else the empty value) and its `Trait`.
#define ZEPIR_SETTING(name, ...) Setting<SettingType<#name[0]>> name{this, #name __VA_OPT__(,) __VA_ARGS__}
/// Declares a `SettingRow`: the common part of the names, the count, and the rest as above.
#define ZEPIR_SETTINGS(name, ...) SettingRow<SettingType<#name[0]>> name{this, #name, __VA_ARGS__}
// clang-format on

} // namespace zepir
