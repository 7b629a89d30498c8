#include "harness.h"
#include "sibling/terminal/comgate.h"

// Each answer of the terminal's service, as every request of a payment reads it.
void zepir::fuzz(const QByteArray& bytes)
{
    for (const int status : {200, 202, 500}) {
        const sibling::comgate::Reply reply = sibling::comgate::replyOf(status, bytes);
        sibling::comgate terminal;
        terminal.TransID = "T-1";
        const auto refusedWithReason = [&](int taken) { return taken == 1 || !terminal.ErrText.isEmpty(); };
        require(refusedWithReason(terminal.read_terminal(reply)), "a terminal not ready says why");
        terminal.ErrText.clear();
        require(refusedWithReason(terminal.read_payment(reply)), "a payment not started says why");
        terminal.ErrText.clear();
        (void)terminal.read_status(reply);
        const int result = terminal.read_result(reply);
        require(refusedWithReason(result), "a result not read says why");
        require(result == 0 || terminal.transactionId == "T-1", "only the own transaction's result is taken");
        terminal.ErrText.clear();
        const int confirmed = terminal.read_confirm(reply);
        require(refusedWithReason(confirmed), "a payment not confirmed says why");
        require(confirmed == 0 || status == 200, "only a reply of status 200 confirms");
    }
}
