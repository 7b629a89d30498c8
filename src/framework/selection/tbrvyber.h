#pragma once

#include "framework/selection/criteria.h"
#include "framework/selection/stores.h"
#include "framework/ui/base/zibdlg.h"

#include <QDateTime>

class QComboBox;
class QToolBar;

namespace zepir {

class frmvyber;

/// A template file: its root's attributes and its criteria.
struct TemplateFile {
    QString name;
    QString creator;
    QString datetime; ///< "dd/MM/yyyy hh:mm:ss"
    QString parent_form;
    QString child_table;
    std::vector<Param> rows;
    bool hasRows = false;
};

/// The file's bytes: XML in Windows-1250 that declares so.
QByteArray templateFileBytes(const TemplateFile& file);
/// An error text when the bytes are no XML.
Result<TemplateFile> readTemplateFile(const QByteArray& bytes);

/// "Pojmenujte novou šablonu!" and its kin: the name of a template, or the confirmation of its deletion.
class dlgtmplname : public zibdlg {
public:
    dlgtmplname(const QString& lcakce, const QString& lctmplname);
    QString name;
};

/// The toolbar "Nezávislý výběr" of the search form: its templates in a box, and new, save as, delete, export and
/// import. With `lZibMultiTB` off it is the classic bar: its own chooser titles, a fixed box, and a change of template
/// that keeps the offered fields.
class tbrvyber_ng {
public:
    explicit tbrvyber_ng(frmvyber& form);
    ~tbrvyber_ng();

    QToolBar* widget() const { return bar_; }
    SelectionStores& stores() { return stores_; }

    /// The templates offered, in name order.
    const std::vector<StoredTemplate>& offered() const { return offered_; }
    void Requery();
    /// The key of the user's default template, or "DEFAULT".
    QString get_default() const;
    /// Shows the template and makes it the form's active one; "DEFAULT" gives empty text and changes nothing,
    /// "_FIRST_" takes the first one.
    QString find_record(const QString& key);

    void btn_new();
    void btn_save();
    void btn_delete();
    void btn_export();
    bool btn_import();
    void cmb_template(int index);

private:
    void storeActive();
    QString shownName() const;

    frmvyber& form_;
    SelectionStores stores_;
    std::vector<StoredTemplate> offered_;
    bool classic_;
    QToolBar* bar_;
    QComboBox* template_;
};

} // namespace zepir
