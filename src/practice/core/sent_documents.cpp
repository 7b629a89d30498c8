#include "practice/core/sent_documents.h"

#include "framework/config/identity.h"
#include "framework/config/zumpa.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/zurnal.h"
#include "framework/db/folders.h"
#include "platform/core/clock.h"
#include "platform/core/date.h"
#include "platform/expr/expr.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/table/database.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zepir {
namespace {

using json = nlohmann::ordered_json;

/// What a note becomes once a restore has named its missing row, so that no later row of that id passes for it.
constexpr char kReportedSuffix[] = ".nahlaseno";
/// The note's check of its own content, and the stamp of the practice that wrote it.
constexpr char kCheck[] = "kontrola";
constexpr char kPractice[] = "firma";
/// A note holds one row: anything far larger is not one of ours.
constexpr qint64 kLargestNote = 1 << 20;

Result<QByteArray> tooLarge(const QString& file)
{
    return Error{0, "Soubor " + file + " je příliš velký."};
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

QString text(const json& value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

json jsonOf(const Value& value)
{
    return std::visit(
        [](const auto& held) -> json {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, QString>)
                return utf8(held);
            else if constexpr (std::is_same_v<T, Decimal>)
                return utf8(held.toString());
            else if constexpr (std::is_same_v<T, QDate>)
                return utf8(held.toString(Qt::ISODate));
            else if constexpr (std::is_same_v<T, DateTime>)
                return held.toSeconds();
            else if constexpr (std::is_same_v<T, QByteArray>)
                return utf8(QString::fromLatin1(held.toBase64()));
            else
                return held;
        },
        value);
}

/// The value of a field of `type`; nothing where the note holds another kind.
std::optional<Value> valueOf(const json& value, ValueType type)
{
    switch (type) {
    case ValueType::Text:
        return value.is_string() ? std::optional<Value>(text(value)) : std::nullopt;
    case ValueType::Integer:
        return value.is_number_integer() ? std::optional<Value>(value.get<int>()) : std::nullopt;
    case ValueType::Number:
        if (const auto number = Decimal::parse(text(value)))
            return Value(*number);
        return std::nullopt;
    case ValueType::Logical:
        return value.is_boolean() ? std::optional<Value>(value.get<bool>()) : std::nullopt;
    case ValueType::Date:
        if (!value.is_string())
            return std::nullopt;
        return Value(text(value).isEmpty() ? QDate() : QDate::fromString(text(value), Qt::ISODate));
    case ValueType::DateTime:
        return value.is_number_integer() ? std::optional<Value>(DateTime::fromSeconds(value.get<qint64>()))
                                         : std::nullopt;
    case ValueType::Bytes:
        return value.is_string() ? std::optional<Value>(QByteArray::fromBase64(text(value).toLatin1())) : std::nullopt;
    }
    return std::nullopt;
}

QString noteName(const QString& table, int id, const QString& mark)
{
    return QString("%1_%2_%3.json").arg(table.toUpper()).arg(id).arg(mark.toLower());
}

/// What a note's check is made of: all it holds but the check itself.
std::string checkOf(const json& content)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(content.dump()), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

bool holds(const json& content, const char* key, bool (json::*kind)() const noexcept)
{
    const auto found = content.find(key);
    return found != content.end() && ((*found).*kind)();
}

/// The note as it was written, or nothing where it does not read back whole.
std::optional<json> wholeNote(const QByteArray& bytes)
{
    json content = json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (!holds(content, kCheck, &json::is_string))
        return std::nullopt;
    const std::string check = content[kCheck].get<std::string>();
    content.erase(kCheck);
    if (check != checkOf(content))
        return std::nullopt;
    for (const char* key : {"tabulka", "znacka", "pacient", "doklad", kPractice}) {
        if (!holds(content, key, &json::is_string))
            return std::nullopt;
    }
    if (!holds(content, "id", &json::is_number_integer) || !holds(content, "odeslano", &json::is_number_integer) ||
        !holds(content, "radek", &json::is_object))
        return std::nullopt;
    return content;
}

struct Note {
    QString file;
    /// Empty where the note does not read back whole.
    std::optional<json> content;
    qint64 sent = 0;
};

/// The line that names a note that cannot be read: its file, and whom and what it names where that can still be read.
QString unreadableLine(const QString& file, const QByteArray& bytes)
{
    const json content = json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    QStringList said;
    for (const char* key : {"pacient", "doklad"}) {
        if (holds(content, key, &json::is_string) && !text(content[key]).trimmed().isEmpty())
            said << text(content[key]).trimmed();
    }
    return said.isEmpty() ? file : QString("%1 (%2)").arg(file, said.join(": "));
}

/// Whether a note of this name is of what the folder keeps; a rename by hand or a note already named is not.
bool isNoteName(const QString& name)
{
    return name.endsWith(".json", Qt::CaseInsensitive);
}

/// Every note of the folder that `stamp`'s practice wrote, as they were sent: those of its own folder and of the
/// folders set aside when another practice took its place. One that cannot be read is kept so that it is named; in
/// an aside folder it is of a practice long replaced, and passed over.
std::vector<Note> notesIn(const QString& folder, const QString& stamp, QStringList& unreadable)
{
    std::vector<Note> notes;
    QStringList folders = {folder};
    for (const QString& aside : listFolders(folder, QString(kReplacedNotesPrefix) + '*'))
        folders << joinPath(folder, aside);
    for (const QString& from : folders) {
        const bool isAside = from != folder;
        for (const QString& name : listFiles(from)) {
            if (!isNoteName(name))
                continue;
            const QString file = joinPath(from, name);
            const Result<QByteArray> bytes = QFileInfo(file).size() <= kLargestNote ? readFile(file) : tooLarge(file);
            const std::optional<json> content = bytes ? wholeNote(*bytes) : std::nullopt;
            if (!content) {
                if (!isAside) {
                    unreadable << unreadableLine(file, bytes ? *bytes : QByteArray());
                    notes.push_back({file, std::nullopt, 0});
                }
                continue;
            }
            if (text((*content)[kPractice]) != stamp)
                continue;
            notes.push_back({file, content, (*content)["odeslano"].get<qint64>()});
        }
    }
    std::ranges::stable_sort(notes, {}, &Note::sent);
    return notes;
}

bool hasField(const Record& row, const QString& name)
{
    return std::ranges::find(row.definition().fields, name, &FieldDef::name) != row.definition().fields.end();
}

/// Whether the restored row is the one that was sent: the same patient and day, as an id may since have gone to
/// another. Only what no later change rewrites on a sent row counts; a birth number may be corrected after.
bool isTheSentRow(const Record& restored, const json& sent)
{
    for (const char* key : {"id_hlava", "datum"}) {
        if (!hasField(restored, key) || !sent.contains(key))
            continue;
        const std::optional<Value> value = valueOf(sent[key], typeOf(restored.value(key)));
        if (!value || compare(*value, restored.value(key)) != 0)
            return false;
    }
    return true;
}

QString missingLine(const json& note)
{
    const DateTime moment = DateTime::fromSeconds(note["odeslano"].get<qint64>());
    return QString("%1: %2, odesláno %3").arg(text(note["pacient"]), text(note["doklad"]), ttoc(moment));
}

/// The stamp of the practice whose data a restore brings: a backup made before the practice had one is its own.
QString stampOf(const QString& restored, const QString& practiceFolder)
{
    for (const QString& folder : {restored, practiceFolder}) {
        const auto stamp = attempt([&]() -> Result<QString> {
            const auto store = zumpa::open(joinPath(folder, kFirmConfigFile), zumpa::Table::Firm);
            ZEPIR_TRY(store);
            return practiceStamp(**store);
        });
        if (stamp && !stamp->isEmpty())
            return *stamp;
    }
    return {};
}

/// What the restored data bring of the folder goes where the practice's own record is newer: a note named once, or
/// written again since, is not to come back as the backup held it. An aside of a killed write is nobody's.
Status leaveTheNewerNotes(const QString& folder, const QString& restoredFolder)
{
    for (const QString& name : listFiles(folder, ".~*.tmp", Hidden::Include))
        ZEPIR_TRY(eraseFile(joinPath(folder, name)));
    QStringList folders = {QString()};
    for (const QString& aside : listFolders(restoredFolder, QString(kReplacedNotesPrefix) + '*'))
        folders << aside + '/';
    for (const QString& sub : folders) {
        for (const QString& name : listFiles(joinPath(restoredFolder, sub), "*", Hidden::Include)) {
            const QString own = joinPath(folder, sub + name);
            if (name.startsWith(".~") || fileExists(own) || fileExists(own + kReportedSuffix))
                ZEPIR_TRY(eraseFile(joinPath(restoredFolder, sub + name)));
        }
    }
    return {};
}

/// What a killed write left: an hour old, it is no other station's write under way.
void eraseOldAsides(const QString& folder)
{
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString& name : listFiles(folder, ".~*.tmp", Hidden::Include)) {
        if (QFileInfo(joinPath(folder, name)).lastModified() < hourAgo)
            std::ignore = eraseFile(joinPath(folder, name));
    }
}

/// Named once: a row written later under the same id is not the one that was sent, and a damaged note says no more
/// the next time.
void nameOnce(const QStringList& files)
{
    for (const QString& file : files)
        std::ignore = renameFile(file, file + kReportedSuffix);
}

} // namespace

