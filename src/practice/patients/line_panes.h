#pragma once

#include "practice/patients/line_pane.h"

namespace zepir {

std::unique_ptr<LinePane> makeProcedurePane(frmKarta& card, Panel& page, PatientAccounts& accounts);
/// For drugs, devices and dental products.
std::unique_ptr<LinePane> makeDrugPane(frmKarta& card, Panel& page, PatientAccounts& accounts);

} // namespace zepir
