#include "practice/core/sent_documents.h"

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

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zepir {
namespace {

using json = nlohmann::ordered_json;

constexpr char kFolder[] = "ODESLANO";
/// What a note becomes once a restore has named its missing row, so that no later row of that id passes for it.
constexpr char kReportedSuffix[] = ".nahlaseno";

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

struct Note {
    QString file;
    json content;
    qint64 sent = 0;
};

/// Every note of the folder, as they were sent. One that cannot be read counts for nothing: it is no worse than none.
std::vector<Note> notesIn(const QString& practiceFolder)
{
    std::vector<Note> notes;
    const QString folder = sentDocumentsFolder(practiceFolder);
    for (const QString& name : listFiles(folder, "*.json")) {
        const QString file = joinPath(folder, name);
        const Result<QByteArray> bytes = readFile(file);
        if (!bytes)
            continue;
        json content = json::parse(bytes->constData(), bytes->constData() + bytes->size(), nullptr, false);
        if (!content.is_object() || !content["radek"].is_object())
            continue;
        const qint64 sent =
            content.value("odeslano", json()).is_number_integer() ? content["odeslano"].get<qint64>() : 0;
        notes.push_back({file, std::move(content), sent});
    }
    std::ranges::stable_sort(notes, {}, &Note::sent);
    return notes;
}

bool hasField(const Record& row, const QString& name)
{
    return std::ranges::find(row.definition().fields, name, &FieldDef::name) != row.definition().fields.end();
}

/// Whether the restored row is the one that was sent: the same patient and day, as an id may since have gone to
/// another.
bool isTheSentRow(const Record& restored, const json& sent)
{
    for (const char* key : {"id_hlava", "datum", "rod_cis"}) {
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
    const json& sent = note.value("odeslano", json());
    const DateTime moment = DateTime::fromSeconds(sent.is_number_integer() ? sent.get<qint64>() : 0);
    return QString("%1: %2, odesláno %3").arg(text(note["pacient"]), text(note["doklad"]), ttoc(moment));
}

} // namespace

QString patientOf(const QString& name, const QString& birthNumber)
{
    const QString number = birthNumber.trimmed();
    return number.isEmpty() ? name.trimmed() : name.trimmed() + " (" + number + ')';
}

QString sentDocumentsFolder(const QString& practiceFolder)
{
    return joinPath(practiceFolder, kFolder);
}

Status keepSentDocument(const Database& database, const Record& row, const SentDocument& sent)
{
    return attempt([&]() -> Status {
        const QString folder = sentDocumentsFolder(folderOf(database.path()));
        ZEPIR_TRY(makeFolder(folder));
        json fields = json::object();
        for (const FieldDef& field : row.definition().fields)
            fields[utf8(field.name)] = jsonOf(row.value(field.name));
        const json note = {{"tabulka", utf8(row.definition().name)},
                           {"id", row.get<int>("id")},
                           {"znacka", utf8(sent.mark)},
                           {"pacient", utf8(sent.patient)},
                           {"doklad", utf8(sent.document)},
                           {"odeslano", Clock::now().toSeconds()},
                           {"radek", fields}};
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

Result<QStringList> markSentAgain(const QString& practiceFolder, const QString& restored)
{
    const std::vector<Note> notes = notesIn(practiceFolder);
    if (notes.empty())
        return QStringList();
    Result<Database> database = Database::open(databaseIn(restored), OpenMode::Exclusive);
    ZEPIR_TRY(database);
    QStringList missing;
    QStringList reported;
    ZEPIR_TRY(database->transact([&] {
        for (const Note& note : notes) {
            const QString table = text(note.content["tabulka"]);
            const QString mark = text(note.content["znacka"]);
            const json& sent = note.content["radek"];
            if (!database->hasTable(table) || !note.content["id"].is_number_integer())
                continue;
            std::optional<Record> row =
                database->rows(table).where(Expr::field("id") == note.content["id"].get<int>()).first();
            if (!row || !isTheSentRow(*row, sent)) {
                missing << missingLine(note.content);
                reported << note.file;
                continue;
            }
            if (!hasField(*row, mark) || row->get<bool>(mark))
                continue;
            for (const FieldDef& field : row->definition().fields) {
                const std::string key = utf8(field.name);
                if (!sent.contains(key))
                    continue;
                if (const std::optional<Value> value = valueOf(sent[key], typeOf(row->value(field.name))))
                    std::ignore = row->trySet(field.name, *value);
            }
            database->update(*row);
        }
    }));
    // Named once: a row written later under the same id is not the one that was sent.
    for (const QString& file : reported)
        std::ignore = renameFile(file, file + kReportedSuffix);
    return missing;
}

QString missingSentWarning(const QStringList& missing)
{
    constexpr int kShown = 10;
    QString text = "Tyto doklady byly odeslány po vytvoření obnovované kopie a v obnovených datech chybí, příslušná "
                   "služba je však eviduje:\r" +
                   missing.mid(0, kShown).join('\r');
    if (missing.size() > kShown)
        text +=
            QString("\r…\rCelkem %1 dokladů, všechny jsou zapsány v záznamu systémových událostí.").arg(missing.size());
    return text;
}

void registerSentDocuments()
{
    numberKeepers()["odeslano"] = [](const QString& folder) -> std::function<Status(const QString&)> {
        return [folder](const QString& restored) -> Status {
            const Result<QStringList> missing = markSentAgain(folder, restored);
            ZEPIR_TRY(missing);
            for (const QString& line : *missing)
                sys_logger(line);
            if (!missing->isEmpty())
                msg::varovani(missingSentWarning(*missing), "Obnovení dat firmy");
            return {};
        };
    };
}

} // namespace zepir
