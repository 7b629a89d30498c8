#include "practice/attachments/dlg_med1.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/pub.h"
#include "framework/ui/base/zibfrm.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/os/files.h"
#include "platform/table/declaration.h"

#include <QFileInfo>

namespace zepir {
namespace {

constexpr qint64 kLargeMail = 5'000'000;

const TableDef& workList()
{
    static const TableDef definition =
        parseTable("table curmedia\n    vyber L\n    descript C(80)\n    address C(80)\n").orThrow();
    return definition;
}

void offer(const Database& database, const QString& table, int id, std::vector<OfferedAttachment>& offered)
{
    for (const Record& row : database.rows("MEDIA").matching("id_table", id).inStoredOrder()) {
        // What is offered is sent: the file in today's folder.
        if (row.get<QString>("table").trimmed() == table.trimmed() &&
            fileExists(attachmentFile(row.get<QString>("address"))))
            offered.push_back({row.get<QString>("descript"), row.get<QString>("address").trimmed()});
    }
}

/// "5,00": millions with two places, the thousands set off by blanks.
QString megabytes(qint64 bytes)
{
    const qint64 hundredths = (bytes + 5'000) / 10'000;
    QString whole = QString::number(hundredths / 100);
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, ' ');
    return whole + ',' + QString::number(hundredths % 100).rightJustified(2, '0');
}

} // namespace

std::vector<OfferedAttachment> offeredAttachments(const Database& database, const MailAttachmentsRequest& request)
{
    std::vector<OfferedAttachment> offered;
    offer(database, request.table, request.id, offered);
    for (const QString& detail : request.details) {
        // "UCTYVYK.hciv=hciv": the lines whose `hciv` is the record's; without "=" the link holds the record's id.
        const QString table = detail.section('.', 0, 0).trimmed();
        const QString link = detail.section('.', 1).section('=', 0, 0).trimmed();
        const QString key = detail.section('=', 1).trimmed();
        if (table.isEmpty() || link.isEmpty() || !database.hasTable(table))
            continue;
        Value value = request.id;
        if (!key.isEmpty()) {
            const std::optional<Record> header = database.rows(request.table).matching("id", request.id).first();
            if (!header || !header->definition().hasField(key))
                continue;
            value = header->value(key);
        }
        for (const Record& line : database.rows(table).matching(link, value))
            offer(database, table, line.get<int>("id"), offered);
    }
    return offered;
}

std::optional<QStringList> chosenFiles(const std::vector<OfferedAttachment>& offered)
{
    QStringList files;
    qint64 total = 0;
    for (const OfferedAttachment& attachment : offered) {
        if (!attachment.chosen)
            continue;
        // Sent from today's folder, as every attachment is opened.
        const QString file = attachmentFile(attachment.address);
        files << file;
        if (const QFileInfo info(file); info.isFile())
            total += info.size();
    }
    if (total > kLargeMail && !msg::lanone("Velikost vybraných příloh je přes " + megabytes(total) +
                                           " MB, což je na posílání e-mailem poměrně dost. Opravdu to tak chcete?"))
        return std::nullopt;
    return files;
}

dlg_med1::dlg_med1(std::vector<OfferedAttachment> offered, bool withLines, QStringList* handedBack)
    : dlgwiz("dlg_med1", "Vložit přílohu"), offered_(std::move(offered)), list_(Cursor::temporary(workList())),
      address_(oApp.oPub.get(publics::cExportEmailAddress)), handedBack_(handedBack)
{
    for (const OfferedAttachment& attachment : offered_)
        list_.append(list_.blank()
                         .set("vyber", false)
                         .set("descript", attachment.description)
                         .set("address", attachment.address));
    list_.first();
    body()
        .text(QString("K tomuto záznamu ") + (withLines ? "(eventuálně k jeho řádkům) " : "") +
              "jsou přiřazené nějaké přílohy. Vyberte ty, které chcete přiložit k e-mailu.")
        .named("lblVysvetleni");
    zibgrd& grid = addGrid(body(), list_, "lstPrilohy");
    grid.column("", "vyber").tickable().chars(2);
    grid.column("Popis", "descript").chars(50);
    grid.lines(6);
    body().field("Adresa příjemce:", address_).named("txtAdresa").maxLength(80).chars(40);
}

bool dlg_med1::accept()
{
    oApp.oPub.set(publics::cExportEmailAddress, address_);
    std::vector<OfferedAttachment> ticked = offered_;
    int position = 0;
    for (const Record& row : list_.rows())
        ticked[position++].chosen = row.get<bool>("vyber");
    const std::optional<QStringList> files = chosenFiles(ticked);
    if (!files)
        return false;
    chosen = address_.trimmed().isEmpty() ? QStringList() : *files;
    if (handedBack_)
        *handedBack_ = chosen;
    return true;
}

bool chooseMailAttachments(const MailAttachmentsRequest& request)
{
    std::vector<OfferedAttachment> offered = offeredAttachments(practiceDatabase(), request);
    if (offered.empty())
        return false;
    dlg_med1 dialog(std::move(offered), !request.details.isEmpty());
    const bool answered = dialog.run();
    if (request.chosen)
        *request.chosen = answered ? dialog.chosen : QStringList();
    return answered;
}

} // namespace zepir
