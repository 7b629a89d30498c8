// The attachments of an agenda's records: the action that opens them, the mark in the list and the erasing of their
// files with a deleted record.

#include "framework/context/aplikace.h"
#include "framework/context/sezeni.h"
#include "framework/ui/agenda/frmapp.h"
#include "framework/ui/base/row_markers.h"
#include "framework/ui/grid/zibgrd.h"
#include "framework/ui/kody/attachments.h"
#include "platform/os/files.h"

namespace zepir {
namespace {

bool sameName(const QString& first, const QString& second)
{
    return first.trimmed().compare(second.trimmed(), Qt::CaseInsensitive) == 0;
}

/// The rows of MEDIA that mark a record: the table's name is upper-cased in the keys.
struct MarkKeys {
    MarkKeys(Database database, const QString& table)
        : database(std::move(database)), table(table.trimmed().toUpper()), present(this->database.hasTable("MEDIA"))
    {
    }

    bool has(const QString& tag, const KeyValues& key) const
    {
        return present && database.rows("MEDIA").withKey(tag, key).exists();
    }

    /// A task link that the user sees.
    bool hasTask(int id, const QString& user) const { return has("id_tablu", {table, id, QString("U"), true, user}); }

    Database database;
    QString table;
    bool present; ///< the products without attachments have no table of them
};

} // namespace

void frmapp::mmedia()
{
    Cursor& alias = aktalias();
    if (alias.eof() || !alias.definition().hasField("id"))
        return;
    const Record* header = nullptr;
    Record headerRow;
    if (const QString name = alias.alias().trimmed(); name.endsWith('R', Qt::CaseInsensitive)) {
        if (const Cursor* open = session().find(name.chopped(1)); open && !open->eof()) {
            headerRow = open->record();
            header = &headerRow;
        }
    }
    const AttachmentLabel label = attachmentLabel(alias.alias(), alias.record(), header);
    spustodlg("dlg_medi", AttachmentsRequest{
                              .form = objectName(),
                              .table = alias.alias(),
                              .id = alias.get<int>("id"),
                              .description = label.description,
                              .npravo = npravo(),
                              .document = sameName(alias.alias(), mainTable().alias()) ? label.document : QString(),
                              // as the window was loaded, before a record's name was added to it
                              .caption = lcCaptionOrig.isEmpty() ? windowTitle() : lcCaptionOrig,
                          });
    refresh();
}

void frmapp::vymaz_mm(const Record& record)
{
    if (!lanomazatmmprilohy || !record.definition().hasField("id"))
        return;
    const QString table = mainTable().alias().trimmed();
    for (const Record& row : practiceDatabase().rows("MEDIA").matching("id_table", record.value("id"))) {
        if (sameName(row.get<QString>("form"), objectName()) && sameName(row.get<QString>("table"), table) &&
            row.get<int>("addr_typ") != int(AttachmentKind::Internet) &&
            row.get<int>("addr_typ") != int(AttachmentKind::Task))
            (void)eraseFile(attachmentFile(row.get<QString>("address")));
    }
}

GridColumn& frmapp::mmediainit(zibgrd& grid, const QString& table, bool tasks)
{
    const MarkKeys keys(practiceDatabase(), table);
    // The user is the one who prepared the column.
    const QString user = oApp.cUzivatel;
    return grid.computed("", [](const Record&) { return Value(); })
        .named("sponka")
        .leading()
        .unsorted()
        .chars(2)
        .drawing([keys, user, tasks](const Record& row) {
            const int id = row.get<int>("id");
            // The two-state mark shows any row of the record, a task link too, as the paper clip.
            if (!tasks)
                return rowMarker(false, keys.has("id_table", {keys.table, id}));
            return rowMarker(keys.hasTask(id, user), keys.has("id_tablm", {keys.table, id, QString("M")}));
        })
        // The press does what the mark in the row shows: a task mark opens the task, the paper clip the attachment.
        .onClick([&grid, table, keys, user, tasks] {
            if (grid.cursor().eof())
                return;
            const int id = grid.cursor().get<int>("id");
            if (tasks && keys.hasTask(id, user))
                openTaskOfRow(table, id);
            else
                openFirstAttachment(table, id);
        });
}

} // namespace zepir
