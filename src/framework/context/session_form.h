#pragma once

#include "platform/core/value.h"

#include <QString>

#include <vector>

namespace zepir {

/// Which records an open agenda is asked to show.
struct SynchRequest {
    enum class Mode {
        One, ///< stand on the record whose tag `key` holds `value`
        All, ///< list only the records whose field `key` holds `value`
        Ids, ///< list only the records in `ids`
    };

    static SynchRequest one(const QString& key, const Value& value) { return {Mode::One, key, value, {}}; }
    static SynchRequest all(const QString& key, const Value& value) { return {Mode::All, key, value, {}}; }
    static SynchRequest among(std::vector<int> ids) { return {Mode::Ids, "id", 0, std::move(ids)}; }

    Mode mode = Mode::One;
    QString key;
    Value value;
    std::vector<int> ids;
    bool restoreWindow = true;
};

/// What the session asks of a form that edits records. A form without it is simply closed.
class SessionForm {
public:
    virtual ~SessionForm() = default;

    /// False, after telling the user why, keeps the form from being shown.
    virtual bool mayOpen() const { return true; }

    /// An edit is in progress.
    virtual bool luloz() const = 0;

    /// Discards the edit.
    virtual void vratit() = 0;

    /// Closes the form, offering to save first. False when the user wants to stay.
    virtual bool fkonec() = 0;

    virtual bool zibsynch(const SynchRequest& request) = 0;

    /// A list-and-card agenda, which is opened again when the last session is restored.
    virtual bool isListAgenda() const { return false; }

    /// The right level that its personal data asks for; at 85 its prints are logged.
    virtual int gdprLevel() const { return 0; }

    /// The user's right level in the form's area; negative for a form of no area.
    virtual int rightLevel() const { return -1; }

    /// Whether the form works on the table's rows itself, so that its area's right holds for them.
    virtual bool worksOn(const QString& /*table*/) const { return false; }
};

} // namespace zepir
