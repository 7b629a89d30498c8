#include "framework/ui/agenda/setenvironment.h"

#include "framework/context/aplikace.h"
#include "framework/context/zurnal.h"
#include "framework/ui/agenda/frmpgf.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/expr/parser.h"
#include "platform/expr/printer.h"
#include "platform/expr/scope.h"
#include "platform/widgets/choice.h"
#include "platform/widgets/text_box.h"

#include <QDate>
#include <QFile>
#include <QTextStream>

namespace zepir {

/// Lets a link's condition name the master's fields: they are read from its current row at every evaluation.
class setenvironment_::Links : public Scope {
public:
    explicit Links(frmpgf& form) : form_(form) {}

    Reader readerOf(const QString& alias, const QString& name) const override
    {
        Cursor* const master = form_.session().find(alias);
        if (!master || !master->definition().hasField(name))
            return {};
        return [master, name] { return master->value(name); };
    }

private:
    frmpgf& form_;
};

namespace {

void log(const QString& line)
{
    zurnal::logger(line);
}

bool isBindable(const QObject* object)
{
    return dynamic_cast<const zibtxt*>(object) || dynamic_cast<const zibspn*>(object) ||
           dynamic_cast<const zibedt*>(object) || dynamic_cast<const zibchk*>(object) ||
           dynamic_cast<const zibopg*>(object) || dynamic_cast<const ziblst*>(object);
}

} // namespace

setenvironment_::setenvironment_(frmpgf* form, std::optional<bool> init) : form_(form)
{
    if (form_)
        links_ = std::make_unique<Links>(*form_);
    if (init)
        initwithcontrols = *init;
    if (initwithcontrols)
        Initialize();
}

setenvironment_::~setenvironment_() = default;

const Scope* setenvironment_::links() const
{
    return links_.get();
}

void setenvironment_::Initialize()
{
    if (!form_) {
        log("Initialize> Objekt musí být umístěn na formuláři.");
        return;
    }
    if (!form_->session().cursors().empty())
        maintable = form_->mainTable().alias();
    const QList<QWidget*> controls = form_->body().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (int n = 0; n < controls.size(); ++n) {
        // The class itself is asked for, not what it derives from.
        const QString name = QString(controls[n]->metaObject()->className()).section("::", -1).trimmed().toLower();
        if (name != "pageframe" && name != "zibpgf" && name != "qtabwidget")
            continue;
        if (name == "qtabwidget" && !dynamic_cast<::zepir::zibpgf*>(controls[n]))
            continue;
        zibpgf = QString("Controls(%1)").arg(n + 1);
        countoftables = static_cast<QTabWidget*>(controls[n])->count();
        tables.assign(std::size_t(countoftables), Row{});
        if (countoftables > 0)
            tables[0] = {maintable, GetIndexKey(maintable), std::nullopt, std::nullopt};
        break;
    }
    if (zibpgf.isEmpty()) {
        log("SetEnvironment::Initialize> Formulář není založen na třídě ZIBPGF.");
        return;
    }
    initialized = true;
    RunAddTable();
}

QWidget* setenvironment_::pageFrame() const
{
    if (!form_ || zibpgf.isEmpty())
        return nullptr;
    const int n = zibpgf.section('(', 1).section(')', 0, 0).toInt();
    const QList<QWidget*> controls = form_->body().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return n >= 1 && n <= controls.size() ? dynamic_cast<::zepir::zibpgf*>(controls[n - 1]) : nullptr;
}

int setenvironment_::orderOf(QWidget* page) const
{
    auto* const frame = static_cast<QTabWidget*>(pageFrame());
    return frame ? frame->indexOf(page) + 1 : 0;
}

int setenvironment_::tableSlot(QWidget* page) const
{
    if (!ObjectOK()) {
        log("AddTable> Objekt není nastaven či nejsou správně předány parametry.");
        return 0;
    }
    // A page looked up by a name that the form lacks arrives as no object at all.
    if (!page) {
        log("AddTable> Parametry nejsou správných typů (Object, Character).");
        return 0;
    }
    const int order = orderOf(page);
    if (order < 1 || order > countoftables) {
        log("AddTable> Parametr lPage není založen na třídě page.");
        return 0;
    }
    return order;
}

bool setenvironment_::AddTable(QWidget* page, const QString& alias)
{
    const int order = tableSlot(page);
    if (order == 0)
        return false;
    if (alias.compare(maintable, Qt::CaseInsensitive) == 0)
        tables[order - 1] = {alias, GetIndexKey(alias), std::nullopt, std::nullopt};
    else
        tables[order - 1] = {alias, GetIndexKey(maintable), GetIndexKey(alias, maintable), std::nullopt};
    return true;
}

bool setenvironment_::AddTable(QWidget* page, const QString& masterAlias, const QString& masterKey,
                               const QString& slaveAlias, const QString& slaveKey)
{
    const int order = tableSlot(page);
    if (order == 0)
        return false;
    tables[order - 1] = {masterAlias, masterKey, slaveKey, slaveAlias};
    return true;
}

bool setenvironment_::SetAllPage()
{
    if (!ObjectOK())
        return false;
    auto* const frame = static_cast<QTabWidget*>(pageFrame());
    if (!frame) {
        log("SetAllPage> Chyba při práci s pageframe.");
        return false;
    }
    if (frame->count() != countoftables) {
        log("SetAllPage> Pageframe neodpovídá svému obrazu v objektu.");
        return false;
    }
    if (automaticrefreshfield)
        RefreshField(form_);
    for (int n = 1; n <= countoftables; ++n) {
        if (!tables[n - 1].alias.isEmpty() && !SetPage(frame->widget(n - 1), false))
            return false;
    }
    return true;
}

bool setenvironment_::SetPage(QWidget* page, std::optional<bool> refresh)
{
    if (!ObjectOK()) {
        log("SetPage> Object SetEnvironment neni OK.");
        return false;
    }
    if (!page) {
        log("SetPage> Predany parametr neni objekt.");
        return false;
    }
    const int order = orderOf(page);
    const Row none;
    const Row& link = order >= 1 && order <= countoftables ? tables[order - 1] : none;
    // The main table's row has no detail key, and passes; a row never registered has no master key.
    if (link.alias.isEmpty() || link.masterKey.isEmpty() || (link.slaveKey && link.slaveKey->isEmpty())) {
        log("SetPage> ERROR neprisly spravne 3 parametry.");
        return false;
    }
    bool result = true;
    if (link.slaveKey) {
        const QString detail = link.slaveAlias ? *link.slaveAlias : link.alias;
        const QString master = link.slaveAlias ? link.alias : maintable;
        const QString condition = detail + "." + *link.slaveKey + "=" + master + "." + link.masterKey;
        Cursor* const table = form_->session().find(detail);
        if (!table) {
            log("SetPage> ERROR neprisly spravne 3 parametry.");
            return false;
        }
        const QString text = GetOriginalFilter(detail, kStart, kEnd, condition);
        const Result<Expr> filter = parsedFilter(text);
        if (filter && table->setFilter(*filter, links_.get())) {
            installed_[detail.toUpper()] = text;
            table->first();
        } else {
            log("SetPage> " + text);
            result = false;
        }
    }
    if (refresh.value_or(automaticrefreshfield) && automaticrefreshfield)
        RefreshField(form_);
    if (!Recalculate(page, order)) {
        log("SetPage> Chyba recalculate ze setenvironment.");
        result = false;
    }
    return result;
}

QString setenvironment_::GetIndexKey(const QString& table, const QString& parent) const
{
    // The tables' own declared tags are the shipped list of tags here; a tag records no parent table, so a key
    // towards any parent is the item's id_hlava, the one link that the agendas' items have.
    if (!parent.isEmpty())
        return "ID_HLAVA";

    const Cursor* const cursor = form_ ? form_->session().find(table) : nullptr;
    if (cursor) {
        for (const TagDef& tag : cursor->definition().tags) {
            if (tag.kind == TagKind::Primary)
                return (tag.keyText.isEmpty() ? tag.name : tag.keyText).trimmed().toUpper();
        }
    }
    return "ID";
}

Result<Expr> setenvironment_::parsedFilter(const QString& text) const
{
    if (const auto found = parsed_.constFind(text); found != parsed_.cend())
        return *found;
    Result<Expr> parsed = parseExpr(text);
    if (parsed)
        parsed_.insert(text, *parsed);
    return parsed;
}

QString setenvironment_::GetOriginalFilter(const QString& alias, const QString& start, const QString& end,
                                           const QString& condition) const
{
    const Cursor* const table = form_ ? form_->session().find(alias) : nullptr;
    QString present;
    if (table && !table->filter().isAlwaysTrue()) {
        // What this object installed keeps its markers; a filter that others have set since is taken as it stands.
        const QString installed = installed_.value(alias.toUpper());
        const Result<Expr> parsed = installed.isEmpty() ? Result<Expr>(Expr()) : parsedFilter(installed);
        present = parsed && toText(*parsed) == toText(table->filter()) ? installed : toText(table->filter());
    }
    if (present.isEmpty())
        return start + condition + end;
    const qsizetype from = present.indexOf(start);
    const qsizetype to = present.indexOf(end);
    if (from >= 0 && to >= 0)
        return present.left(from) + start + condition + end + present.mid(to + end.size());
    return present + ".AND." + start + condition + end;
}

void setenvironment_::RefreshField(QObject* object)
{
    if (!object) {
        log("RefreshField> Parametr není objekt.");
        return;
    }
    const bool logging = !oApp.sys_pltf_runtime && createlog == 0 && object == form_;
    QStringList lines;
    visit(object, logging ? &lines : nullptr);
    if (!logging)
        return;
    QFile file(logfilename);
    if (file.open(QIODevice::Append | QIODevice::Text)) {
        QTextStream out(&file);
        out << "FORM: " << form_->objectName() << " DATE " << QDate::currentDate().toString("dd.MM.yyyy") << "\n";
        for (const QString& line : lines)
            out << line << "\n";
    }
}

void setenvironment_::visit(QObject* object, QStringList* log)
{
    for (QWidget* child : object->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        Control* const control = Control::of(child);
        if (control && control->widget() == child) {
            // Combo boxes, grids and the other controls are left alone.
            if (!isBindable(control))
                continue;
            if (control->binding().isBound())
                control->refresh();
            else if (log)
                log->append("Control: " + GetObjPath(child));
            continue;
        }
        // A grid's cells are its own business.
        if (!dynamic_cast<zibgrd*>(child))
            visit(child, log);
    }
}

QString setenvironment_::GetObjPath(const QObject* object, const QString& tail)
{
    if (!object)
        return {};
    const QString path = tail.isEmpty() ? object->objectName() : object->objectName() + "." + tail;
    return object->parent() ? GetObjPath(object->parent(), path) : path;
}

} // namespace zepir
