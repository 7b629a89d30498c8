#pragma once

#include "platform/core/error.h"
#include "practice/billing/feedback.h"

#include <QStringList>

#include <functional>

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

/// Does the work behind a progress window. Its closing texts are shown only when the work has succeeded.
Status runStep(const Step& step, const std::function<Status(Feedback&)>& work);

/// The step that writes the files. It is given up after a warning for each obstacle, or for its own failure.
bool writeUnlessObstructed(const Step& step, const QStringList& obstacles, const QString& title,
                           const std::function<Status(Feedback&)>& write);

/// Runs a whole run, or tells the user that another is under way. True when it went to its end.
bool underRunLock(const QString& title, const std::function<bool(const RunLock&)>& run);

} // namespace zepir
