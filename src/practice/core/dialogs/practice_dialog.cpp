#include "practice/core/dialogs/practice_dialog.h"

#include "framework/context/msg.h"
#include "framework/context/picker.h"
#include "framework/sys/practice_picture.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/core/text.h"
#include "platform/widgets/notice.h"

#include <algorithm>

namespace zepir {
namespace {

QString textIn(const zibtxt& field)
{
    return as<QString>(field.value()).trimmed();
}

} // namespace

PracticeDialog::PracticeDialog(const QString& name, const QString& title, int helpTopic, const QString& warningTitle)
    : dlgconf(name, title), warningTitle_(warningTitle.isEmpty() ? title : warningTitle)
{
    test_exclusive = true;
    setHelpContextId(helpTopic);
}

void PracticeDialog::warn(const QString& text)
{
    msg::vystraha(text, warningTitle_);
}

zibtxt& PracticeDialog::pickFrom(zibtxt& field, const QString& list, const QString& tip, bool mayBeEmpty)
{
    const auto choose = [&field, list] {
        if (const auto chosen = pick(list, textIn(field)))
            field.setValue(chosen->cKod);
    };
    return field.picker(choose, tip).pickUnless([&field, list, mayBeEmpty] {
        const QString code = textIn(field);
        return code.isEmpty() ? mayBeEmpty : practiceDatabase().rows(list).matching("kod", code).exists();
    });
}

zibtxt& PracticeDialog::digits(zibtxt& field, int count, const QString& warning)
{
    const auto isWhole = [&field, count] { return textIn(field).isEmpty() || textIn(field).size() >= count; };
    return field.mask(QString(count, u'9')).rule(isWhole, warning);
}

bool icoCheckDigitHolds(const QString& ico)
{
    if (ico.size() != 8 || !std::ranges::all_of(ico, [](QChar c) { return c.isDigit(); }))
        return false;
    int sum = 0;
    for (int i = 0; i < 7; ++i)
        sum += ico[i].digitValue() * (8 - i);
    return ico[7].digitValue() == (11 - sum % 11) % 10;
}

zibtxt& PracticeDialog::addIco(Panel& row, const QString& caption, const Setting<QString>& ico,
                               const Setting<QString>& branch)
{
    zibtxt& field =
        digits(row.field(caption, setting(ico)), 8, "IČO musí mít 8 míst. Máte-li kratší, doplňte jej zleva nulami.");
    // Only warned: a number is sometimes taken over as it stands on a paper before it is looked up.
    field.aplLostFocus([this, &field, &ico] {
        const QString typed = get(ico).trimmed();
        if (typed.size() == 8 && !icoCheckDigitHolds(typed))
            noticeAt(field.widget(), QString("IČO %1 není platné: nesouhlasí jeho kontrolní číslice.").arg(typed));
    });
    digits(row.field("", setting(branch)), 2,
           "Číslo pobočky musí mít 2 místa. Máte-li kratší, doplňte jej zleva nulami.")
        .hint("Číslo pobočky, pokud existuje.");
    return field.hint("Identifikační číslo organizace, přidělené ČSÚ.");
}

zibtxt& PracticeDialog::addAccount(Panel& panel, const QString& caption, const Setting<QString>& key)
{
    return panel.field(caption, setting(key)).aplLostFocus([this, &key] { set(key, ltrim(get(key))); });
}

void PracticeDialog::addIbanAndBic(Panel& panel, const Setting<QString>& iban, const Setting<QString>& bic)
{
    Panel& row = panel.row();
    row.field("IBAN", setting(iban)).maxLength(34).hint("Mezinárodní číslo účtu.");
    row.field("BIC", setting(bic)).maxLength(11).chars(13).hint("Mezinárodní kód banky.");
}

void addBitmap(dlgconf& dialog, Panel& panel, const QString& caption, const Setting<QString>& key, const QString& hint,
               const QString& pickerTip, const QString& previewHint)
{
    const auto path = [&dialog, &key] { return practicePicture(dialog.get(key)); };
    zibgetbmp(panel.field(caption, dialog.setting(key)).hint(hint), pickerTip);
    panel.picture("", path, {180, 72}).named(key.name() + "_preview").hint(previewHint);
}

} // namespace zepir
