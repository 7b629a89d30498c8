#include "framework/context/settings.h"

namespace zepir {

AplConfigKeys::AplConfigKeys() : SettingList(Level::Application) {}
FirConfigKeys::FirConfigKeys() : SettingList(Level::Firm) {}
UziConfigKeys::UziConfigKeys() : SettingList(Level::User) {}
PerConfigKeys::PerConfigKeys() : SettingList(Level::Personal) {}
UziPravaKeys::UziPravaKeys() : SettingList(Level::Rights) {}

const AplConfigKeys aplconfig;
const FirConfigKeys firconfig;
const UziConfigKeys uziconfig;
const PerConfigKeys perconfig;
const UziPravaKeys uziprava;

} // namespace zepir
