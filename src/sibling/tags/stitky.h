#pragma once

#include "framework/data/vyber.h"
#include "platform/table/cursor.h"

#include <QColor>

namespace zepir {
class Panel;
class zibcmd;
class zibtxt;
class frmapp;
} // namespace zepir

namespace zepir::sibling {

/// A tag id list: the ids of tags in decimal joined by ", ". Whatever is not a number is no element.
std::vector<int> tagIds(const QString& list);
QString tagIdList(const std::vector<int>& ids);

/// The defaults of a record without a main tag.
inline constexpr int kBlackText = 0x000000;
inline constexpr int kWhiteBackground = 0xFFFFFF;

/// The tags of one agenda's records: each agenda has tag definitions of its own in `cisstit`, and `stitky` says which
/// record carries which. Every read sees the calling form's pending changes of the assignments.
class stitky {
public:
    /// `assignments` is the table of assignments as the calling form has it open; `main`, the agenda's main table.
    stitky(Cursor& assignments, const Cursor* main, bool ZamezZapis);

    /// The tag agenda name: the alias of the agenda's main table. Compared and stored in capitals.
    QString cAgendaStit;
    /// Choose without writing: the main column is hidden, and a confirmed choice is only returned.
    bool ZamezZapis = false;

    /// Says so when no tag agenda is named.
    bool isok() const;
    /// Lets the user choose the record's tags and its main tag, and writes the choice unless `ZamezZapis`. Returns the
    /// tags chosen, or the record's former ones after a cancel.
    QString vyber_stitky(int recordId, bool readOnly);
    /// Lets the user choose tags for a filter, starting from `list`.
    QString vyber_filtr(const QString& list);
    /// The record's codes, main tag first, joined by ", ".
    QString dej_kodyproid(int recordId) const;
    /// The record's names, main tag first, one to a line; "(žádné štítky)" without any.
    QString dej_nazvyproid(int recordId) const;
    QString dej_kodyproseznam(const QString& list) const;
    QString dej_nazvyproseznam(const QString& list) const;
    /// The RGB number of the main tag's text colour ("T") or background (anything else).
    int dej_barvu(int recordId, const QString& which) const;
    /// The ids of the agenda's records that carry any of the tags, or with `all` every one of them.
    std::vector<Value> recordsWith(const QString& list, bool all) const;

private:
    struct Assigned {
        int id = 0;    ///< of the assignment
        int tagId = 0; ///< of the definition
        QString kod;
        QString nazev;
        QString barvaT;
        QString barvaP;
        int barvaTn = 0;
        int barvaPn = 0;
        bool hlavni = false;
    };
    QString agenda() const { return cAgendaStit.trimmed().toUpper(); }
    /// In code order, the main tag first; each tag once.
    std::vector<Assigned> assignedTo(int recordId) const;
    std::vector<Record> definitionsIn(const std::vector<int>& ids) const;

    Cursor& assignments_;
    const Cursor* main_;
};

/// The record tags that the filter dialog of a tagged agenda offers.
class TagFilter : public FilterTags {
public:
    explicit TagFilter(stitky& tags) : tags_(tags) {}
    QString choose(const QString& list) override { return tags_.vyber_filtr(list); }
    QString codesOf(const QString& list) const override { return tags_.dej_kodyproseznam(list); }
    QString namesOf(const QString& list) const override { return tags_.dej_nazvyproseznam(list); }
    std::vector<Value> recordsWith(const QString& list, bool all) const override
    {
        return tags_.recordsWith(list, all);
    }

private:
    stitky& tags_;
};

/// The tag picker that an agenda places on its card: the label "Štítky", the codes of the record's tags in the main
/// tag's colours with their names as the tooltip, and "..." that opens the choice.
class cntstitky {
public:
    /// Opens the assignments in the form, so that its save stores them and its cancel drops them. The tag agenda is
    /// the alias of the form's main table unless `agenda` names another; the form's `cAgendaStit` takes it too.
    cntstitky(frmapp& form, Panel& place, const QString& agenda = {}, bool ZamezZapis = false);

    QString cAgendaStit;
    stitky& oStitky() { return tags_; }

    /// Shows the tags of the record, or of the current record of the main table when `recordId` is 0.
    void set_txtvalues(int recordId = 0);
    void set_tooltiptext(const Value& value);
    void set_agendastit(const QString& agenda);

private:
    void choose();
    int currentId() const;
    void paint(int recordId);

    frmapp& form_;
    Cursor& main_;
    stitky tags_;
    zibtxt* txtStitky_ = nullptr;
};

} // namespace zepir::sibling
