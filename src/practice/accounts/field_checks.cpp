#include "practice/accounts/field_checks.h"

#include "framework/context/picker.h"
#include "framework/ui/base/zibfrm.h"

#include <QPushButton>

namespace zepir {

namespace {

QString textOf(const zibtxt& box)
{
    return as<QString>(box.value());
}

zibtxt& asCodeBox(zibtxt& box, const CodeKind& kind)
{
    return withPicker(box.upperCase(), [&kind] { return kind.list; });
}

} // namespace

zibtxt& withPicker(zibtxt& box, std::function<QString()> list)
{
    const auto choose = [&box, list = std::move(list)] {
        if (const auto chosen = pick(list(), textOf(box)))
            box.setValue(chosen->cKod);
    };
    return box.picker(choose, "Výběr z číselníku (Alt+↓)");
}

void openPicker(zibtxt& box)
{
    box.widget()->parentWidget()->findChild<QPushButton*>()->click();
}

QString shortened(const QString& name)
{
    // Long enough for the whole name of every insurer in the shipped list.
    constexpr int kLongest = 48;
    return name.size() > kLongest ? name.left(kLongest - 1).trimmed() + "…" : name;
}

zibtxt& FieldChecks::add(zibtxt& box, Check check)
{
    checks_.emplace_back(&box, check);
    return box.aplValid([&box, check] {
        return isEmpty(box.value()) || succeededOrWarn(box.form(), check()) ? Verdict(true) : Verdict::stay();
    });
}

zibtxt& FieldChecks::code(zibtxt& box, const CodeKind& kind)
{
    return add(asCodeBox(box, kind), [&box, &kind] { return checkCode(practiceDatabase(), kind, textOf(box)); });
}

zibtxt& FieldChecks::optionalCode(zibtxt& box, const CodeKind& kind)
{
    return add(asCodeBox(box, kind),
               [&box, &kind] { return checkOptionalCode(practiceDatabase(), kind, textOf(box)); });
}

void FieldChecks::showName(Panel& row, const zibtxt& box, const CodeKind& kind)
{
    row.textOf([&box, &kind] { return shortened(nameOfCode(practiceDatabase(), kind, textOf(box))); }).note();
}

bool FieldChecks::passAll() const
{
    for (const auto& [box, check] : checks_) {
        if (box->widget()->isEnabled() && !succeededOrWarn(box->form(), check())) {
            box->focus();
            return false;
        }
    }
    return true;
}

} // namespace zepir
