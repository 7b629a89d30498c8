#include "framework/selection/dlgvyber_ng.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/db/folders.h"
#include "framework/selection/query.h"
#include "framework/sys/table_comments.h"
#include "platform/core/text.h"
#include "platform/expr/evaluator.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/table/declaration.h"
#include "platform/widgets/button.h"
#include "platform/widgets/choice.h"
#include "platform/widgets/form.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/scroll_container.h"
#include "platform/widgets/text_box.h"

#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStringListModel>

#include <set>

namespace zepir {
namespace {

// Layout of the pages, in pixels.
constexpr int kContainerHeight = 26;
constexpr int kContainerOffset = 4;
constexpr int kContainerWidth = 330;
constexpr int kIconSize = 16;
constexpr int kLabelIndent = 24;
constexpr int kCaptionLength = 20;
constexpr int kFieldName = 16;
constexpr double kHeightShare = 0.95;
constexpr int kShownMs = 1000;
// Up to so many main records that lines name are read by their ids; more, and the whole table is read once.
constexpr qint64 kReadOneByOne = 20'000;

const QString kFavouritesPage = "_w_popular";
const QString kFavouritesTable = "_w_popular";

/// The layout of a favourites file.
const TableDef& favouritesTable()
{
    static const TableDef definition =
        parseTable("table _w_popular\n    alias_name C(16)\n    field_name C(16)\n    field_no I\n    from_to L\n")
            .orThrow();
    return definition;
}
const QColor kPlusColour(176, 216, 255);
const QColor kMinusColour(255, 159, 159);

QString descriptionOf(const QString& table)
{
    QString text = parsecomment(practiceDatabase().storedDefinition(table).comment).komentar;
    while (text.endsWith('.'))
        text.chop(1);
    return text.trimmed().isEmpty() ? table : text.trimmed();
}

bool isWithheld(const colvyber& definition, const QString& table, const QString& field)
{
    return definition.withheld.contains(field, Qt::CaseInsensitive) ||
           definition.withheld.contains(table + '.' + field, Qt::CaseInsensitive);
}

void paint(QWidget& box, const QColor& colour)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, colour);
    box.setPalette(palette);
}

class NamedColumns : public Scope {
public:
    explicit NamedColumns(const TableDef& table) : table_(table) {}
    int columnOf(const QString& /*alias*/, const QString& name) const override { return table_.indexOf(name); }

private:
    const TableDef& table_;
};

class RowOf : public ExprRow {
public:
    explicit RowOf(const Record& row) : row_(row) {}
    Value valueAt(int column) const override { return row_.value(column); }

private:
    const Record& row_;
};

} // namespace

Favourites::Favourites(const QString& formName)
    : stem_((oApp.sys_hostname + '_' + oApp.sys_uziv_jmeno + '_' + formName).toLower())
{
}

QString Favourites::file() const
{
    return joinPath(commonFolder(), stem_ + ".dbf");
}

void Favourites::restore_popular()
{
    rows_.clear();
    restored_ = true;
    if (fileExists(file())) {
        const Database store = Database::open(file()).orThrow();
        for (const Record& row : store.rows(kFavouritesTable))
            rows_.push_back({row.get<QString>("alias_name"), row.get<QString>("field_name"), row.get<int>("field_no")});
        return;
    }
    // Until their first save here, the favourites that an earlier version kept for everyone in one table.
    const QString shared = joinPath(commonFolder(), "_nv_oblib.dbf");
    if (!fileExists(shared))
        return;
    const Database store = Database::open(shared).orThrow();
    // Its rows named their owner as the file does now.
    for (const Record& row : store.rows("_NV_OBLIB").matching("formname", stem_))
        rows_.push_back({row.get<QString>("alias_name"), row.get<QString>("field_name"), row.get<int>("field_no")});
}

