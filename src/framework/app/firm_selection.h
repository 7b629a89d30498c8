#pragma once

#include "framework/app/command_line.h"
#include "framework/firms/firm_choice.h"

#include <functional>
#include <memory>

namespace zepir {

class MainWindow;
class zibkody;

/// The first step of each round of the firm loop. It keeps the data source open from one round to the next.
class FirmSelection {
public:
    /// `makeCodeObject` gives the telemetry the practice's facts while no practice is open.
    FirmSelection(const CommandLine& commandLine, MainWindow& window,
                  std::function<std::shared_ptr<zibkody>()> makeCodeObject = {})
        : commandLine_(commandLine), window_(window), makeCodeObject_(std::move(makeCodeObject))
    {
    }
    ~FirmSelection();
    Q_DISABLE_COPY_MOVE(FirmSelection)

    /// True when `oApp` has a practice that can be opened; false ends the program.
    bool vyberfirmu();

private:
    bool prepareDataSource();
    bool takeNamedFirm(const FirmList& firms) const;

    CommandLine commandLine_;
    MainWindow& window_;
    std::function<std::shared_ptr<zibkody>()> makeCodeObject_;
    bool askedBefore_ = false;
};

} // namespace zepir
