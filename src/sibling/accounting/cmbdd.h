#pragma once

#include "platform/expr/expr.h"
#include "platform/table/cursor.h"
#include "platform/table/database.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zepir {
class Panel;
class zibcmb;
class zibtxt;
} // namespace zepir

namespace zepir::sibling {

/// A document series as the series box lists it.
struct SeriesRow {
    QString druh, nazev, md, d, sloupec, radek, ex2;
    int pobocka = 0;
};

/// What the series box offers and allows, without its widget: the firm's branch, a group filter and the rights of an
/// agenda (`cZib<agenda>`, the listed series, and `nZib<agenda>`, their mode).
class SeriesRules {
public:
    SeriesRules(const Database& firm, const QString& lcAgenda);

    QString lcAgenda;
    /// The names of the agenda's rights entries: its series mode and its list of series.
    QString nDruh() const { return "nZib" + lcAgenda.trimmed(); }
    QString cDruh() const { return "cZib" + lcAgenda.trimmed(); }
    QString lcfiltrdd;
    /// The agenda of the series that the box offers (`CISDOKL.agenda`), besides those of no agenda; empty for all.
    QString lcKind;
    /// Of the rest, only the series that the document's own rule offers; none offers all.
    std::function<bool(const QString& druh)> offered;
    /// Grows whenever what `offered` reads may have changed, beyond the series and the settings; none for a rule that
    /// reads only those.
    std::function<quint64()> offeredChanges;
    /// What separates the codes of the rights list.
    QString lcDelimiters = ", ";
    bool llcentrala = false;
    int lncispobo = 0;

    /// The series that the list shows: those of the firm's branch (of all branches at a head office that shows them)
    /// and group, and with `lFiltrDD` those of the rights list (in mode 3 only while a document is being added).
    std::vector<SeriesRow> create_data(bool lFiltrDD, bool adding);
    /// The same list, read again only when the series, the settings or the rights that choose it have changed.
    const std::vector<SeriesRow>& listed(bool lFiltrDD, bool adding);
    /// The list of the series shows the branch.
    bool allBranches() const;
    /// The rights test of one series.
    bool lPravoDD(const QString& series, bool strict = false) const;
    /// The first series that the rights allow, of those for which the condition holds.
    QString dejPrvniDruh(const std::optional<Expr>& condition = std::nullopt) const;
    /// The listed series, each in apostrophes: 'FV', 'FP'; "''" for none. For showing only: no query takes it.
    QString DejDruhy() const;
    bool EmptyDruhy() const;
    QStringList druhy() const;
    int mode() const;
    /// The series exists, and belongs to the firm's branch.
    bool exists(const QString& series, bool* ofFirm = nullptr) const;

private:
    /// All that decides the list, with the states of the series table that it was read at.
    struct ListKey {
        bool lFiltrDD, adding, nepobocky;
        Decimal branch;
        QString filter, kind, agenda;
        QStringList codes;
        int mode;
        quint64 revision, offeredAt;
        qint64 dataVersion;
        bool operator==(const ListKey&) const = default;
    };

    bool groupTest(const QString& series) const;
    Expr condition(bool lFiltrDD, bool adding) const;

    Database firm_;
    bool nepobocky_ = false;
    std::optional<Cursor> series_;
    std::optional<ListKey> listedAt_;
    std::vector<SeriesRow> listed_;
};

/// The document-series box `cmbdd` of a document form: it offers the series that `SeriesRules` allow, refuses
/// others, opens the series list on "+", "-", "*" or "/", and while a document is added fetches its next number.
class cmbdd {
public:
    /// `series` is the document's series field; `number` the document-number box; `adding` tells whether the form is
    /// adding a document.
    cmbdd(Panel& panel, const QString& caption, Cursor& document, const QString& lcddfld, zibtxt* number,
          std::function<bool()> adding, const QString& lcAgenda = {});

    SeriesRules rules;
    /// The document table, whose series field the box writes.
    QString DejAliasProDD() const { return document_.alias(); }
    /// The document-number box.
    QString lcdokladobj = "TXTDOKLAD";
    QString lcKlicTrideni = "Doklad";
    QString lcfiltr;
    zibcmb& combo() const { return *combo_; }
    /// The number that the box proposed last; still in the number box at the save, it is drawn anew there.
    QString proposal;

    bool aplvalid();
    /// The "+" key: the whole series list to pick from.
    void pickFromList();

private:
    QString value() const;
    void setValue(const QString& series);
    void writeSeries(const QString& series);
    void fetchNumber();

    Cursor& document_;
    QString field_;
    zibtxt* number_;
    std::function<bool()> adding_;
    zibcmb* combo_ = nullptr;
};

} // namespace zepir::sibling
