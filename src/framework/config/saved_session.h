#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace zepir {

class zumpa;

// What a practice's configuration table remembers of a user's screen.

/// An agenda form as the user left it.
struct FormState {
    int il_form = 0;  ///< left
    int it_form = 0;  ///< top
    int iw_form = 0;  ///< width
    int ih_form = 0;  ///< height
    int iws_form = 0; ///< 0 normal, 1 minimised, 2 maximised
    int iid_form = 0; ///< id of the current record

    bool operator==(const FormState&) const = default;
};

/// Nothing unless all six values are stored.
std::optional<FormState> dejform(const zumpa& store, const QString& login, const QString& form);
void ulozform(zumpa& store, const QString& login, const QString& form, const FormState& state);

struct SavedForm {
    QString name;
    int order = 0;
    QString parameter;

    bool operator==(const SavedForm&) const = default;
};

/// The forms that were open when the user left the practice.
struct SavedSession {
    QString name; ///< empty while the user has none
    std::vector<SavedForm> forms;
};

/// With the forms in their order.
SavedSession dejsezeni(const zumpa& store, const QString& login);
/// A session without a name is not stored.
void ulozsezeni(zumpa& store, const QString& login, const SavedSession& session);

} // namespace zepir
