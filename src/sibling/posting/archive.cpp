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

void zibuct::zkopiruj(const QString& pcSmer, int piDokladID, const QString& lcEvid, QString lcEvidC, QString lcRad,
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
        return;
    open_archiv(lcEvidC, lcRadC);
    const std::optional<Record> found = live->allRows().matching("id", piDokladID).first();
    if (!found)
        return;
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
    // A record that the archive holds already stays as it is there, so that copying twice copies once.
    const auto insert = [](Cursor& archive, const Record& row) {
        if (!archive.allRows().matching("id", row.get<int>("id")).exists())
            archive.append(archive.blank().assign(row));
    };
    insert(table(lcEvidC), header);
    if (!lcRadC.isEmpty() && !lines.empty()) {
        Cursor& archive = table(lcRadC);
        for (const Record& line : lines)
            insert(archive, line);
    }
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