void Favourites::save_popular() const
{
    if (!restored_)
        return;
    const Database store = Database::openOrCreate(file(), {favouritesTable()}).orThrow();
    store
        .transact([&] {
            store.rows(kFavouritesTable).remove();
            for (const Favourite& each : rows_) {
                store.append(Record(favouritesTable())
                                 .set("alias_name", each.alias_name)
                                 .set("field_name", each.field_name)
                                 .set("field_no", each.field_no)
                                 .set("from_to", false));
            }
        })
        .orThrow();
}

void Favourites::add_popular(const QString& table, const QString& field)
{
    int highest = 0;
    for (const Favourite& each : rows_)
        highest = std::max(highest, each.field_no);
    rows_.push_back(
        {table.trimmed().toLower().left(kFieldName), field.trimmed().toLower().left(kFieldName), highest + 1});
}

void Favourites::remove_popular(const QString& table, const QString& field)
{
    std::erase_if(rows_, [&](const Favourite& each) {
        return each.alias_name == table.trimmed().toLower().left(kFieldName) &&
               each.field_name == field.trimmed().toLower().left(kFieldName);
    });
}

std::vector<Favourite> Favourites::rows() const
{
    std::vector<Favourite> sorted = rows_;
    std::ranges::stable_sort(sorted, {}, &Favourite::field_no);
    return sorted;
}

std::pair<int, int> cellOf(int order, int maxRows)
{
    const int column = (order - 1) / maxRows + 1;
    return {column, order - (column - 1) * maxRows};
}

QString criteriaMask(const FieldDef& field)
{
    switch (field.type) {
    case FieldType::Character:
    case FieldType::Varchar:
        return QString(field.width, 'X');
    case FieldType::Numeric:
        return field.decimals > 0 ? QString(field.width - field.decimals, '9') + '.' + QString(field.decimals, '9')
                                  : QString(field.width, '9');
    case FieldType::Integer:
        return QString(9, '9');
    default:
        return {};
    }
}

cntcriteria::cntcriteria(dlgvyber_ng& dialog, const QString& table, const FieldDef& field, bool popular)
    : zib_fieldtable(table.toLower()), zib_fieldname(field.name.toLower()),
      zib_fieldtype(field.type == FieldType::Varchar ? QChar('C') : QChar(char(field.type))), zib_fieldlen(field.width),
      zib_fielddec(field.decimals), llpopular(popular), dialog_(dialog)
{
    setObjectName("cnt_" + zib_fieldtable + "_" + zib_fieldname);
    const TableDef stored = practiceDatabase().storedDefinition(table);
    const CommentParts comment = parsecomment(field.comment);
    const QString caption = field.caption.trimmed();
    const QString description = !caption.isEmpty()            ? caption
                                : !comment.hdr.isEmpty()      ? comment.hdr
                                : !comment.komentar.isEmpty() ? comment.komentar
                                                              : field.name;
    recommended = !caption.isEmpty();
    indexed = std::ranges::any_of(stored.tags, [&](const TagDef& tag) {
        return tag.keyParts() == QList<KeyPart>{{field.name}} ||
               tag.keyText.trimmed().compare(field.name, Qt::CaseInsensitive) == 0;
    });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* key = new QLabel;
    key->setObjectName("imgkey");
    key->setPixmap(icon("key").pixmap(kIconSize));
    key->setVisible(indexed);
    auto* tag = new QLabel;
    tag->setObjectName("Zibimgredtag");
    tag->setPixmap(icon("tag").pixmap(kIconSize));
    tag->setVisible(recommended);
    auto* label = new QLabel(description);
    label->setObjectName("lblCriteria");
    if (comment.komentar != caption)
        label->setToolTip(comment.komentar);
    layout->addWidget(key);
    layout->addWidget(tag);
    if (!indexed && !recommended)
        layout->addSpacing(0);
    else if (!(indexed && recommended))
        layout->addSpacing(kLabelIndent - kIconSize - layout->spacing());
    layout->addWidget(label, 1);

    typed_ = field.valueType() == ValueType::Integer ? Value(Decimal()) : emptyValue(field.valueType());
    Binding binding([this] { return typed_; }, [this](const Value& value) { typed_ = value; },
                    {.name = "Zibcriteria", .caption = description});
    if (field.type == FieldType::Logical) {
        box_ = new zibchk(dialog, this, {}, std::move(binding));
    } else {
        auto* text = new zibtxt(dialog, this, std::move(binding));
        if (const QString mask = criteriaMask(field); !mask.isEmpty())
            text->mask(mask);
        text->chars(std::min(std::max(field.width, 10), 24));
        text->lineEdit()->installEventFilter(this);
        box_ = text;
    }
    box_->widget()->setObjectName("Zibcriteria");
    box_->widget()->setAccessibleName(description);
    box_->widget()->installEventFilter(this);
    layout->addWidget(box_->widget());
    setFixedSize(kContainerWidth, kContainerHeight);
}

