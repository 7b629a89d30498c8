#pragma once

#include "platform/table/cursor.h"
#include "platform/widgets/panel.h"

namespace zepir {

class zibgrd3;

/// The list of the logged-in user's certificates of one use, with the buttons that add and remove them; the
/// administrator's lists those of every user of the practice. The host sets the state and the use, and hands over the
/// doctor's name, which decides nothing of whose they are; all else the panel keeps itself.
///
///     cntcerts& certificates = addCertificatePanel(page);
///     certificates.pouziti = "SUKL";
///     certificates.setJmeno(doctor);
class cntcerts : public Panel {
public:
    cntcerts(Form& form, QWidget* parent);

    QString cstate = "USR";
    QString pouziti = "SUKL";
    const QString& cJmeno() const { return doctor_; }
    /// Lists the certificates anew.
    void setJmeno(const QString& doctor);

    void import_cert();
    void delete_cert();

private:
    void load();

    Cursor list_;
    QString doctor_;
    zibgrd3* grid_ = nullptr;
};

cntcerts& addCertificatePanel(Panel& panel);

} // namespace zepir
