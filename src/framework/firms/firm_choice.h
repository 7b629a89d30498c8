#pragma once

#include "framework/firms/firm_list.h"

namespace zepir {

/// How the user left the practice chooser.
struct FirmChoice {
    enum Code {
        Open = 1,
        Demo = 2, ///< the first practice from the demonstration data
        Quit = 0,
        Manager = -1,          ///< after the main administrator's password
        ManagerByService = -2, ///< after the service code
        ServiceTool = -9,      ///< after the service code
    };

    Code lretval = Quit;
    Firm firm; ///< with `Open`
};

/// Runs the chooser `dlgvyberfirmu2`. In starter mode it starts the programs of the chosen practices itself, and never
/// answers `Open`.
FirmChoice chooseFirm(FirmList firms);

/// Runs the practice manager `frmspravce2` in the mode that the chooser asked for. The caller has checked the user.
void manageFirms(FirmChoice::Code mode);

/// Runs `dlgoverlord`, which asks for the service code; true when it was right.
bool askServiceAccess();

} // namespace zepir
