#include "framework/config/dialogs/dlgconf.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/sys/passwords.h"
#include "framework/ui/base/path_pickers.h"

namespace zepir {
namespace {

bool othersHaveThePracticeOpen()
{
    if (!oApp.database || oApp.database->mode() != OpenMode::Shared)
        return false;
    if (!oApp.database->reopen(OpenMode::Exclusive))
        return true;
    oApp.database->reopen(OpenMode::Shared).orThrow();
    return false;
}

} // namespace

dlgconf::dlgconf(const QString& name, const QString& title) : zibdlg(name, title)
{
    makeModal(true);
    // Their letters are left to the pages.
    cmdOk.text("OK");
    cmdZrus.text("Storno");
}

config& dlgconf::copyFor(const SettingKey& key)
{
    auto found = copies_.find(key.level());
    if (found == copies_.end()) {
        config copy = liveConfig(key.level());
        // Other stations advance the number series, so what this one remembers is stale.
        for (const auto& [name, series] : SettingList::of(key.level()).keys()) {
            if (const auto stored = series->trait() == Trait::Series ? copy.dejhodnotu(*series) : std::nullopt)
                copy.setStored(*series, *stored);
        }
        found = copies_.emplace(key.level(), Copy{copy, copy}).first;
    }
    return found->second.edited;
}

Binding dlgconf::secret(const Setting<QString>& key)
{
    return {[this, &key] { return Value(sys_decrypt_string(get(key))); },
            [this, &key](const Value& clear) { set(key, storedSecret(key, as<QString>(clear))); },
            {.name = key.name(), .maxLength = kMaxStoredPassword}};
}

void dlgconf::leaveOut(const QStringList& names)
{
    for (const QString& name : names) {
        auto* part = findChild<QWidget*>(name);
        if (Control* control = Control::of(part))
            control->hide();
        else if (part)
            part->hide();
    }
}

Status dlgconf::store(const Copy& copy)
{
    config& live = liveConfig(copy.edited.level());
    config next = live;
    for (const auto& [name, key] : SettingList::of(next.level()).keys()) {
        if (copy.edited.value(*key) == copy.opened.value(*key))
            continue;
        if (key->trait() == Trait::Series)
            next.setStored(*key, copy.opened.value(*key));
        next.setValue(*key, copy.edited.value(*key));
    }
    ZEPIR_TRY(next.ulozkonfig(true));
    live = std::move(next);
    return {};
}

bool dlgconf::accept()
{
    if (!validace())
        return false;
    // Asked before any level is stored, so that a refused one leaves all of them as they were.
    for (const auto& [level, copy] : copies_) {
        for (const auto& [name, key] : SettingList::of(level).keys()) {
            const Value before = copy.opened.value(*key);
            const Value after = copy.edited.value(*key);
            if (before == after)
                continue;
            if (const Status allowed = mayStoreSetting(*key, before, after); !allowed)
                return refuse(allowed.error().text);
        }
    }
    if (test_exclusive && othersHaveThePracticeOpen())
        msg::vystraha("Tato aplikace je pravděpodobně spuštěná i na jiných stanicích v síti. Vaše změny v konfiguraci "
                      "se u nich projeví až když aplikaci ukončí a znovu spustí.");
    for (const auto& [level, copy] : copies_) {
        if (const Status stored = store(copy); !stored)
            return refuse("Nastavení se nepodařilo uložit.\n" + stored.error().text);
    }
    post_save();
    return true;
}

dlgconftech::dlgconftech() : dlgconf("dlgconftech", "Nastavení technických parametrů")
{
    // The first page holds nothing that this system connects by.
    body().pages().page("Komunikace");
    Panel& page = body().pages().page("Přenos dat");
    const auto folder = [&](const QString& purpose, const Setting<QString>& key) -> zibtxt& {
        // The old boxes took 50 typed characters; a chosen folder is often longer, and is kept whole.
        return page.field(purpose + ":", setting(key)).hint(purpose + ".");
    };
    btnvyberdir(folder("Adresář pro přenosy (export) dat", firconfig.cZibPrenosAdr),
                "Vyhledání adresáře pro přenosy dat.");
    btnvyberdir(folder("Adresář pro ukládání exportovaných sestav", firconfig.cZibRepExpAdr));
    btnvyberdir(folder("Adresář pro ukládání záložních kopií dat firmy", firconfig.cZibBKAdr));
}

} // namespace zepir
