#include "framework/print/cmbsettings.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/print/dlggettemplatename.h"
#include "framework/print/template_designer.h"
#include "framework/print/template_package.h"
#include "framework/print/templates.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "platform/widgets/button.h"
#include "platform/widgets/icons.h"

#include <QCursor>
#include <QMenu>

namespace zepir {
namespace {

constexpr char kPackages[] = "Šablona (*.zip *.ZIP)";

std::optional<QString> askName(const TemplateList& list, const QString& lcTemplate, const QString& current)
{
    dlggettemplatename dialog([&list](const QString&, const QString& name) { return list.istemplatenameunique(name); },
                              lcTemplate, current);
    if (!dialog.run() || dialog.ZibtxtNazev.trimmed().isEmpty())
        return std::nullopt;
    return dialog.ZibtxtNazev.trimmed();
}

} // namespace

cmbsettings::cmbsettings(PrintJob& job, QWidget& dialog) : job_(job), dialog_(&dialog) {}

QString cmbsettings::extension() const
{
    return job_.type() == TemplateType::Report ? ".FRX" : ".LBX";
}

QString cmbsettings::title() const
{
    return job_.lcNazevSestavy.isEmpty() ? job_.cPuvSestava : job_.lcNazevSestavy;
}

void cmbsettings::Click()
{
    if (!job_.templates())
        return;
    QMenu menu(dialog_);
    menu.setObjectName("mnuSablony");
    struct Item {
        const char* prompt;
        const char* picture;
        const char* status;
        bool (cmbsettings::*operation)();
    };
    static const Item items[] = {
        {"Založit", "111", "Založí novou tiskovou šablonu na základě aktuálně vybrané šablony",
         &cmbsettings::template_create},
        {"Upravit", "110", "Spustí návrhář tiskových šablon pro úpravu šablony", &cmbsettings::template_modify},
        {"Vymazat", "111A", "Vymaže aktuálně vybranou šablonu", &cmbsettings::template_delete},
        {"Import", "201", "Naimportuje cizí šablonu", &cmbsettings::template_import},
        {"Export", "202", "Vyexportuje vybranou šablonu", &cmbsettings::template_export},
    };
    for (const Item& item : items) {
        QAction* action = menu.addAction(icon(item.picture), item.prompt);
        action->setStatusTip(item.status);
        action->setData(int(&item - items));
    }
    const QAction* chosen = menu.exec(QCursor::pos());
    if (!chosen)
        return;
    (this->*items[chosen->data().toInt()].operation)();
    list().uloz_reporty();
    ukaz_sablony(liindex2show);
}

void cmbsettings::ukaz_sablony(int wanted)
{
    const int index = list().ukaz_sablony(list().entries().front().description, wanted);
    // What the list shows is what prints.
    if (list().entries()[index].file != job_.workingFile())
        job_.showTemplate(index);
    else
        job_.setChosenTemplate(index);
}

bool cmbsettings::mayModify()
{
    // The print dialog may have stood open while another station took the right or removed the user.
    if (!passesWindowGate())
        return false;
    if (uziprava.lZibModiRepo())
        return true;
    msg::vystraha("Nemáte přiděleno právo modifikovat šablonu tiskové sestavy!");
    return false;
}

const TemplateVariant* cmbsettings::selected(int* index) const
{
    if (!job_.templates() || list().entries().empty())
        return nullptr;
    const QString shown = list().entries().at(job_.chosenTemplate()).description.trimmed();
    for (const TemplateVariant& entry : list().entries()) {
        if (entry.description.trimmed() == shown) {
            if (index)
                *index = int(&entry - list().entries().data());
            return &entry;
        }
    }
    return nullptr;
}

bool cmbsettings::template_create()
{
    if (!mayModify())
        return false;
    const TemplateVariant* row = selected();
    if (!row)
        return false;
    const bool isDefault = !TemplateList::isOwn(*row);
    const QString question =
        isDefault ? QString("Opravdu chcete vytvořit novou šablonu na základě výchozí šablony?")
                  : QString("Opravdu chcete vytvořit novou šablonu podle \"%1\"?").arg(row->description.trimmed());
    if (!msg::lanone(question))
        return false;
    const std::optional<QString> name = askName(list(), list().reportFile(), {});
    if (!name)
        return false;
    if (!create_template(isDefault ? job_.cPuvSestava : baseNameOf(row->file), job_.type()))
        return false;
    const QString file = lcnewtemplatename + extension();
    liindex2show = list().append({file, *name});
    list().uloz_reporty();
    modify_template(lcnewtemplatename);
    job_.showTemplate(liindex2show - 1);
    list().setFavourite(file);
    return true;
}

bool cmbsettings::inherit_template(const QString& source, TemplateType kind)
{
    const QString stem = uniqueName();
    const QString target = joinPath(oApp.vedlejsi_sablony, stem + extension());
    const QString sideSource = joinPath(oApp.vedlejsi_sablony, source + extension());
    Status made;
    if (fileExists(sideSource)) {
        made = copyFile(sideSource, target);
    } else {
        const std::optional<QString> text = shippedTemplates().text(source, kind);
        if (!shippedTemplates().exists()) {
            msg::fatalchyba("Nelze nalézt tiskové šablony! (TISKY.DBF)");
            return false;
        }
        if (!text) {
            msg::chyba("Šablona " + source + " nebyla nalezena v kontejneru TISKY.DBF!");
            return false;
        }
        made = writeFile(target, text->toUtf8());
    }
    if (!made) {
        msg::chyba("Novou šablonu nelze založit.\n" + made.error().text);
        return false;
    }
    lcnewtemplatename = stem;
    lcfulltemplatename = target;
    return true;
}

void cmbsettings::modify_template(const QString& stem)
{
    const TemplateVariant* row = selected();
    QString name;
    for (const TemplateVariant& entry : list().entries()) {
        if (baseNameOf(entry.file) == stem)
            name = entry.description.trimmed();
    }
    if (name.isEmpty() && row)
        name = row->description.trimmed();
    if (dialog_)
        dialog_->hide();
    modify_report(joinPath(oApp.vedlejsi_sablony, stem + extension()), job_.type(), name, title());
    if (dialog_)
        dialog_->show();
    if (preview_)
        preview_->focus();
}

const TemplateVariant* cmbsettings::chosenOwn(int& index, const char* refusal, const char* question) const
{
    const TemplateVariant* row = selected(&index);
    if (row && !TemplateList::isOwn(*row)) {
        msg::chyba(refusal);
        return nullptr;
    }
    return row && msg::lanone(QString(question).arg(row->description.trimmed())) ? row : nullptr;
}

bool cmbsettings::template_modify()
{
    if (!mayModify())
        return false;
    int index = 0;
    const TemplateVariant* row =
        chosenOwn(index, "Není možné modifikovat výchozí šablonu!", "Opravdu modifikovat šablonu \"%1\"?");
    if (!row)
        return false;
    modify_template(baseNameOf(row->file));
    job_.showTemplate(index);
    liindex2show = index + 1;
    return true;
}

bool cmbsettings::template_delete()
{
    if (!mayModify())
        return false;
    int index = 0;
    const TemplateVariant* row =
        chosenOwn(index, "Není možné vymazat výchozí šablonu!", "Opravdu zahodit šablonu \"%1\"?");
    if (!row)
        return false;
    remove_template(joinPath(oApp.vedlejsi_sablony, row->file));
    list().erase(index);
    liindex2show = 0;
    list().setFavourite({});
    job_.showTemplate(0);
    return true;
}

bool cmbsettings::template_import()
{
    if (!mayModify())
        return false;
    if (list().entries().empty() || TemplateList::isOwn(list().entries().front())) {
        msg::chyba("Nepodařilo se najít výchozí šablonu!");
        return false;
    }
    std::optional<WorkFolder> work;
    try {
        work.emplace();
    } catch (const Failure&) {
        msg::chyba("Nelze založit pracovní adresář!");
        return false;
    }
    const std::optional<QString> archive = chooseFile("Vyberte importovanou šablonu!", {}, kPackages);
    if (!archive)
        return false;
    const Result<TemplatePackage> package = readTemplatePackage(*archive, work->path());
    if (!package) {
        msg::chyba(package.error().text);
        return false;
    }
    const TemplateDescription& about = package->description;
    if (about.templateFile.trimmed().toUpper() != list().reportFile().trimmed().toUpper()) {
        msg::chyba(QString("Šablonu z tohoto ZIP archívu nelze importovat, protože je založena\nna jiné výchozí "
                           "šabloně! (%1) Její název je :\n\"%2\"")
                       .arg(about.templateFile.trimmed(), about.desc.trimmed()));
        return false;
    }
    // Checked as the designer checks an edit: a package reads what its report reads, and nothing else.
    if (const Result<QStringList> own = ownTables(QString::fromUtf8(package->text), job_.cPuvSestava, package->type);
        !own) {
        msg::chyba("Šablonu z tohoto ZIP archívu nelze importovat.\n" + own.error().text);
        return false;
    }
    QString name = about.desc.trimmed();
    if (!list().istemplatenameunique(name)) {
        msg::info("Importovanou šablonu je nutno přejmenovat!");
        const std::optional<QString> renamed = askName(list(), about.templateFile, name);
        if (!renamed)
            return false;
        name = *renamed;
    }
    if (!msg::lanone(QString("Opravdu chcete importovat šablonu \"%1\" ?").arg(name)))
        return false;
    const QString file = uniqueName() + (package->type == TemplateType::Report ? ".FRX" : ".LBX");
    if (const Status written = writeFile(joinPath(oApp.vedlejsi_sablony, file), package->text); !written) {
        msg::chyba("Šablonu nelze uložit.\n" + written.error().text);
        return false;
    }
    list().append({file, name});
    return true;
}

bool cmbsettings::template_export()
{
    if (!mayModify())
        return false;
    const TemplateVariant* row = selected();
    if (!row)
        return false;
    if (!TemplateList::isOwn(*row)) {
        msg::info("Výchozí šablonu nemá smysl exportovat.");
        return false;
    }
    if (!msg::lanone(QString("Opravdu chcete exportovat šablonu \"%1\"?").arg(row->description.trimmed())))
        return false;
    const QString stem = baseNameOf(row->file);
    const QString archive = privateTempFolder() + "DT_" + stem + ".ZIP";
    const Status packed = writeTemplatePackage(
        archive, joinPath(oApp.vedlejsi_sablony, row->file),
        {list().reportFile(), job_.type() == TemplateType::Report ? "R" : "L", row->description.trimmed()});
    if (!packed) {
        msg::chyba(QString("Nepodařilo se vytvořit archív se šablonou. (%1)").arg(packed.error().number));
        return false;
    }
    const std::optional<QString> target =
        chooseFileToSave("Kam chcete uložit šablonu?", "DT_" + stem + ".ZIP", kPackages);
    bool copied = true;
    if (target) {
        if (const Status copy = copyFile(archive, *target); !copy) {
            msg::chyba("Šablonu se nepodařilo uložit do " + *target + "\n" + copy.error().text);
            copied = false;
        }
    }
    std::ignore = eraseFile(archive);
    return copied;
}

} // namespace zepir
