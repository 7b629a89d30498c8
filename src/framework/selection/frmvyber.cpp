#include "framework/selection/frmvyber.h"

#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/msg.h"
#include "framework/context/rights.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/context/status.h"
#include "framework/print/delivery.h"
#include "framework/selection/frmfulltext.h"
#include "framework/selection/fulltext.h"
#include "framework/selection/fulltext_index.h"
#include "framework/selection/tbrvyber.h"
#include "framework/selection/zibxml.h"
#include "framework/sys/programs.h"
#include "framework/sys/roles.h"
#include "framework/ui/dialogs/ravarodi.h"
#include "framework/ui/grid/frmvybflds.h"
#include "framework/ui/grid/sheet_export.h"
#include "framework/ui/grid/zibgrd.h"
#include "framework/ui/kody/file_names.h"
#include "platform/os/files.h"
#include "platform/widgets/notice.h"
#include "platform/widgets/text_box.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace zepir {
namespace {

constexpr int kHelpContext = 570400;
constexpr int kPixelsPerCharacter = 7;
const QString kTitle = "Hledání a výběry";

colvyber& prepared(colvyber* definition)
{
    definition->init_tables();
    return *definition;
}

/// An exported result stays where the reports' exports stay, under a name of the same pattern, never over an older one.
QString exportTarget(const QString& agenda, const QString& extension)
{
    const QString folder = defaultExportFolder();
    const QString name = get_filename(agenda, "vyber", extension);
    QString target = folder + name;
    for (int copy = 2; fileExists(target); ++copy)
        target = folder + name.section('.', 0, -2) + '_' + QString::number(copy) + '.' + extension;
    return target;
}

/// Says where the export went, and opens the file or its folder.
void offerExported(const QString& file, const QString& question)
{
    if (msg::lanone("Výsledek byl vyexportován do souboru\n" + file + "\n\n" + question, false))
        sys_runexe(file);
    else
        sys_open_folder(file.section('/', 0, -2));
}

} // namespace

frmvyber::frmvyber(colvyber* definition)
    : zibfrm("frmvyber", kTitle), loDefinice(prepared(definition)), env(dej_env(loDefinice)),
      fields_(session().add(Cursor::temporary(wFieldsDefinition()), "_w_fields")),
      columns_(session().add(Cursor::temporary(wColumnsDefinition()), "_w_columns"))
{
    setHelpContextId(kHelpContext);
    agenda_ = &loDefinice.loParentForm();
    agendaCaption_ = agenda_->windowTitle();
    withheld_ = loDefinice.withheld;
    liPravo = loDefinice.npravo ? loDefinice.npravo() : 99;
    if (const auto* agenda = dynamic_cast<const SessionForm*>(&loDefinice.loParentForm()))
        liPravoGDPR = agenda->gdprLevel();
    // A line of one's own settings makes a beta user, so it opens the page only in a test installation.
    hasSqlPage_ = sys_isdeveloper() || (sys_isbetauser() && sys_istestinstallation());

    toolbar_ = std::make_unique<tbrvyber_ng>(*this);
    body().add(toolbar_->widget());
    pages_ = &body().pages();
    pages_->setObjectName("Zibpgf1");

    Panel& criteriaPage = pages_->page("\\<Parametry výběru");
    cntparams_ = &criteriaPage.fill(new cntparams(*this, &criteriaPage, fields_));
    cntparams_->setObjectName("Zibcntparams");
    Panel& criteriaButtons = criteriaPage.row();
    criteriaButtons.button("Provést výběr ...", [this] { select(); }).named("ZibcmdSelect");
    criteriaButtons.button("Sloupce ...", [this] { chooseColumns(); }).named("Zibcmdsloupce");
    criteriaButtons.button("Parametry ...", [this] { chooseFields(); }).named("ZibcmdParametry");

    Panel& resultPage = pages_->page("\\<Výsledek výběru");
    gridHolder_ = &resultPage.fill(new QWidget(&resultPage));
    gridHolder_->setLayout(new QVBoxLayout);
    gridHolder_->layout()->setContentsMargins({});
    Panel& resultButtons = resultPage.row();
    resultButtons.button("Promítnout výběr ...", [this] { najdi_zaznamy(); }).named("ZibcmdSelect");
    resultButtons.button("XML Export", [this] { exportXml(); }).named("cmdexportxml");
    resultButtons.button("XLS Export", [this] { exportXls(); }).named("Zibcmd2");

    if (hasSqlPage_) {
        Panel& sqlPage = pages_->page("\\<SQL Select");
        sqlPage.memo({}, Binding(lcSQLcommand)).named("edtSelect");
        sqlPage.row().button("Pokračovat ...", [this] { process_sql(); }).named("Zibcmdvyber2");
    }

    open_w_tables();
    templates_restore();
    const QString key = toolbar_->get_default();
    profiles_restore(key);
    lcTemplate = toolbar_->find_record(key);
    init_faze2();
    criterias(false, lcTemplate);
    columns(false, lcTemplate);
    setDesignSize(900, 560);
}

