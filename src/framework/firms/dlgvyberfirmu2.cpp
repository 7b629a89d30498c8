#include "framework/config/version_marks.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/firms/firm_choice.h"
#include "framework/firms/firm_window.h"
#include "framework/ui/base/zibdlg.h"
#include "platform/core/clock.h"
#include "platform/os/process.h"
#include "platform/os/program_version.h"
#include "platform/widgets/notice.h"

#include <QKeyEvent>

namespace zepir {
namespace {

using namespace std::chrono_literals;

// Each product registers under its application's code. The version is the program file's own, as a program replaced
// in place must not open data of its old version; a file that carries none is taken at the version it was registered
// with.
QString sys_dej_program(const QString& application, const QString& version)
{
    for (const RegisteredProgram& program : dejprogs(*oApp.oAZumpa)) {
        if (program.jmeno.trimmed() != application)
            continue;
        const QString own = versionOfProgram(program.cesta).fileVersion.trimmed();
        if ((own.isEmpty() ? program.verze : own).startsWith(version))
            return program.cesta;
    }
    return {};
}

/// The program that the practice's data need: the family's accounting program, its payroll program, or one unknown.
QString neededProgram(const Firm& firm)
{
    if (firm.aplikace == "NEXO")
        return "zaregistrovaného programu NEXO verze " + firm.verzedat + ".";
    if (firm.aplikace == "MZDY")
        return "zaregistrovaného programu NEXO MZDY verze " + firm.verzedat + ".";
    return "zaregistrovaného programu neznámého typu (" + firm.aplikace + ").";
}

void startprocess(const Firm& firm)
{
    const QString program = sys_dej_program(firm.aplikace, firm.verzedat);
    if (program.isEmpty()) {
        msg::fatalchyba("S daty této firmy je možné pracovat jen prostřednictvím\n" + neededProgram(firm),
                        "Nenalezena zaregistrovaná aplikace");
    } else if (const Status started = startProgram(program, {"/FC:" + firm.datapath.trimmed()}); !started) {
        msg::fatalchyba(started.error().text);
    }
}

class dlgvyberfirmu2 : public FirmWindow {
public:
    explicit dlgvyberfirmu2(FirmList firms)
        : FirmWindow(oApp.llParLoader ? "dlgvyberfirmu2top" : "dlgvyberfirmu2", oApp.oMojeAplikace->oFirmWords.chooser)
    {
        sideButtons()
            .button({}, [this] { reloadFromFolders(); })
            .named("cmdRefresh")
            .icon("refresh")
            .tip("Občerství seznam")
            .widget()
            ->setAccessibleName("Občerství seznam");
        addLogo(side);
        const auto damage = [this] { return selectedFirm() ? selectedFirm()->damage : QString(); };
        side.textOf(damage).named("damage").alarm().centred().visibleIf([damage] { return !damage().isEmpty(); });
        side.text(oApp.oMojeAplikace->oFirmWords.none).centred().visibleIf([this] {
            return strom.topLevelItemCount() == 0;
        });
        // A data source without a practice may start with the demonstration one.
        side.button("Demonstrační data", [this] { leave(FirmChoice::Demo); })
            .named("cmdDemo")
            .tip("Založí první ordinaci z demonstračních dat.")
            .visibleIf([this] {
                return strom.topLevelItemCount() == 0 && !oApp.oMojeAplikace->cDemoData.isEmpty() && !oApp.llParLoader;
            });

        Panel& bar = buttons();
        cmdok_ = &bar.button("\\<O K", [this] { open(); }).named("cmdok");
        bar.button("\\<Supersprávce", [this] { leave(FirmChoice::Manager); }).named("cmdspravce").onRightClick([this] {
            leave(FirmChoice::ServiceTool);
        });
        setCancelButton(bar.button(cmdkonec, [this] { leave(FirmChoice::Quit); }).named("cmdzrus"));

        setDefaultButton(*cmdok_);
        connect(&strom, &QTreeWidget::itemDoubleClicked, this, [this] { runAction([this] { open(); }); });
        strom.init_faze2(std::move(firms));
    }

    FirmChoice choice;

private:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_F12 && !oApp.llParLoader)
            leave(FirmChoice::ManagerByService);
        else
            FirmWindow::keyPressEvent(event);
    }

    void open()
    {
        if (!selectedFirm())
            return;
        if (!selectedFirm()->damage.isEmpty())
            return msg::fatalchyba(damageNotice(*selectedFirm()), oApp.oMojeAplikace->oFirmWords.damaged);
        if (oApp.llParLoader)
            return startprocess(*selectedFirm());
        choice.firm = *selectedFirm();
        leave(FirmChoice::Open);
    }

    void leave(FirmChoice::Code code)
    {
        choice.lretval = code;
        hide();
    }

    void reloadFromFolders()
    {
        const WaitWindow waiting("Probíhá obnovení seznamu zpracovávaných subjektů ...");
        const auto start = Clock::ticks();
        reload(selectedFirm() ? selectedFirm()->id : 0, FirmCache::Refresh);
        Clock::pause(std::max(1ms, 1s - (Clock::ticks() - start)));
        cmdok_->focus();
    }

    zibcmd* cmdok_;
};

} // namespace

FirmChoice chooseFirm(FirmList firms)
{
    dlgvyberfirmu2 chooser(std::move(firms));
    chooser.showModal();
    return chooser.choice;
}

} // namespace zepir
