#include "framework/config/saved_session.h"

#include "framework/config/zumpa.h"

#include <algorithm>

namespace zepir {

namespace {

constexpr std::pair<const char*, int FormState::*> kFormValues[] = {
    {"il_", &FormState::il_form}, {"it_", &FormState::it_form},   {"iw_", &FormState::iw_form},
    {"ih_", &FormState::ih_form}, {"iws_", &FormState::iws_form}, {"iid_", &FormState::iid_form},
};

RowKey sessionName(const QString& login)
{
    return {"CHODNOTA", login, "CSESSNAME"};
}

} // namespace

std::optional<FormState> dejform(const zumpa& store, const QString& login, const QString& form)
{
    const Transaction view(store.database(), Transaction::Read);
    FormState state;
    for (const auto& [prefix, value] : kFormValues) {
        const auto row = store.find({"IHODNOTA", login, prefix + form});
        if (!row)
            return std::nullopt;
        state.*value = row->get<int>("hodn_int");
    }
    return state;
}

void ulozform(zumpa& store, const QString& login, const QString& form, const FormState& state)
{
    if (dejform(store, login, form) == state)
        return;
    store.atomically([&] {
        for (const auto& [prefix, value] : kFormValues)
            store.write({"IHODNOTA", login, prefix + form}, "hodn_int", state.*value);
    });
}

SavedSession dejsezeni(const zumpa& store, const QString& login)
{
    SavedSession session{store.read<QString>(sessionName(login), "hodn_chr")};
    for (const Record& row : store.rows({"SESSLIST", login, session.name})) {
        if (const auto form = row.get<QString>("nazev3"); !form.isEmpty())
            session.forms.push_back({form, row.get<int>("hodn_int"), row.get<QString>("hodn_chr")});
    }
    std::ranges::stable_sort(session.forms, {}, &SavedForm::order);
    return session;
}

void ulozsezeni(zumpa& store, const QString& login, const SavedSession& session)
{
    if (session.name.isEmpty())
        return;
    store.atomically([&] {
        store.write(sessionName(login), "hodn_chr", session.name);
        store.rewrite({"SESSLIST", login, session.name}, session.forms, [](Record& row, const SavedForm& form) {
            row.set("nazev3", form.name).set("hodn_int", form.order).set("hodn_chr", form.parameter);
        });
    });
}

} // namespace zepir
