#include "sibling/accounting/txtsparvariab.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/ui/base/zibfrm.h"
#include "platform/core/text.h"
#include "platform/widgets/text_box.h"
#include "sibling/accounting/frmspardokl.h"
#include "sibling/accounting/payment_candidates.h"
#include "sibling/core/publics.h"

#include <QMdiSubWindow>

namespace zepir::sibling {
namespace {

constexpr char kNalezy[] = "nalezy";

/// The top left corner of the form's outer frame on the screen, its title bar included.
QPoint frameCorner(const QWidget& form)
{
    if (form.isWindow())
        return form.frameGeometry().topLeft();
    if (auto* const sub = qobject_cast<const QMdiSubWindow*>(form.parentWidget()))
        return sub->mapToGlobal(QPoint());
    return form.mapToGlobal(QPoint());
}

/// The line of a document of side `pv` pays a document whose variable symbol is `variabil`.
bool isPairedWith(const Cursor& line, const QString& pv, const QString& variabil)
{
    const TableDef& shape = line.definition();
    if (!shape.hasField("id_evid") || !shape.hasField("sparevid") || line.get<int>("id_evid") == 0)
        return false;
    const QString kind = line.get<QString>("sparevid").trimmed();
    for (const PaidEvidence& evidence : paidEvidences()) {
        if ((!pv.isEmpty() && evidence.pv != pv) || evidence.sparevid != kind)
            continue;
        const std::optional<Record> paid =
            line.database().rows(evidence.table).matching("id", line.get<int>("id_evid")).first();
        if (paid && rtrim(paid->get<QString>("variabil")) == variabil)
            return true;
    }
    return false;
}

} // namespace

txtsparvariab::txtsparvariab(zibtxt& box, zibfrm& form, Cursor& header) : box_(box), form_(form), header_(header) {}

Cursor* txtsparvariab::nalezy() const
{
    return form_.session().find(kNalezy);
}

bool txtsparvariab::apllostfocus(const std::optional<Expr>& invoiceFilter, const QString& currency, bool lines)
{
    Cursor* const line = lines ? form_.session().find(header_.alias() + "r") : &header_;
    if (!line || line->eof())
        return false;
    const QString pv = header_.definition().hasField("pv") ? rtrim(header_.get<QString>("pv")) : QString();
    const QString variabil = rtrim(toDisplay(box_.value()));
    // A bank statement without a side of its own pays receivables and payables alike, each line by its own side; a
    // set-off, which has none, settles both.
    const bool eachSide =
        (header_.definition().name.startsWith("BANKA") && pv.isEmpty()) || header_.definition().name == "ZAPOC1";
    if ((pv.isEmpty() && !eachSide) || rtrim(line->get<QString>("variabil")).isEmpty() || variabil.isEmpty())
        return false;
    // A line paired already with a document of this symbol keeps it; whether its amount was typed first does not
    // matter.
    if (isPairedWith(*line, eachSide ? QString() : pv, variabil))
        return false;

    PaymentSearch search{.pv = pv,
                         .bothSides = eachSide,
                         .variabil = variabil,
                         .currency = currency.trimmed(),
                         .invoiceFilter = invoiceFilter,
                         .ucetniMena = oApp.oPub.get(publics::UcetniMena).trimmed(),
                         .refunds = header_.definition().hasField("pokladna")};
    const std::pair<bool, const char*> switched[] = {
        {fakp, "poh1"}, {zalp, "poh3"}, {ostp, "poh2"}, {opap, "poh4"},    {fakv, "zav1"},
        {zalv, "zav3"}, {ostv, "zav2"}, {opav, "zav4"}, {jsdv, "zav_jcd"},
    };
    for (const auto& [on, table] : switched) {
        if (on)
            search.tables.push_back(table);
    }
    Cursor& found = form_.session().add(findPaidDocuments(header_.database(), search), kNalezy);
    const qint64 count = found.count();
    if (count == 0) {
        // A document of the symbol paid whole already is not offered either: the line would be no payment.
        if (const QString paid = paidWholeDocument(header_.database(), search); !paid.isEmpty()) {
            msg::vystraha("Doklad " + paid + " s variabilním symbolem " + variabil + " je již uhrazen.",
                          form_.windowTitle());
            return false;
        }
        // A document of the symbol in another currency is not offered: the user is told why nothing came.
        if (!search.currency.isEmpty()) {
            search.currency.clear();
            Cursor other = findPaidDocuments(header_.database(), search);
            if (other.count() > 0) {
                other.first();
                // A document that names no currency is in the firm's.
                const QString theirs = rtrim(other.get<QString>("mena"));
                msg::vystraha("Doklad " + rtrim(other.get<QString>("doklad")) + " s variabilním symbolem " + variabil +
                                  " je v měně " + (theirs.isEmpty() ? search.ucetniMena : theirs) + ". Doklad v měně " +
                                  currency.trimmed() + " ho uhradit nemůže.",
                              form_.windowTitle());
            }
        }
        return false;
    }
    found.first();
    return count == 1 || choose(count);
}

bool txtsparvariab::choose(qint64 count)
{
    QWidget& box = *box_.widget();
    const QPoint corner = frameCorner(form_);
    const QPoint inForm = box.mapTo(&form_, QPoint());
    frmspardokl popup(form_.session(), kNalezy);
    popup.place(QPoint(corner.x() + inForm.x() + box.width() + 5, corner.y() + inForm.y() + 55), count);
    popup.showModal();
    return nalezy() != nullptr;
}

} // namespace zepir::sibling
