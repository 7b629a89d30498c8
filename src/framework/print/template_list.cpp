#include "framework/print/template_list.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"

#include <algorithm>

namespace zepir {

TemplateList::TemplateList(const QString& reportFile)
{
    if (oApp.oAZumpa)
        loRepoConfig.emplace(*oApp.oAZumpa, oApp.oMojeAplikace->cNazevProduktu, reportFile, oApp.vedlejsi_sablony);
}

int TemplateList::ukaz_sablony(QString title, const QString& wantedFile)
{
    entries_ = loRepoConfig ? loRepoConfig->dej_reporty() : std::vector<TemplateVariant>();
    entries_.insert(entries_.begin(), {{}, std::move(title)});
    const auto wanted = std::ranges::find(entries_.begin() + 1, entries_.end(), wantedFile, &TemplateVariant::file);
    if (wanted != entries_.end())
        return static_cast<int>(wanted - entries_.begin());
    return entries_.size() == 2 ? 1 : 0;
}

QString TemplateList::favourite() const
{
    return loRepoConfig ? loRepoConfig->dejreport(oApp.sys_uziv_jmeno.toUpper()) : QString();
}

void TemplateList::setFavourite(const QString& file)
{
    if (loRepoConfig)
        loRepoConfig->ulozreport(oApp.sys_uziv_jmeno.toUpper(), file);
}

} // namespace zepir