std::optional<Value> cntcriteria::value() const
{
    return isEmpty(typed_) ? std::nullopt : std::optional<Value>(typed_);
}

bool cntcriteria::eventFilter(QObject* watched, QEvent* event)
{
    auto* text = dynamic_cast<zibtxt*>(box_);
    QWidget* edit = text ? static_cast<QWidget*>(text->lineEdit()) : box_->widget();
    if (watched == edit && event->type() == QEvent::FocusIn && text) {
        // Suggestions are only what is typed while the box has the focus.
        if (!completer_) {
            completer_ = new QCompleter(new QStringListModel(this), this);
            completer_->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
            connect(text->lineEdit(), &QLineEdit::editingFinished, this, [this, text] {
                auto* typed = static_cast<QStringListModel*>(completer_->model());
                if (const QString entry = text->lineEdit()->text().trimmed();
                    !entry.isEmpty() && !typed->stringList().contains(entry))
                    typed->setStringList(typed->stringList() << entry);
            });
        }
        static_cast<QStringListModel*>(completer_->model())->setStringList({});
        text->lineEdit()->setCompleter(completer_);
    } else if (watched == edit && event->type() == QEvent::FocusOut && text) {
        text->lineEdit()->setCompleter(nullptr);
    } else if (watched == box_->widget() && event->type() == QEvent::Enter && dialog_.lldesigner &&
               box_->widget()->isEnabled()) {
        paint(*edit, llpopular ? kMinusColour : kPlusColour);
        auto* bubble = new QToolButton(this);
        bubble->setObjectName(llpopular ? "imgminus" : "imgplus");
        bubble->setIcon(icon(llpopular ? "list-remove" : "list-add"));
        bubble->setToolTip(llpopular ? "Odebrat z oblíbených" : "Přidat mezi oblíbené");
        bubble->setAutoRaise(true);
        bubble->move(box_->widget()->geometry().topLeft());
        bubble->show();
        connect(bubble, &QToolButton::clicked, this, [this, bubble, edit] {
            dialog_.runAction([&] {
                if (llpopular) {
                    dialog_.favourites().remove_popular(zib_fieldtable, zib_fieldname);
                    dialog_.pgfCriteria().prepare_popular();
                    return;
                }
                dialog_.favourites().add_popular(zib_fieldtable, zib_fieldname);
                QFont font = edit->font();
                font.setItalic(true);
                edit->setFont(font);
                box_->widget()->setEnabled(false);
                paint(*edit, Qt::white);
                bubble->deleteLater();
            });
        });
    } else if (watched == box_->widget() && event->type() == QEvent::Leave) {
        const QWidget* under = QApplication::widgetAt(QCursor::pos());
        if (!under || !under->objectName().startsWith("img")) {
            paint(*edit, Qt::white);
            for (QToolButton* bubble : findChildren<QToolButton*>())
                bubble->deleteLater();
        }
    }
    return false;
}

zibpgf_ng::zibpgf_ng(dlgvyber_ng& dialog, QWidget* parent) : QTabWidget(parent), dialog_(dialog)
{
    setObjectName("pgfCriteria");
}

