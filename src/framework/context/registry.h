#pragma once

#include "platform/core/error.h"
#include "platform/core/no_case.h"

#include <QString>
#include <QWidget>

#include <any>
#include <functional>
#include <memory>

namespace zepir {

/// The forms and dialogs that can be opened by name, in any letter case.
///
///     forms().add<Ucty>("ucty");                 // opened as Ucty()
///     forms().add<Karta, PatientKey>("karta");   // opened as Karta(key), or as Karta() if it has that constructor
class FormRegistry {
public:
    /// Makes the form from its parameter, which is empty when there is none. Null means that the form refused to start.
    using Factory = std::function<std::unique_ptr<QWidget>(const std::any& parameter)>;

    /// A tool window exists at most once and does not count among the open forms.
    enum class Kind { Form, ToolWindow };

    struct Entry {
        Factory make;
        Kind kind = Kind::Form;
    };

    void add(const QString& name, Factory factory, Kind kind = Kind::Form);

    template <class Form>
    void add(const QString& name, Kind kind = Kind::Form)
    {
        add(
            name, [](const std::any&) { return std::make_unique<Form>(); }, kind);
    }

    template <class Form, class Parameter>
    void add(const QString& name, Kind kind = Kind::Form)
    {
        const auto make = [](const std::any& parameter) {
            if constexpr (std::is_default_constructible_v<Form>) {
                if (!parameter.has_value())
                    return std::make_unique<Form>();
            }
            return std::make_unique<Form>(std::any_cast<Parameter>(parameter));
        };
        add(name, make, kind);
    }

    bool contains(const QString& name) const;

    /// Throws `Failure` for an unknown name.
    const Entry& at(const QString& name) const;

private:
    NoCaseMap<Entry> entries_;
};

/// The operations that menu items and toolbar buttons run by name, in any letter case.
class ActionRegistry {
public:
    void add(const QString& name, std::function<void()> action);
    bool contains(const QString& name) const;

    /// Runs the action under the guard. False when there is none of that name.
    bool run(const QString& name) const;

private:
    NoCaseMap<std::function<void()>> actions_;
};

FormRegistry& forms();
ActionRegistry& menuActions();

/// Given the folder of a practice that a restore is about to replace, reads what the practice has handed out of its
/// number series, and returns the work that raises the series of the restored files (in the folder it is handed) to
/// at least that, so that no number goes out twice. Reading is best effort: a damaged practice is what restores are
/// for.
using NumberKeeper = std::function<std::function<Status(const QString& restored)>(const QString& folder)>;

/// The keepers of the modules that issue numbers, by module.
NoCaseMap<NumberKeeper>& numberKeepers();

} // namespace zepir
