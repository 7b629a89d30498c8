#include "framework/menu/links.h"

#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/guard.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/session_form.h"
#include "framework/context/sezeni.h"
#include "framework/context/status.h"
#include "framework/menu/menugen.h"
#include "framework/menu/text_rows.h"
#include "framework/ui/kody/control_links.h"
#include "platform/core/clock.h"
#include "platform/table/declaration.h"

#include <QDir>
#include <QFile>
#include <QMenu>

namespace zepir {
namespace {

const QStringList kItemOptions = {"typ",     "skipfor", "tooltip", "kod",     "form",
                                  "frmform", "key",     "relace",  "licence", "cisparam"};

SynchRow headerOf(const TextRow& row)
{
    return {.header = true,
            .nadriz = row.column(0),
            .nazproc = row.column(1),
            .prompt = row.column(2),
            .licence = row.has("licence") ? row.number(row.option("licence")) : 0};
}

SynchRow itemOf(const TextRow& row)
{
    return {.nadriz = row.column(0),
            .nazproc = row.column(3),
            .prompt = row.column(2),
            .licence = row.has("licence") ? row.number(row.option("licence")) : 0,
            .cislo = row.number(row.column(1)),
            .typ = row.option("typ"),
            .skipfor = row.condition("skipfor"),
            .tooltip = row.option("tooltip"),
            .kod = row.option("kod"),
            .form = row.option("form"),
            .frmform = row.option("frmform"),
            .key = row.option("key"),
            .relace = row.option("relace"),
            .cisparam = row.has("cisparam") ? row.number(row.option("cisparam")) : 0};
}

bool inEdition(const SynchRow& row)
{
    const int mask = oApp.oMenugen ? oApp.oMenugen->libitmaska() : 0;
    return row.licence == 0 || (row.licence & mask) != 0;
}

Value handedOver(const SynchRow& item, const Value& value1, const Value& value2)
{
    const Value& value = item.cisparam == 2 ? value2 : value1;
    // A number stays a number; anything else arrives as its text.
    return isNumeric(typeOf(value)) ? value : Value(toDisplay(value).trimmed());
}

void run(const SynchRow& item, const Value& value1, const Value& value2)
{
    provedsynch(item.nazproc, handedOver(item, value1, value2), item.kod, item.form, item.targetForm(), item.key,
                item.relace);
}

/// The header of the key and its first item, after telling the user which of them the table lacks.
std::pair<const SynchRow*, std::vector<const SynchRow*>> lookUp(const QString& key)
{
    const SynchRow* header = synchTable().header(key);
    if (!header) {
        std::ignore = msg::chyba("Položku " + key + " pro popup menu se nepodařilo nalézt!");
        return {};
    }
    if (!inEdition(*header))
        return {};
    std::vector<const SynchRow*> items = synchTable().items(header->nazproc);
    if (items.empty())
        std::ignore = msg::chyba("Popup menu " + header->nazproc + " se nepodařilo nalézt!");
    return {header, std::move(items)};
}

std::unique_ptr<QMenu> genshortsynch(const QString& key, const Value& value1, const Value& value2)
{
    const auto [header, items] = lookUp(key);
    if (!header || items.empty())
        return nullptr;
    auto popup = std::make_unique<QMenu>();
    popup->setObjectName(QString(key).remove('.') + 's');
    popup->setTitle(header->prompt);
    popup->setFont(QFont("Arial", 8));
    popup->addSection(header->prompt);
    for (const SynchRow* item : items) {
        if (!inEdition(*item))
            continue;
        QAction* bar = popup->addAction(item->prompt);
        bar->setObjectName(item->nazproc + QString::number(item->cislo));
        QFont font = popup->font();
        font.setBold(true);
        font.setItalic(item != items.front());
        bar->setFont(font);
        bar->setEnabled(!holds(item->skipfor));
        QObject::connect(bar, &QAction::hovered, bar, [tip = item->tooltip] { statusText(tip); });
        QObject::connect(bar, &QAction::triggered, bar,
                         guardedSlot([item, value1, value2] { run(*item, value1, value2); }));
    }
    return popup;
}

std::optional<QString> firstTarget(const QString& key)
{
    const auto [header, items] = lookUp(key);
    if (!header || items.empty() || !inEdition(*items.front()) || holds(items.front()->skipfor))
        return std::nullopt;
    return header->nazproc;
}

void synch1(const Value& value1, const Value& value2, const QString& group)
{
    if (const std::vector<const SynchRow*> items = synchTable().items(group); !items.empty())
        run(*items.front(), value1, value2);
}

/// Opens the agenda on the value, or turns one that is open to it.
void synchagenda(const Value& value, const QString& /*kod*/, const QString& form, const QString& frmform,
                 const QString& key, const QString& relace)
{
    const SynchRequest request =
        relace.trimmed() == "1:N" ? SynchRequest::all(key, value) : SynchRequest::one(key, value);
    if (oApp.oSession->synchform(frmform, request) || !oApp.oSession->spustform(form))
        return;
    oApp.oSession->synchform(frmform, request);
}

} // namespace

std::vector<SynchRow> readSynchTable(const QString& folder)
{
    std::vector<SynchRow> rows;
    for (const QFileInfo& entry : QDir(folder).entryInfoList({"*.links"}, QDir::Files, QDir::Name)) {
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly))
            throw Failure(0, QString("Soubor %1 nelze přečíst.").arg(entry.filePath()));
        for (int number = 1; !file.atEnd(); ++number) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QString place = QString("%1, řádek %2").arg(entry.fileName()).arg(number);
            const QString kind = line.section('|', 0, 0).trimmed();
            const QString rest = line.section('|', 1);
            if (kind == "link")
                rows.push_back(headerOf(TextRow(place, rest, 3, {"licence"})));
            else if (kind == "item")
                rows.push_back(itemOf(TextRow(place, rest, 4, kItemOptions)));
            else
                TextRow(place, rest, 0, {}).refuse(QString("„%1“ není druh řádku").arg(kind));
        }
    }
    return rows;
}

