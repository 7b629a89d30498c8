#include "practice/codelists/cntciselnik.h"

#include "framework/context/picker.h"
#include "framework/ui/base/zibfrm.h"

namespace zepir {

cntciselnik::cntciselnik(Panel& row, Binding txtId, List list)
    : QObject(&row), txtId_(std::move(txtId)), list_(std::move(list)), txtKod_(row.field("", code_)),
      txtNaz_(row.display("", name_))
{
    txtKod_.named("txtKod").maxLength(10).hint("Kód").aplValid([this] { return validateCode(); });
    txtKod_.picker([this] { cnt_vyber(); }, "Vyhledání v číselníku");
    txtNaz_.named("txtNaz").hint("Název").wide();
    row.form().onRefresh(this, [this] {
        if (shownId_ != as<int>(txtId_.get()))
            cnt_refresh();
    });
}

void cntciselnik::cnt_refresh()
{
    shownId_ = as<int>(txtId_.get());
    const auto entry =
        *shownId_ != 0 ? practiceDatabase().rows(list_.table).matching("id", *shownId_).first() : std::nullopt;
    txtKod_.setValue(entry ? entry->get<QString>(list_.cKod) : QString());
    name_ = entry ? entry->get<QString>(list_.cNaz) : QString();
    txtKod_.refresh();
    txtNaz_.refresh();
}

void cntciselnik::cnt_vyber()
{
    if (const std::optional<prenosy> chosen = pick(list_.cFormular, code_.trimmed(), name_))
        take(chosen->nId);
}

Verdict cntciselnik::validateCode()
{
    if (code_.trimmed().isEmpty()) {
        take(0);
    } else if (const std::optional<Record> entry = entryFor(code_.trimmed())) {
        take(entry->get<int>("id"));
    } else {
        cnt_vyber();
        return Verdict::stay();
    }
    return true;
}

std::optional<Record> cntciselnik::entryFor(const QString& typed) const
{
    const Rows entries = practiceDatabase().rows(list_.table).orderedBy(list_.cKod);
    if (auto exact = entries.matching(list_.cKod, typed).first())
        return exact;
    const std::vector<Record> beginning = entries.startingWith(list_.cKod, typed).pageAfter(nullptr, 2);
    return beginning.size() == 1 ? std::optional(beginning.front()) : std::nullopt;
}

void cntciselnik::take(int id)
{
    txtId_.set(id);
    cnt_refresh();
}

} // namespace zepir
