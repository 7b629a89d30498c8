#include "sibling/reports/statement_lines.h"

#include "framework/calc/tax_forms.h"
#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "platform/core/clock.h"
#include "platform/expr/added_functions.h"
#include "platform/report/report_context.h"
#include "platform/table/cursor.h"
#include "sibling/core/fiscal.h"
#include "sibling/core/settings.h"
#include "sibling/reports/dictionary.h"

#include <QStringList>

#include <array>
#include <utility>

namespace zepir::sibling {
namespace {

using Arguments = std::span<const Value>;

const ReportContext* report()
{
    return ReportContext::current();
}

/// Row `nrad` of the table, or its row in hand when `nrad` is empty or names no row.
std::optional<Record> rowOf(const QString& alias, const Value& nrad)
{
    const ReportContext* run = report();
    if (!run)
        return std::nullopt;
    const QString table = alias.isEmpty() ? run->mainAlias() : alias;
    if (const Cursor* cursor = run->cursor(table); cursor && !isEmpty(nrad) && isNumeric(typeOf(nrad))) {
        if (std::optional<Record> row = cursor->recordAt(as<Decimal>(nrad).toInt()))
            return row;
    }
    return run->shownRow(table);
}

Decimal numberOf(const std::optional<Record>& row, const QString& field)
{
    return row && row->definition().hasField(field) && isNumeric(typeOf(row->value(field)))
               ? as<Decimal>(row->value(field))
               : Decimal();
}

QString textOf(const std::optional<Record>& row, const QString& field)
{
    return row && row->definition().hasField(field) ? toDisplay(row->value(field)) : QString();
}

std::optional<Value> publicValue(const char* name)
{
    return oApp.oPub.find(name);
}

QDate publicDate(const char* name)
{
    const std::optional<Value> value = publicValue(name);
    return value && (typeOf(*value) == ValueType::Date || typeOf(*value) == ValueType::DateTime) ? as<QDate>(*value)
                                                                                                 : QDate();
}

/// The closing type: given, else the line's `TypZaver`, else a public value of that name, when it is a text.
QString closingType(const QString& given, const std::optional<Record>& line)
{
    if (!given.trimmed().isEmpty())
        return given.trimmed().toUpper();
    if (line && line->definition().hasField("TypZaver") && typeOf(line->value("TypZaver")) == ValueType::Text)
        return line->get<QString>("TypZaver").trimmed().toUpper();
    const std::optional<Value> variable = publicValue("TypZaver");
    return variable && typeOf(*variable) == ValueType::Text ? std::get<QString>(*variable).trimmed().toUpper()
                                                            : QString();
}

struct StatementColumn {
    const char* name;
    QStringList range; ///< summed for "ODD"; none: an empty column
    QStringList other;
};

const std::vector<StatementColumn>& statementColumns()
{
    static const std::vector<StatementColumn> columns{
        {"GoRoPoRA1", {"pocstav"}, {"brutto"}},   {"GoRoPoRA2", {"brutto"}, {"korekce"}},
        {"GoRoPoRA3", {"korekce"}, {"netto"}},    {"GoRoPoRA4", {"pocstav", "netto"}, {"minobd"}},
        {"GoRoPoRP1", {"pocstav"}, {"brutto"}},   {"GoRoPoRP2", {"brutto"}, {"minobd"}},
        {"GoRoPoRP3", {"pocstav", "brutto"}, {}}, {"GoRoPoRP4", {}, {}},
        {"GoRoPoVy1", {"pocstav"}, {"brutto"}},   {"GoRoPoVy2", {"brutto"}, {"korekce"}},
        {"GoRoPoVy3", {"korekce"}, {"minobd"}},   {"GoRoPoVy4", {"pocstav", "brutto", "korekce"}, {"minobd_h"}},
    };
    return columns;
}

/// Digits in groups of three, a decimal comma, and the sign before them.
QString grouped(Decimal value, int places, bool groups)
{
    const QString digits = value.abs().rounded(places).toString(places);
    QString whole = digits.section('.', 0, 0);
    if (groups) {
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, ' ');
    }
    const QString fraction = places > 0 ? "," + digits.section('.', 1, 1) : QString();
    return (value.rounded(places) < 0 ? "-" : "") + whole + fraction;
}

QString date(QDate day)
{
    return dtoc(day);
}

QString legalForm(const QString& code)
{
    // Two codes read otherwise than in the register of legal forms, which the tax-form helpers keep.
    if (code == "701")
        return " Sdružení (svaz, spolek,společnost, klub aj.) (ZRUŠENO K 31.12.2013) ";
    if (code == "706")
        return " Spolek ";
    return DejNazevPravniFormy(code);
}

} // namespace

