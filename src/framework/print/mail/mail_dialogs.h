#pragma once

#include "framework/ui/base/zibdlg.h"
#include "platform/net/mail.h"

namespace zepir {

/// Lets the user check and complete a mail. It sends nothing itself.
class frmnewmail : public zibtdlg {
public:
    explicit frmnewmail(Mail proposed);

    Mail mail;

protected:
    bool accept() override;

private:
    void addAttachments(Panel& form);

    std::vector<std::pair<Control*, QString>> required_; ///< with their warnings
    int attachment_ = 0;                                 ///< the selected one, from 1
};

/// Asks for the address to which a document is to go.
class dlgemail : public zibdlg {
public:
    /// The address is written there on OK.
    explicit dlgemail(QString* cDejEmail);

private:
    QString typed_;
};

/// Shows what a component said of its failure.
class dlg_error_detail : public zibdlg {
public:
    explicit dlg_error_detail(const QString& detail);
};

} // namespace zepir
