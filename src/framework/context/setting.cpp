#include "framework/context/setting.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"

#include <algorithm>
#include <vector>

namespace zepir {

namespace {

constexpr int kInfixEnd = 4; // the type letter and "Zib"

std::vector<const SettingList*>& allLists()
{
    static std::vector<const SettingList*> lists;
    return lists;
}

} // namespace

SettingKey::SettingKey(SettingList* list, const QString& name, std::function<Value()> initial, Trait trait)
    : name_(name), storedName_((name.left(1) + name.mid(kInfixEnd)).toUpper().left(kStoredNameWidth)),
      level_(list->level()), trait_(trait), default_(std::move(initial))
{
    list->keys_[name] = this;
    ++list->declared_;
}

Value SettingKey::value() const
{
    return liveConfig(level_).value(*this);
}

void SettingKey::assign(const Value& value) const
{
    liveConfig(level_).setValue(*this, value);
}

Status SettingKey::store() const
{
    return liveConfig(level_).ulozhodnotu(*this);
}

SettingList::SettingList(Level level) : level_(level)
{
    allLists().push_back(this);
}

const SettingList& SettingList::of(Level level)
{
    const SettingList* const own[] = {&aplconfig, &firconfig, &uziconfig, &perconfig, &uziprava};
    const SettingList* longest = own[int(level)];
    const QString running = oApp.oMojeAplikace ? oApp.oMojeAplikace->cDatabaze1 : QString();
    for (const SettingList* list : allLists()) {
        const bool foreign = !list->product_.isEmpty() && !running.isEmpty() && list->product_ != running;
        if (list->level_ == level && !foreign && list->declared_ > longest->declared_)
            longest = list;
    }
    return *longest;
}

const SettingKey* SettingList::find(const QString& name) const
{
    const auto found = keys_.find(name.trimmed());
    return found == keys_.end() ? nullptr : found->second;
}

} // namespace zepir
