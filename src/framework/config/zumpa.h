#pragma once

#include "platform/table/database.h"

#include <map>
#include <memory>
#include <optional>

namespace zepir {

/// Names rows of a configuration table: their kind, and as many name parts as matter.
struct RowKey {
    QString typ;
    std::optional<QString> nazev1;
    std::optional<QString> nazev2;
    std::optional<QString> nazev3;
};

/// One of the two configuration tables: typed rows under a kind and three name parts. Each family of rows has free
/// functions over this store in a header of its own. Calls that return no result throw `Failure` when they fail.
class zumpa {
public:
    enum class Table {
        Application, ///< ZIB_APPL.DBF of the data source
        Firm,        ///< ZIB_USER.DBF of a practice
    };

    static TableDef definition(Table table);
    /// A new, empty table; an existing file is never replaced.
    static Result<std::shared_ptr<zumpa>> create(const QString& path, Table table);
    static Result<std::shared_ptr<zumpa>> open(const QString& path, Table table);

    zumpa(Database database, Table table);

    QString nazevconfigu() const { return path_; }
    Table table() const { return table_; }
    const Database& database() const { return database_; }
    /// Lets go of the file, for maintenance that needs it alone.
    void close()
    {
        ++resets_;
        countersSetSeen_.reset();
        database_.close();
    }
    /// Opens the table again when it has been closed. A file that has vanished meanwhile is a fatal message, and an
    /// error that the user has been told of.
    Status reopen_file();

    // Rows. Names are cut to their columns for lookups as they are for storing.

    /// In stored order.
    Rows rows(const RowKey& key) const;
    std::optional<Record> find(const RowKey& key) const { return rows(key).first(); }
    /// A field of the first such row, or its empty value.
    template <typename T>
    T read(const RowKey& key, AnyField field) const
    {
        const auto row = find(key);
        return row ? row->get<T>(field) : T{};
    }
    /// Sets a field of the first such row, which is added when there is none.
    void write(const RowKey& key, AnyField field, const Value& value);
    /// Adds a row with a new `pkid`, and returns that.
    int add(const RowKey& key, const std::function<void(Record&)>& fill = {});
    /// Writes a list over the rows that hold it, adding rows as needed. Rows left over are filled from an empty item
    /// and wait for the next time, so that the table does not grow with every save.
    template <typename Item, typename Fill>
    void rewrite(const RowKey& key, const std::vector<Item>& items, Fill fill)
    {
        atomically([&] {
            auto item = items.begin();
            rows(key).update([&](Record& row) { fill(row, item == items.end() ? Item{} : *item++); });
            for (; item != items.end(); ++item)
                add(key, [&](Record& row) { fill(row, *item); });
        });
    }
    /// Blanks the rows, so that no secret stays in the file, and marks them deleted.
    static qint64 remove(const Rows& rows);
    /// Runs `work` as one transaction.
    void atomically(const std::function<void()>& work) { database_.transact(work).orThrow(); }

    // Typed values: the key's first letter (I, C, L, D, N) gives the type and the column.

    Result<std::optional<Value>> dejhodnotu(const QString& typ, const QString& key, const QString& owner) const;
    Status ulozhodnotu(const QString& typ, const QString& key, const Value& value, const QString& owner);
    /// The value of a typed row; nothing when its key has no type letter. A text wider than its column is cut here:
    /// `dejhodnotu` and `typedValues` give it whole.
    static std::optional<Value> typedValue(const Record& row);
    /// The typed values of these rows by key, the first row of a key winning, each text whole.
    static std::map<QString, std::pair<Record, Value>> typedValues(const Rows& rows);

    // Id counters, one for each table name in any case.

    /// The first of `count` new ids.
    int dejuniq(const QString& table, int count = 1);
    Status ulozuniq(const QString& table, int id);
    int dejlastid(const QString& table) const;
    /// How often a counter has been set, by any station, or the file let go of (and perhaps restored): ids that a
    /// station holds from before may be issued again since.
    int counterResets() const;

private:
    Record keyed(const RowKey& key) const;
    /// Stores what of the text goes past its row in rows of its own, and returns what the row holds.
    QString writePieces(const QString& typ, const QString& owner, const QString& key, const QString& text);
    QString ownCounter() const { return table_ == Table::Firm ? "ZIBUSER" : "AZIBUSER"; }

    Database database_;
    Table table_;
    QString path_;
    Record blank_;
    int resets_ = 0;
    /// The count of counters set, as read at a data version of the file: until another opening commits, only this
    /// one can change it, and it forgets it when it does.
    struct Seen {
        qint64 dataVersion;
        int countersSet;
    };
    mutable std::optional<Seen> countersSetSeen_;
};

/// The owners of application and practice settings.
inline constexpr char kAplConfig[] = "APLCONFIG";
inline constexpr char kFirConfig[] = "FIRCONFIG";

} // namespace zepir
