#pragma once

#include "platform/widgets/form.h"
#include "platform/widgets/panel.h"
#include "practice/accounts/code_checks.h"

namespace zepir {

/// The checks of a window's boxes. Each runs when the user leaves a box that is filled, and all run again before
/// saving. A refusal is a warning, after which the focus is in the box and its text as it was typed.
class FieldChecks {
public:
    using Check = std::function<Status()>;

    zibtxt& add(zibtxt& box, Check check);
    /// A box for a code of a code list, with the button that opens the list.
    zibtxt& code(zibtxt& box, const CodeKind& kind);
    zibtxt& optionalCode(zibtxt& box, const CodeKind& kind);
    /// The list's name for the code in `box`, behind it in its row.
    static void showName(Panel& row, const zibtxt& box, const CodeKind& kind);

    [[nodiscard]] bool passAll() const;

private:
    /// A code that the list lacks is refused with the offer to find or add it in the list.
    zibtxt& addCode(zibtxt& box, const CodeKind& kind, Check check);

    std::vector<std::pair<zibtxt*, Check>> checks_;
};

/// Gives a box a button that takes its code from the code list of that name.
zibtxt& withPicker(zibtxt& box, std::function<QString()> list);

/// Presses that button.
void openPicker(zibtxt& box);

/// The name of a code, cut to fit a line.
QString shortened(const QString& name);

/// Shows why an operation failed, unless the user has been told already. True for a success.
template <class T>
bool succeededOrWarn(Form& form, const Result<T>& result)
{
    if (!result && !result.error().text.isEmpty())
        form.warn(result.error().text);
    return result.ok();
}

} // namespace zepir
