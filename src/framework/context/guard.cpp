#include "framework/context/guard.h"

#include "framework/context/aplikace.h"
#include "framework/context/message_box.h"
#include "framework/context/zurnal.h"
#include "platform/core/error.h"

#include <QFileInfo>

#include <cstdlib>

namespace zepir {
namespace {

constexpr int kRecordLocked = 109;
constexpr int kForeignException = 1098;
constexpr int kLockQuestionMs = 5000;

/// Missing or busy files and damaged indexes are the station's trouble, not events of the practice.
bool isJournalled(int number)
{
    return number != 1 && number != 114 && number != 1558 && number != 1705 && number != 1707;
}

void journal(const ErrorReport& error)
{
    if (!oApp.oZurnal || !isJournalled(error.number))
        return;
    journalEvent(QString("CHYB=(%1) %2").arg(error.number).arg(error.message));
    if (!oApp.sys_pltf_betauser)
        return;
    zurnal::logger("CHYB=MERROR=" + QString::number(error.number));
    zurnal::logger("CHYB=MESS=" + error.message);
    zurnal::logger("CHYB=MESS1=" + error.sourceLine);
    zurnal::logger("CHYB=MPROG=" + error.procedure);
    zurnal::logger("CHYB=MLINENO=" + QString::number(error.lineNumber));
}

void quit()
{
    if (errorHooks().quit)
        errorHooks().quit();
    else
        std::_Exit(EXIT_FAILURE);
}

void on_error_loc(const ErrorReport& error)
{
    qCritical("%d: %s (%s)", error.number, qUtf8Printable(error.message), qUtf8Printable(error.procedure));
    msg::fatalchyba(QString("Omlouváme se!\n\nBohužel došlo k chybě '%1 (%2)'\nběhem startu aplikace. \n"
                            "Místo chyby je '%3',\nněkde poblíž řádku '%4 (%5)'.\n\n"
                            "Problém zkuste vyřešit např. restartem OS, přeinstalací programu, \n"
                            "anebo telefonickou konzultací s technickou podporou.")
                        .arg(error.message, QString::number(error.number), error.procedure, error.sourceLine,
                             QString::number(error.lineNumber)),
                    "Konec programu.");
    quit();
}

ErrorAnswer askInDialog(const ErrorReport& error)
{
    try {
        return errorHooks().showDialog(error);
    } catch (const std::exception&) {
        msg::fatalchyba("Objevila se závažná chyba. Program musí být ukončen.", "Konec programu!");
        return ErrorAnswer::Quit;
    }
}

ErrorReport describeCurrentException()
{
    try {
        throw;
    } catch (const Failure& failure) {
        const auto& place = failure.where();
        return {failure.error().number, failure.error().text, place.function_name(),
                QFileInfo(place.file_name()).fileName(), int(place.line())};
    } catch (const std::exception& exception) {
        return {kForeignException, exception.what(), {}, {}, 0};
    } catch (...) {
        return {kForeignException, "Neznámá chyba.", {}, {}, 0};
    }
}

} // namespace

ErrorHooks& errorHooks()
{
    static ErrorHooks hooks;
    return hooks;
}

bool guarded(const std::function<void()>& action) noexcept
{
    while (true) {
        try {
            action();
            return true;
        } catch (...) {
            if (!handleCurrentException())
                return false;
        }
    }
}

bool handleCurrentException() noexcept
{
    try {
        throw;
    } catch (const Failure& failure) {
        if (failure.error().answered)
            return false;
    } catch (...) {
    }
    return on_error_glo(describeCurrentException());
}

bool on_error_glo(const ErrorReport& error)
{
    if (!errorHooks().showDialog) {
        on_error_loc(error);
        return false;
    }
    if (error.number == kRecordLocked)
        return askToRetryLock(error);
    journal(error);

    const ErrorAnswer answer = askInDialog(error);
    if (answer == ErrorAnswer::Quit)
        quit();
    return answer == ErrorAnswer::Retry;
}

bool askToRetryLock(const ErrorReport& conflict)
{
    journal(conflict);
    MessageBox box(QMessageBox::Critical, "Nepodařilo se zamknout záznam!",
                   "Jiná stanice na počítačové síti již blokuje tento záznam.\n     Pokusit se o zápis znovu?",
                   {Answer::Yes, Answer::No}, Answer::Yes);
    box.countDown(kLockQuestionMs);
    return box.ask() == Answer::Yes;
}

bool retryAfterConflict(const Error& conflict)
{
    if (!askToRetryLock({conflict.number, conflict.text, {}, {}, 0}))
        throw Failure(Error{conflict.number, conflict.text, true});
    return true;
}

} // namespace zepir
