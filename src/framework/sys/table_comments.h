#pragma once

#include "platform/table/record.h"

#include <vector>

namespace zepir {

/// The parts of a table's or a field's comment: `plain text <HDR=header> <DESC=description> <BAN>`.
struct CommentParts {
    QString komentar;
    QString hdr;
    QString desc;
    bool ban = false;
    bool banuc = false;
    bool bande = false;

    /// Whether the marks hide the field in the open practice's kind of bookkeeping.
    bool isBanned() const;
};

/// Finds the marks anywhere, "<HDR=" and "<DESC=" in any case, and trims the texts.
CommentParts parsecomment(const QString& comment);
/// The stricter reading: the plain text as it stands before the first "<", then at most five marks from the left up
/// to the first that is missing or empty, each written exactly in capitals.
CommentParts commentscatter(const QString& comment);

/// The rows that a site's list (`ext_ban`, `ext_search`) has for a table. The list is "_name.dbf" in the common folder,
/// or else "name.dbf" in the program's; one that is missing or cannot be read has no rows.
std::vector<Record> siteListRows(const QString& name, const QString& table, const QString& tableColumn = "ext_alias");

/// The fields that a dialog may offer: they have a caption, and neither their comment nor `ext_ban` hides them.
QList<FieldDef> offeredFields(const TableDef& table);

} // namespace zepir
