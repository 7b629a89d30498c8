#pragma once

#include "framework/print/mail/mail_texts.h"

namespace zepir {

/// The parts as a letter in the user's colour, with the practice's web address and, when asked, its logo.
QString htmlMailBody(const MailTexts& parts, const QString& note, bool withLogo);

/// Mails a file through the user's channel, with his own texts. True when it was sent or handed over, which also sets
/// the public value `lEmailSent`; a failure has been shown.
bool mailDocument(const QString& file, const QString& recipient, const QString& subject,
                  const QStringList& attached = {});

} // namespace zepir
