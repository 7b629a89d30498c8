#pragma once

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/setting.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

namespace zepir {

/// The public values that a form's dialog reads when it is shown and writes back at OK, each tied to the variable
/// that its control edits. A value that the caller did not set is read as empty.
class PubFields {
public:
    /// Read on show and written at OK.
    template <class T>
    T& both(const QString& name, T& variable)
    {
        loads_.push_back([name, &variable] { variable = as<T>(oApp.oPub.find(name).value_or(Value(T{}))); });
        written(name, variable);
        return variable;
    }
    /// Written at OK only: the dialog starts with the value empty.
    template <class T>
    T& written(const QString& name, T& variable)
    {
        stores_.push_back([name, &variable] { oApp.oPub.AddProperty(name, Value(variable)); });
        return variable;
    }

    void load() const
    {
        for (const auto& load : loads_)
            load();
    }
    void store() const
    {
        for (const auto& store : stores_)
            store();
    }

private:
    std::vector<std::function<void()>> loads_;
    std::vector<std::function<void()>> stores_;
};

/// Stores a print choice that OK has changed. A failure is told, unless the user has been told already, and the print
/// goes on with the choice made.
template <class T>
void rememberPrintChoice(const Setting<T>& setting, const T& value)
{
    if (value == setting())
        return;
    if (const Status saved = setting.save(value); !saved && !saved.error().answered)
        msg::varovani("Volbu tisku se nepodařilo uložit, příště ji bude třeba zadat znovu.\n" + saved.error().text);
}

} // namespace zepir