QString patientOf(const QString& name, const QString& birthNumber)
{
    const QString number = birthNumber.trimmed();
    return number.isEmpty() ? name.trimmed() : name.trimmed() + " (" + number + ')';
}

QString sentDocumentsFolder(const QString& practiceFolder)
{
    return sentNotesFolder(practiceFolder);
}

Status keepSentDocument(const Database& database, const Record& row, const SentDocument& sent)
{
    return attempt([&]() -> Status {
        const QString practice = folderOf(database.path());
        const QString folder = sentDocumentsFolder(practice);
        ZEPIR_TRY(makeFolder(folder));
        eraseOldAsides(folder);
        const auto store = zumpa::open(joinPath(practice, kFirmConfigFile), zumpa::Table::Firm);
        ZEPIR_TRY(store);
        json fields = json::object();
        for (const FieldDef& field : row.definition().fields)
            fields[utf8(field.name)] = jsonOf(row.value(field.name));
        json note = {{"tabulka", utf8(row.definition().name)},
                     {"id", row.get<int>("id")},
                     {"znacka", utf8(sent.mark)},
                     {"pacient", utf8(sent.patient)},
                     {"doklad", utf8(sent.document)},
                     {"odeslano", Clock::now().toSeconds()},
                     {kPractice, utf8(givePracticeStamp(**store))},
                     {"radek", fields}};
        note[kCheck] = checkOf(note);
        const QString name = noteName(row.definition().name, row.get<int>("id"), sent.mark);
        ZEPIR_TRY(writeFile(joinPath(folder, name), QByteArray::fromStdString(note.dump(1))));
        return syncFolder(folder, Depth::Entries);
    });
}

