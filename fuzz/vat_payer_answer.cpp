#include "harness.h"
#include "sibling/services/vat_register.h"

void zepir::fuzz(const QByteArray& bytes)
{
    std::vector<sibling::PayerQuery> list = {{"27074358", {}}, {"", {}}, {"45274649", {}}};
    QString error;
    const bool read = sibling::readPayerAnswer(bytes, "urn:test:registr-platcu", list, error);
    require(read == error.isEmpty(), "an answer is read, or refused with a reason");
    require(!list[1].status, "a row without an id gets no answer");
    for (const sibling::PayerQuery& row : list)
        require(!row.status || row.status->dic == row.dic, "an answer goes only to its own id");
}
