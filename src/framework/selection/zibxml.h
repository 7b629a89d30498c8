#pragma once

#include "platform/core/error.h"
#include "platform/table/cursor.h"
#include "platform/table/rows.h"

#include <pugixml.hpp>

#include <QMap>

#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace zepir {

/// A node itself, or the name of the first element of that name below a place. A null node or an empty name is
/// none.
using NodeOrName = std::variant<pugi::xml_node, QString>;

/// How `xml::vloztabulku` writes a cursor's current row.
struct XmlRecordNode {
    QString name;                           ///< of the record's node; empty: the cursor's alias in capitals
    bool into = false;                      ///< the fields go into the place itself, whose texts are removed first
    NodeOrName predecessor = {};            ///< the record's node, or with `into` each field, goes before it
    std::optional<QStringList> fields = {}; ///< only these, in this order, or with `allBut` all others
    bool allBut = false;
};

/// An XML toolkit for the forms that exchange documents: documents from text or files, nodes found, moved, copied and
/// written, a row as a node with a child for each field, and a whole subtree mapped into cursors, one per element
/// name, tied to each other by row and cursor ids.
///
/// A node that belongs to no document yet (made, copied or removed here) lives in this object until it is inserted
/// into a document, which takes a copy of it. An operation that the document cannot do (a node to remove or a
/// predecessor that is not a child of the place) throws `Failure`.
class xml {
public:
    xml();
    ~xml();
    xml(const xml&) = delete;
    xml& operator=(const xml&) = delete;

    /// An empty or missing text gives the empty document: its root alone. Null when the text is no XML.
    static std::unique_ptr<pugi::xml_document> nacticxml(const QString& text = {});
    /// Null when the file is missing or has no root element. A file that declares Windows-1250 is read in it.
    static std::unique_ptr<pugi::xml_document> nactifxml(const QString& file);
    /// Appends to `place` a node named `name` with an element for each field of the row, in field order, named by
    /// `fieldNames` where it has a name for that position and else by the field in capitals.
    static pugi::xml_node vloztabulku(const Record& row, pugi::xml_node place, const QString& name,
                                      const QStringList& fieldNames = {});
    /// Writes the document in Windows-1250, with a declaration that says so.
    static Status ulozxml(const pugi::xml_document& document, const QString& file);

    /// A field's value as text: a text padded to its width, numbers with their decimals and a decimal comma, dates
    /// day-month-year, logicals as ".T." and ".F.".
    static QString defaultText(const FieldDef& field, const Value& value);

    // Nodes.

    /// Every element of the name below the place, in document order; with `firstOnly` the first of them alone.
    static std::vector<pugi::xml_node> najdinode(pugi::xml_node place, const QString& name, bool firstOnly = false);
    /// Takes the node out of the place and returns it; a null node when no element has the name.
    pugi::xml_node smaznode(pugi::xml_node place, const NodeOrName& node);
    /// A deep copy of the node; a null node when no element has the name.
    pugi::xml_node zkopirujnode(const NodeOrName& node, pugi::xml_node place = {});
    /// Inserts the node into the place before the predecessor, or at the end when there is none or no element has
    /// its name. Returns the inserted node.
    pugi::xml_node vloznode(pugi::xml_node place, pugi::xml_node node, const NodeOrName& predecessor = {});
    /// Takes the node out of the source place, or with `copy` a copy of it, and inserts it into the target place (the
    /// source place when null) before the predecessor. A null node when no element has the name.
    pugi::xml_node presunnode(pugi::xml_node source, const NodeOrName& node, const NodeOrName& predecessor = {},
                              pugi::xml_node target = {}, bool copy = false);
    /// A new element (`type` 1) or text (`type` 3) of no document and no namespace.
    pugi::xml_node vytvornode(const QString& name, int type = 1);
    /// Sets the attribute, adding it when the node has none of that name.
    static void vlozatribut(pugi::xml_node node, const QString& name, const QString& value);
    /// A text node takes the text; an element puts it into its first child when that is a text, else into a new text
    /// at its end.
    static void vlozdata(pugi::xml_node node, const QString& text);
    /// An element of the name with the text alone in it, inserted into the place before the predecessor.
    pugi::xml_node vlozdatanode(pugi::xml_node place, const QString& name, const QString& text,
                                const NodeOrName& predecessor = {});

