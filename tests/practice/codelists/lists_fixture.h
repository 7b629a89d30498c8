#pragma once

#include "framework/context/picker.h"
#include "practice/codelists/code_list_form.h"
#include "practice/codelists/module.h"
#include "support/driver/driver.h"
#include "support/station/station.h"

namespace zepir {

class CodeLists : public testing::Test {
protected:
    CodeLists() { registerCodeLists(); }

    /// Adds an entry from pairs of a field and its value.
    void add(const QString& table, const QString& code, const QString& name, const NoCaseMap<Value>& more = {}) const
    {
        Cursor entries = station.db().cursor(table);
        Record entry = entries.blank().set("id", nove_id(table)).set("kod", code);
        if (entries.definition().hasField("naz"))
            entry.set("naz", name);
        for (const auto& [field, value] : more)
            entry.set(field, value);
        entries.append(entry);
    }

    CodeListForm& open(const QString& list)
    {
        QWidget* opened = nullptr;
        ui.start([&] { opened = oApp.oSession->spustform(list); });
        return dynamic_cast<CodeListForm&>(*opened);
    }
    void startPicking(const QString& list, const QString& code, const QString& name = {})
    {
        chosen.reset();
        ui.start([=, this] { chosen = pick(list, code, name); });
    }

    CodeListForm& form() { return dynamic_cast<CodeListForm&>(ui.window()); }
    QString currentCode() { return form().mainTable().get<QString>("kod"); }
    void press(const char* button)
    {
        ui.start([&front = form(), button] { front.pressButton(button); });
    }

    FakeClock clock;
    Station station;
    std::optional<prenosy> chosen;
    Driver ui;
};

} // namespace zepir
