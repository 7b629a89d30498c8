#include "practice/billing/format/file_reader.h"

#include "platform/core/codepage.h"
#include "practice/billing/format/layouts.h"

#include <algorithm>

namespace zepir {
namespace {

QByteArrayList linesOf(QByteArray bytes)
{
    QByteArrayList lines = bytes.replace("\r\n", "\n").split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

ReadRecord readRecord(const RecordLayout* layout, const QByteArray& line)
{
    if (!layout)
        return {decode(line), "Neznámá věta"};
    const bool isDos = std::ranges::count(layout->fields, RecordField::Kind::DosText, &RecordField::kind) > 0;
    return {decode(line, isDos ? CodePage::Ibm852 : CodePage::Windows1250), layout->title, parseRecord(*layout, line),
            line.size() == layout->width()};
}

} // namespace

QString ReadRecord::operator[](const QString& caption) const
{
    const auto found = std::ranges::find(fields, caption, &ReadField::caption);
    return found == fields.end() ? QString() : found->text;
}

QList<ReadRecord> readKdavka(const QByteArray& bytes)
{
    QList<ReadRecord> records;
    RecordSet batch;
    for (const QByteArray& line : linesOf(bytes)) {
        if (line.front() != batchHeader().mark()) {
            records << readRecord(batch.find(line.front()), line);
            continue;
        }
        const ReadRecord& header = records.emplace_back(readRecord(&batchHeader(), line));
        batch = batchRecords(BatchType(header["Typ dávky"].toInt()), header["Verze dokladu 1"].section(u':', 1));
    }
    return records;
}

QList<ReadRecord> readFdavka(const QByteArray& bytes)
{
    QList<ReadRecord> records;
    for (const QByteArray& line : linesOf(bytes))
        records << readRecord(invoiceRecords().find(line.front()), line);
    return records;
}

} // namespace zepir
