#include "sibling/reports/document_print.h"

#include "framework/context/aplikace.h"
#include "framework/ui/kody/qr_payment.h"
#include "platform/expr/added_functions.h"
#include "platform/expr/evaluator.h"
#include "platform/expr/parser.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "platform/report/report_context.h"
#include "platform/table/cursor.h"
#include "platform/table/database.h"
#include "sibling/core/appkody.h"
#include "sibling/core/settings.h"
#include "sibling/reports/dictionary.h"

#include <QStringList>

#include <set>

namespace zepir::sibling {
namespace {

std::optional<Record> shown(const QString& alias)
{
    const ReportContext* report = ReportContext::current();
    return report ? report->shownRow(alias) : std::nullopt;
}

const Cursor* tableOf(const QString& alias)
{
    const ReportContext* report = ReportContext::current();
    return report ? report->cursor(alias) : nullptr;
}

QString field(const std::optional<Record>& row, const QString& name)
{
    return row && row->definition().hasField(name) ? toDisplay(row->value(name)).trimmed() : QString();
}

/// The rows of a table that belong to the invoice in hand.
Rows ofInvoice(const QString& alias)
{
    const Cursor* table = tableOf(alias);
    const std::optional<Record> invoice = shown("fak");
    if (!table || !invoice || !table->definition().hasField("id_hlava"))
        return Cursor::temporary(TableDef{}).rows();
    return table->allRows().matching("id_hlava", invoice->get<int>("id"));
}

bool isPublicTrue(const char* name)
{
    const std::optional<Value> value = oApp.oPub.find(name);
    return value && typeOf(*value) == ValueType::Logical && std::get<bool>(*value);
}

/// A table's row in hand for the expressions of `GoDZ`: its own fields bare or under its alias, other tables' fields
/// at the rows that the report shows.
class GroupScope : public Scope {
public:
    explicit GroupScope(const Cursor& table) : table_(table) {}

