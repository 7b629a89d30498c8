#include "harness.h"
#include "practice/sickleave/parse_enesch.h"

namespace zepir {

void fuzz(const QByteArray& bytes)
{
    const ENeschReply read = Parse_ENesch(QString::fromUtf8(bytes));
    require(read.result == 0 || read.result == 3, "a reply is read or refused");
    require(read.curNeschop.has_value() == (read.result == 0), "only a reply that was read leaves the cursor");
    if (!read.curNeschop)
        return;
    for (const auto& row : read.curNeschop->rows()) {
        const QString kind = row.get<QString>("vznikuko");
        require(kind == "V" || kind == "U", "each row is a start or an end");
    }
}

} // namespace zepir