frmvyber::~frmvyber() = default;

void frmvyber::open_w_tables()
{
    fillFields(fields_, loDefinice, env);
    fillColumns(columns_, loDefinice, env);
}

void frmvyber::init_faze2()
{
    showProfile();
}

void frmvyber::showProfile()
{
    // Every field that the template's criteria use is offered.
    for (const Param& stored : profile) {
        fields_.allRows().matching("jmeno", stored.field.trimmed()).update([](Record& row) { row.set("sel", true); });
    }
    cntparams_->criteria_restore(profile);
}

void frmvyber::showTemplate(const QString& key)
{
    profiles_restore(key);
    showProfile();
}

void frmvyber::select()
{
    const std::vector<Param> params = cntparams_->dej_params();
    const FullTextPlan plan = fullTextPlanOf(params, env.fullTextTables());
    if (!plan.lValid) {
        msg::vystraha("Fulltext vyžaduje zadat minimálně 3 znaky", kTitle);
        return;
    }
    if (!plan.lookups.empty() && !fullTextReady())
        return;
    const std::vector<std::vector<Value>> found = fullTextFound(practiceDatabase(), env, plan, withheld_);
    const Expr criteria =
        conditionOf(params, env.fullTextConditionTables(), [&](int lookup) { return found[size_t(lookup)]; });
    lcSQLcommand = queryOf(env, columns_, criteria).text();
    process_sql();
}

bool frmvyber::fullTextReady() const
{
    switch (fullTextState(practiceDatabase())) {
    case FullTextState::Complete:
        return true;
    case FullTextState::Building:
        msg::vystraha("Fulltextový index právě vytváří jiná stanice. Hledejte prosím, až bude hotov.", kTitle);
        return false;
    case FullTextState::Unfinished:
        break;
    }
    // An index never made is made now; one whose rebuild was cut off would find wrong rows or none, so it is made
    // again first.
    if (!firconfig.dZibFullTextDatum().isValid())
        msg::info("Fulltextový index dosud nebyl vytvořen. Index se nyní vytvoří.", kTitle);
    else if (isFullTextOfEarlierVersion(practiceDatabase()))
        msg::info("Fulltextový index vytvořila předchozí verze programu. Po upgradu dat se nyní vytvoří znovu.",
                  kTitle);
    else
        msg::info("Tvorba fulltextového indexu nebyla dokončena. Index se nyní vytvoří znovu.", kTitle);
    return frmfulltext().rebuild();
}

void frmvyber::process_sql()
{
    if (lcSQLcommand.isEmpty())
        return;
    const int sqlPage = 2;
    if (hasSqlPage_ && pages_->currentIndex() != sqlPage) {
        pages_->setCurrentIndex(sqlPage);
        refresh();
        if (Control* box = Control::of(findChild<QWidget*>("edtSelect")))
            box->focus();
        return;
    }
    const Result<SelectionQuery> query = parseQuery(lcSQLcommand);
    if (!query) {
        msg::vystraha(query.error().text, kTitle);
        return;
    }
    if (!agenda_) {
        msg::vystraha("Výběr se nepodařilo provést.\nPůvodní formulář byl již zavřen.", kTitle);
        return;
    }
    if (grid_)
        delete grid_;
    result_.reset();
    Result<QueryResult> found = Error{};
    {
        const WaitWindow running("Provádím výběr...");
        found = runQuery(*query, agenda_->session(), env.tables(), withheld_);
    }
    if (!found) {
        msg::vystraha(found.error().text, kTitle);
        return;
    }
    result_ = std::move(*found);
    init_grid();
    if (result_->rows.count() > 0) {
        result_->rows.first();
        pages_->setCurrentIndex(1);
        refresh();
        grid_->setFocus();
    } else {
        msg::info("Výběr neobsahuje žádný výsledek, patrně příliš přísné výběrové kritérium.");
    }
}

