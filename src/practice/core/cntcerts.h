#pragma once

#include "platform/table/cursor.h"
#include "platform/widgets/panel.h"

namespace zepir {

class zibgrd3;

/// The list of a user's certificates of one use, with the buttons that add and remove them. The host sets the
/// state, the use and the owner; all else the panel keeps itself.
///
///     cntcerts& certificates = addCertificatePanel(page);
///     certificates.pouziti = "SUKL";
///     certificates.setJmeno(doctor);
class cntcerts : public Panel {
public:
    cntcerts(Form& form, QWidget* parent);

    QString cstate = "USR";
    QString pouziti = "SUKL";
    const QString& cJmeno() const { return owner_; }
    /// Lists the owner's certificates anew.
    void setJmeno(const QString& owner);

    void import_cert();
    void delete_cert();

private:
    void load();

    Cursor list_;
    QString owner_;
    zibgrd3* grid_ = nullptr;
};

cntcerts& addCertificatePanel(Panel& panel);

} // namespace zepir