QString MujTransForm(const Value& pnhodnota)
{
    const std::optional<Value> rounding = publicValue("nZaokr");
    const bool decimals =
        !rounding || (isNumeric(typeOf(*rounding)) && (as<Decimal>(*rounding) == 2 || as<Decimal>(*rounding) == 4));
    const bool isNumber = isNumeric(typeOf(pnhodnota));
    if (!decimals)
        return (isNumber ? grouped(as<Decimal>(pnhodnota), 0, true) : QString()).rightJustified(11);
    if (!isNumber)
        return QString(13, ' ');
    const Decimal value = as<Decimal>(pnhodnota);
    if (value > -10'000'000 && value < 100'000'000)
        return grouped(value, 2, true).rightJustified(13);
    return grouped(value, 2, false).rightJustified(12);
}

QString statementColumn(const QString& procedure, const Value& nrad, const QString& ctypzaver, const QString& calias)
{
    const auto column = std::ranges::find_if(statementColumns(), [&](const StatementColumn& each) {
        return procedure.compare(each.name, Qt::CaseInsensitive) == 0;
    });
    if (column == statementColumns().end())
        return {};
    const std::optional<Record> line = rowOf({}, nrad);
    // Another alias keeps its own row in hand; only the report's records go to the line.
    const ReportContext* run = report();
    const bool isRecords = calias.isEmpty() || (run && equalsNoCase(calias, run->mainAlias()));
    const std::optional<Record> source = isRecords ? line : run ? run->shownRow(calias) : std::nullopt;
    const QStringList& fields = closingType(ctypzaver, line) == "ODD" ? column->range : column->other;
    if (fields.isEmpty())
        return MujTransForm(QString());
    Decimal sum;
    for (const QString& field : fields)
        sum += numberOf(source, field);
    return MujTransForm(sum);
}

Value statementValue(const QString& column, const Value& nrad)
{
    const std::optional<Record> line = rowOf({}, nrad);
    if (column == "brutto+korekce")
        return numberOf(line, "brutto") + numberOf(line, "korekce");
    if (!line || !line->definition().hasField(column))
        return QString();
    return line->value(column);
}

QString GoText(const Value& nrad)
{
    const std::optional<Record> line = rowOf({}, nrad);
    const int language = firconfig.nZibMutace().toInt();
    if (language == 2 && !textOf(line, "ang").trimmed().isEmpty())
        return textOf(line, "ang");
    if (language == 3 && !textOf(line, "nem").trimmed().isEmpty())
        return textOf(line, "nem");
    return textOf(line, "text");
}

QString GoText2(const Value& nrad)
{
    return textOf(rowOf({}, nrad), "text2");
}

Decimal rangeSum(const QString& column, qint64 nodkud, qint64 npokud)
{
    const ReportContext* run = report();
    const Cursor* lines = run ? run->cursor(run->mainAlias()) : nullptr;
    if (!lines)
        return 0;
    Decimal sum;
    bool started = false;
    for (const Record& line : lines->rows()) {
        started = started || line.recno() == nodkud;
        if (!started)
            continue;
        if (line.recno() > npokud)
            break;
        sum += numberOf(line, column);
    }
    return sum;
}

