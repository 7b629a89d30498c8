#pragma once

#include "framework/app/command_line.h"
#include "framework/firms/firm_choice.h"

namespace zepir {

class MainWindow;

/// The first step of each round of the firm loop. It keeps the data source open from one round to the next.
class FirmSelection {
public:
    FirmSelection(const CommandLine& commandLine, MainWindow& window) : commandLine_(commandLine), window_(window) {}
    ~FirmSelection();
    Q_DISABLE_COPY_MOVE(FirmSelection)

    /// True when `oApp` has a practice that can be opened; false ends the program.
    bool vyberfirmu();

private:
    bool prepareDataSource();
    bool takeNamedFirm(const FirmList& firms) const;

    CommandLine commandLine_;
    MainWindow& window_;
    bool askedBefore_ = false;
};

} // namespace zepir
