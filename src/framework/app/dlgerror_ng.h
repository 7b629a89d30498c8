#pragma once

#include "framework/app/error_report.h"
#include "framework/ui/base/zibdlg.h"

class QStackedWidget;

namespace zepir {

/// The technical detail of an error, in lines that end in CR LF, the last one without.
QString errorDetail(const ErrorReport& error);

/// Leads the user from an apology, through the detail or the advice, to trying again and at last to skipping the
/// action. "Konec" ends the program from any page.
class dlgerror_ng : public zibdlg {
public:
    explicit dlgerror_ng(const ErrorReport& error);

    ErrorAnswer ask();

protected:
    /// The action button.
    bool accept() override;

private:
    enum class Phase { Apology, Detail, DetailAfterAdvice, Retry, Skip, Final };

    void addPages(QStackedWidget& pages);
    void enter(Phase phase);
    void nameActionButton();
    void sendReport();

    ErrorReport error_;
    ErrorEvidence evidence_ = ErrorEvidence::collect();
    QString advice_;
    Phase lnfaze = Phase::Apology;
    bool dontSend_ = false;
    bool dontRetry_ = false;
    ErrorAnswer iRetVal = ErrorAnswer::Quit;
};

} // namespace zepir
