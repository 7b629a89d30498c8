#pragma once

#include "framework/ui/base/zibdlg.h"

namespace zepir {

// Sending things to the makers for analysis. Each tells the user how it went. A practice leaves only under a one-time
// password, by a mail that is never sent in the clear.

enum class Sending { Sent = 1, DatabaseLost = 0, FormsOpen = -1, DataInUse = -2, NotSent = -3 };

/// Whether the logged-in user may send the open practice: who may not back it up may not. If not, it tells him.
bool maySendPractice();
/// Sends the open practice. After `DatabaseLost` the work in it cannot go on.
Sending sys_send_firm_by_mail(const QString& contact);
/// Sends a practice that is not open, after asking twice.
void sendFirmFromManager(const QString& folder);
void sys_send_diag_email(const QString& folder);

/// Asks for the user's contact, and sends the open practice.
class dlg_send_data : public zibpdlg {
public:
    dlg_send_data();

    bool canGoOn = true;

private:
    bool accept() override;

    QString Zibtxtcontact;
};

} // namespace zepir
