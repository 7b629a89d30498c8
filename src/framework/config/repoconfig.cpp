#include "framework/config/repoconfig.h"

#include "framework/config/zumpa.h"
#include "platform/core/no_case.h"

#include <QDir>
#include <QUuid>

#include <algorithm>

namespace zepir {

namespace {

/// The print dialog's list has the main template and a separator before the variants.
constexpr int kFirstVariant = 3;

} // namespace

repoconfig::repoconfig(zumpa& store, QString product, QString report, QString folder)
    : store_(store), product_(std::move(product)), pcTemplate(std::move(report)), folder_(std::move(folder))
{
}

bool repoconfig::isUsable(const TemplateVariant& variant) const
{
    return !variant.description.isEmpty() && QFileInfo(QDir(folder_), variant.file).isFile();
}

std::vector<TemplateVariant> repoconfig::dej_reporty() const
{
    std::vector<Record> rows = store_.rows({"REPORTS", product_, pcTemplate}).toList();
    std::ranges::stable_sort(rows, {}, [](const Record& row) { return row.get<int>("hodn_int"); });
    std::vector<TemplateVariant> variants;
    for (const Record& row : rows) {
        const TemplateVariant variant{row.get<QString>("nazev3"), row.get<QString>("hodn_chr")};
        if (isUsable(variant))
            variants.push_back(variant);
    }
    return variants;
}

void repoconfig::uloz_reporty(std::vector<TemplateVariant> variants)
{
    if (pcTemplate.isEmpty())
        return;
    std::erase_if(variants, [this](const TemplateVariant& variant) { return !isUsable(variant); });
    int order = kFirstVariant;
    store_.rewrite({"REPORTS", product_, pcTemplate}, variants, [&](Record& row, const TemplateVariant& variant) {
        row.set("nazev3", variant.file).set("hodn_chr", variant.description);
        row.set("hodn_int", variant.file.isEmpty() ? 0 : order++);
    });
}

bool repoconfig::istemplatenameunique(const QString& description) const
{
    return std::ranges::none_of(dej_reporty(), [&](const TemplateVariant& variant) {
        return equalsNoCase(variant.description.trimmed(), description.trimmed());
    });
}

QString repoconfig::dejreport(const QString& account) const
{
    const auto rows = store_.rows({"TEMPLATE", product_, pcTemplate, account.toUpper()}).toList();
    return rows.size() == 1 ? rows.front().get<QString>("hodn_chr") : QString();
}

void repoconfig::ulozreport(const QString& account, const QString& file)
{
    const RowKey key{"TEMPLATE", product_, pcTemplate, account.toUpper()};
    store_.atomically([&] {
        store_.write(key, "hodn_chr", file);
        const RecNo kept = store_.find(key).value().recno();
        zumpa::remove(store_.rows(key).where([kept](const Record& row) { return row.recno() != kept; }));
    });
}

Status repoconfig::upgrade_templates(zumpa& store, const QString& product, const QString& oldFolder,
                                     const QString& newFolder, const QStringList& catalogue)
{
    if (!QFileInfo(oldFolder).isDir())
        return Error{0, "Nelze převést staré tiskové šablony z " + oldFolder};
    if (!QFileInfo(newFolder).isDir())
        return Error{0, "Neexistuje složka " + newFolder + " pro převáděné tiskové šablony!"};

    for (const QFileInfo& old : QDir(oldFolder).entryInfoList(QDir::Files)) {
        const bool unregistered = catalogue.contains(old.completeBaseName(), Qt::CaseInsensitive);
        const QString unique = "_" + QUuid::createUuid().toString(QUuid::Id128).left(8) + "." + old.suffix();
        const QString name = unregistered ? unique.toUpper() : old.fileName();
        const QString target = QDir(newFolder).filePath(name);
        if (!QFileInfo::exists(target) && !QFile::copy(old.filePath(), target))
            return Error{0, "Nelze převést staré tiskové šablony z " + oldFolder};
        if (unregistered) {
            store.add({"REPORTS", product, old.fileName().toUpper(), name}, [](Record& row) {
                row.set("hodn_chr", QString("Import z minulé verze")).set("hodn_int", kFirstVariant);
            });
        }
    }
    return {};
}

} // namespace zepir
