#include "framework/context/aplikace.h"
#include "framework/print/rendering.h"
#include "platform/table/database.h"
#include "sibling/core/tax_records.h"
#include "sibling/reports/document_print.h"
#include "tables/pokdokucely.h"

#include <QStringList>

namespace zepir::sibling {
namespace {

/// The caller's cursor of this alias or table, else the open firm's table.
Cursor givenOrOpened(const ReportData& data, const QString& name)
{
    for (const Cursor* cursor : data.cursors) {
        if (equalsNoCase(cursor->alias(), name) || equalsNoCase(cursor->definition().name, name))
            return cursor->clone();
    }
    if (data.cursor && (equalsNoCase(data.cursor->alias(), name) || equalsNoCase(data.cursor->definition().name, name)))
        return data.cursor->clone();
    return oApp.database->cursor(name);
}

QString characterField(const Record& row, const QString& name)
{
    const int position = row.definition().indexOf(name);
    return position >= 0 && row.definition().fields[position].isText() ? row.get<QString>(name).trimmed() : QString();
}

bool isYes(const QStringList& words, qsizetype index)
{
    if (index >= words.size())
        return false;
    const QString word = words[index].toLower();
    return word == "true" || word == ".t." || word == "1";
}

} // namespace

void CenSkupUsed(const Cursor& groups)
{
    for (const Record& group : groups.rows()) {
        const QString code = group.get<QString>("censkup").trimmed();
        if (code.size() == 1 && code >= "1" && code <= "6")
            oApp.oPub.AddProperty("CenSkupUsed" + code, group.get<bool>("used"));
    }
}

Cursor PripravTiskPokDok(const Cursor& headers, const Cursor& lines, const Expr& condition)
{
    Cursor purposes = Cursor::temporary(POKDOKUCELY::definition());
    purposes.setAlias("VarUcely");
    oApp.oPub.AddProperty("VarUcely", purposes.alias());
    oApp.oPub.AddProperty("lnTiskTyp", 2);
    oApp.oPub.AddProperty("lTiskZak", false);
    Rows selected = headers.rows().where(condition);
    if (headers.definition().hasTag("id"))
        selected = selected.orderedBy("id");
    for (const Record& header : selected) {
        const QString own = header.definition().hasField("Poznamka") ? characterField(header, "Poznamka")
                                                                     : characterField(header, "Obsah");
        QStringList collected = own.isEmpty() ? QStringList() : QStringList(own);
        QStringList symbols;
        for (const Record& line : lines.allRows().matching("id_hlava", header.get<int>("id"))) {
            const QString purpose = characterField(line, "poznamka");
            if (!purpose.isEmpty() && purpose != own && !collected.join(", ").contains(purpose))
                collected << purpose;
            if (const QString symbol = characterField(line, "variabil"); !symbol.isEmpty())
                symbols << symbol;
        }
        purposes.append(RecordOf<POKDOKUCELY>()
                            .set(POKDOKUCELY::id_hlava, header.get<int>("id"))
                            .set(POKDOKUCELY::ucely, collected.join(", "))
                            .set(POKDOKUCELY::vary, symbols.join(", ")));
    }
    return purposes;
}

void registerDocumentPreparations()
{
    using Tables = Result<std::vector<Cursor>>;
    addReportPreparation("SumPrehled2", [](const QStringList&, const ReportData& data) -> Tables {
        if (!data.cursor)
            return Error{0, "Souhrn zaúčtování potřebuje řádky, které sestava tiskne."};
        return attempt([&]() -> Tables {
            SumPrehled2(*data.cursor);
            return std::vector<Cursor>();
        });
    });
    addReportPreparation("CenSkupUsed", [](const QStringList&, const ReportData& data) -> Tables {
        return attempt([&]() -> Tables {
            CenSkupUsed(givenOrOpened(data, "ciscsk"));
            return std::vector<Cursor>();
        });
    });
    // The group to build (any other word: all), then whether to add each document's sum and the total row; the
    // report's condition selects the documents.
    addReportPreparation("NaplnUct8p2", [](const QStringList& arguments, const ReportData& data) -> Tables {
        return attempt([&]() -> Tables {
            const int group = arguments.isEmpty() ? 0 : arguments[0].toInt();
            TaxRecordColumns built =
                NaplnUct8p2(*oApp.database, data.condition, group, isYes(arguments, 1), isYes(arguments, 2));
            std::vector<Cursor> prepared;
            for (auto [cursor, alias] :
                 {std::pair{&built.uct8p, "uct8p"}, {&built.uct8h, "uct8h"}, {&built.uct8h2, "uct8h2"}}) {
                cursor->setAlias(alias);
                prepared.push_back(std::move(*cursor));
            }
            return prepared;
        });
    });
    addReportPreparation("PripravTiskPokDok", [](const QStringList& arguments, const ReportData& data) -> Tables {
        if (arguments.isEmpty())
            return Error{0, "Příprava PripravTiskPokDok potřebuje tabulku hlaviček dokladů."};
        return attempt([&]() -> Tables {
            const QString lines = arguments.size() > 1 ? arguments[1] : arguments[0] + "R";
            std::vector<Cursor> prepared;
            prepared.push_back(
                PripravTiskPokDok(givenOrOpened(data, arguments[0]), givenOrOpened(data, lines), data.condition));
            return prepared;
        });
    });
}

} // namespace zepir::sibling
