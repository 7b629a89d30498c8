#include "framework/selection/tbrvyber.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/selection/frmvyber.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/core/clock.h"
#include "platform/core/codepage.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/text_box.h"

#include <QComboBox>
#include <QToolBar>
#include <pugixml.hpp>

#include <sstream>

namespace zepir {
namespace {

constexpr int kStoredText = 64;
const QString kDefault = "DEFAULT";
const QString kFilter = "Šablona (*.tmpl)";
const char* const kDateFormat = "dd/MM/yyyy";
const char* const kMomentFormat = "dd/MM/yyyy hh:mm:ss";

const char* utf8(const QString& text)
{
    static thread_local QByteArray kept;
    kept = text.toUtf8();
    return kept.constData();
}

QString attribute(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

QString numberText(const Decimal& number)
{
    return toDisplay(Value(number), 4);
}

Decimal numberOf(const QString& text)
{
    return Decimal::parse(text.trimmed()).value_or(Decimal()).rounded(4);
}

QString momentText(DateTime moment)
{
    return QDateTime(moment.date(), moment.time()).toString(kMomentFormat);
}

DateTime momentOf(const QString& text)
{
    const QDateTime read = QDateTime::fromString(text, kMomentFormat);
    return read.isValid() ? DateTime(read) : DateTime();
}

} // namespace

QByteArray templateFileBytes(const TemplateFile& file)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("OrmelaTemplate");
    root.append_attribute("name").set_value(utf8(file.name.trimmed()));
    root.append_attribute("creator").set_value(utf8(file.creator));
    root.append_attribute("datetime").set_value(utf8(file.datetime));
    root.append_attribute("parent_form").set_value(utf8(file.parent_form));
    root.append_attribute("child_table").set_value(utf8(file.child_table));
    pugi::xml_node rows = root.append_child("rows");
    for (const Param& param : file.rows) {
        pugi::xml_node criterion = rows.append_child("criterion");
        const auto set = [&](const char* name, const QString& value) {
            criterion.append_attribute(name).set_value(utf8(value));
        };
        const QChar typ = param.typ;
        set("table", param.table.trimmed());
        set("field", param.field.trimmed());
        set("index", param.ma_index ? "True" : "False");
        set("vztah", param.vztah.trimmed());
        set("typ", QString(typ));
        set("vazba", param.orNext ? "OR" : "AND");
        set("value_char", typ == 'C' || typ == 'M' ? as<QString>(param.value).trimmed() : QString());
        set("value_dat", typ == 'D' && !isEmpty(param.value) ? as<QDate>(param.value).toString(kDateFormat) : "");
        set("value_tim", typ == 'T' && !isEmpty(param.value) ? momentText(as<DateTime>(param.value)) : QString());
        set("value_num", numberText(typ == 'N' || typ == 'I' ? as<Decimal>(param.value) : Decimal()));
        set("value_log", typ == 'L' && as<bool>(param.value) ? "True" : "False");
    }
    std::ostringstream text;
    document.save(text, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    return encode(R"(<?xml version="1.0" encoding="Windows-1250" standalone="yes"?>)"
                  "\n" +
                  QString::fromStdString(text.str()));
}

Result<TemplateFile> readTemplateFile(const QByteArray& bytes)
{
    pugi::xml_document document;
    const QByteArray text = decode(bytes).toUtf8();
    // The declaration names the code page that the bytes were in; they are UTF-8 now.
    const QByteArray body = QByteArray(text).replace("encoding=\"Windows-1250\"", "encoding=\"UTF-8\"");
    const pugi::xml_parse_result parsed =
        document.load_buffer(body.constData(), size_t(body.size()), pugi::parse_default, pugi::encoding_utf8);
    const pugi::xml_node root = document.document_element();
    if (!parsed || !root)
        return Error{0, "Nastala chyba při zpracování XML šablony!\n" + QString::fromUtf8(parsed.description())};
    TemplateFile file{.name = attribute(root, "name"),
                      .creator = attribute(root, "creator"),
                      .datetime = attribute(root, "datetime"),
                      .parent_form = attribute(root, "parent_form"),
                      .child_table = attribute(root, "child_table")};
    const pugi::xml_node rows = root.child("rows");
    file.hasRows = bool(rows);
    for (const pugi::xml_node& criterion : rows.children()) {
        if (criterion.type() != pugi::node_element)
            continue;
        const QString type = attribute(criterion, "typ");
        const QChar typ = type.isEmpty() ? QChar('?') : type.front();
        Value value = QString();
        if (typ == 'N' || typ == 'I')
            value = numberOf(attribute(criterion, "value_num"));
        else if (typ == 'D')
            value = QDate::fromString(attribute(criterion, "value_dat"), kDateFormat);
        else if (typ == 'T')
            value = momentOf(attribute(criterion, "value_tim"));
        else if (typ == 'L')
            value = attribute(criterion, "value_log").compare("TRUE", Qt::CaseInsensitive) == 0;
        else
            value = attribute(criterion, "value_char").left(kStoredText);
        file.rows.push_back({.table = attribute(criterion, "table"),
                             .field = attribute(criterion, "field"),
                             .ma_index = attribute(criterion, "index").compare("TRUE", Qt::CaseInsensitive) == 0,
                             .vztah = attribute(criterion, "vztah"),
                             .typ = typ,
                             .orNext = attribute(criterion, "vazba").contains("OR"),
                             .value = Param::storedValue(typ, value)});
    }
    return file;
}

dlgtmplname::dlgtmplname(const QString& lcakce, const QString& lctmplname) : zibdlg("dlgtmplname"), name(lctmplname)
{
    const bool editable = lcakce == "NEW" || lcakce == "SAVE";
    setWindowTitle(lcakce == "NEW"      ? "Pojmenujte novou šablonu!"
                   : lcakce == "SAVE"   ? "Pojmenujte šablonu!"
                   : lcakce == "DELETE" ? "Opravdu vymazat tuto šablonu?"
                                        : "??? neznámá operace ???");
    if (lcakce == "NEW")
        name.clear();
    zibtxt& box = body().field("Název šablony", Binding(name)).named("txtTemplateName").maxLength(kStoredText);
    box.chars(40);
    if (!editable)
        box.readOnly();
    cmdOk.text(editable ? "OK" : "Ano").named("cmdYes");
    cmdZrus.text(editable ? "Storno" : "Ne").named("cmdNo");
    if (!editable && lcakce != "DELETE")
        cmdOk.enabledIf([] { return false; });
}

tbrvyber_ng::tbrvyber_ng(frmvyber& form)
    : form_(form), stores_(StoreOwner::of(form.env.lcParentFormName, form.env.lcTablesNames())),
      classic_(!aplconfig.lZibMultiTB()), bar_(new QToolBar("Nezávislý výběr")), template_(new QComboBox)
{
    bar_->setObjectName(classic_ ? "tbrvyber" : "tbrvyber_ng");
    template_->setObjectName("template");
    template_->setToolTip("Změnit aktivní šablonu");
    if (classic_)
        template_->setFixedSize(166, 22);
    else
        template_->setMinimumContentsLength(20);
    bar_->addWidget(template_);
    bar_->addSeparator();
    const auto add = [this](const char* name, const QString& code, const QString& tip, std::function<void()> run) {
        QAction* action = bar_->addAction(icon(code), tip);
        action->setObjectName(name);
        bar_->widgetForAction(action)->setObjectName(name);
        QObject::connect(action, &QAction::triggered, bar_, [this, run] { form_.runAction(run); });
    };
    add("new", "111", "Vytvořit novou šablonu", [this] { btn_new(); });
    add("save", "114", "Uložit šablonu jako ...", [this] { btn_save(); });
    add("delete", "111A", "Vymazat šablonu", [this] { btn_delete(); });
    add("import", "201", "Importovat šablonu", [this] { btn_import(); });
    add("export", "202", "Exportovat šablonu", [this] { btn_export(); });
    QObject::connect(template_, &QComboBox::activated, bar_,
                     [this](int index) { form_.runAction([this, index] { cmb_template(index); }); });
}

tbrvyber_ng::~tbrvyber_ng() = default;

void tbrvyber_ng::Requery()
{
    offered_ = stores_.templates();
    const QSignalBlocker quiet(template_);
    template_->clear();
    for (const StoredTemplate& each : offered_)
        template_->addItem(each.name, each.key);
    template_->setCurrentIndex(-1);
    for (int index = 0; index < int(offered_.size()); ++index) {
        if (offered_[size_t(index)].key == form_.lcTemplate)
            template_->setCurrentIndex(index);
    }
}

QString tbrvyber_ng::get_default() const
{
    for (const StoredTemplate& each : offered_) {
        if (each.userdef)
            return each.key;
    }
    return kDefault;
}

QString tbrvyber_ng::find_record(const QString& key)
{
    if (key == kDefault)
        return {};
    const auto found =
        std::ranges::find_if(offered_, [&](const StoredTemplate& each) { return key == "_FIRST_" || each.key == key; });
    const int index = found == offered_.end() ? -1 : int(found - offered_.begin());
    template_->setCurrentIndex(index);
    form_.lcTemplate = index < 0 ? QString() : found->key;
    return form_.lcTemplate;
}

QString tbrvyber_ng::shownName() const
{
    return template_->currentIndex() < 0 ? QString() : template_->currentText();
}

void tbrvyber_ng::storeActive()
{
    if (!form_.lcTemplate.isEmpty())
        form_.profiles_save(form_.lcTemplate, form_.criteria().dej_params());
}

void tbrvyber_ng::btn_new()
{
    dlgtmplname dialog("NEW", {});
    if (!dialog.run())
        return;
    if (stores_.get_duplicate_id(dialog.name)) {
        msg::vystraha("Šablona s tímto názvem již existuje!");
        return;
    }
    storeActive();
    form_.lcTemplate = stores_.addTemplate(dialog.name);
    Requery();
    form_.showTemplate(form_.lcTemplate);
}

void tbrvyber_ng::btn_save()
{
    dlgtmplname dialog("SAVE", shownName());
    if (!dialog.run())
        return;
    storeActive();
    const std::optional<QString> existing = stores_.named(dialog.name);
    form_.lcTemplate = existing ? *existing : stores_.addTemplate(dialog.name);
    // Without an active template the rows on screen are what is saved.
    form_.profiles_save(form_.lcTemplate, form_.criteria().dej_params());
    form_.profiles_restore(form_.lcTemplate);
    Requery();
}

void tbrvyber_ng::btn_delete()
{
    if (form_.lcTemplate.isEmpty())
        return;
    dlgtmplname dialog("DELETE", shownName());
    if (!dialog.run())
        return;
    stores_.removeTemplate(form_.lcTemplate);
    form_.lcTemplate.clear();
    Requery();
    find_record("_FIRST_");
    form_.showTemplate(form_.lcTemplate);
}

void tbrvyber_ng::cmb_template(int index)
{
    if (index < 0 || index >= int(offered_.size()))
        return;
    storeActive();
    find_record(offered_[size_t(index)].key);
    if (!classic_)
        form_.criterias(false, form_.lcTemplate);
    form_.showTemplate(form_.lcTemplate);
    form_.activateWindow();
}

void tbrvyber_ng::btn_export()
{
    const QString name = shownName();
    if (name.trimmed().isEmpty()) {
        msg::vystraha("Šablona dosud není pojmenována!", "Nelze pokračovat v operaci");
        return;
    }
    const TemplateFile file{.name = name,
                            .creator = oApp.sys_uziv_jmeno,
                            .datetime = momentText(Clock::now()),
                            .parent_form = form_.env.lcParentFormName,
                            .child_table = form_.env.lcTablesNames(),
                            .rows = form_.criteria().dej_params()};
    const std::optional<QString> path =
        chooseFileToSave(classic_ ? "Uložení nové šablony" : "Uložení exportované šablony", name + ".tmpl", kFilter,
                         Overwriting::CallerAsks);
    if (!path)
        return;
    if (const Status written = writeFile(*path, templateFileBytes(file)); !written)
        msg::vystraha(written.error().text);
}

bool tbrvyber_ng::btn_import()
{
    const std::optional<QString> path =
        chooseFile(classic_ ? "Výběr šablony" : "Výběr importované šablony", {}, kFilter);
    if (!path)
        return false;
    const Result<QByteArray> bytes = readFile(*path);
    const Result<TemplateFile> file = bytes ? readTemplateFile(*bytes) : Result<TemplateFile>(bytes.error());
    if (!file) {
        msg::chyba(file.error().text);
        return false;
    }
    if (rtrim(file->parent_form) != rtrim(form_.env.lcParentFormName) ||
        rtrim(file->child_table) != rtrim(form_.env.lcTablesNames())) {
        msg::info("Tato šablona není určena pro tuto evidenci!", "Bohužel!");
        return false;
    }
    if (!file->hasRows)
        return false;
    if (!msg::lanone("Opravdu si přejete importovat šablonu '" + file->name + "' (ze dne " + file->datetime +
                         "), kterou vytvořil " + file->creator.toUpper() + "?",
                     true, "Prosím odpovězte!"))
        return false;

    QString name = file->name;
    QString replaced;
    while (const std::optional<QString> clash = stores_.get_duplicate_id(name)) {
        if (msg::lanone("Šablonu s tímto názvem již máte! Přepsat původní šablonu?", false)) {
            replaced = *clash;
            stores_.removeTemplate(*clash);
            break;
        }
        dlgtmplname dialog("SAVE", name);
        if (!dialog.run()) {
            msg::chyba("Kvůli duplicitě jména šablony nebyl import dokončen.");
            return false;
        }
        name = dialog.name;
    }
    if (form_.lcTemplate != replaced)
        storeActive();
    form_.lcTemplate = stores_.addTemplate(name);
    stores_.saveProfile(form_.lcTemplate, file->rows);
    Requery();
    form_.showTemplate(form_.lcTemplate);
    return true;
}

} // namespace zepir
