#pragma once

#include "platform/core/error.h"
#include "platform/expr/expr.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QObject;
class QWidget;

namespace zepir {

class Scope;
class frmpgf;

/// Links the tables of a form's pages to its main table: each detail table gets a filter that lets through only the
/// rows of the current main record, merged into the filter it already has.
///
/// The agenda forms of the practice register no pages; a form that does registers them in RunAddTable() and calls
/// SetAllPage() whenever its main record moves. Refusals are written to the developers' trace, never shown.
class setenvironment_ {
public:
    /// One page's link. A row never registered has no alias.
    struct Row {
        QString alias;                     ///< the table that the page shows, or the master of a special link
        QString masterKey;                 ///< on row 1 the main table's primary key
        std::optional<QString> slaveKey;   ///< the detail's key towards its master; none on the main table's row
        std::optional<QString> slaveAlias; ///< a special link's slave table
    };

    static constexpr char kStart[] = "(((((";
    static constexpr char kEnd[] = ")))))";

    /// `form` may be null: the object then does not stand on a form and is never initialized.
    explicit setenvironment_(frmpgf* form, std::optional<bool> initwithcontrols = std::nullopt);
    virtual ~setenvironment_();

    void Initialize();
    bool ObjectOK() const { return initialized && !zibpgf.isEmpty(); }
    /// A standard link: the page shows `alias`, linked to the main table.
    bool AddTable(QWidget* page, const QString& alias);
    /// A special link: the page shows the master, and the slave's `slaveKey` follows the master's `masterKey`.
    bool AddTable(QWidget* page, const QString& masterAlias, const QString& masterKey, const QString& slaveAlias,
                  const QString& slaveKey);
    bool SetAllPage();
    bool SetPage(QWidget* page, std::optional<bool> refresh = std::nullopt);
    /// The key field of `table`, or its key towards `parent`, in capitals.
    QString GetIndexKey(const QString& table, const QString& parent = {}) const;
    /// The filter to set on `alias`: its present one with `condition` put between the markers.
    QString GetOriginalFilter(const QString& alias, const QString& start, const QString& end,
                              const QString& condition) const;
    /// Reads every bound control inside `object` again.
    void RefreshField(QObject* object);
    /// The names from the outermost container down to `object`, joined by dots.
    static QString GetObjPath(const QObject* object, const QString& tail = {});

    const Row& row(int order) const { return tables.at(order - 1); }
    /// Where the links' conditions find the fields of the master tables.
    const Scope* links() const;

    int countoftables = 0;
    bool initwithcontrols = true;
    QString maintable;
    /// The page frame's position among the form's controls, resolved again at every use.
    QString zibpgf;
    QString logfilename = "controlsource.log";
    int createlog = 0;
    bool automaticrefreshfield = true;
    bool initialized = false;

protected:
    /// Where a form registers its pages.
    virtual void RunAddTable() {}
    /// Runs after each page's link is installed; false fails SetPage().
    virtual bool Recalculate(QWidget* /*page*/, int /*order*/) { return true; }

private:
    class Links;

    QWidget* pageFrame() const;
    int orderOf(QWidget* page) const;
    /// The page's place among the tables, from 1; 0, with its trace line, when it cannot take one.
    int tableSlot(QWidget* page) const;
    void visit(QObject* object, QStringList* log);

    frmpgf* form_;
    std::vector<Row> tables;
    std::unique_ptr<Links> links_;
    /// The filter text installed on each table, with its markers, which the parsed filter no longer shows.
    QHash<QString, QString> installed_;
    /// The filters read so far by their texts: a page is linked again at every save and every move.
    mutable QHash<QString, Expr> parsed_;
    Result<Expr> parsedFilter(const QString& text) const;
};

} // namespace zepir
