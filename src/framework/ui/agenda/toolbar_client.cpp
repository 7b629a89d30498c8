#include "framework/ui/agenda/toolbar_client.h"

namespace zepir {

AgendaServices& agendaServices()
{
    static AgendaServices services;
    return services;
}

} // namespace zepir
