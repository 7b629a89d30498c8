#include "framework/context/picker.h"

#include "framework/context/aplikace.h"
#include "framework/context/sezeni.h"

namespace zepir {

std::optional<prenosy> pick(const QString& list, const QString& code, const QString& name)
{
    prenosy transfer;
    transfer.cKod = code;
    transfer.cNaz = name;
    oApp.oSession->spustform(list, &transfer);
    return transfer.lRet ? std::optional(transfer) : std::nullopt;
}

} // namespace zepir
