#include "framework/print/template_list.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"

#include <algorithm>

namespace zepir {

TemplateList::TemplateList(const QString& reportFile) : reportFile_(reportFile)
{
    if (oApp.oAZumpa)
        loRepoConfig.emplace(*oApp.oAZumpa, oApp.oMojeAplikace->cNazevProduktu, reportFile, oApp.vedlejsi_sablony);
}

int TemplateList::ukaz_sablony(QString title, const QString& wantedFile)
{
    ukaz_sablony(std::move(title), -1);
    const auto wanted = std::ranges::find_if(entries_, [&](const TemplateVariant& entry) {
        return isOwn(entry) && entry.file.trimmed() == wantedFile.trimmed();
    });
    return wanted != entries_.end() ? static_cast<int>(wanted - entries_.begin()) : automatic();
}

int TemplateList::ukaz_sablony(QString title, int wantedOrder)
{
    entries_ = loRepoConfig ? loRepoConfig->dej_reporty() : std::vector<TemplateVariant>();
    if (!entries_.empty())
        entries_.insert(entries_.begin(), {{}, kSeparator});
    entries_.insert(entries_.begin(), {{}, std::move(title)});
    if (wantedOrder == 0)
        return automatic();
    return wantedOrder > 0 && wantedOrder <= int(entries_.size()) ? wantedOrder - 1 : 0;
}

int TemplateList::automatic() const
{
    return entries_.size() == 3 ? 2 : 0;
}

int TemplateList::newOrder() const
{
    return entries_.size() == 1 ? 3 : int(entries_.size()) + 1;
}

int TemplateList::append(TemplateVariant entry)
{
    const int order = newOrder();
    if (entries_.size() == 1)
        entries_.push_back({{}, kSeparator});
    entries_.push_back(std::move(entry));
    return order;
}

void TemplateList::erase(int index)
{
    entries_.erase(entries_.begin() + index);
    if (entries_.size() == 2)
        entries_.pop_back();
}

void TemplateList::uloz_reporty()
{
    if (!loRepoConfig)
        return;
    std::vector<TemplateVariant> own;
    std::ranges::copy_if(entries_, std::back_inserter(own), isOwn);
    loRepoConfig->uloz_reporty(own);
}

bool TemplateList::istemplatenameunique(const QString& name) const
{
    return !loRepoConfig || loRepoConfig->istemplatenameunique(name);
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
