#include "practice/dental/module.h"

#include "framework/context/registry.h"
#include "practice/accounts/access.h"
#include "practice/dental/poradnik.h"
#include "practice/dental/stitky.h"

namespace zepir {

void registerDental()
{
    forms().add<frmStitky>("Stitky");
    forms().add<frmPoradnik>("poradnik");
}

} // namespace zepir