void frmvyber::init_grid(bool marksOnly)
{
    auto* grid = new zibgrd(*this, result_->rows, "Zibgrd1");
    grid->lsavecolumns = false;
    grid->column("*", 0).tickable().hint("Výběr záznamu").unsorted();
    const TableDef& table = result_->rows.definition();
    for (const Record& column : columns_.allRows()) {
        if (marksOnly || !column.get<bool>("sel") || column.get<int>("width") <= 0 || column.get<bool>("sys_fld"))
            continue;
        const int position = int(result_->names.indexOf(column.get<QString>("alt_field").toUpper()));
        if (position < 0)
            continue;
        grid->column(column.get<QString>("header").trimmed(), table.fields[position].name)
            .hint(column.get<QString>("tooltip").trimmed())
            .chars(std::max(column.get<int>("width") / kPixelsPerCharacter, 1))
            .unsorted();
    }
    grid->onActivate([this] { najdi_zaznam(); });
    // The result shows the agenda's data, so its export and print ask the agenda's right, whichever way they come.
    grid->rightOf([this] { return levelNow(); }).npravogdpr = exportLevel();
    QHeaderView* header = grid->view().horizontalHeader();
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { guard([&] { setrid_cur(column); }); });
    gridHolder_->layout()->addWidget(grid);
    grid_ = grid;
}

void frmvyber::setrid_cur(int column)
{
    if (!result_ || !grid_)
        return;
    if (column == 0) {
        select_sel();
        return;
    }
    const std::vector<GridColumn*> shown = grid_->columns();
    if (column >= int(shown.size()) || !shown[size_t(column)]->field())
        return;
    const QString field = shown[size_t(column)]->field()->name;
    Cursor& rows = result_->rows;
    if (!rows.definition().hasTag(field)) {
        const StatusProgress sorting(StatusProgress::kEndless);
        const bool text = rows.definition().field(field).isText();
        rows.addTag({.name = field, .collation = text ? Collation::Czech : Collation::Machine});
    }
    const RecNo current = rows.recno();
    rows.setOrder(field);
    rows.goTo(current);
    grid_->reload();
}

void frmvyber::select_sel()
{
    if (!result_)
        return;
    pages_->setCurrentIndex(1);
    Cursor& rows = result_->rows;
    const RecNo current = rows.recno();
    rows.rows().update([](Record& row) { row.set(0, !row.get<bool>(0)); });
    if (!rows.goTo(current))
        rows.first();
    if (grid_) {
        grid_->reload();
        grid_->setFocus();
    }
}

bool frmvyber::agendaIsOpen() const
{
    // The definition belongs to the agenda, and goes with it.
    if (agenda_ && agenda_->isVisible())
        return true;
    notice("Synchronizaci nelze provést, původní formulář byl již zavřen!");
    return false;
}

QString frmvyber::idColumn() const
{
    const std::optional<Record> key = columns_.allRows().matching("jmeno", env.lcInitialAlias + ".ID").first();
    return key ? key->get<QString>("alt_field").toUpper() : QString("ID");
}

bool frmvyber::najdi_zaznam()
{
    if (!result_ || result_->rows.eof())
        return false;
    if (!agendaIsOpen())
        return false;
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
        return najdi_zaznamy();
    const qsizetype position = result_->names.indexOf(idColumn());
    if (position < 0)
        return false;
    const int id = result_->rows.get<int>(int(position));
    return id != 0 && loDefinice.synch_parent_form(id);
}

bool frmvyber::najdi_zaznamy()
{
    if (!agendaIsOpen())
        return false;
    if (!result_) {
        msg::vystraha("Výsledek výběru neobsahuje žádné záznamy.", "Nelze provést!");
        return false;
    }
    const qsizetype position = result_->names.indexOf(idColumn());
    if (position < 0)
        return false;
    std::vector<int> ids;
    for (const Record& row : result_->rows.allRows()) {
        if (row.get<bool>(0))
            ids.push_back(row.get<int>(int(position)));
    }
    if (ids.empty())
        return false;
    return loDefinice.synch_parent_form(ids);
}

int frmvyber::exportLevel() const
{
    return std::max(liPravoGDPR, int(Access::Print));
}

int frmvyber::levelNow() const
{
    // Another station may have lowered him since the selection opened.
    if (!passesWindowGate())
        return 0;
    return std::min(liPravo, loDefinice.npravo ? loDefinice.npravo() : 99);
}

bool frmvyber::mayExport(const QString& title) const
{
    if (levelNow() < exportLevel()) {
        msg::vystraha("Nemáte právo pro tisky a exporty v souvislosti s nařízením o ochraně osobních údajů (GDPR)",
                      title);
        return false;
    }
    if (!result_) {
        notice("Nejdříve musíte provést výběr a až potom ho můžete exportovat.");
        return false;
    }
    return true;
}

