#pragma once

#include "platform/net/mail.h"

// The ways by which a mail leaves the program. Only SMTP delivers it; the others hand a draft to the user's mail
// program, which does not tell whether the user then sends it or throws it away.

namespace zepir {

/// The values of the setting `iZibMailing`.
enum class MailChannel { MailProgram = 1, Smtp = 2, Outlook = 3 };

/// Tells the user when it is not allowed.
bool mayUseInternet();

/// Starts a mail through the user's channel. The sender is the user unless the mail names one. True when it was sent
/// or handed over; a failure has been shown.
bool sys_startmail(Mail mail);

/// Opens the mail as a draft. It shows nothing; the error is the caller's to report.
Status sys_sendmail_mapi(const Mail& mail);
/// The same, also without any recipient, and the error is shown.
bool sys_sendmail_com(const Mail& mail);
/// Sends through the user's server, or without one through the application's. A failure has been shown.
bool sys_sendmail_smtp(const Mail& mail);

/// Lets the user complete the mail in `frmnewmail`, then adds the copy to himself if he wants one. False when he
/// gives it up.
bool completeMail(Mail& mail);

} // namespace zepir
