#include "practice/accounts/field_checks.h"

#include "framework/context/msg.h"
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
    return addCode(asCodeBox(box, kind), kind,
                   [&box, &kind] { return checkCode(practiceDatabase(), kind, textOf(box)); });
}

zibtxt& FieldChecks::optionalCode(zibtxt& box, const CodeKind& kind)
{
    return addCode(asCodeBox(box, kind), kind,
                   [&box, &kind] { return checkOptionalCode(practiceDatabase(), kind, textOf(box)); });
}

zibtxt& FieldChecks::addCode(zibtxt& box, const CodeKind& kind, Check check)
{
    checks_.emplace_back(&box, check);
    return box.aplValid([&box, &kind, check] {
        if (isEmpty(box.value()))
            return Verdict(true);
        const Status checked = check();
        if (checked)
            return Verdict(true);
        // A code that the list lacks may be one to add: the list opens on it, and a new entry starts with it.
        const QString where = QString(kind.list) == kProcedure.list ? "v sazebníku" : "v číselníku";
        if (!msg::lanone(checked.error().text + "\n\nPřejete si " + kind.pronoun + " vyhledat nebo doplnit " + where +
                             "?",
                         false))
            return Verdict::stay();
        if (const auto chosen = pick(kind.list, textOf(box)))
            box.setValue(chosen->cKod);
        return succeededOrWarn(box.form(), check()) ? Verdict(true) : Verdict::stay();
    });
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