    int columnOf(const QString& alias, const QString& name) const override
    {
        const bool own =
            alias.isEmpty() || equalsNoCase(alias, table_.alias()) || equalsNoCase(alias, table_.definition().name);
        return own ? table_.definition().indexOf(name) : -1;
    }
    Reader readerOf(const QString& alias, const QString& name) const override
    {
        const std::optional<Record> row = shown(alias);
        if (!row || !row->definition().hasField(name))
            return {};
        return [value = row->value(name)] { return value; };
    }

private:
    const Cursor& table_;
};

class RecordRow final : public ExprRow {
public:
    explicit RecordRow(const Record& record) : record_(record) {}
    Value valueAt(int column) const override { return record_.value(column); }

private:
    const Record& record_;
};

/// The distinct trimmed texts of the posting lines in capitals, by their third letter, and what each sums to.
std::vector<std::pair<QString, Decimal>> postingSummary(const Cursor& lines, bool keepEmpty)
{
    std::vector<std::pair<QString, Decimal>> texts;
    const bool hasGenerated = lines.definition().hasField("ud_dogener") && lines.definition().hasField("gen_kcs");
    for (const Record& line : lines.rows()) {
        const QString text = line.get<QString>("ur_text").trimmed().toUpper();
        if (text.isEmpty() && !keepEmpty)
            continue;
        const bool generated = hasGenerated && line.get<bool>("ud_dogener");
        const Decimal amount = as<Decimal>(line.value(generated ? "gen_kcs" : "ur_kcs"));
        const auto known = std::ranges::find(texts, text, &std::pair<QString, Decimal>::first);
        if (known != texts.end())
            known->second += amount;
        else
            texts.emplace_back(text, amount);
    }
    std::ranges::stable_sort(texts, {}, [](const auto& entry) { return entry.first.mid(2, 1); });
    return texts;
}

/// The comparison is exact: "cz" counts as abroad.
bool isDomestic(const QString& country)
{
    return country.isEmpty() || country == "CZ";
}

} // namespace

Value GoDZ(int row, const QString& expression, const std::optional<Value>& key, const QString& condition,
           const QString& alias, const QString& tag, bool locate)
{
    const Cursor* table = tableOf(alias);
    if (!table)
        return QString();
    const GroupScope scope(*table);
    const Result<Expr> belongs = parseExpr(condition);
    if (!belongs)
        return QString();
    Rows rows = table->allRows();
    const TagDef* order = nullptr;
    for (const TagDef& each : table->definition().tags) {
        if (equalsNoCase(each.name, tag))
            order = &each;
    }
    if (order)
        rows = rows.orderedBy(order->name);
    // The group starts at its key in the tag, or with the flag at the first row that meets the condition.
    const QList<KeyPart> parts = order ? order->keyParts() : QList<KeyPart>();
    const bool byKey = !locate && key && parts.size() == 1 && parts.front().kind == KeyPart::Kind::Field;
    const int wanted = std::max(row, 1);
    const Result<Evaluator> test = Evaluator::bind(*belongs, scope);
    if (!test)
        return QString();
    int counted = 0;
    bool started = false;
    for (const Record& each : rows) {
        const RecordRow here(each);
        if (!started) {
            started = byKey ? compare(each.value(parts.front().field), *key) == 0 : test->test(here);
            if (!started)
                continue;
        }
        if (!test->test(here))
            break;
        if (++counted < wanted)
            continue;
        if (expression.trimmed().compare("RECNO()", Qt::CaseInsensitive) == 0)
            return int(each.recno());
        const Result<Expr> value = parseExpr(expression);
        const Result<Evaluator> bound = value ? Evaluator::bind(*value, scope) : Result<Evaluator>(value.error());
        return bound ? bound->value(here) : Value(QString());
    }
    return QString();
}

bool NastavUpDz(const QString& condition, const QString& alias)
{
    const ReportContext* report = ReportContext::current();
    const Cursor* table = tableOf(alias);
    const Result<Expr> belongs = parseExpr(condition);
    if (!report || !table || !belongs)
        return false;
    // The other tables' fields are read as they stand now, as the band that follows is of this record.
    const auto scope = std::make_shared<GroupScope>(*table);
    Result<Evaluator> bound = Evaluator::bind(*belongs, *scope);
    if (!bound)
        return false;
    const auto test = std::make_shared<Evaluator>(std::move(*bound));
    return report->narrow(alias, [scope, test](const Record& row) { return test->test(RecordRow(row)); });
}

bool UvolniDz(const QString& alias)
{
    const ReportContext* report = ReportContext::current();
    return report && report->narrow(alias, {});
}

Value SumPrehled(int line, int kind)
{
    const ReportContext* report = ReportContext::current();
    const Cursor* lines = report ? report->cursor(report->mainAlias()) : nullptr;
    if (!lines || !lines->definition().hasField("ur_text"))
        return QString();
    const std::vector<std::pair<QString, Decimal>> texts = postingSummary(*lines, false);
    if (line < 1 || line > static_cast<int>(texts.size()))
        return QString();
    const auto& [text, sum] = texts[line - 1];
    return kind == 1 ? Value(text) : Value(sum);
}

void SumPrehled2(const Cursor& lines)
{
    constexpr int kLines = 20;
    const std::vector<std::pair<QString, Decimal>> texts = postingSummary(lines, true);
    oApp.oPub.AddProperty("sumprehledzaloha1", QString());
    oApp.oPub.AddProperty("sumprehledzaloha2", QString());
    Decimal posted;
    for (int i = 1; i <= kLines; ++i) {
        const bool exists = i <= static_cast<int>(texts.size());
        const QString text = exists ? texts[i - 1].first : QString();
        const Decimal sum = exists ? texts[i - 1].second : Decimal();
        oApp.oPub.AddProperty(QString("sumprehled%1").arg(i) + "1",
                              exists && text.isEmpty() ? QString("Bez textu") : text);
        oApp.oPub.AddProperty(QString("sumprehled%1").arg(i) + "2", exists ? Value(sum) : Value(QString()));
        if (exists && text == "ZÁLOHA") {
            oApp.oPub.AddProperty("sumprehledzaloha1", QString("ZÁLOHA"));
            oApp.oPub.AddProperty("sumprehledzaloha2", sum);
        }
        posted += sum;
    }
    // Each document counts once, from the first of its lines.
    Decimal documents;
    std::optional<Value> lastDocument;
    for (const Record& line : lines.rows()) {
        const Value document = line.value("cnt_porcis");
        if (lastDocument && compare(*lastDocument, document) == 0)
            continue;
        lastDocument = document;
        documents += as<Decimal>(line.value("ev_kcs"));
    }
    oApp.oPub.AddProperty("sumprehled211", QString("Součet účetních zápisů"));
    oApp.oPub.AddProperty("sumprehled212", posted);
    oApp.oPub.AddProperty("sumprehled221", QString("Součet evidenčních dokladů"));
    oApp.oPub.AddProperty("sumprehled222", documents);
    oApp.oPub.AddProperty("sumprehled231", QString("Rozdíl"));
    oApp.oPub.AddProperty("sumprehled232", posted - documents);
}

Decimal advanceSum(const QString& column)
{
    Decimal sum;
    for (const Record& advance : ofInvoice("poh1dz")) {
        if (advance.definition().hasField(column))
            sum += as<Decimal>(advance.value(column));
    }
    return sum;
}

QString ZobrazPrilohy(const QString& rowsAlias, int kind)
{
    QString orders;
    if (kind == 0 || kind == 1) {
        std::set<QString> distinct;
        for (const Record& row : ofInvoice(rowsAlias)) {
            if (const QString order = field(row, "objednavka"); !order.isEmpty())
                distinct.insert(order);
        }
        if (distinct.size() >= 2)
            orders = SL("Objednávky") + ": " + QStringList(distinct.begin(), distinct.end()).join(", ");
    }
    QString notes;
    if (kind == 0 || kind == 2) {
        QStringList numbers;
        for (const Record& row : ofInvoice("poh1z")) {
            if (const QString number = field(row, "dl_zbozi"); !number.isEmpty())
                numbers << number;
        }
        if (!numbers.isEmpty() && (!orders.isEmpty() || numbers.size() >= 2))
            notes = SL("Dodací listy") + ": " + numbers.join(", ");
    }
    return notes + (!notes.isEmpty() && !orders.isEmpty() ? "\r\n" : "") + orders;
}

QString DejKontakt()
{
    const QString name = field(shown("sklpoh"), "prijemce");
    const std::optional<Record> partner = shown("cisico");
    const Cursor* contacts = tableOf("CisIcoK");
    if (name.isEmpty() || !partner || !contacts)
        return {};
    const std::optional<Record> contact = contacts->allRows()
                                              .matching("id_hlava", partner->get<int>("id"))
                                              .where([&](const Record& row) { return field(row, "jmeno") == name; })
                                              .first();
    if (!contact)
        return {};
    QString line = field(contact, "ulice");
    const QString postcode = field(contact, "psc");
    const QString town = field(contact, "misto");
    if (!line.isEmpty() && (!postcode.isEmpty() || !town.isEmpty()))
        line += ", ";
    line += postcode + (!postcode.isEmpty() && !town.isEmpty() ? " " : "") + town;
    if (const QString country = field(contact, "stat"); !line.isEmpty() && !country.isEmpty())
        line += ", " + country;
    const auto append = [&](const QString& label, const QString& item) {
        if (item.isEmpty())
            return;
        line += line.isEmpty() ? item : label + item;
    };
    if (isPublicTrue("lTiskKontakt")) {
        append(", Tel: ", field(contact, "telefon"));
        append(", Email: ", field(contact, "email"));
    }
    append(", ", field(contact, "poznamka"));
    return line;
}

bool PocDan(const QString& code, bool isAdvance)
{
    static const QStringList taxed{"D1", "D2", "D4", "DZ", "D7", "D9", "ZV", "PO", "ZR", "U3", "I1", "EU", "EQ"};
    static const QStringList taxedAdvance{"D1", "D2", "D4", "DZ", "D7", "D9", "ZV", "PO", "ZR", "U3"};
    const QString upper = code.trimmed().toUpper();
    return !upper.isEmpty() && (isAdvance ? taxedAdvance : taxed).contains(upper);
}

bool TiskBezRozpisu()
{
    const QString code = field(shown("fak"), "ex");
    return code == "ZR" || code == "ZP";
}

void ZahText(const QString& country)
{
    oApp.oPub.AddProperty(
        "cZibZahlavi",
        toDisplay(oApp.oPub.find(isDomestic(country) ? "cZibFakZah" : "cZibZahZah").value_or(QString())));
}

void SpoText(const QString& country)
{
    oApp.oPub.AddProperty(
        "cZibPata", toDisplay(oApp.oPub.find(isDomestic(country) ? "cZibFakSpo" : "cZibZahSpo").value_or(QString())));
}

QString CarKod(const QString& text, int kind)
{
    const auto digits = [](const QString& data) {
        return std::ranges::all_of(data, [](QChar c) { return c.isDigit(); }) ? data : QString();
    };
    switch (kind) {
    case 1:
        return text;
    case 9:
        return text.size() >= 7 ? digits(text.left(7)) : QString();
    case 10:
        return text.size() >= 12 ? digits(text.left(12)) : QString();
    default:
        return {};
    }
}

QString VydejkaUdaj(const QString& vydejka, const QString& material, const QString& field)
{
    // Only what the issue slip's lines keep of the goods that left the store.
    const QString name = field.trimmed().toLower();
    if (!oApp.database || (name != "sn" && name != "sarze") || vydejka.trimmed().isEmpty())
        return {};
    QStringList values;
    for (const Record& slip : oApp.database->rows("SKLPOH").matching("doklad", vydejka.trimmed())) {
        for (const Record& line : oApp.database->rows("SKLPOHR").matching("id_hlava", slip.get<int>("id"))) {
            const QString value = line.get<QString>(name).trimmed();
            if (line.get<QString>("material").trimmed() == material.trimmed() && !value.isEmpty() &&
                !values.contains(value))
                values << value;
        }
    }
    return values.join(", ");
}

QString QrPlatba(const QString& iban, const Decimal& amount, const QString& currency, const QString& symbol,
                 const QDate& due)
{
    // The print settings have decided that the invoice carries the code; without an account it can pay nothing.
    if (iban.trimmed().isEmpty())
        return {};
    return paymentDescriptor({.amount = amount, .currency = currency, .variableSymbol = symbol, .dueDate = due}, iban,
                             "9999999.99"_d, {.always = true});
}

QString dejEanPara(const QString& code, const QString& type)
{
    const QString trimmed = code.trimmed();
    const QString kind = type.trimmed().toUpper();
    const QString symbology = kind == "EAN13" || (kind.isEmpty() && trimmed.size() == 13)  ? "151"
                              : kind == "UPCA" || (kind.isEmpty() && trimmed.size() == 12) ? "161"
                              : kind == "CODE39"                                           ? "121"
                                                                                           : "110";
    return "cText=\"" + trimmed +
           "\", nImageHeight=70, nFactor=2, lAddCheckDigit=.f., lShowStartStopChars=.f., nFontSize=8"
           ", nBarcodeType=" +
           symbology;
}

Decimal dejKcRad(bool isExport, Decimal coefficient, Decimal rate, Decimal units, Decimal invoiceCrowns,
                 Decimal rowTotal, Decimal quantity, Decimal unitCrowns, Decimal unitForeign)
{
    const Decimal perUnit = rate / (units == 0 ? Decimal(1) : units);
    Decimal amount;
    if (coefficient != perUnit) {
        if (rowTotal >= invoiceCrowns - 1 && rowTotal <= invoiceCrowns + 1)
            amount = isExport ? unitCrowns : perUnit == 0 ? Decimal() : unitCrowns / perUnit;
        else
            amount = isExport ? unitForeign * perUnit : unitForeign;
    } else {
        amount = isExport ? unitCrowns : unitForeign;
    }
    amount = amount * quantity.abs();
    if (isExport && amount.truncated() != amount)
        amount = amount > 0 ? amount.truncated() + 1 : amount.truncated();
    return amount;
}

QStringList collectionKeys(const QString& collection)
{
    const QString keys = toDisplay(oApp.oPub.find(collection).value_or(QString()));
    return keys.isEmpty() ? QStringList() : keys.split(',');
}

std::optional<Value> collectionItem(const QString& collection, const QString& key)
{
    return oApp.oPub.find(collection + '.' + key);
}

void addToCollection(const QString& collection, const QString& key, const Value& item)
{
    QStringList keys = collectionKeys(collection);
    if (!keys.contains(key)) {
        keys << key;
        oApp.oPub.AddProperty(collection, keys.join(','));
    }
    oApp.oPub.AddProperty(collection + '.' + key, item);
}

void DDText(const QString& country, const QString& code)
{
    const QString clauses = isDomestic(country) ? "oZibFakPat" : "oZibZahPat";
    const auto clause = [&](const QString& key) { return toDisplay(collectionItem(clauses, key).value_or(QString())); };
    oApp.oPub.AddProperty("cZibDD", clause(code.leftJustified(2, ' ', true)));
    oApp.oPub.AddProperty("cZibDDZZ", clause("ZZ"));
}

namespace {

constexpr int kCurrencySlots = 5;

/// The public values that the sums per currency write, so that each rendering starts from what the first found.
QStringList currencyNames()
{
    QStringList names{"oMeny"};
    for (int slot = 1; slot <= kCurrencySlots; ++slot)
        names << QString("cMena%1").arg(slot) << QString("nCenaO%1").arg(slot) << QString("nCenaV%1").arg(slot);
    return names;
}

std::vector<Value> currencyValues()
{
    std::vector<Value> values;
    for (const QString& name : currencyNames())
        values.push_back(oApp.oPub.find(name).value_or(name.startsWith('n') ? Value(Decimal()) : Value(QString())));
    return values;
}

struct CurrencyLedger {
    quint64 run = 0;
    std::vector<Value> found; ///< as the run found them
    std::vector<Value> left;  ///< as it left them
};

CurrencyLedger ledger;

/// A preview and then a print of one report must not sum twice: a new run puts back what the last one found, unless
/// the caller has set other values since.
void startOfRun()
{
    const ReportContext* report = ReportContext::current();
    if (!report || report->serial() == ledger.run)
        return;
    if (ledger.run != 0 && currencyValues() == ledger.left) {
        const QStringList names = currencyNames();
        for (int i = 0; i < names.size(); ++i)
            oApp.oPub.AddProperty(names[i], ledger.found[std::size_t(i)]);
    }
    ledger = {report->serial(), currencyValues(), {}};
}

} // namespace

void SumProdejCena(const QString& currency, Decimal priceO, Decimal priceV)
{
    startOfRun();
    const QString code = currency.leftJustified(3, ' ', true);
    if (!collectionKeys("oMeny").contains(code))
        addToCollection("oMeny", code, code);
    const int slot = int(collectionKeys("oMeny").indexOf(code)) + 1;
    if (slot <= kCurrencySlots) {
        const auto add = [&](const QString& name, Decimal amount) {
            oApp.oPub.AddProperty(name, as<Decimal>(oApp.oPub.find(name).value_or(Decimal())) + amount);
        };
        oApp.oPub.AddProperty(QString("cMena%1").arg(slot), code);
        add(QString("nCenaO%1").arg(slot), priceO);
        add(QString("nCenaV%1").arg(slot), priceV);
    }
    ledger.left = currencyValues();
}

QString ExtractFile(const QString& name)
{
    const QString source = joinPath(oApp.sys_projpath, name);
    // A user's template names the file: it may copy out only what lies in the program folder.
    if (name.trimmed().isEmpty() || isAbsolutePath(name) || !isInsideFolder(oApp.sys_projpath, source) ||
        !fileExists(source))
        return {};
    const QString folder = toDisplay(oApp.oPub.find("lcBitmapFolder").value_or(QString())).trimmed();
    QString target;
    if (!folder.isEmpty() && folderExists(folder)) {
        target = joinPath(folder, "TMP" + uniqueName());
    } else {
        const Result<QString> made = makeTempFile();
        if (!made)
            return {};
        target = *made;
        (void)eraseFile(target);
    }
    if (!copyFile(source, target))
        return {};
    oApp.oPub.AddProperty("lcTempTarget", target);
    return target;
}

void registerDocumentFunctions()
{
    using Arguments = std::span<const Value>;
    addFunction("zalzakosv", 0, 0, [](Arguments) -> Value { return advanceSum("zakladosv"); });
    addFunction("zalzak0", 0, 0, [](Arguments) -> Value { return advanceSum("zaklad0"); });
    addFunction("zalzak1", 0, 0, [](Arguments) -> Value { return advanceSum("zaklad1"); });
    addFunction("zalzak2", 0, 0, [](Arguments) -> Value { return advanceSum("zaklad2"); });
    addFunction("zaldan1", 0, 0, [](Arguments) -> Value { return advanceSum("dan1"); });
    addFunction("zaldan2", 0, 0, [](Arguments) -> Value { return advanceSum("dan2"); });
    addFunction("poczal", 0, 0, [](Arguments) -> Value { return 0; });
    addFunction("GoDZ", 0, 7, [](Arguments given) -> Value {
        const auto text = [&](std::size_t i, const char* otherwise) {
            return given.size() > i && !toDisplay(given[i]).trimmed().isEmpty() ? toDisplay(given[i])
                                                                                : QString(otherwise);
        };
        std::optional<Value> key;
        if (given.size() > 2)
            key = given[2];
        else if (const std::optional<Record> invoice = shown("fak"))
            key = invoice->value("id");
        return GoDZ(given.size() > 0 ? as<Decimal>(given[0]).toInt() : 1, text(1, "RECNO()"), key,
                    text(3, "ID_HLAVA=FAK.ID"), text(4, "poh1dz"), text(5, "ID_HLAVA"),
                    given.size() > 6 && as<bool>(given[6]));
    });
    addFunction("NastavUpDz", 0, 2, [](Arguments given) -> Value {
        const auto text = [&](std::size_t i, const char* otherwise) {
            return given.size() > i && !toDisplay(given[i]).trimmed().isEmpty() ? toDisplay(given[i])
                                                                                : QString(otherwise);
        };
        NastavUpDz(text(0, "ID_HLAVA=FAK.ID"), text(1, "poh1dz"));
        return QString();
    });
    // There is no work area to select afterwards: the second argument only stands where old templates give it.
    addFunction("UvolniDz", 0, 2, [](Arguments given) -> Value {
        UvolniDz(given.empty() || toDisplay(given[0]).trimmed().isEmpty() ? QString("poh1dz") : toDisplay(given[0]));
        return QString();
    });
    addFunction("SumPrehled", 2, 3, [](Arguments given) -> Value {
        return SumPrehled(as<Decimal>(given[0]).toInt(), as<Decimal>(given[1]).toInt());
    });
    addFunction("ZobrazPrilohy", 1, 2, [](Arguments given) -> Value {
        return ZobrazPrilohy(toDisplay(given[0]), given.size() > 1 ? as<int>(given[1]) : 0);
    });
    addFunction("DejKontakt", 0, 0, [](Arguments) -> Value { return DejKontakt(); });
    addFunction("PocDan", 1, 2, [](Arguments given) -> Value {
        return PocDan(toDisplay(given[0]), given.size() > 1 && as<bool>(given[1]));
    });
    addFunction("TiskBezRozpisu", 0, 0, [](Arguments) -> Value { return TiskBezRozpisu(); });
    addFunction("ZahText", 1, 1, [](Arguments given) -> Value {
        ZahText(toDisplay(given[0]));
        return QString();
    });
    addFunction("SpoText", 1, 1, [](Arguments given) -> Value {
        SpoText(toDisplay(given[0]));
        return QString();
    });
    addFunction("CarKod", 2, 2,
                [](Arguments given) -> Value { return CarKod(toDisplay(given[0]), as<int>(given[1])); });
    addFunction("dejEanPara", 1, 2, [](Arguments given) -> Value {
        return dejEanPara(toDisplay(given[0]), given.size() > 1 ? toDisplay(given[1]) : QString());
    });
    addFunction("QrPlatba", 5, 5, [](Arguments given) -> Value {
        const Value& due = given[4];
        return QrPlatba(toDisplay(given[0]), as<Decimal>(given[1]), toDisplay(given[2]), toDisplay(given[3]),
                        std::holds_alternative<QDate>(due) ? std::get<QDate>(due) : QDate());
    });
    addFunction("VydejkaUdaj", 3, 3, [](Arguments given) -> Value {
        return VydejkaUdaj(toDisplay(given[0]), toDisplay(given[1]), toDisplay(given[2]));
    });
    addFunction("KurzMeny", 2, 2, [](Arguments given) -> Value {
        const Value& day = given[1];
        if (!oApp.database || !std::holds_alternative<QDate>(day))
            return Decimal();
        return exchangeRate(*oApp.database, toDisplay(given[0]).trimmed(), std::get<QDate>(day), 1, fconfig.cZibMena());
    });
    addFunction("DDText", 2, 2, [](Arguments given) -> Value {
        DDText(toDisplay(given[0]), toDisplay(given[1]));
        return QString();
    });
    addFunction("SumProdejCena", 0, 3, [](Arguments given) -> Value {
        const QString currency =
            given.size() > 0 && !toDisplay(given[0]).trimmed().isEmpty() ? toDisplay(given[0]) : QString("CZK");
        SumProdejCena(currency, given.size() > 1 ? as<Decimal>(given[1]) : Decimal(),
                      given.size() > 2 ? as<Decimal>(given[2]) : Decimal());
        return 0;
    });
    // The variable that the old report passed by reference is a public value named by text here.
    addFunction("zapisobjednavku", 2, 2, [](Arguments given) -> Value {
        oApp.oPub.AddProperty(toDisplay(given[0]).trimmed(), given[1]);
        return true;
    });
    addFunction("ExtractFile", 1, 1, [](Arguments given) -> Value { return ExtractFile(toDisplay(given[0])); });
    addFunction("dejKcRad", 9, 9, [](Arguments given) -> Value {
        const auto n = [&](std::size_t i) { return as<Decimal>(given[i]); };
        return dejKcRad(as<bool>(given[0]), n(1), n(2), n(3), n(4), n(5), n(6), n(7), n(8));
    });
}

} // namespace zepir::sibling