void frmvyber::exportXml()
{
    if (!mayExport("XML export"))
        return;
    const QString file = exportTarget(agenda_->objectName(), "xml");
    const Rows marked = result_->rows.rows().where([](const Record& row) { return row.get<bool>(0); });
    if (const Status written = zibxml::alias2xml(marked, "vysledek", file, result_->names); !written) {
        msg::vystraha(written.error().text, "XML export");
        return;
    }
    offerExported(file, "Chcete otevřít vyexportovaný XML soubor?");
    zapisakci(agendaCaption_ + " - XML export");
}

void frmvyber::exportXls()
{
    if (!mayExport("XLS export") || !grid_)
        return;
    const QString file = exportTarget(agenda_->objectName(), "xls");
    std::vector<const GridColumn*> shown;
    for (const GridColumn* column : grid_->shownColumns()) {
        if (column != grid_->columns().front())
            shown.push_back(column);
    }
    Cursor& rows = result_->rows;
    const Expr before = rows.filter();
    (void)rows.setFilter(Expr::field(rows.definition().fields[0].name) == true);
    const Status written = exportColumns(*grid_, shown, SheetFormat::Excel5, file);
    rows.clearFilter();
    (void)rows.setFilter(before);
    rows.first();
    grid_->reload();
    if (!written) {
        msg::vystraha(written.error().text, "XLS export");
        return;
    }
    offerExported(file, "Chcete otevřít vyexportovaný XLS soubor?");
    zapisakci(agendaCaption_ + " - XLS export");
}

void frmvyber::chooseFields()
{
    if (frmvybflds(fields_, "popis", "sel").run())
        criterias(true, lcTemplate);
    refresh();
}

void frmvyber::chooseColumns()
{
    Cursor offered = columns_.clone();
    (void)offered.setFilter(!Expr::field("sys_field") && !Expr::field("sys_fld"));
    if (!frmvybflds(offered, "tooltip", "sel", "tcomment").run())
        return;
    columns(true, lcTemplate);
    // The new columns come with the next run.
    if (grid_) {
        delete grid_;
        init_grid(true);
    }
}

bool frmvyber::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && toolbar_)
        toolbar_->widget()->setEnabled(true);
    else if (event->type() == QEvent::WindowDeactivate && toolbar_)
        toolbar_->widget()->setEnabled(false);
    return zibfrm::event(event);
}

bool frmvyber::escape()
{
    if (QWidget* frame = frameOf(this))
        frame->close();
    else
        close();
    return true;
}

void frmvyber::closeEvent(QCloseEvent* event)
{
    if (!closed_ && !lcTemplate.isEmpty()) {
        guard([this] {
            templates_save();
            profiles_save(lcTemplate, cntparams_->dej_params());
        });
    }
    closed_ = true;
    zibfrm::closeEvent(event);
}

} // namespace zepir

namespace zepir {
namespace {

using Choice = std::map<std::pair<QString, QString>, bool>;

Choice choiceOf(const Cursor& list)
{
    Choice chosen;
    for (const Record& row : list.allRows())
        chosen[{row.get<QString>("table"), row.get<QString>("field")}] = row.get<bool>("sel");
    return chosen;
}

void takeChoice(Cursor& list, const Choice& chosen)
{
    list.allRows().update([&](Record& row) {
        if (const auto stored = chosen.find({row.get<QString>("table"), row.get<QString>("field")});
            stored != chosen.end())
            row.set("sel", stored->second);
    });
}

} // namespace

void frmvyber::templates_restore()
{
    toolbar_->Requery();
}

void frmvyber::templates_save()
{
    toolbar_->stores().setDefault(lcTemplate);
}

void frmvyber::profiles_restore(const QString& key)
{
    profile = toolbar_->stores().profile(key);
}

void frmvyber::profiles_save(const QString& key, const std::vector<Param>& params)
{
    toolbar_->stores().saveProfile(key, params);
    criterias(true, lcTemplate);
    columns(true, lcTemplate);
}

void frmvyber::criterias(bool save, const QString& key)
{
    if (save)
        toolbar_->stores().saveChoice(false, key, choiceOf(fields_));
    else
        takeChoice(fields_, toolbar_->stores().choice(false, key));
}

void frmvyber::columns(bool save, const QString& key)
{
    if (save)
        toolbar_->stores().saveChoice(true, key, choiceOf(columns_));
    else
        takeChoice(columns_, toolbar_->stores().choice(true, key));
}

} // namespace zepir