bool zibpgf_ng::prepare_pgf()
{
    if (std::exchange(llprepared_, true))
        return true;
    const auto addPage = [this](const QString& alias, const QString& heading, const QString& caption,
                                const QString& tip) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        auto* title = new QLabel(heading);
        title->setObjectName("lblTableDesc");
        QFont font = title->font();
        font.setPointSize(14);
        title->setFont(font);
        layout->addWidget(title);
        auto* scroll = new _scrollcontainer;
        scroll->setObjectName("scrlist");
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        auto* client = new QWidget;
        auto* cells = new QGridLayout(client);
        cells->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        cells->setVerticalSpacing(kContainerOffset);
        scroll->setWidget(client);
        layout->addWidget(scroll, 1);
        const int index = addTab(page, caption);
        setTabToolTip(index, tip);
        pages_.push_back({.lcAliasName = alias, .scrlist = scroll, .cells = cells});
    };
    dialog_.favourites().restore_popular();
    addPage(kFavouritesPage, "Oblíbená výběrová kritéria", "Oblíbené", {});
    for (const auto& [table, kind] : dialog_.laTables) {
        const QString description = descriptionOf(table);
        const QString caption =
            description.size() > kCaptionLength ? description.left(kCaptionLength) + "..." : description;
        addPage(table, description, caption, description);
    }
    const int usable = std::max(dialog_.height() - 200, kContainerHeight);
    maxRows_ = std::max(1, usable / (kContainerHeight + kContainerOffset));
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        dialog_.runAction([&] {
            prepare_scrlist(index);
            const bool named = index > 0 && pages_[size_t(index)].filter_named;
            dialog_.Cmdredtag().setChecked(named);
        });
    });
    prepare_scrlist(0);
    return true;
}

cntcriteria* zibpgf_ng::addContainer(Page& page, const QString& table, const FieldDef& field, bool popular)
{
    auto* container = new cntcriteria(dialog_, table, field, popular);
    page.containers.push_back(container);
    container->liorder = int(page.containers.size());
    const auto [column, row] = cellOf(container->liorder, maxRows_);
    page.cells->addWidget(container, row - 1, column - 1);
    return container;
}

void zibpgf_ng::prepare_scrlist(int index)
{
    if (index < 0 || index >= int(pages_.size()))
        return;
    if (index == 0) {
        prepare_popular();
        return;
    }
    Page& page = pages_[size_t(index)];
    if (std::exchange(page.criteria_shown, true))
        return;
    const TableDef stored = practiceDatabase().storedDefinition(page.lcAliasName);
    for (const FieldDef& field : stored.fields) {
        if (!isWithheld(dialog_.definition(), stored.name, field.name) && field.type != FieldType::General)
            addContainer(page, stored.name, field, false);
    }
}

void zibpgf_ng::prepare_popular()
{
    Page& page = pages_.front();
    std::vector<Favourite> favourites = dialog_.favourites().rows();
    for (const Favourite& each : favourites) {
        const bool shown = std::ranges::any_of(page.containers, [&](const cntcriteria* container) {
            return container->zib_fieldtable == each.alias_name && container->zib_fieldname == each.field_name;
        });
        const auto table = std::ranges::find_if(dialog_.laTables, [&](const auto& entry) {
            return entry.first.compare(each.alias_name, Qt::CaseInsensitive) == 0;
        });
        if (shown || table == dialog_.laTables.end())
            continue;
        const TableDef stored = practiceDatabase().storedDefinition(table->first);
        if (!stored.hasField(each.field_name) || isWithheld(dialog_.definition(), stored.name, each.field_name))
            continue;
        addContainer(page, stored.name, stored.field(each.field_name), true)->liorder = each.field_no;
    }
    std::erase_if(page.containers, [&](cntcriteria* container) {
        const bool kept = std::ranges::any_of(favourites, [&](const Favourite& each) {
            return container->zib_fieldtable == each.alias_name && container->zib_fieldname == each.field_name;
        });
        if (!kept)
            container->deleteLater();
        return !kept;
    });
    std::ranges::stable_sort(page.containers, {}, &cntcriteria::liorder);
    for (int order = 0; order < int(page.containers.size()); ++order)
        page.containers[size_t(order)]->liorder = order + 1;
    relayout(page, page.containers);
}

