#include "practice/billing/windows/step_window.h"

#include "framework/context/msg.h"
#include "framework/ui/dialogs/frmteplo.h"
#include "framework/ui/dialogs/ravarodi.h"
#include "platform/core/clock.h"
#include "practice/billing/monthly_batch.h"
#include "practice/billing/run.h"
#include "practice/billing/windows/dialog_parts.h"

namespace zepir {
namespace {

class StepWindow final : public frmteplo, public Feedback {
public:
    using frmteplo::frmteplo;

    void showStep(const QString& text, int percent) override { kresliteplo(text, {}, percent); }
    void showPass(const QString& text, int percent) override { kresliteplo2(text, {}, percent); }
    void warnUser(const QString& text, const QString& title) override { msg::vystraha(text, title); }
    bool askUser(const QString& text, const QString& title) override { return msg::lanoneexcl(text, false, title); }
};

} // namespace

void StepLog::note(const QString& action)
{
    entries_.emplace_back(action, Clock::now());
}

void StepLog::write()
{
    const auto entries = std::exchange(entries_, {});
    for (const auto& [action, at] : entries)
        OperationLogRow(action, at);
}

void StepLog::writeRest()
{
    if (!entries_.empty())
        practiceDatabase().transact([this] { write(); }).orThrow();
}

Status runStep(const Step& step, const std::function<Status(Feedback&)>& work, StepLog* log)
{
    Status result;
    StepWindow window(step.name, step.title, step.bars);
    window.run([&] {
        if (step.logEntry && log)
            log->note(step.logEntry);
        else if (step.logEntry)
            window.zapisakci(step.logEntry);
        result = work(window);
        if (result)
            window.finish(step.stepDone, step.passDone);
        else
            window.giveUp();
    });
    return result;
}

bool writeUnlessObstructed(const Step& step, const QStringList& obstacles, const QString& title,
                           const std::function<Status(Feedback&)>& write, StepLog* log)
{
    for (const QString& obstacle : obstacles)
        msg::vystraha(obstacle, title);
    if (obstacles.isEmpty()) {
        const Status written = runStep(step, write, log);
        if (written)
            return true;
        if (written.error().number == RunOutput::kRecordedWithoutFiles || written.error().number == kNothingToBill)
            return warned(written.error().text, title);
        if (!written.error().text.isEmpty())
            msg::vystraha(written.error().text, "Chyba");
    }
    return warned("Vytváření dávky bude přerušeno!", title);
}

bool underRunLock(const QString& title, const std::function<bool(const RunLock&)>& run)
{
    const Result<RunLock> lock = RunLock::take(practiceDatabase());
    if (!lock)
        return warned(lock.error().text, title);
    if (!lock->settled().isEmpty())
        msg::info(lock->settled(), title);
    return run(*lock);
}

} // namespace zepir
