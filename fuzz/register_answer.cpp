#include "framework/net/ares.h"
#include "framework/ui/kody/transfers.h"
#include "harness.h"

void zepir::fuzz(const QByteArray& bytes)
{
    // The company register answers in JSON, the insolvency register in SOAP: one input tries both.
    for (const QString& code : {QString(), QString("VR"), QString("RZP")}) {
        ares client("27074358");
        const bool read = client.readAnswer(200, bytes, code);
        require(read || client.c_si().empty(), "an unread reply adds no row");
        for (const AresRow& row : client.c_si())
            require(row.firmname.size() <= 250 && row.psc.size() <= 32, "a row keeps to its columns");
    }
    QString error;
    if (readInsolvencyAnswer(bytes, "27074358", error))
        require(error.isEmpty(), "a found proceeding carries no error");
}
