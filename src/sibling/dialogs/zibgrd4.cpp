#include "sibling/dialogs/zibgrd4.h"

#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "platform/core/clock.h"
#include "platform/table/database.h"

#include <optional>

namespace zepir::sibling {
namespace {

const QColor kRed(255, 0, 0);
const QColor kGrey(220, 220, 220);
const QColor kBranch(200, 200, 255);
const QColor kCancelledTint(220, 220, 255);
const QColor kOverdue(255, 220, 220);
const QColor kCancelledText(192, 192, 192);

/// Reads the fields of a row that the table has; a missing one reads empty.
class Fields {
public:
    explicit Fields(const TableDef& table) : table_(table) {}

    bool has(const char* name) const { return table_.indexOf(QString(name)) >= 0; }
    /// A mark that a table keeps as the day it was set counts as set while it has a day.
    bool flag(const Record& row, const char* name) const
    {
        const int at = table_.indexOf(QString(name));
        if (at < 0)
            return false;
        return table_.fields[at].type == FieldType::Date ? !row.get<QDate>(name).isNull() : row.get<bool>(name);
    }
    Decimal number(const Record& row, const char* name) const
    {
        const int at = table_.indexOf(QString(name));
        if (at < 0)
            return {};
        const FieldType type = table_.fields[at].type;
        return type == FieldType::Numeric || type == FieldType::Integer ? row.get<Decimal>(name) : Decimal();
    }
    QDate date(const Record& row, const char* name) const { return has(name) ? row.get<QDate>(name) : QDate(); }
    QString text(const Record& row, const char* name) const
    {
        return has(name) ? row.get<QString>(name).trimmed() : QString();
    }

private:
    const TableDef& table_;
};

bool otherBranch(const Fields& fields, const Record& row, Decimal branch)
{
    return fields.has("pobocka") && fields.number(row, "pobocka") != branch;
}

/// Another branch's rows in blue, the firm's own in white; nothing when the table knows no branches.
OfRow<QColor> branchTint(const Fields& fields)
{
    if (!fields.has("pobocka"))
        return {};
    const Decimal branch = firconfig.nZibPobocka();
    return
        [fields, branch](const Record& row) { return otherBranch(fields, row, branch) ? kBranch : QColor(Qt::white); };
}

OfRow<QColor> redUnlessPaid(const Fields& fields)
{
    return [fields](const Record& row) { return fields.flag(row, "Zaplaceno") ? QColor() : kRed; };
}

/// The due-date column of an unpaid document past its day, else the row's own background.
OfRow<QColor> overdue(const Fields& fields, OfRow<QColor> row)
{
    return [fields, row](const Record& record) {
        const QDate due = fields.date(record, "Splatnost");
        if (!fields.flag(record, "Zaplaceno") && due.isValid() && due < Clock::today())
            return kOverdue;
        return row ? row(record) : QColor();
    };
}

OfRow<QColor> byFirstDigitOfAccount(const Fields& fields)
{
    return [fields](const Record& row) {
        const QString account = fields.text(row, "ucet");
        if (account.isEmpty() || !account[0].isDigit() || account[0] == u'1')
            return QColor();
        return account[0].digitValue() % 2 == 0 ? QColor(230, 230, 255) : QColor(230, 255, 230);
    };
}

OfRow<QColor> redWhenNegative(const Fields& fields)
{
    return [fields](const Record& row) { return fields.number(row, "zustatek") < 0 ? kRed : QColor(); };
}

OfRow<QColor> colourNumber(const Fields& fields, const char* when, const char* colour)
{
    return [fields, when, colour](const Record& row) {
        return fields.flag(row, when) ? colourOfSetting(fields.number(row, colour).toInt()) : QColor();
    };
}

bool cancelledStock(const Fields& fields, const Record& row)
{
    return fields.flag(row, "Stornovano") || fields.number(row, "Id_Storno") != 0;
}

/// The branch of a document series in `cisdokl`, read live; nothing for a series that the list does not hold.
std::optional<Decimal> branchOfSeries(const QString& series)
{
    if (!oApp.database || !oApp.database->hasTable("CISDOKL"))
        return std::nullopt;
    const auto found = oApp.database->rows("CISDOKL").matching("druh", series).first();
    if (!found)
        return std::nullopt;
    return Fields(found->definition()).number(*found, "pobocka");
}

} // namespace

LookupColours lookupColours(const QString& formName, const TableDef& table)
{
    const Fields fields(table);
    const QString form = formName.trimmed().toUpper();
    const auto is = [&form](std::initializer_list<const char*> names) {
        return std::ranges::any_of(names, [&form](const char* name) { return form == name; });
    };
    LookupColours colours;
    if (is({"CISDOKL", "CISRADY", "PERZON", "POKLAD"})) {
        colours.background = branchTint(fields);
    } else if (is({"CISSKLRAD"})) {
        colours.background = branchTint(fields);
        colours.computed[3] = [fields](const Record& row) { return Value(fields.number(row, "pobocka")); };
        // The length of the series' numbers: its six parts and the counter.
        colours.computed[4] = [fields](const Record& row) {
            Decimal length = fields.number(row, "delcitac");
            for (const char* part : {"delka1", "delka2", "delka3", "delka4", "delka5", "delka6"})
                length += fields.number(row, part);
            return Value(length);
        };
    } else if (is({"CISICO"})) {
        colours.text = [fields](const Record& row) { return fields.number(row, "Nezaplatil") > 0 ? kRed : QColor(); };
    } else if (is({"CISSKLSL"})) {
        colours.text = [fields](const Record& row) { return fields.number(row, "typ") == 2 ? kRed : QColor(); };
    } else if (is({"DANZAL"})) {
        colours.text = [fields](const Record& row) { return fields.flag(row, "Cerpano") ? QColor() : kRed; };
        colours.background = [fields](const Record& row) { return fields.flag(row, "Dobropis") ? kGrey : QColor(); };
    } else if (is({"NABPRIJ", "POPPRIJ", "POPVYS"})) {
        colours.text = [fields](const Record& row) {
            const QDate term = fields.date(row, "Termin");
            return term.isValid() && Clock::today() > term ? kRed : QColor();
        };
    } else if (is({"OBJPRI", "OBJVYD"})) {
        colours.text = [fields](const Record& row) {
            const QString state = fields.text(row, "StavObj");
            if (state == "Storno" || state == "Vyřízená")
                return QColor(172, 168, 153);
            const QDate term = fields.date(row, "Termin");
            return term.isValid() && term < Clock::today() ? kRed : QColor();
        };
        colours.background = branchTint(fields);
    } else if (is({"POH1"})) {
        colours.text = redUnlessPaid(fields);
        colours.background = [fields](const Record& row) {
            if (otherBranch(fields, row, firconfig.nZibPobocka()))
                return kBranch;
            return fields.flag(row, "Dobropis") ? kGrey : QColor();
        };
        colours.columns[5] = overdue(fields, colours.background);
    } else if (is({"POH2"})) {
        colours.text = redUnlessPaid(fields);
        colours.columns[5] = overdue(fields, {});
    } else if (is({"POH3"})) {
        colours.text = redUnlessPaid(fields);
        colours.background = [fields](const Record& row) {
            if (const std::optional<Decimal> branch =
                    fields.has("druh") ? branchOfSeries(fields.text(row, "druh")) : std::nullopt;
                branch && *branch != firconfig.nZibPobocka())
                return kBranch;
            return fields.flag(row, "Zrusena") ? kCancelledTint : QColor();
        };
        colours.columns[5] = overdue(fields, colours.background);
    } else if (is({"POH4", "ZAV4"})) {
        colours.text = redUnlessPaid(fields);
    } else if (is({"SKLINV"})) {
        if (fields.has("lock"))
            colours.text = [fields](const Record& row) {
                return fields.flag(row, "lock") ? QColor(128, 128, 128) : QColor(0, 0, 0);
            };
    } else if (is({"SKLKARTA", "SKLMK"})) {
        colours.background = colourNumber(fields, "BarvaP", "BarvaPn");
        colours.text = colourNumber(fields, "BarvaT", "BarvaTn");
        if (form == "SKLKARTA")
            colours.columnText[8] = [](const Record&) { return QColor(); };
    } else if (is({"SKLPRI"})) {
        colours.text = [fields](const Record& row) { return cancelledStock(fields, row) ? kCancelledText : QColor(); };
        colours.background = branchTint(fields);
    } else if (is({"SKLVYD"})) {
        colours.text = [fields](const Record& row) {
            if (cancelledStock(fields, row))
                return kCancelledText;
            if (fields.text(row, "Souhrnna") == "s")
                return kRed;
            return fields.flag(row, "fakturovat") ? QColor(0, 170, 0) : QColor();
        };
        colours.background = branchTint(fields);
    } else if (is({"UCT1", "UCT1S2"})) {
        colours.text = redWhenNegative(fields);
    } else if (is({"UCT1S"})) {
        colours.background = byFirstDigitOfAccount(fields);
        colours.text = redWhenNegative(fields);
    } else if (is({"UCTOSNS"})) {
        colours.background = byFirstDigitOfAccount(fields);
    } else if (is({"ZAP2"})) {
        colours.text = [fields](const Record& row) {
            if (fields.flag(row, "Zrusen"))
                return kCancelledText;
            return fields.flag(row, "Prepsano") ? QColor() : kRed;
        };
    } else if (is({"ZAV1", "ZAV1N", "ZAV1_Z", "ZAV_JCD"})) {
        colours.text = redUnlessPaid(fields);
        colours.background = [fields](const Record& row) { return fields.flag(row, "Dobropis") ? kGrey : QColor(); };
        colours.columns[form == "ZAV_JCD" ? 5 : 6] = overdue(fields, colours.background);
    } else if (is({"ZAV2"})) {
        colours.text = redUnlessPaid(fields);
        colours.columns[6] = overdue(fields, {});
    } else if (is({"ZAV3", "ZAV3_Z"})) {
        colours.text = redUnlessPaid(fields);
        colours.background = [fields](const Record& row) {
            return fields.flag(row, "Zrusena") ? kCancelledTint : QColor();
        };
        colours.columns[6] = overdue(fields, colours.background);
    }
    return colours;
}

void zibgrd4(zibgrd& grid, const QString& formName)
{
    // One layout per list, in its container, whether the lookup picks or only lists.
    grid.zib_savedesign("cntPedal", "ped_" + formName.trimmed());
    grid.laddcolumns();
    LookupColours colours = lookupColours(formName, grid.cursor().definition());
    if (colours.text)
        grid.rowTextColour(std::move(colours.text));
    if (colours.background)
        grid.rowColour(std::move(colours.background));
    const std::vector<GridColumn*> columns = grid.columns();
    const auto column = [&columns](int number) {
        return number >= 1 && size_t(number) <= columns.size() ? columns[size_t(number - 1)] : nullptr;
    };
    for (auto& [number, colour] : colours.columns) {
        if (GridColumn* found = column(number))
            found->colour(std::move(colour));
    }
    for (auto& [number, colour] : colours.columnText) {
        if (GridColumn* found = column(number))
            found->textColour(std::move(colour));
    }
    for (auto& [number, compute] : colours.computed) {
        if (GridColumn* found = column(number)) {
            found->shows(std::move(compute));
            grid.setShown(*found, true);
        }
    }
}

} // namespace zepir::sibling
