#include "sibling/accounting/txtsparvariab.h"

#include "framework/context/aplikace.h"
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
    const QString pv = rtrim(header_.get<QString>("pv"));
    const QString variabil = rtrim(toDisplay(box_.value()));
    if (pv.isEmpty() || rtrim(line->get<QString>("variabil")).isEmpty() || variabil.isEmpty())
        return false;
    // A line that has its amount has been paired already, or is not a payment of a document.
    const TableDef& shape = line->definition();
    const bool inCurrency =
        !currency.trimmed().isEmpty() && shape.hasField("castka") && shape.field("castka").type == FieldType::Numeric;
    if (!line->get<Decimal>(inCurrency ? "castka" : "kcs").isZero())
        return false;

    PaymentSearch search{.pv = pv,
                         .variabil = variabil,
                         .currency = currency.trimmed(),
                         .invoiceFilter = invoiceFilter,
                         .ucetniMena = oApp.oPub.get(publics::UcetniMena).trimmed()};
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
    if (count == 0)
        return false;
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