QString DejRopoNazev(int lnradek)
{
    if (lnradek == 1) {
        const QString popisne = fconfig.cZibFuosCis_pop().trimmed();
        const QString orientacni = fconfig.cZibFuosCis_ori().trimmed();
        return firconfig.cZibFirma().trimmed() + ", " + fconfig.cZibFuosUlice().trimmed() + " " + popisne +
               (!popisne.isEmpty() && !orientacni.isEmpty() ? "/" : "") + orientacni + ", " +
               fconfig.cZibFuosPsc().trimmed() + " " + fconfig.cZibFuosMisto().trimmed() + ", " +
               fconfig.cZibFuosStat().trimmed();
    }
    if (lnradek == 2) {
        return legalForm(fconfig.cZibSupForma().trimmed()).trimmed() + ", " + fconfig.cZibSuHlCin1().trimmed() + ", " +
               fconfig.cZibIco().trimmed();
    }
    return {};
}

QString Kcemu(const QString& ctypzav)
{
    const QString type = ctypzav.trimmed().toUpper();
    const std::optional<Value> annex = publicValue("lPriloha5");
    if (annex && typeOf(*annex) == ValueType::Logical && std::get<bool>(*annex))
        return SL("sestavená k ") + date(publicDate("dDatumDo"));
    const std::optional<Value> range = publicValue("nObdobi");
    const int kind = range && isNumeric(typeOf(*range)) ? as<Decimal>(*range).toInt() : 0;
    const auto period = [](const char* name) { return publicValue(name).value_or(Value(QString())); };
    if (type == "PER")
        return DejObdOdDo(3, period("cZibObdobi"), period("cZibObdobi"));
    if (type == "ODD" && kind == 3)
        return DejObdOdDo(3, period("cObdOd"), period("cObdDo"));
    if (type == "ROC")
        return SL("k") + " 31.12." + fconfig.cZibRok().trimmed();
    if (type == "ODD" && kind == 2)
        return SL("od") + " " + date(publicDate("dOd")) + " " + SL("do") + " " + date(publicDate("dDo"));
    if (kind == 1)
        return SL("k") + " " + date(publicDate("dDatumDo"));
    return SL("k") + " " + date(workingDate());
}

QString Vcem()
{
    const std::optional<Value> rounding = publicValue("nZaokr");
    switch (rounding && isNumeric(typeOf(*rounding)) ? as<Decimal>(*rounding).toInt() : 0) {
    case 1:
        return SL("( v tisících Kč )");
    case 2:
        return SL("( v tis. Kč na 2 des. místa )");
    case 3:
        return SL("( v Kč )");
    case 4:
        return SL("( v Kč s přesností na dvě desetinná místa )");
    default:
        return {};
    }
}

QString Okamzik()
{
    const QDate drawn = publicDate("dDatZav");
    return SL("Okamžik sestavení:") + date(drawn.isValid() ? drawn : Clock::today());
}

Decimal GoDph(int nrad, int nsloupec)
{
    static const QStringList columns{"zaklad", "vystup", "vstup", "vstupkr", "koef"};
    const ReportContext* run = report();
    const Cursor* vat = run ? run->cursor("DphPriz") : nullptr;
    if (!vat || nsloupec < 1 || nsloupec > columns.size() || !vat->definition().hasField("radek"))
        return 0;
    const QString wanted = QString::number(nrad).rightJustified(3, '0');
    for (const Record& line : vat->allRows()) {
        const Value number = line.value("radek");
        const QString key = isNumeric(typeOf(number))
                                ? QString::number(as<Decimal>(number).toInt()).rightJustified(3, '0')
                                : toDisplay(number).trimmed().rightJustified(3, '0');
        if (key == wanted)
            return numberOf(line, columns[nsloupec - 1]);
    }
    return 0;
}

Decimal paymentsAfterClosing(bool receivable)
{
    const ReportContext* run = report();
    const std::optional<Record> document = run ? run->shownRow(receivable ? "poh1" : "zav1_z") : std::nullopt;
    const Cursor* payments = run ? run->cursor(receivable ? "poh1p" : "zav1p_z") : nullptr;
    if (!document || !payments)
        return 0;
    const QDate closing = fconfig.dZibUzaverka();
    Decimal sum;
    for (const Record& payment : payments->allRows().matching("id_hlava", document->get<int>("id"))) {
        if (payment.get<QDate>("zapldatum") > closing)
            sum += numberOf(payment, "zaplcastka");
    }
    return sum;
}

