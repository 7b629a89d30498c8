#include "sibling/documents/document_form.h"

#include "framework/context/msg.h"
#include "sibling/documents/vat_checks.h"

// A document's VAT on its form: whether a filed return holds it, and the checks of its VAT date and kind.

namespace zepir::sibling {

bool DocumentForm::lJeVpriznaniDPH(int id, bool jenExistence) const
{
    return sibling::lJeVpriznaniDPH(header_.database(), definition_.header.name, id ? id : header_.get<int>("id"),
                                    jenExistence);
}

bool DocumentForm::ValidDatumuProDPH(const QString& caption)
{
    const QString fault =
        vatDateFault(header_.database(), definition_.header.name, header_.record(), lpridanoh(), dokladzamcendph);
    if (fault.isEmpty())
        return true;
    msg::vystraha(fault, caption.isEmpty() ? windowTitle() : caption);
    return false;
}

bool DocumentForm::lZeExDPH(const QString& ex, const QString& caption)
{
    const QString type = ex.isEmpty() && definition_.header.hasField("ex") ? header_.get<QString>("ex").trimmed() : ex;
    const QString fault = exFault(type, definition_.header.name, header_.record());
    if (fault.isEmpty())
        return true;
    msg::vystraha(fault, caption.isEmpty() ? windowTitle() : caption);
    return false;
}

bool DocumentForm::lPravoDPH(const QString& caption)
{
    if (!lJeVpriznaniDPH()) {
        ROUdajeDPH(false);
        return true;
    }
    ROUdajeDPH(true);
    const QString title = caption.isEmpty() ? windowTitle() : caption;
    if (npravo() < 70) {
        msg::vystraha("Opravujete doklad, který byl zahrnut do přiznání DPH. Vaše přístupová práva nedovolují "
                      "odblokovat zámek v Archivu DPH.",
                      title);
    } else {
        msg::vystraha("Opravujete doklad, který byl zahrnut do přiznání DPH. Vaše přístupová práva dovolují "
                      "odblokovat zámek v Archivu DPH.",
                      title);
        PrvekOdblokDPH(true);
    }
    return true;
}

void DocumentForm::ROUdajeDPH(bool pRO, bool pEet)
{
    // Most saves and edits leave the freeze as it was, and the form has been refreshed already.
    if (roDph_ == (pRO || pEet))
        return;
    roDph_ = pRO || pEet;
    refresh();
}

int DocumentForm::LzeUplatnitUct9(const Rows& rows, const Decimal& realKcs)
{
    Decimal sum;
    for (const Record& row : rows)
        sum += row.get<Decimal>("kcs");
    return sibling::LzeUplatnitUct9(lnlzeuplatnituct9, sum, realKcs);
}

} // namespace zepir::sibling
