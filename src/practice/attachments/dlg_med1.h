#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "framework/ui/kody/attachments.h"

namespace zepir {

/// One offered attachment.
struct OfferedAttachment {
    QString description;
    QString address;
    bool chosen = false;
};

/// The attachments of a record and of its lines whose files exist, in that order.
std::vector<OfferedAttachment> offeredAttachments(const Database& database, const MailAttachmentsRequest& request);

/// The files of the ticked attachments in today's folder, and "" when the question about their size was answered no.
std::optional<QStringList> chosenFiles(const std::vector<OfferedAttachment>& offered);

/// Lets the user tick the attachments that go with an e-mail, and fill in its recipient.
class dlg_med1 : public dlgwiz {
public:
    /// `handedBack`, when given, receives the chosen files at OK.
    dlg_med1(std::vector<OfferedAttachment> offered, bool withLines, QStringList* handedBack = nullptr);

    QStringList chosen;

protected:
    bool accept() override;

private:
    std::vector<OfferedAttachment> offered_;
    Cursor list_;
    QString address_;
    QStringList* handedBack_;
};

/// Opens the dialog for a request; without any attachment it does not open and chooses nothing.
bool chooseMailAttachments(const MailAttachmentsRequest& request);

} // namespace zepir
