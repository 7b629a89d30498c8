#pragma once

#include "platform/core/date.h"
#include "platform/core/error.h"
#include "practice/billing/feedback.h"

#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace zepir {

class RunLock;

inline constexpr char kNoBatchFolder[] =
    "V konfiguraci není zadán adresář pro ukládání dávek. Proveďte nastavení základní konfigurace.";

/// A step of a billing run, as the user and the operation log see it.
struct Step {
    const char* name;
    const char* title;
    const char* logEntry; ///< null for a step that goes on under the entry of the one before
    int bars = 2;
    const char* stepDone = "Výpočet byl ukončen.";
    const char* passDone = "Načítání bylo ukončeno.";
};

/// The operation log's entries of a run's steps, held back so that the run's one transaction stores them with its
/// results, rather than each step committing its own. A run that the user or its checks stop logs them at its end; one
/// that fails as it writes or stores leaves none, as it leaves nothing else.
class StepLog {
public:
    void note(const QString& action);
    /// Within the caller's transaction. Nothing is written again after this, even when the transaction fails.
    void write();
    /// What has not been written yet, in a transaction of its own.
    void writeRest();
    void discard() { entries_.clear(); }

private:
    std::vector<std::pair<QString, DateTime>> entries_;
};

/// Does the work behind a progress window. Its closing texts are shown only when the work has succeeded. Its entry goes
/// into `log` when there is one, and else into the operation log at once.
Status runStep(const Step& step, const std::function<Status(Feedback&)>& work, StepLog* log = nullptr);

/// The step that writes the files. It is given up after a warning for each obstacle, or for its own failure.
bool writeUnlessObstructed(const Step& step, const QStringList& obstacles, const QString& title,
                           const std::function<Status(Feedback&)>& write, StepLog* log = nullptr);

/// Runs a whole run, or tells the user that another is under way. True when it went to its end.
bool underRunLock(const QString& title, const std::function<bool(const RunLock&)>& run);

} // namespace zepir
