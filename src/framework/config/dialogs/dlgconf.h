#pragma once

#include "framework/context/config.h"
#include "framework/ui/base/zibdlg.h"

#include <map>

namespace zepir {

/// The base of the settings dialogs. Its controls edit private copies of the settings; OK stores what the user has
/// changed and nothing else, so that whatever other stations have stored meanwhile stays.
class dlgconf : public zibdlg {
public:
    dlgconf(const QString& name, const QString& title = "Nastavení");

    /// A setting in the dialog's copy of its level.
    Binding setting(const SettingKey& key) { return {copyFor(key), key}; }
    /// The clear text of a setting that is stored enciphered.
    Binding secret(const Setting<QString>& key);

    template <class T>
    T get(const Setting<T>& key)
    {
        return copyFor(key).get(key);
    }
    template <class T>
    void set(const Setting<T>& key, const std::type_identity_t<T>& value)
    {
        copyFor(key).set(key, value);
    }
    /// The condition that a switch is on.
    Condition isOn(const Setting<bool>& key)
    {
        return [this, &key] { return get(key); };
    }

protected:
    /// False, after telling the user, keeps the dialog open.
    virtual bool validace() { return true; }
    /// Runs when the settings are stored and in force.
    virtual void post_save() {}

    /// Leaves out controls and rows of the base class, by their names.
    void leaveOut(const QStringList& names);

    /// OK warns that other stations will see the change only after a restart.
    bool test_exclusive = false;

private:
    struct Copy {
        config opened;
        config edited;
    };

    bool accept() final;
    config& copyFor(const SettingKey& key);
    static Status store(const Copy& copy);

    std::map<Level, Copy> copies_;
};

/// The practice's folders for transfers, exported reports and backups.
class dlgconftech : public dlgconf {
public:
    dlgconftech();
};

} // namespace zepir
