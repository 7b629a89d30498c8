#include "harness.h"
#include "sibling/eshop/handler.h"

void zepir::fuzz(const QByteArray& bytes)
{
    for (const int status : {200, 401, 500}) {
        const QString refusal = sibling::eshopRefusal(status, bytes);
        require(!refusal.isEmpty() || bytes.contains('{'), "a reply that is no JSON object is refused");
        // The e-shop's message is quoted, but never at any length.
        require(refusal.size() <= 240, "a refusal stays short");
    }
}
