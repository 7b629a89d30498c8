#pragma once

#include "platform/report/layout.h"
#include "platform/report/template_parser.h"
#include "platform/table/cursor.h"
#include "support/base/testing.h"

namespace zepir {

inline const QString kCzech = "Příliš žluťoučký kůň";

/// Rows 1 to `count` with the price id + 0.25, in groups "A", "B", ... of `inGroup`.
inline Cursor sampleRows(int count, int inGroup = 1000)
{
    Cursor rows = Cursor::temporary(TableDef{"ucty",
                                             {{"id", FieldType::Integer},
                                              {"skupina", FieldType::Character, 1},
                                              {"naz", FieldType::Memo},
                                              {"cena", FieldType::Numeric, 14, 2},
                                              {"datum", FieldType::Date}}});
    for (int id = 1; id <= count; ++id) {
        rows.append(rows.blank()
                        .set("id", id)
                        .set("skupina", QString(QChar('A' + (id - 1) / inGroup)))
                        .set("naz", kCzech)
                        .set("cena", id + "0.25"_d)
                        .set("datum", QDate(2025, 4, 5)));
    }
    return rows;
}

inline Document laidOut(const QString& source, const ReportData& data, const ReportHost& host = {})
{
    return layOut(parseTemplate(source).orThrow(), data, host).orThrow();
}

/// A line for each row, with "|" between its texts.
inline QStringList linesOf(const PrintedPage& page)
{
    QStringList lines;
    int row = -1;
    for (const PageText& text : page.texts) {
        if (std::exchange(row, text.row) != text.row)
            lines << text.text;
        else
            lines.back() += '|' + text.text;
    }
    return lines;
}

} // namespace zepir
