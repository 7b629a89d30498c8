#pragma once

#include "practice/attachments/xml_signatures.h"

namespace zepir {

/// The module that checks XML signatures, beside the program.
inline constexpr char kSignatureModule[] = "zepir-signatures.so";

/// The module's one function: the checks of every signature of the document, or false and why there are none.
extern "C" bool zepirCheckSignatures(const QByteArray& xml, std::vector<SignatureCheck>& checks, QString& problem);

} // namespace zepir
