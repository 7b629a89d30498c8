#pragma once

#include "framework/ui/base/zibfrm.h"
#include "framework/ui/dialogs/ravarodi.h"

#include <array>
#include <chrono>
#include <optional>

namespace zepir {

/// The progress window of a long operation. Showing it runs Vypocet() and then stores all that the computation has
/// left in the buffers of the window's cursors, in one transaction.
///
///     frmteplo window("prepocet", "Přecenění účtů...");
///     const bool stored = window.run([&] {
///         window.zapisakci("Přecenění účtů");
///         for (...)
///             window.kresliteplo("Přeceňuji účty", done++, total);
///         window.finish();
///     });
class frmteplo : public zibfrm {
public:
    explicit frmteplo(const QString& name, const QString& title = "Probíhá výpočet...", int nPocetTeplo = 1);

    /// Runs Vypocet(), or `work` in its place. False when the step gave up or could not be stored.
    bool run(Action work = {});
    void showModal() override;

    /// Draws a bar; cheap enough to be called for every row. Empty texts get their standard wording.
    void kresliteplo(const QString& lcTextNad, const QString& lcTextPod, const Decimal& percent);
    void kresliteplo(const QString& lcTextNad, qint64 done, qint64 total);
    void kresliteplo2(const QString& lcTextNad, const QString& lcTextPod, const Decimal& percent);
    void kresliteplo2(const QString& lcTextNad, qint64 done, qint64 total);

    /// Starts the run's row of the operation log.
    void zapisakci(const QString& action);
    /// Adds a line to that row; the caller counts the error in `nPocChyb`.
    void zapistextchyby(const QString& line);
    /// Stores the count, hides the window and shows the result of the run.
    void chyba(int errors);

    /// The usual end: full bars for half a second, then chyba() if there were errors.
    void finish(const QString& first = "Výpočet byl ukončen.", const QString& second = "Načítání bylo ukončeno.");
    /// The step has nothing to do, or has failed: the caller's chain of steps stops (`oPub.lRetVal`).
    void giveUp();

    int nPocChyb = 0;

protected:
    virtual void Vypocet();
    void closeEvent(QCloseEvent* event) override;

private:
    struct Bar {
        QString above;
        QString below;
        int percent = 0;
    };

    void addBar(Panel& panel, const Bar& bar, const QString& name);
    void draw(Bar& bar, const QString& above, const QString& below, int percent);
    void store();
    OperationLogRow& logRow();

    std::array<Bar, 2> bars_;
    Action work_;
    std::optional<OperationLogRow> logRow_;
    std::optional<std::chrono::milliseconds> lastDrawn_;
    bool running_ = false;
};

} // namespace zepir