void noteSentDocument(const Database& database, const Record& row, const SentDocument& sent)
{
    if (const Status kept = keepSentDocument(database, row, sent); !kept)
        msg::varovani("Odeslání se nepodařilo poznamenat vedle dat firmy, obnova starší bezpečnostní kopie o něm "
                      "nebude vědět.\r" +
                          kept.error().text,
                      "Odeslání");
}

Result<SentAgain> markSentAgain(const QString& practiceFolder, const QString& restored)
{
    const QString folder = sentDocumentsFolder(practiceFolder);
    ZEPIR_TRY(leaveTheNewerNotes(folder, sentDocumentsFolder(restored)));
    SentAgain said;
    const std::vector<Note> notes = notesIn(folder, stampOf(restored, practiceFolder), said.unreadable);
    QStringList reported;
    if (std::ranges::none_of(notes, [](const Note& note) { return note.content.has_value(); })) {
        for (const Note& note : notes)
            reported << note.file;
        nameOnce(reported);
        return said;
    }
    Result<Database> database = Database::open(databaseIn(restored), OpenMode::Exclusive);
    ZEPIR_TRY(database);
    ZEPIR_TRY(database->transact([&] {
        for (const Note& note : notes) {
            if (!note.content) {
                reported << note.file;
                continue;
            }
            const json& content = *note.content;
            const QString table = text(content["tabulka"]);
            const QString mark = text(content["znacka"]);
            if (!database->hasTable(table))
                continue;
            std::optional<Record> row =
                database->rows(table).where(Expr::field("id") == content["id"].get<int>()).first();
            if (!row || !isTheSentRow(*row, content["radek"])) {
                said.missing << missingLine(content);
                reported << note.file;
                continue;
            }
            if (!hasField(*row, mark) || typeOf(row->value(mark)) != ValueType::Logical || row->get<bool>(mark))
                continue;
            // The note vouches for the sending and for what the service answered, which the backup never knew:
            // what the restored row holds stays as it is.
            for (const FieldDef& field : row->definition().fields) {
                const std::string key = utf8(field.name);
                if (field.name == "id" || !isEmpty(row->value(field.name)) || !content["radek"].contains(key))
                    continue;
                if (const std::optional<Value> value = valueOf(content["radek"][key], typeOf(row->value(field.name))))
                    std::ignore = row->trySet(field.name, *value);
            }
            row->set(mark, true);
            database->update(*row);
        }
    }));
    nameOnce(reported);
    return said;
}

QString sentAgainWarning(const SentAgain& said)
{
    constexpr int kShown = 10;
    const auto section = [](const QString& head, const QStringList& lines) {
        QString text = head + '\r' + lines.mid(0, kShown).join('\r');
        if (lines.size() > kShown)
            text += QString("\r…\rCelkem %1 dokladů, všechny jsou zapsány v záznamu systémových událostí.")
                        .arg(lines.size());
        return text;
    };
    QStringList sections;
    if (!said.missing.isEmpty())
        sections << section("Tyto doklady byly odeslány po vytvoření obnovované kopie a v obnovených datech chybí, "
                            "příslušná služba je však eviduje:",
                            said.missing);
    if (!said.unreadable.isEmpty())
        sections << section("Tyto záznamy o odeslání dokladů jsou poškozené a nelze je přečíst. Zda byly doklady "
                            "odeslány, ověřte u příslušné služby dříve, než je odešlete znovu:",
                            said.unreadable);
    return sections.join("\r\r");
}

void registerSentDocuments()
{
    numberKeepers()["odeslano"] = [](const QString& folder) -> std::function<Status(const QString&)> {
        return [folder](const QString& restored) -> Status {
            const Result<SentAgain> said = markSentAgain(folder, restored);
            ZEPIR_TRY(said);
            for (const QString& line : said->missing + said->unreadable)
                sys_logger(line);
            if (!said->missing.isEmpty() || !said->unreadable.isEmpty())
                msg::varovani(sentAgainWarning(*said), "Obnovení dat firmy");
            return {};
        };
    };
}

} // namespace zepir
