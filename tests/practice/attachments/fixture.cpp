#include "fixture.h"

#include "platform/os/workstation.h"
#include "practice/core/settings.h"

#include <QDir>

namespace zepir {

Attachments::Attachments()
{
    registerAttachments();
    QDir().mkpath(folder / "MEDIA");
    fconfig.cZibMMDir.set(folder / "MEDIA");
}

QString Attachments::media(const QString& name) const
{
    return name.isEmpty() ? folder / "MEDIA" : folder / ("MEDIA/" + name);
}

void Attachments::openCard(int level)
{
    const int id = patient[KARTA::id];
    ui.start([id, level] {
        spustodlg(
            "dlg_medi",
            AttachmentsRequest{
                .form = "frmKarta", .table = "KARTA", .id = id, .description = "Příloha k záznamu", .npravo = level});
    });
}

void Attachments::addFile(const QString& path, const QString& description)
{
    ui.press("cmdPridat");
    ui.enter("txtSoubor", path);
    ui.enter("txtPopis", description);
    ui.press("OK");
}

RecordOf<MEDIA> Attachments::attach(const QString& table, int id, const QString& address, int kind,
                                    const QString& computer) const
{
    static int next = 1000;
    return station.add(RecordOf<MEDIA>()
                           .set(MEDIA::id, ++next)
                           .set(MEDIA::table, table)
                           .set(MEDIA::id_table, id)
                           .set(MEDIA::address, address)
                           .set(MEDIA::addr_typ, kind)
                           .set(MEDIA::computer, computer.isEmpty() ? computerName() : computer)
                           .set(MEDIA::descript, "Příloha"));
}

std::vector<RecordOf<MEDIA>> Attachments::rowsOf(const QString& table, int id) const
{
    std::vector<RecordOf<MEDIA>> rows;
    for (const auto& row : db.matching(MEDIA::id_table, id))
        if (row[MEDIA::table] == table)
            rows.push_back(row);
    return rows;
}

} // namespace zepir