namespace {

QString argumentText(Arguments given, std::size_t i)
{
    return given.size() > i ? toDisplay(given[i]) : QString();
}

Value argument(Arguments given, std::size_t i)
{
    return given.size() > i ? given[i] : Value(0);
}

template <std::size_t I>
Value formattedColumn(Arguments given)
{
    return statementColumn(statementColumns()[I].name, argument(given, 0), argumentText(given, 1),
                           argumentText(given, 2));
}

constexpr std::array<std::pair<const char*, const char*>, 10> kRawColumns{{
    {"GoOzn", "oznaceni"},
    {"GoSynt", "synt"},
    {"GoBru", "brutto"},
    {"GoKor", "korekce"},
    {"GoBruKor", "brutto+korekce"},
    {"GoNet", "netto"},
    {"GoPoc", "pocstav"},
    {"GoKcs", "kcs"},
    {"GoMin", "minobd"},
    {"GoMin_H", "minobd_h"},
}};

template <std::size_t I>
Value rawColumn(Arguments given)
{
    return statementValue(kRawColumns[I].second, argument(given, 0));
}

constexpr std::array<std::pair<const char*, const char*>, 5> kRangeSums{{
    {"KonCisBru", "brutto"},
    {"KonCisKor", "korekce"},
    {"KonCisNet", "netto"},
    {"KonCisPoc", "pocstav"},
    {"KonCisMin", "minobd"},
}};

template <std::size_t I>
Value rangeColumn(Arguments given)
{
    return rangeSum(kRangeSums[I].second, as<Decimal>(given[0]).toInt(), as<Decimal>(given[1]).toInt());
}

template <std::size_t... I>
void addFormatted(std::index_sequence<I...>)
{
    (addFunction(statementColumns()[I].name, 1, 3, formattedColumn<I>), ...);
}

template <std::size_t... I>
void addRaw(std::index_sequence<I...>)
{
    (addFunction(kRawColumns[I].first, 1, 1, rawColumn<I>), ...);
}

template <std::size_t... I>
void addRanges(std::index_sequence<I...>)
{
    (addFunction(kRangeSums[I].first, 2, 2, rangeColumn<I>), ...);
}

} // namespace

void registerStatementFunctions()
{
    addFormatted(std::make_index_sequence<12>());
    addRaw(std::make_index_sequence<kRawColumns.size()>());
    addRanges(std::make_index_sequence<kRangeSums.size()>());
    addFunction("GoRad", 1, 1, [](Arguments given) -> Value { return given[0]; });
    addFunction("GoText", 1, 1, [](Arguments given) -> Value { return GoText(given[0]); });
    addFunction("GoText2", 1, 1, [](Arguments given) -> Value { return GoText2(given[0]); });
    addFunction("MujTransForm", 1, 1, [](Arguments given) -> Value { return MujTransForm(given[0]); });
    addFunction("DejRopoNazev", 1, 1,
                [](Arguments given) -> Value { return DejRopoNazev(as<Decimal>(given[0]).toInt()); });
    addFunction("Kcemu", 0, 1, [](Arguments given) -> Value { return Kcemu(argumentText(given, 0)); });
    addFunction("Vcem", 0, 1, [](Arguments) -> Value { return Vcem(); });
    addFunction("Okamzik", 0, 0, [](Arguments) -> Value { return Okamzik(); });
    addFunction("GoDph", 2, 2, [](Arguments given) -> Value {
        return GoDph(as<Decimal>(given[0]).toInt(), as<Decimal>(given[1]).toInt());
    });
    addFunction("pohzap", 0, 0, [](Arguments) -> Value { return paymentsAfterClosing(true); });
    addFunction("zavzap", 0, 0, [](Arguments) -> Value { return paymentsAfterClosing(false); });
}

} // namespace zepir::sibling
