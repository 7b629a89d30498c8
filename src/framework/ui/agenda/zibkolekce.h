#pragma once

#include "platform/table/cursor.h"

#include <deque>
#include <functional>
#include <variant>

namespace zepir {

/// Copies an agenda's current record into its buffer. Without a template the copy gets a new id, no links to other
/// records, and the working date in every date whose name begins with "datum" ("datum", "datum1", "datumod"); other
/// dates ("zapldatum") are kept. A template says what the copy gets instead, and copies lines too.
///
///     Zibcopyrec.table().set(H::id, Macro::ID).set(H::datum, Macro::APLDATUM);
///     Zibcopyrec.subtable(lines).set(R::id, Macro::ID).set(R::id_hlava, Macro::FK_ID);
class zibkolekce {
public:
    enum class Macro {
        ID,    ///< a new id
        FK_ID, ///< of a line: the link to the main record, and so the new id of that
        SYSDATUM,
        APLDATUM,
        SYSDATCAS,
    };
    /// Computes a value, such as the next document number, from the copy as it stands.
    using Computed = std::function<Value(const Record& copy)>;

    /// What the fields of one table's copies receive; the others keep their values.
    class Entries {
    public:
        Entries& set(AnyField field, std::variant<Value, Macro, Computed> source);

    private:
        friend class zibkolekce;

        struct Entry {
            QString field;
            std::variant<Value, Macro, Computed> source;
        };

        Record copyOf(const Record& original, int mainId) const;
        QString linkField() const;

        Cursor* lines_ = nullptr;
        std::vector<Entry> entries_;
    };

    Entries& table() { return main_; }
    Entries& subtable(Cursor& lines);

    /// Leaves `main` on the copy. False, with nothing copied, when it is switched off or stands on no stored record.
    bool copyrec(Cursor& main) const;

    bool lzapnuto = true;

private:
    void copytable(Cursor& main) const;

    Entries main_;
    std::deque<Entries> subtables_;
};

} // namespace zepir
