#include "practice/core/initial_settings.h"

#include "framework/context/config.h"
#include "framework/context/product.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"

#include <algorithm>

namespace zepir {

namespace {

bool isKept(const SettingKey& key)
{
    const SettingKey* const kept[] = {
        &fconfig.cZibLicZepir,
        &fconfig.nZibTypOrg,
        &fconfig.dZibZahaj,
        &fconfig.cZibOriCis,
        &fconfig.cZibGps,
        &fconfig.cZibMMDir,
        &fconfig.lZibFormRecept,
        &fconfig.lZibFormPoukBR,
        &fconfig.cZibSmsInfo1,
        &fconfig.cZibSmsInfo2,
        &fconfig.lZibFormPoukazFT,
        &fconfig.cZibSmsCanc1,
        &fconfig.cZibSmsCanc2,
        &fconfig.cZibDevSopro,
        // A removal cut short is finished at the next opening, and a batch number handed out is never handed out again.
        &fconfig.dZibVymazUctDo,
        &fconfig.nZibPoslDavka,
    };
    // The series keep their numbers: the dialogs' forced save would otherwise write the zeros over the issued ones.
    const bool isFrameworks = firconfig.find(key.name()) && &key != &fconfig.cZibFirma;
    return isFrameworks || key.trait() == Trait::Series || std::ranges::count(kept, &key) > 0;
}

} // namespace

void initPracticeSettings(config& settings, const QString& type, const QString& year)
{
    for (const auto& [name, key] : fconfig.keys()) {
        if (!isKept(*key))
            settings.setValue(*key, key->defaultValue());
    }
    if (const QString letter = type.left(1).toUpper(); letter == "P" || letter == "D")
        settings.set(fconfig.cZibLicZepir, letter);
    else if (settings.get(fconfig.cZibLicZepir).isEmpty())
        settings.set(fconfig.cZibLicZepir, editionType());

    settings.set(fconfig.cZibRok, year.isEmpty() ? QString::number(workingDate().year()) : year);
    settings.set(fconfig.cZibAktDR, "6.2.33");
    settings.set(fconfig.cZibDruhPece, "01");
    if (settings.get(fconfig.cZibLicZepir) == "D") {
        settings.set(fconfig.cZibOdbornost, "014");
        settings.set(fconfig.cZibKonfDg, "Z012");
        settings.set(fconfig.cZibDruhPece, "29");
    }
}

} // namespace zepir
