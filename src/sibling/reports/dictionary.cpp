#include "sibling/reports/dictionary.h"

#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/context/zurnal.h"
#include "framework/db/folders.h"
#include "framework/db/shipped_rows.h"
#include "framework/sys/roles.h"
#include "platform/expr/added_functions.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/report/report_context.h"
#include "platform/table/cursor.h"
#include "platform/table/database.h"
#include "tables/sl_log.h"
#include "tables/slovnik.h"
#include "tables/slovnik2.h"

namespace zepir::sibling {
namespace {

constexpr int kLoggedLength = 50;

QString letterOf(const std::optional<QString>& given)
{
    return given ? given->trimmed().toUpper() : printLanguage();
}

/// The program's dictionary, shipped with it, and the shared one of the data source, which holds the users' own
/// translations; a shared file that is missing or unreadable counts as absent.
std::vector<Cursor> dictionaries()
{
    std::vector<Cursor> present;
    present.push_back(shippedRows("spolecne", SLOVNIK::definition()));
    if (const QString shared = joinPath(commonFolder(), "slovnik.dbf");
        !oApp.datovy_zdroj.isEmpty() && fileExists(shared)) {
        if (Result<Database> file = Database::open(shared, OpenMode::ReadOnly); file && file->hasTable("SLOVNIK"))
            present.push_back(file->cursor(SLOVNIK::definition()));
    }
    return present;
}

QString columnOf(const QString& letter)
{
    return letter == "A" ? "ang" : letter == "N" ? "nem" : letter == "S" ? "slo" : QString();
}

/// The first row whose Czech text is the key.
std::optional<Record> entryOf(const Cursor& words, const QString& key)
{
    for (const Record& row : words.allRows()) {
        if (row.get<QString>("cesky").toUpper() == key)
            return row;
    }
    return std::nullopt;
}

} // namespace

QString printLanguage()
{
    switch (firconfig.nZibMutace().toInt()) {
    case 2:
        return "A";
    case 3:
        return "N";
    case 4:
        return "S";
    default:
        return {};
    }
}

QString SL(const QString& cSlovo, const std::optional<QString>& cJazyk)
{
    const QString letter = letterOf(cJazyk);
    if (letter.isEmpty())
        return cSlovo;
    // Stored texts lose their trailing blanks, so the key does too; leading ones count.
    QString key = cSlovo;
    while (key.endsWith(' '))
        key.chop(1);
    key = key.toUpper();
    const QString column = columnOf(letter);

    QString translation;
    for (const Cursor& words : dictionaries()) {
        const std::optional<Record> entry = entryOf(words, key);
        const QString found = entry && !column.isEmpty() && entry->definition().hasField(column)
                                  ? entry->get<QString>(column)
                                  : QString();
        if (!found.trimmed().isEmpty()) {
            translation = found;
            continue;
        }
        zurnal::logger(key + (entry ? " nepřeloženo ve slovníku" : " nenalezeno ve slovníku"));
        sl_log(key, letter);
    }
    if (translation.isEmpty())
        return cSlovo;
    return cSlovo.endsWith(' ') ? translation + ' ' : translation;
}

void sl_log(const QString& pcSlovo, const QString& pcJazyk)
{
    if (!sys_isbetauser() || oApp.cfUsrAplDir.isEmpty())
        return;
    Result<Database> log = Database::openOrCreate(joinPath(oApp.cfUsrAplDir, "sl_log.dbf"), {SL_LOG::definition()});
    if (!log)
        return;
    QString sentence = pcSlovo;
    while (sentence.endsWith(' '))
        sentence.chop(1);
    sentence = sentence.toUpper().left(kLoggedLength);
    const QString letter = pcJazyk.trimmed().toUpper().left(1);
    CursorOf<SL_LOG> words(log->cursor(SL_LOG::definition()));
    if (!words.rows().withKey("sentence", KeyValues(letter, sentence)).exists())
        words.append(RecordOf<SL_LOG>().set(SL_LOG::lang, letter).set(SL_LOG::sentence, sentence));
}

QString SL2(const QString& cField, const QString& cSoubor, const std::optional<QString>& cJazyk,
            const QString& cSestava)
{
    const QString field = cField.toUpper();
    const QString table = cSoubor.toUpper();
    const int language = firconfig.nZibMutace().toInt();
    const QString letter = cJazyk                           ? cJazyk->trimmed().toUpper()
                           : language >= 1 && language <= 4 ? QString(QString("CANS")[language - 1])
                                                            : QString("C");

    // The report's own map when it reads one, else the program's.
    std::optional<Database> program;
    const ReportContext* report = ReportContext::current();
    const Cursor* map = report ? report->cursor("Slovnik2") : nullptr;
    std::optional<Cursor> opened;
    if (!map) {
        const QString path = joinPath(oApp.sys_projpath, "slovnik2.dbf");
        if (oApp.sys_projpath.isEmpty() || !fileExists(path))
            return {};
        Result<Database> file = Database::open(path, OpenMode::ReadOnly);
        if (!file)
            return {};
        program = *file;
        opened = program->cursor(SLOVNIK2::definition());
        map = &*opened;
    }
    const auto keyOf = [](const QString& part, int width) { return part.toUpper().left(width).trimmed(); };
    const std::optional<Record> entry = map->rows()
                                            .where([&](const Record& row) {
                                                return keyOf(row.get<QString>("sestava"), 10) == keyOf(cSestava, 10) &&
                                                       keyOf(row.get<QString>("soubor"), 10) == keyOf(table, 10) &&
                                                       keyOf(row.get<QString>("pole"), 20) == keyOf(field, 20);
                                            })
                                            .first();
    if (!entry)
        return {};
    const std::optional<Record> shown = report ? report->shownRow(table) : std::nullopt;
    if (!shown)
        return {};
    const QString twin = entry->definition().hasField(letter) ? entry->get<QString>(letter).trimmed() : QString();
    if (!twin.isEmpty() && shown->definition().hasField(twin) && !isEmpty(shown->value(twin)))
        return toDisplay(shown->value(twin)).trimmed();
    return shown->definition().hasField(field) ? toDisplay(shown->value(field)).trimmed() : QString();
}

QString SLOSNOVA(const QString& cSlovo, const std::optional<QString>& cJazyk)
{
    const QString letter = letterOf(cJazyk);
    const ReportContext* report = ReportContext::current();
    const std::optional<Record> account = report ? report->shownRow("uctosn") : std::nullopt;
    if (!account || (letter != "A" && letter != "N"))
        return cSlovo;
    return account->get<QString>(letter == "A" ? "ang" : "nem");
}

void registerDictionaryFunctions()
{
    using Arguments = std::span<const Value>;
    static const auto optionalText = [](Arguments given, std::size_t i) {
        return given.size() > i ? std::optional(toDisplay(given[i])) : std::nullopt;
    };
    addFunction("SL", 1, 2, [](Arguments given) -> Value { return SL(toDisplay(given[0]), optionalText(given, 1)); });
    addFunction("SL2", 0, 4, [](Arguments given) -> Value {
        return SL2(given.size() > 0 ? toDisplay(given[0]) : "NAZEV", given.size() > 1 ? toDisplay(given[1]) : "SKLMK",
                   optionalText(given, 2), given.size() > 3 ? toDisplay(given[3]) : QString());
    });
    addFunction("SLOSNOVA", 1, 2,
                [](Arguments given) -> Value { return SLOSNOVA(toDisplay(given[0]), optionalText(given, 1)); });
}

} // namespace zepir::sibling
