#include "framework/context/uniq.h"
#include "framework/ui/base/zibfrm.h"
#include "sibling/posting/zibuct.h"

namespace zepir::sibling {
namespace {

bool isJournalArchive(const QString& name)
{
    return name.compare("UCT2C", Qt::CaseInsensitive) == 0;
}

/// The archive of the journal's lines goes with the journal's archive; another archive names its own.
QString linesArchiveOf(const QString& archive, const QString& lines)
{
    return lines.isEmpty() && isJournalArchive(archive) ? QString("UCT2RC") : lines;
}

/// The evidences that keep their old documents in a table of their own, and those tables.
constexpr std::pair<const char*, const char*> kSeparateArchives[] = {
    {"BANKA", "BANKAC"}, {"POKLAD", "POKLADC"}, {"POKLAD_Z", "POKLADZC"}, {"UCT5", "UCT5C"}, {"ZAPOC1", "ZAPOC1C"},
};

/// The other side of the pair that has `name` as its archive, or else as its evidence; empty without one.
QString pairedWith(const QString& name, bool isArchive)
{
    const QString wanted = name.trimmed().toUpper();
    for (const auto& [evidence, archive] : kSeparateArchives)
        if (wanted == (isArchive ? archive : evidence))
            return isArchive ? evidence : archive;
    return {};
}

} // namespace

QString evidenceOfArchive(const QString& archive)
{
    return pairedWith(archive, true);
}

QString archiveOfEvidence(const QString& evidence)
{
    return pairedWith(evidence, false);
}

int zibuct::zkopiruj(const QString& pcSmer, int piDokladID, const QString& lcEvid, QString lcEvidC, QString lcRad,
                     QString lcRadC)
{
    const bool journal = lcEvid.compare("UCT2", Qt::CaseInsensitive) == 0;
    if (lcEvidC.isEmpty())
        lcEvidC = lcEvid + "C";
    if (lcRad.isEmpty() && journal)
        lcRad = "UCT2R";
    if (lcRadC.isEmpty() && journal)
        lcRadC = "UCT2RC";
    // An archive opened under the live table's name is never copied into itself.
    Cursor* const live = owner_.session().find(lcEvid);
    if (pcSmer != "ARCHIV" || !live || live->definition().name.compare(lcEvid, Qt::CaseInsensitive) != 0)
        return 0;
    open_archiv(lcEvidC, lcRadC);
    const std::optional<Record> found = live->allRows().matching("id", piDokladID).first();
    if (!found)
        return 0;
    Record header = *found;
    if (header.definition().hasField("stara")) {
        header.set("stara", true);
        live->update(header);
    }
    std::vector<Record> lines;
    if (!lcRad.isEmpty()) {
        if (Cursor* const rows = owner_.session().find(lcRad))
            lines = rows->allRows().matching("id_hlava", piDokladID).inStoredOrder().toList();
    }
    // A record that the archive holds already under its id is this one when it bears its number, so that copying
    // twice copies once. A document typed into the archive takes its id from the archive's own counter, so another
    // may hold it there: the copy then takes an id that neither table holds, from the evidence's counter, and its
    // lines follow it, as nothing but its lines names a document in its own archive. The journal's entry is named by
    // its document, and stays where it is.
    const auto sameRecord = [](const Record& held, const Record& row) {
        for (const char* field : {"doklad", "druh"}) {
            if (held.definition().hasField(field) && row.definition().hasField(field) &&
                held.get<QString>(field).trimmed() != row.get<QString>(field).trimmed())
                return false;
        }
        return true;
    };
    const auto freeId = [](const Cursor& archive, const Cursor& other) {
        const QString counter = other.definition().name;
        int id = nove_id(counter);
        while (archive.allRows().matching("id", id).exists() || other.allRows().matching("id", id).exists())
            id = nove_id(counter);
        return id;
    };
    Cursor& headers = table(lcEvidC);
    const std::optional<Record> held = headers.allRows().matching("id", piDokladID).first();
    int id = piDokladID;
    if (held && !sameRecord(*held, header)) {
        if (journal)
            return 0;
        id = freeId(headers, *live);
    }
    if (!held || id != piDokladID)
        headers.append(headers.blank().assign(header).set("id", id));
    if (!lcRadC.isEmpty() && !lines.empty()) {
        Cursor& archive = table(lcRadC);
        for (Record line : lines) {
            line.set("id_hlava", id);
            const std::optional<Record> taken = archive.allRows().matching("id", line.get<int>("id")).first();
            if (taken && taken->get<int>("id_hlava") == id)
                continue;
            if (taken)
                line.set("id", freeId(archive, archive));
            archive.append(archive.blank().assign(line));
        }
    }
    // The lines that the archive leaves among the live ones name the copy.
    if (const QString own = lcEvid + "R"; id != piDokladID && lcRad.isEmpty() && database_.hasTable(own)) {
        Cursor& rows = owner_.session().find(own) ? table(own) : owner_.open(database_, own);
        for (Record line : rows.allRows().matching("id_hlava", piDokladID).toList())
            rows.update(line.set("id_hlava", id));
    }
    return id;
}

void zibuct::open_archiv(const QString& lcEvidC, QString lcRadC)
{
    lcRadC = linesArchiveOf(lcEvidC, lcRadC);
    // Nothing reaches the file before the owner's save commits it with the live tables.
    if (!owner_.session().find(lcEvidC)) {
        if (isJournalArchive(lcEvidC))
            lautouct2c = true;
        owner_.open(database_, lcEvidC, CursorUse::Buffered);
    }
    if (!lcRadC.isEmpty() && !owner_.session().find(lcRadC)) {
        if (isJournalArchive(lcEvidC))
            lautouct2rc = true;
        owner_.open(database_, lcRadC, CursorUse::Buffered);
    }
}

void zibuct::close_archiv(const QString& lcEvidC, QString lcRadC)
{
    lcRadC = linesArchiveOf(lcEvidC, lcRadC);
    if (owner_.session().find(lcEvidC)) {
        if (isJournalArchive(lcEvidC))
            lautouct2c = false;
        owner_.session().close(lcEvidC);
    }
    if (!lcRadC.isEmpty() && owner_.session().find(lcRadC)) {
        if (isJournalArchive(lcEvidC))
            lautouct2rc = false;
        owner_.session().close(lcRadC);
    }
}

} // namespace zepir::sibling
