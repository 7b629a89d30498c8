#include "plain_import.h"

#include "platform/core/codepage.h"
#include "platform/core/collation.h"
#include "platform/core/text.h"
#include "practice/core/birth_number.h"
#include "practice/import/import_rules.h"
#include "support/figures.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QtEndian>

#include <sqlite3.h>

#include <array>

namespace zepir {
namespace {

/// An old table as a plain program reads it: mapped, its fields found by name once, its cells as bytes.
class OldFile {
public:
    struct Field {
        int offset = 0;
        int width = 0;
    };

    explicit OldFile(const QString& path) : file_(path)
    {
        if (!file_.open(QIODevice::ReadOnly))
            return;
        bytes_ = reinterpret_cast<const char*>(file_.map(0, file_.size()));
        rows_ = qFromLittleEndian<quint32>(bytes_ + 4);
        first_ = qFromLittleEndian<quint16>(bytes_ + 8);
        length_ = qFromLittleEndian<quint16>(bytes_ + 10);
        int offset = 1;
        for (const char* at = bytes_ + 32; *at != '\x0D'; at += 32) {
            fields_.insert(QByteArray(at, qstrnlen(at, 11)).toUpper(), {offset, uchar(at[16])});
            offset += uchar(at[16]);
        }
    }

    bool isOpen() const { return bytes_ != nullptr; }
    qint64 rows() const { return bytes_ ? rows_ : 0; }
    bool isDeleted(qint64 row) const { return bytes_[first_ + row * length_] == '*'; }
    /// A field that the file lacks has no bytes.
    Field field(const char* name) const { return fields_.value(name); }
    QByteArrayView cell(qint64 row, Field field) const
    {
        return {bytes_ + first_ + row * length_ + field.offset, field.width};
    }

private:
    QFile file_;
    const char* bytes_ = nullptr;
    qint64 rows_ = 0;
    qint64 first_ = 0;
    qint64 length_ = 0;
    QHash<QByteArray, Field> fields_;
};

QByteArrayView withoutTrailingBlanks(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && (bytes.back() == ' ' || bytes.back() == '\0'))
        bytes.chop(1);
    return bytes;
}

QString textOf(QByteArrayView bytes)
{
    return toRepertoire(decode(withoutTrailingBlanks(bytes), CodePage::Ibm852));
}

/// A number as the integer scaled by its decimals, as the tables keep it.
qint64 scaledOf(QByteArrayView bytes, int decimals)
{
    qint64 value = 0;
    int places = -1;
    bool negative = false;
    for (const char c : bytes.trimmed()) {
        if (c == '-')
            negative = true;
        else if (c == '.')
            places = 0;
        else if (c >= '0' && c <= '9' && places < decimals) {
            value = value * 10 + (c - '0');
            places += places >= 0;
        }
    }
    for (int place = std::max(places, 0); place < decimals; ++place)
        value *= 10;
    return negative ? -value : value;
}

/// "yyyyMMdd" is already the number that the tables keep for a date.
qint64 dateOf(QByteArrayView bytes)
{
    qint64 value = 0;
    for (const char c : bytes) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
    }
    return bytes.size() == 8 ? value : 0;
}

qint64 numberOf(QDate date)
{
    return date.isNull() ? 0 : date.year() * 10000 + date.month() * 100 + date.day();
}

QByteArray keyOf(const QString& text, Collation collation = Collation::Czech)
{
    const bool ascii = std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
    return ascii ? sortKeyOfEncoded(text.toLatin1(), collation) : sortKey(text, collation);
}

/// A prepared insert of the columns named, bound in their order.
class Insert {
public:
    Insert(sqlite3* database, const char* table, const QList<const char*>& columns)
    {
        QByteArray sql = QByteArray("INSERT INTO ") + table + " (";
        for (const char* column : columns)
            sql += QByteArray("\"") + column + "\",";
        sql.chop(1);
        sql += ") VALUES (?" + QByteArray(",?").repeated(columns.size() - 1) + ')';
        sqlite3_prepare_v2(database, sql.constData(), -1, &statement_, nullptr);
    }
    ~Insert() { sqlite3_finalize(statement_); }

    // The bytes bound stay here until the row is stored, so that SQLite need not copy them.
    Insert& text(const QString& value)
    {
        QByteArray& bytes = held_[column_];
        bytes = value.toUtf8();
        sqlite3_bind_text(statement_, ++column_, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
        return *this;
    }
    Insert& key(const QByteArray& value)
    {
        held_[column_] = value;
        sqlite3_bind_blob(statement_, ++column_, value.constData(), int(value.size()), SQLITE_STATIC);
        return *this;
    }
    Insert& number(qint64 value)
    {
        sqlite3_bind_int64(statement_, ++column_, value);
        return *this;
    }
    void run()
    {
        sqlite3_step(statement_);
        sqlite3_reset(statement_);
        column_ = 0;
    }

private:
    sqlite3_stmt* statement_ = nullptr;
    int column_ = 0;
    std::array<QByteArray, 32> held_;
};

struct Account {
    int card = 0;
    QString hukl;
};

} // namespace

