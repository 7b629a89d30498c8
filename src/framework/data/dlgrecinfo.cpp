#include "framework/data/dlgrecinfo.h"

#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/sys/table_comments.h"
#include "platform/core/text.h"
#include "platform/os/paths.h"

#include <algorithm>

namespace zepir {
namespace {

zibtxt& tell(Panel& page, const QString& caption, const QString& text)
{
    return page.display(caption, [text] { return text; }).chars(38);
}

QString numberIn(const Record& row, const char* field)
{
    return row.definition().hasField(field) && isNumeric(typeOf(row.value(field))) ? toDisplay(row.value(field))
                                                                                   : QString();
}

QString stampOf(const Record& row, const char* who, const char* when)
{
    if (!row.definition().hasField(who) || isEmpty(row.value(who)))
        return {};
    return joinFilled({toDisplay(row.value(who)), row.definition().hasField(when) ? toDisplay(row.value(when)) : ""},
                      ", ");
}

QString statusOf(const Record& row)
{
    if (row.isDeleted())
        return "Vymazaný záznam";
    return row.recno() < 0 ? "Nový záznam" : row.recno() == 0 ? "Mimo meze tabulky" : "Platný záznam";
}

QString periodOf(const Record& row)
{
    const char* field = firconfig.lZibDanEvid() ? "starde" : "stara";
    if (!row.definition().hasField(field) || typeOf(row.value(field)) != ValueType::Logical)
        return {};
    return row.get<bool>(field) ? "Záznam ze staršího účetního období" : "Záznam z aktuálního účetního období";
}

/// When, who and what, oldest first.
QStringList historyOf(const Cursor& cursor)
{
    const int id = numberIn(cursor.record(), "id").toInt();
    if (id <= 0 || !oApp.database || !oApp.database->hasTable("SYS_ZUR"))
        return {};
    std::vector<Record> changes =
        oApp.database->rows("SYS_ZUR").withKey("id_tab", id).matching("tabulka", cursor.alias().toUpper()).toList();
    std::ranges::stable_sort(changes, {}, [](const Record& change) { return change.get<DateTime>("dat_cas"); });

    static const QStringList operations{"Změna", "Výmaz", "Založení", "Výmaz"};
    QStringList lines;
    for (const Record& change : changes) {
        lines << ttoc(change.get<DateTime>("dat_cas")) + '\t' + change.get<QString>("uzivatel") + '\t' +
                     operations.value(change.get<int>("operace") - 1, "- - - -");
    }
    return lines;
}

} // namespace

dlgrecinfo::dlgrecinfo(const Cursor& cursor, const QString& lcLastForm) : dlgwiz("dlgrecinfo", "Informace o záznamu")
{
    const Record row = cursor.record();
    const TableDef& table = cursor.definition();
    // Only a database describes its tables; cursors and free tables, each a file of its own, it does not.
    const bool isDescribed = equalsNoCase(extensionOf(cursor.database().path()), "dbc");
    zibpgf& pages = body().pages();

    Panel& detail = pages.page("Detail");
    tell(detail, "Záznam číslo :", QString::number(row.recno()));
    tell(detail, "ID číslo :", numberIn(row, "id"));
    tell(detail, "ID_HLAVA číslo :", numberIn(row, "id_hlava"));
    tell(detail, "ID_DENIK číslo :", numberIn(row, "id_denik"));
    tell(detail, "Název tabulky :", cursor.alias().toUpper());
    tell(detail, "Popis tabulky :", isDescribed ? parsecomment(table.comment).komentar : "Pracovní tabulka");
    tell(detail, "Název formuláře :", lcLastForm.toUpper());

    const bool hasHistory = table.hasField("vystavil") && table.hasField("opravil");
    const QStringList changes = hasHistory ? historyOf(cursor) : QStringList();
    Panel& history = pages.page("Historie");
    history.text(statusOf(row)).bold();
    if (const QString period = periodOf(row); !period.isEmpty())
        history.text(period);
    tell(history, "Záznam založil :", hasHistory ? stampOf(row, "vystavil", "datvyst") : QString());
    tell(history, "Záznam naposledy opravoval :", hasHistory ? stampOf(row, "opravil", "datopr") : QString());
    history
        .combo("Známá historie záznamu :", Binding::holding(changes.isEmpty() ? Value(QString()) : Value(1)), changes)
        .wide()
        .saveval(false)
        .enabledIf([hasHistory] { return hasHistory; });
    pages.setCurrentIndex(hasHistory ? 1 : 0);
}

} // namespace zepir