    /// Writes the cursor's current row, a field an element named in capitals. Returns the node that took the fields.
    pugi::xml_node vloztabulku(const Cursor& alias, pugi::xml_node place, const XmlRecordNode& how = {});

    /// The namespaces of prefixed names for `vytvorelement`: prefix to URI.
    QMap<QString, QString> namespaces;
    /// An element appended to `target`, or with a null target one of no document yet. "prefix:name" is in the
    /// namespace registered for the prefix; a name beginning "SchvalovaniUZ" is the root of the health ministry's
    /// approval document, with its namespaces. Data that is not empty becomes its text.
    pugi::xml_node vytvorelement(const QString& name, const Value& data, pugi::xml_node target = {});

    // Mapping into cursors.

    /// Maps the subtree below `start` into the cursor `XMLTables` and a cursor "XML<element name>" for each element
    /// that has children. The mapping goes on from what an earlier one left until `zruskurzory`. A subtree nested
    /// deeper than `kDeepestMapping` levels is refused with a `Failure`, before anything is mapped.
    void dejtable(pugi::xml_node start, int parentRow = 0, int parentCursor = 0, const QString& parentName = {},
                  int depth = -1);
    /// One value written into the cursor's row, with a new row first when `newRow` holds; columns are added and
    /// widened as the value needs.
    void dejtablevloz(const QString& cursorName, const QString& nodeName, const QString& value, int depth, bool newRow,
                      int parentRow, int parentCursor, const QString& parentName);
    /// The registry `XMLTables`, or a mapped cursor by its name in any case; null when there is none.
    const Cursor* cursor(const QString& name) const;
    /// Forgets every mapped cursor and the registry.
    void zruskurzory();

    /// Far deeper than any document that a service or a form gives, and shallow enough for the mapping's recursion.
    static constexpr int kDeepestMapping = 200;

private:
    struct Mapped {
        Cursor cursor;
        std::vector<std::pair<QString, QString>> columns; ///< column, and the node name in capitals it stands for
        int row = -1;                                     ///< `XMLId` of the row in hand
    };

    Mapped& mapped(const QString& name, int depth);
    void mapSubtree(pugi::xml_node start, int parentRow, int parentCursor, const QString& parentName, int depth);
    /// A new row, with the parent's ids; returns its `XMLId`.
    int appendRow(Mapped& table, int parentRow, int parentCursor, const QString& parentName);
    QString columnFor(Mapped& table, const QString& nodeName);
    /// The cursor again with a field changed or added, its rows and its row in hand kept.
    static void rebuild(Mapped& table, const TableDef& definition);
    int registryId(const QString& name) const;
    /// Takes the node into the place's document; a node of this object is given up.
    pugi::xml_node adopt(pugi::xml_node place, pugi::xml_node node, const NodeOrName& predecessor);
    pugi::xml_node found(pugi::xml_node place, const NodeOrName& node) const;

    std::unique_ptr<pugi::xml_document> loose_;
    std::optional<Cursor> registry_;
    std::map<QString, Mapped> cursors_; ///< by name in capitals
};

/// The writer of the selection form's XML export.
class zibxml : public xml {
public:
    /// One element per row, named `alias` in capitals. Fails when the file was not written.
    static Status alias2xml(const Rows& rows, const QString& alias, const QString& file,
                            const QStringList& fieldNames = {});
};

/// The data environments of the selection forms. The search form opens no table by itself; `depoklad` binds a form's
/// cursors to the open practice's database before they open, and no form of the practice uses it.
struct devyber {};
struct depoklad {};

} // namespace zepir