SynchTable::SynchTable(std::vector<SynchRow> rows)
    : rows_(std::move(rows)), headerCursor_(Cursor::temporary(*parseTable("table SYNCH\n nadriz C(120)"))),
      headerRows_(headerCursor_.rows())
{
    for (const SynchRow& row : rows_) {
        if (row.header)
            headerCursor_.append(headerCursor_.blank().set("nadriz", row.nadriz));
    }
    headerRows_ = headerCursor_.rows();
}

const SynchRow* SynchTable::header(const QString& key) const
{
    const auto found = std::ranges::find_if(
        rows_, [&](const SynchRow& row) { return row.header && equalsNoCase(row.nadriz, key.trimmed()); });
    return found == rows_.end() ? nullptr : &*found;
}

std::vector<const SynchRow*> SynchTable::items(const QString& group) const
{
    std::vector<const SynchRow*> items;
    for (int number = 1;; ++number) {
        const auto found = std::ranges::find_if(rows_, [&](const SynchRow& row) {
            return !row.header && equalsNoCase(row.nadriz, group) && row.cislo == number;
        });
        if (found == rows_.end())
            return items;
        if (number == 1 || found->typ == "S")
            items.push_back(&*found);
    }
}

const SynchTable& synchTable()
{
    static const SynchTable table(readSynchTable());
    return table;
}

NoCaseMap<SynchTarget>& synchTargets()
{
    static NoCaseMap<SynchTarget> targets;
    return targets;
}

void provedsynch(const QString& operation, const Value& value, const QString& kod, const QString& form,
                 const QString& frmform, const QString& key, const QString& relace)
{
    if (const auto found = synchTargets().find(operation); found != synchTargets().end())
        found->second(value, kod, form, frmform, key, relace);
    else
        std::ignore = msg::chyba("DEBUG>V SYNCH.DBF je špatně zadána položka cProved(" + operation + ")");
    Clock::pause(std::chrono::milliseconds(100));
    // Without a form in front, F1 leads to the contents again.
    if (!activeForm() && oApp.oMojeAplikace)
        oApp.oMojeAplikace->nHelpId = oApp.oMojeAplikace->nHelpId_zakl;
}

void registerLinks()
{
    synchTargets()["synchagenda"] = synchagenda;
    LinkServices& services = linkServices();
    services.headers = []() -> std::optional<Rows> {
        return oApp.oMenugen ? std::optional<Rows>(synchTable().headers()) : std::nullopt;
    };
    services.genshortsynch = [](int, const QString& key, const Value& value1, const Value& value2) {
        return genshortsynch(key, value1, value2);
    };
    services.firstTarget = [](int, const QString& key, const Value&, const Value&) { return firstTarget(key); };
    services.synch1 = synch1;
}

} // namespace zepir
