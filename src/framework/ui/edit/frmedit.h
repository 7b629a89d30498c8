#pragma once

#include "framework/ui/edit/formedit.h"

class QWidget;

namespace zepir {

class zibpgf;

/// The form-metadata editor of an agenda's page frame `Zibpgf1`, with its rules in `pravidla.dbf` of the open firm's
/// folder. The agenda decides when to call it; a failure of the editor is shown to the user. It reads back the rules
/// that it saves, so that a design takes effect when the form opens again.
class frmedit_ : public formedit_ {
public:
    frmedit_(QWidget& form, zibpgf& pages);
    ~frmedit_() override;

    /// The driver of that form, or null.
    static frmedit_* of(const QWidget* form);

    /// "INIT" applies the stored settings to every page; "LOAD" starts design mode on the page in front; "SAVE" ends
    /// it keeping the changes, "UNDO" dropping them. Any other word does nothing.
    void frm_design(const QString& command);
    /// Loads the stored default values into the page in front.
    void frm_values();
    /// Checks the mandatory fields of the page in front; false when one is empty or the test failed.
    bool frm_valid();
    /// Asks for a macro and shows what it expands to.
    void frm_makro();

    bool l_indesignmode = false;

protected:
    QString GetMetaDbf() override;

private:
    /// Shows the editor's text of a failure.
    int told(int result);

    QWidget& form_;
    zibpgf& pages_;
};

/// The menu actions that drive the editor of the active form: `frm_design_load`, `frm_design_save`,
/// `frm_design_undo` and `frm_makro`.
void registerFormEditor();

} // namespace zepir
