#pragma once

#include "platform/expr/scope.h"

namespace zepir {

/// What a menu condition or a template may read of the running program; "oApp." may stand before every name.
///
///     oAConfig.x  oFConfig.x  oUConfig.x  oPConfig.x  oUPrava.x    settings and rights, but for secret ones
///     oPub.x                                                       public values that have been set
///     oApp.cUzivatel  oMojeAplikace.dDatum  oSession.dej_pocforms  and the few others in the table of the body
class ApplicationScope : public Scope {
public:
    Reader readerOf(const QString& alias, const QString& name) const override;
};

} // namespace zepir