void zibpgf_ng::relayout(Page& page, const std::vector<cntcriteria*>& shown)
{
    for (cntcriteria* container : page.containers)
        page.cells->removeWidget(container);
    int order = 0;
    for (cntcriteria* container : shown) {
        const auto [column, row] = cellOf(++order, maxRows_);
        page.cells->addWidget(container, row - 1, column - 1);
    }
}

void zibpgf_ng::changed_red_flag(int state)
{
    Page& page = pages_[size_t(currentIndex())];
    std::vector<cntcriteria*> shown;
    for (cntcriteria* container : page.containers) {
        const bool visible = state == 1 || container->recommended;
        container->setVisible(visible);
        if (visible)
            shown.push_back(container);
    }
    relayout(page, shown);
}

std::vector<const cntcriteria*> zibpgf_ng::criteria() const
{
    std::vector<const cntcriteria*> all;
    for (const Page& page : pages_) {
        for (const cntcriteria* container : page.containers)
            all.push_back(container);
    }
    return all;
}

dlgvyber_ng::dlgvyber_ng(colvyber& definition, const QString& evidCaption)
    : zibdlg("dlgvyber_ng", "Výběr záznamů z evidence " + evidCaption), definition_(definition),
      favourites_(definition.loParentForm().objectName())
{
    for (const colvyber::Table& table : definition.latables()) {
        laTables.emplace_back(table.jmeno, table.typ);
        if (table.typ != colvyber::TableKind::TABLE)
            continue;
        if (!lcparenthlavicka.isEmpty()) {
            msg::chyba("Závažná programátorská chyba! Jsou chybně definovány řídící tabulky!");
            refused_ = true;
            return;
        }
        lcparenthlavicka = table.jmeno;
    }
    if (lcparenthlavicka.isEmpty()) {
        msg::chyba("Závažná programátorská chyba! Nejsou definovány řídící tabulky!");
        refused_ = true;
        return;
    }
    Panel& switches = body().row();
    designer_ = new QToolButton;
    designer_->setObjectName("Cmddesigner");
    designer_->setCheckable(true);
    designer_->setIcon(icon("object-locked"));
    designer_->setToolTip("Úprava oblíbených kritérií");
    connect(designer_, &QToolButton::clicked, this, [this] { runAction([this] { toggleDesigner(); }); });
    redTag_ = new QToolButton;
    redTag_->setObjectName("Cmdredtag");
    redTag_->setCheckable(true);
    redTag_->setIcon(icon("tag"));
    redTag_->setToolTip("Jen doporučená kritéria");
    connect(redTag_, &QToolButton::clicked, this, [this] { runAction([this] { toggleRedTag(); }); });
    switches.add(designer_);
    switches.add(redTag_);
    pages_ = &body().fill(new zibpgf_ng(*this, &body()));

    cmdOk.text("Vybrat").icon("edit-find").named("Cmdsearch");
    cmdZrus.text("Storno").icon("process-stop").named("Cmdcancel");
    onOk([this] {
        if (!get_result())
            return false;
        return true;
    });
    if (const QMainWindow* main = oApp.mainWindow)
        resize(main->width(), int(main->height() * kHeightShare));
    else if (const QScreen* shown = screen())
        resize(shown->availableGeometry().width() * 2 / 3, int(shown->availableGeometry().height() * kHeightShare));
}

dlgvyber_ng::~dlgvyber_ng()
{
    if (!refused_ && pages_)
        guard([this] { favourites_.save_popular(); });
}

void dlgvyber_ng::setVisible(bool visible)
{
    if (visible && !refused_)
        pages_->prepare_pgf();
    zibdlg::setVisible(visible);
}

void dlgvyber_ng::toggleDesigner()
{
    lldesigner = designer_->isChecked();
    designer_->setIcon(icon(lldesigner ? "object-unlocked" : "object-locked"));
}

void dlgvyber_ng::toggleRedTag()
{
    const int index = pages_->currentIndex();
    if (index <= 0) {
        redTag_->setChecked(false);
        return;
    }
    pages_->page(index).filter_named = redTag_->isChecked();
    pages_->changed_red_flag(redTag_->isChecked() ? 2 : 1);
}

