#pragma once

#include "framework/data/criterion.h"

#include <vector>

namespace zepir {

/// The record tags that a filter may ask for, given by an agenda that carries tags. A set of tags travels as a tag id
/// list: the ids in decimal joined by ", ".
class FilterTags {
public:
    virtual ~FilterTags() = default;
    /// Lets the user choose tags for a filter, starting from `list`; a cancel gives `list` back.
    virtual QString choose(const QString& list) = 0;
    /// Their codes joined by ", ", and their names one to a line, in code order.
    virtual QString codesOf(const QString& list) const = 0;
    virtual QString namesOf(const QString& list) const = 0;
    /// The ids of the records that carry any of the tags, or with `all` every one of them.
    virtual std::vector<Value> recordsWith(const QString& list, bool all) const = 0;
};

/// The fields of a table that a user may filter by, with what he last asked of each. An agenda keeps one for each of
/// its tables, so that the filter dialog opens as it was left.
class vyber {
public:
    /// Warns when the table has no such field, unless told to keep quiet.
    explicit vyber(const TableDef& table, const QStringList& withheld = {}, bool warnsWhenNone = true);

    int PocetPol() const { return int(paPolozky.size()); }
    /// What is asked of a field; an empty text when it is negated or not described.
    Value omezeni(const QString& field) const;

    QString lcrealalias;
    std::vector<Criterion> paPolozky;
    bool Inverze = false;  ///< the last filter was inverted
    QString cStitkyListId; ///< the record tags asked for
    int iStitkyAndOr = 1;  ///< 1 records with any of them, 2 with all of them
};

/// The same for a table of lines.
using vyber2 = vyber;

} // namespace zepir
