#include "harness.h"
#include "practice/attachments/xml_signatures.h"
#include "practice/attachments/xml_verif.h"

namespace zepir {

void fuzz(const QByteArray& bytes)
{
    // Any file that the user picks ends in a verdict or an error, never in a crash.
    const Result<std::vector<SignatureCheck>> checked = checkSignatures(bytes);
    if (checked) {
        for (const SignatureCheck& signature : *checked)
            require(!signature.unchanged || signature.problem.isEmpty(), "a signature that was checked has no problem");
    }
    require(!signatureReport(bytes).isEmpty(), "every file gets a verdict");
}

} // namespace zepir
