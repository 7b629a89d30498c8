#pragma once

#include <any>
#include <memory>

namespace zepir {

class zibdlg;

// The practice's settings dialogs. Nobody reads anything from them, so each class is private to its file.

/// The identity of the facility.
std::unique_ptr<zibdlg> makeCfgFir();
/// The working period and the practice type.
std::unique_ptr<zibdlg> makeCfgPrc();
/// The versions of the data interface and of the code lists.
std::unique_ptr<zibdlg> makeCfgDr();
/// The doctor's identity, invoicing and rates.
std::unique_ptr<zibdlg> makeCfgOsob();
/// Defaults, number series, batches and the cash register.
std::unique_ptr<zibdlg> makeCfgProg();
/// Printing into pre-printed forms.
std::unique_ptr<zibdlg> makeCfgForm();
/// Fees and automatically added codes.
std::unique_ptr<zibdlg> makeCfgPlat();
/// The framework's application settings, user settings and reset, as the practice has them.
std::unique_ptr<zibdlg> makeCfgApl();
std::unique_ptr<zibdlg> makeCfgUzi();
std::unique_ptr<zibdlg> makeCfgVych();
/// Users and rights; see `dlgprav` for the parameter.
std::unique_ptr<zibdlg> makeCfgPrav(const std::any& parameter);

} // namespace zepir
