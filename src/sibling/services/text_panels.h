#pragma once

#include "framework/config/dialogs/dlgconf.h"
#include "platform/core/error.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace zepir {
class Database;
class config;
class Panel;
} // namespace zepir

namespace zepir::sibling {

/// A numbered text being edited.
struct TextEntry {
    QString dokl;
    int cislo = 0;
    QString Text;
};
/// The text of one document kind, on the invoice panel.
struct KindEntry {
    QString dokl;
    QString dd;
    QString Text;
};

/// The numbered header and footer texts of trade documents, kept in `CISTEXTY` and, for the numbers that they cover,
/// in the firm's earlier line settings. One set (`cntcfgtext`), a header and a footer set (`cntcfgtexty`), or those
/// of an invoice family with a text per invoice kind (`cntcfgtextydd`).
class TextPanel {
public:
    enum class Kind { cntcfgtext, cntcfgtexty, cntcfgtextydd };

    /// `zah` holds the single set's code on `cntcfgtext`.
    TextPanel(Kind kind, QString zah, QString spo = {}, QString typ = {});

    /// Fills the entries from the table, or else from the live settings.
    void load_texty(const Database& firm);
    /// The text that the earlier settings of the live firm make of "code + two-digit number".
    QString load_config(const QString& key) const;
    /// Writes every entry into the table; a failure is handed back.
    [[nodiscard]] Status save_texty(const Database& firm) const;
    /// Writes the stored texts into the earlier settings of the dialog's copy.
    void save_config(const Database& firm, dlgconf& dialog) const;
    void load_typy(const Database& firm);
    [[nodiscard]] Status save_typy(const Database& firm) const;

    /// Places the option groups, the editors and, on the invoice panel, the kind list.
    void place(Panel& page, const QString& suffix = {});

    /// Lines cut at any line break, trimmed, without empty ones, into `size` elements.
    static std::vector<QString> getarray(const QString& text, int size);

    Kind kind;
    QString DoklZah, DoklSpo, DoklTyp;
    std::map<QString, TextEntry> oTexty;
    std::vector<QString> order; ///< the keys of `oTexty` in the order they were made
    std::vector<KindEntry> oTypy;
    std::vector<std::pair<QString, QString>> kinds; ///< the kind list: code and description
    int zahOption = 1, spoOption = 1;
    QString kindChosen;

private:
    QString* textOf(const QString& code, int option);
    int count() const { return kind == Kind::cntcfgtext ? 10 : 11; }
};

/// The invoice kinds of a document list: code and description.
std::vector<std::pair<QString, QString>> rozbaldantyp(const Database& firm, const QString& list, const QString& filter);

/// The settings dialog of the documents' texts, a page per document type.
class cfg_texty : public dlgconf {
public:
    cfg_texty();

protected:
    bool validace() override;

private:
    std::vector<std::unique_ptr<TextPanel>> panels_;
};

/// The header and footer texts of one invoice type: 1 invoices, 2 advance invoices, 3 foreign invoices, 4 foreign
/// advance invoices. `Dlg_Fakxx` is the same for a bulk print.
class Dlg_Fakx : public dlgconf {
public:
    Dlg_Fakx(const QString& name, const QString& cTitulek, int nTypFakt, const QString& cTypDD);

protected:
    bool validace() override;

private:
    std::unique_ptr<TextPanel> panel_;
};

/// The family of an invoice type's texts: FAK, ZAL, ZAH or ZZA.
QString invoiceFamily(int nTypFakt);

} // namespace zepir::sibling
