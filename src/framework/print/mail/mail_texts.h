#pragma once

#include <QString>

#include <array>

namespace zepir {

class Panel;

/// The heading, text, signature, footer and notice of a mail that carries a document.
using MailTexts = std::array<QString, 5>;

/// The user's own parts from CISTEXTY, with the defaults for an empty text and signature.
MailTexts dej_texty_email();

/// The plain body, with the note after the signature. Without a text part it is the fixed wording.
QString dej_text_email_body(const MailTexts& parts, const QString& note = {});

/// The panel on which the user edits his parts. Its window calls save_texty() when he confirms.
class cntcfgtextemail {
public:
    explicit cntcfgtextemail(Panel& panel);
    cntcfgtextemail(const cntcfgtextemail&) = delete;

    void save_texty() const;

private:
    MailTexts oTexty = dej_texty_email();
};

} // namespace zepir