std::vector<Param> dlgvyber_ng::dej_params() const
{
    std::vector<Param> params;
    for (const cntcriteria* container : pages_->criteria()) {
        const std::optional<Value> value = container->value();
        if (!value)
            continue;
        const QString table = container->zib_fieldtable.toUpper();
        params.push_back({.table = table,
                          .field = table + '.' + container->zib_fieldname.toUpper(),
                          .vztah = "=",
                          .typ = container->zib_fieldtype,
                          .value = Param::storedValue(container->zib_fieldtype, *value)});
    }
    return params;
}

bool dlgvyber_ng::get_result()
{
    result.clear();
    const std::vector<Param> params = dej_params();
    if (!params.empty()) {
        const Result<std::vector<int>> found =
            selectedIds(definition_, lcparenthlavicka, params, definition_.lcInitialFiltr);
        // A failed query is said as such: "nothing found" would pass a fault off as a result.
        if (!found) {
            msg::vystraha(found.error().text, "Bohužel.");
            return false;
        }
        result = *found;
    }
    if (result.empty()) {
        msg::info("Nenalezeny žádné záznamy, asi příliš přísné výběrové kritérium.", "Bohužel.", kShownMs,
                  msg::Picture::Exclamation);
        return false;
    }
    msg::info("Nalezeno celkem " + QString::number(result.size()) + " záznamů.", "Úspěch!", kShownMs);
    return true;
}

Result<std::vector<int>> selectedIds(const colvyber& definition, const QString& main, const std::vector<Param>& params,
                                     const Expr& initial)
{
    const DataSession& session = definition.loParentForm().session();
    const Cursor* head = session.find(main);
    if (!head)
        return Error{0, "Výběr se nepodařilo provést.\nEvidence nemá tabulku " + main + " otevřenou."};
    std::map<QString, Expr> byTable;
    for (const Param& param : params) {
        const Expr field = Expr::field(param.field.section('.', 1));
        const Expr condition =
            param.typ == 'C' || param.typ == 'M'
                ? startsWith(field, rtrim(as<QString>(param.value)))
                : field == Expr::constant(param.typ == 'I' ? Value(as<Decimal>(param.value).toInt()) : param.value);
        byTable[param.table.toUpper()] = byTable[param.table.toUpper()] && condition;
    }
    return attempt([&]() -> Result<std::vector<int>> {
        // One view of the file for all the reads, which also spares a lock for each of the look-ups below.
        const Transaction reading(head->database(), Transaction::Read);
        Expr onMain = initial;
        if (const auto own = byTable.find(main.toUpper()); own != byTable.end())
            onMain = onMain && own->second;
        std::optional<std::set<int>> heads;
        for (const auto& [table, condition] : byTable) {
            if (table == main.toUpper())
                continue;
            const Cursor* lines = session.find(table);
            if (!lines)
                return Error{0, "Výběr se nepodařilo provést.\nEvidence nemá tabulku " + table + " otevřenou."};
            std::set<int> owners;
            for (const Record& line : rowsMeeting(*lines, condition)) {
                if (!heads || heads->contains(line.get<int>("id_hlava")))
                    owners.insert(line.get<int>("id_hlava"));
            }
            heads = std::move(owners);
        }
        std::vector<int> ids;
        if (!heads || qint64(heads->size()) > kReadOneByOne) {
            if (heads)
                onMain = onMain && inList(Expr::field("id"), std::vector<Value>(heads->begin(), heads->end()));
            for (const Record& row : rowsMeeting(*head, onMain))
                ids.push_back(row.get<int>("id"));
            return ids;
        }
        // The few main records that the lines name are read one by one, in the order of their ids.
        const Evaluator test = Evaluator::bind(onMain, NamedColumns(head->definition())).orThrow();
        for (const int id : *heads) {
            for (const Record& row : head->allRows().matching("id", id)) {
                if (test.test(RowOf(row)))
                    ids.push_back(id);
            }
        }
        return ids;
    });
}

} // namespace zepir
