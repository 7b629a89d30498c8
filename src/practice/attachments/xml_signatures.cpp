#include "practice/attachments/xml_signatures.h"

#include "platform/os/folders.h"
#include "platform/os/shared_library.h"
#include "practice/attachments/signature_module.h"

#include <QFile>

namespace zepir {

Result<std::vector<SignatureCheck>> checkSignatures(const QByteArray& xml)
{
    struct Module {
        decltype(&zepirCheckSignatures) check;
    };
    static const QByteArray file = QFile::encodeName(programFolder() + kSignatureModule);
    try {
        const Module& module = functionsOf<Module>(
            file.constData(), "ověření elektronických podpisů",
            [](const SharedLibrary& library, Module& found) { library.find(found.check, "zepirCheckSignatures"); });
        std::vector<SignatureCheck> checks;
        QString problem;
        if (!module.check(xml, checks, problem))
            return Error{0, problem};
        return checks;
    } catch (const Failure& failure) {
        return failure.error();
    }
}

} // namespace zepir