PlainImport plainImport(const QString& folder, const QString& path, const QString& doctor, QDate workingDate)
{
    sqlite3* database = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A cache that holds a table while its indexes are built from it, as for any bulk load.
    sqlite3_exec(database, "PRAGMA synchronous = FULL; PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    // Each table's indexes are built once its rows are in, while its pages are still in the cache.
    QHash<QByteArray, QList<QByteArray>> indexes;
    QList<QByteArray> names;
    sqlite3_stmt* schema = nullptr;
    sqlite3_prepare_v2(database,
                       "SELECT name, tbl_name, sql FROM sqlite_schema WHERE type = 'index' AND sql IS NOT NULL", -1,
                       &schema, nullptr);
    while (sqlite3_step(schema) == SQLITE_ROW) {
        names << reinterpret_cast<const char*>(sqlite3_column_text(schema, 0));
        indexes[reinterpret_cast<const char*>(sqlite3_column_text(schema, 1))]
            << reinterpret_cast<const char*>(sqlite3_column_text(schema, 2));
    }
    sqlite3_finalize(schema);
    const auto index = [&](const char* table) {
        for (const QByteArray& sql : indexes.value(table))
            sqlite3_exec(database, sql.constData(), nullptr, nullptr, nullptr);
    };

    PlainImport done;
    done.milliseconds = millisecondsOf([&] {
        for (const QByteArray& name : names)
            sqlite3_exec(database, "DROP INDEX \"" + name + '"', nullptr, nullptr, nullptr);
        sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        const QString user = "Neznámý";
        const qint64 now = numberOf(QDate::currentDate()) * 1'000'000 + QTime::currentTime().hour() * 10000;
        const qint64 working = numberOf(workingDate);
        const QByteArray blankCzech = keyOf(QString());
        const QByteArray blankMachine = keyOf(QString(), Collation::Machine);
        const QByteArray doctorKey = keyOf(doctor);

        QHash<QString, std::pair<int, QString>> cards;
        {
            const OldFile old(folder + "/KARTA.DBF");
            const auto jmeno = old.field("JMENO");
            const auto rodCis = old.field("ROD_CIS");
            const auto adr1 = old.field("ADR1");
            Insert insert(database, "KARTA",
                          {"jmeno",          "rod_cis",   "prij",       "jm",         "titul",        "adr1",
                           "cis_pop",        "cis_ori",   "stat",       "kod2",       "dat_nar",      "lekar",
                           "zamek",          "id",        "vystavil",   "datvyst",    "_key_rod_cis", "_key_hpoj",
                           "_key_disp_pece", "_key_adr2", "_key_jmeno", "_key_zamest"});
            int id = 0;
            for (qint64 row = 0; row < old.rows(); ++row) {
                if (old.isDeleted(row))
                    continue;
                const SplitName name = splitName(textOf(old.cell(row, jmeno)));
                const SplitStreet street = splitStreet(textOf(old.cell(row, adr1)));
                const QString birthNumber = importedBirthNumber(textOf(old.cell(row, rodCis)));
                if (!cards.contains(birthNumber))
                    cards.insert(birthNumber, {id + 1, name.jmeno.left(30)});
                insert.text(name.jmeno).text(birthNumber).text(name.prij).text(name.jm).text(name.titul);
                insert.text(street.adr1).text(street.cisPop).text(street.cisOri).text("Česká republika").text("CZ");
                insert.number(numberOf(birthDateOf(birthNumber))).text(doctor).text("X").number(++id);
                insert.text(user).number(now).key(keyOf(birthNumber)).key(blankMachine).key(blankMachine);
                insert.key(blankMachine).key(keyOf(name.jmeno)).key(blankMachine).run();
                ++done.rows;
            }
        }
        index("KARTA");

        // An account takes the date of its earliest line, so the lines' dates are read first.
        QHash<QByteArray, qint64> earliest;
        for (const auto& [file, field] : {std::pair("UCTYVYK", "VDAT"), {"UCTYLEKY", "LDAT"}}) {
            const OldFile lines(folder + '/' + file + ".DBF");
            const auto hciv = lines.field("HCIV");
            const auto date = lines.field(field);
            for (qint64 row = 0; row < lines.rows(); ++row) {
                const qint64 day = lines.isDeleted(row) ? 0 : dateOf(lines.cell(row, date));
                if (day == 0)
                    continue;
                qint64& first = earliest[withoutTrailingBlanks(lines.cell(row, hciv)).toByteArray()];
                first = first == 0 ? day : std::min(first, day);
            }
        }

        QHash<QString, Account> accounts;
        {
            const OldFile old(folder + "/UCTY.DBF");
            const auto hciv = old.field("HCIV");
            const auto hrod = old.field("HROD");
            const auto hukl = old.field("HUKL");
            const auto hcenbod = old.field("HCENBOD");
            const auto hpma = old.field("HPMA");
            const auto hcena = old.field("HCENA");
            Insert insert(database, "UCTY", {"hciv",        "hdat",      "hrod",        "hukl",      "hcenbod",
                                             "hpma",        "hcena",     "hcelkem",     "lekar",     "id",
                                             "id_hlava",    "vystavil",  "datvyst",     "_key_hciv", "_key_hrod",
                                             "_key_hjmeno", "_key_hukl", "_key_hpridg", "_key_hpoj", "_key_lekar"});
            int id = 0;
            for (qint64 row = 0; row < old.rows(); ++row) {
                if (old.isDeleted(row))
                    continue;
                const QByteArrayView number = withoutTrailingBlanks(old.cell(row, hciv));
                const QString account = textOf(number);
                const QString patient = importedBirthNumber(textOf(old.cell(row, hrod)));
                const QString mark = closedMark(textOf(old.cell(row, hukl)));
                const qint64 points = scaledOf(old.cell(row, hcenbod), 2);
                const qint64 material = scaledOf(old.cell(row, hpma), 2);
                const qint64 drugs = scaledOf(old.cell(row, hcena), 2);
                const qint64 line = earliest.value(number.toByteArray());
                const int card = cards.value(patient).first;
                if (!accounts.contains(account))
                    accounts.insert(account, {card, mark});
                insert.text(account).number(line != 0 && line < working ? line : working).text(patient).text(mark);
                insert.number(points).number(material).number(drugs).number(points + material + drugs).text(doctor);
                insert.number(++id).number(card).text(user).number(now).key(keyOf(account)).key(keyOf(patient));
                insert.key(blankCzech).key(keyOf(mark, Collation::Machine)).key(blankMachine).key(blankMachine);
                insert.key(doctorKey).run();
                ++done.rows;
            }
        }
        index("UCTY");

        {
            const OldFile old(folder + "/UCTYVYK.DBF");
            const auto hciv = old.field("HCIV");
            const auto vdat = old.field("VDAT");
            const auto vkod = old.field("VKOD");
            const auto vpoc = old.field("VPOC");
            const auto provedl = old.field("PROVEDL");
            Insert insert(database, "UCTYVYK",
                          {"hciv", "vdat", "vkod", "vpoc", "provedl", "vukl", "id", "id_hlava", "vystavil", "datvyst",
                           "_key_hciv", "_key_provedl"});
            int id = 0;
            QString lastNumber;
            QByteArray lastKey;
            for (qint64 row = 0; row < old.rows(); ++row) {
                if (old.isDeleted(row))
                    continue;
                const QString number = textOf(old.cell(row, hciv));
                const QString who = textOf(old.cell(row, provedl));
                const Account account = accounts.value(number);
                // Lines of one account follow each other, and so does the key of its number.
                if (number != lastNumber) {
                    lastNumber = number;
                    lastKey = keyOf(number);
                }
                insert.text(number).number(dateOf(old.cell(row, vdat))).text(textOf(old.cell(row, vkod)));
                insert.number(scaledOf(old.cell(row, vpoc), 0)).text(who.trimmed().isEmpty() ? doctor : who);
                insert.text(account.hukl).number(++id).number(account.card).text(user).number(now).key(lastKey);
                insert.key(who.trimmed().isEmpty() ? doctorKey : keyOf(who)).run();
                ++done.rows;
            }
        }
        index("UCTYVYK");

        {
            const OldFile old(folder + "/LEKY.DBF");
            const auto kod = old.field("KOD");
            const auto naz = old.field("NAZ");
            Insert insert(database, "LEKY",
                          {"kod", "naz", "id", "vystavil", "datvyst", "_key_kod", "_key_atc1", "_key_atc3", "_key_atc",
                           "_key_naz", "_key_dop"});
            int id = 0;
            for (qint64 row = 0; row < old.rows(); ++row) {
                if (old.isDeleted(row))
                    continue;
                const QString code = textOf(old.cell(row, kod));
                const QString name = textOf(old.cell(row, naz));
                insert.text(code).text(name).number(++id).text(user).number(now).key(keyOf(code));
                insert.key(blankMachine).key(blankMachine).key(blankMachine).key(keyOf(name)).key(blankCzech).run();
                ++done.rows;
            }
        }

        index("LEKY");
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    });
    done.rows = std::min<qint64>(done.rows, sqlite3_total_changes(database));
    sqlite3_close(database);
    return done;
}

} // namespace zepir
