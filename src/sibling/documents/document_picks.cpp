#include "sibling/documents/document_picks.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/picker.h"
#include "framework/context/sezeni.h"
#include "framework/ui/kody/due_days.h"
#include "platform/widgets/text_box.h"
#include "sibling/accounting/payment_candidates.h"
#include "sibling/core/publics.h"
#include "sibling/core/settings.h"
#include "sibling/documents/document_definition.h"
#include "sibling/documents/document_form.h"
#include "sibling/documents/line_amounts.h"
#include "sibling/lookup/handbacks.h"
#include "sibling/lookup/pick_values.h"
#include "sibling/lookup/routing.h"

namespace zepir::sibling {
namespace {

/// The fields of a document that hold its partner's company id and name; the lists read one or another of them.
const QStringList kPartnerIds = {"ico", "icoodb", "icodod"};
const QStringList kPartnerNames = {"nazev", "nazodb", "nazdod", "kdo", "firma"};

zibtxt* boxOf(DocumentForm& form, const QString& name)
{
    for (Control* control : form.controls()) {
        if (control->widget()->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return dynamic_cast<zibtxt*>(control);
    }
    return nullptr;
}

void setWhereThere(Cursor& rows, const QStringList& fields, const Value& value)
{
    for (const QString& field : fields) {
        if (rows.definition().hasField(field))
            rows.set(field, value);
    }
}

/// An invoice falls due when its payment form or its partner say, else after the firm's days.
void takeDueDays(Cursor& header)
{
    if (const QDate due = proposedDueDate(header); due.isValid())
        header.set("splatnost", due);
}

/// Picks the partner by the typed company id or name; the document takes his id, name and VAT id, and his days.
void pickPartner(DocumentForm& form, const QString& by, const QString& typed)
{
    prenosy oPrenosy;
    declareHandBacks(oPrenosy, "CisIco");
    oPrenosy.row["cDejIco"] = by == "cDejIco" ? typed : QString();
    oPrenosy.row["cDejNazev"] = by == "cDejNazev" ? typed : QString();
    if (!pickFromList("CisIco", oPrenosy))
        return;
    const PickValues chosen(oPrenosy);
    Cursor& header = form.header();
    setWhereThere(header, kPartnerIds, chosen.text("cZapisIco"));
    setWhereThere(header, kPartnerNames, chosen.text("cZapisNazev"));
    setWhereThere(header, {"dic"}, chosen.text("cZapisDic"));
    if (const QString ico = chosen.text("cZapisIco").trimmed(); !ico.isEmpty()) {
        takeDueDays(header);
    }
    form.refresh();
}

/// An empty value, or a partner's whole name or company id in `field`: then the document takes his id, name and VAT
/// id, and an invoice falls due after his days.
bool takePartner(DocumentForm& form, const QString& field, const QString& value)
{
    if (value.isEmpty())
        return true;
    const std::optional<Record> partner = form.header().database().rows("CISICO").matching(field, value).first();
    if (!partner)
        return false;
    Cursor& header = form.header();
    setWhereThere(header, kPartnerIds, partner->value("ico"));
    setWhereThere(header, kPartnerNames, partner->value("nazev"));
    setWhereThere(header, {"dic"}, partner->value("dic"));
    takeDueDays(header);
    form.refresh();
    return true;
}

/// Picks the invoice that a line pays from `list` over `table`, standing on the line's variable symbol; the line takes
/// its number, symbol and partner, and what is left to pay when it has no amount yet. A line that keeps its pairing
/// pays the picked document as a match of its variable symbol would.
void pickInvoice(DocumentForm& form, const QString& list, const QString& table, const QString& ico,
                 const QString& currency = {})
{
    Cursor& lines = form.lines();
    prenosy oPrenosy;
    declareHandBacks(oPrenosy, list);
    oPrenosy.row["cDejVariabil"] = lines.get<QString>("variabil").trimmed();
    oPrenosy.row["cDejIco"] = ico.trimmed();
    oPrenosy.row["lDejNezapl"] = true;
    // A payment pays an invoice of its own currency only, as its symbol finds it.
    if (!currency.isEmpty())
        oPrenosy.row["cDejMena"] = currency;
    if (!pickFromList(list, oPrenosy))
        return;
    const PickValues chosen(oPrenosy);
    setWhereThere(lines, {"variabil"}, chosen.text("cZapisVariabil"));
    setWhereThere(lines, {"faktura"}, chosen.text("cZapisDoklad"));
    setWhereThere(lines, {"ico"}, chosen.text("cZapisIco"));
    setWhereThere(lines, {"nazev"}, chosen.text("cZapisNazev"));
    const Decimal typed = lines.get<Decimal>("kcs");
    // A line kept in the document's own currency takes what is left in it.
    if (typed.isZero())
        lines.set("kcs", linesInOwnCurrency(form.header().record())
                             ? chosen.number("nZapisCastka") - chosen.number("nZapisZaplCastka")
                             : chosen.number("nZapisKcs") - chosen.number("nZapisZaplKcs"));
    if (lines.definition().hasField("id_evid")) {
        const std::optional<Record> paid =
            paidDocument(form.header().database(), table, chosen.number("nZapisId").toInt(),
                         oApp.oPub.get(publics::UcetniMena).trimmed());
        if (paid) {
            payDocument(lines, *paid, form.header().record());
            if (!typed.isZero())
                lines.set("kcs", typed);
        }
    }
    form.refresh();
}

/// A set-off settles the partner's receivables against his payables: "…" offers his unpaid issued invoices or his
/// unpaid received ones, whichever he has, and asks which when he has both.
void pickSettledInvoice(DocumentForm& form)
{
    const QString ico = form.header().get<QString>("ico").trimmed();
    const Database firm = form.header().database();
    const auto anyUnpaid = [&](const char* table, const char* partner) {
        const Expr theirs = ico.isEmpty() ? Expr() : Expr::field(partner) == Expr::constant(ico);
        return firm.rows(table).where(unpaidDocument() && theirs).exists();
    };
    const bool issued = anyUnpaid("POH1", "icoodb");
    const bool received = anyUnpaid("ZAV1", "icodod");
    if (!issued && !received) {
        msg::info(ico.isEmpty() ? "Žádná faktura není neuhrazená." : "Partner nemá žádnou neuhrazenou fakturu.");
        return;
    }
    bool takeIssued = issued;
    if (issued && received) {
        const Answer answer =
            msg::anonecanc("Započíst vydanou fakturu (pohledávku)?\nNe: přijatou fakturu (závazek).", Answer::Yes);
        if (answer == Answer::Cancel)
            return;
        takeIssued = answer == Answer::Yes;
    }
    pickInvoice(form, takeIssued ? "Poh1" : "Zav1N", takeIssued ? "POH1" : "ZAV1", ico);
}

} // namespace

QDate proposedDueDate(const Cursor& header)
{
    const TableDef& shape = header.definition();
    if (!shape.hasField("splatnost") || !shape.hasField("vystavena") || !header.get<QDate>("vystavena").isValid())
        return {};
    const auto text = [&](const QString& field) {
        return shape.hasField(field) ? header.get<QString>(field).trimmed() : QString();
    };
    QString partner;
    for (const QString& field : kPartnerIds)
        partner = partner.isEmpty() ? text(field) : partner;
    static const DueDaysSources host{
        .paymentForms = "CISUHR", .partners = "CISICO", .partnerDays = "splatnost", .partnerGroup = "grupa"};
    return header.get<QDate>("vystavena").addDays(dejsplatdnu(header.database(), text("foruhr"), partner, {}, host));
}

bool pickFromList(const QString& list, prenosy& transfer)
{
    transfer.lRet = false;
    // A list that opens as an agenda of its own picks nothing.
    if (QWidget* agenda = oApp.oSession->spustform(list, &transfer)) {
        agenda->close();
        return false;
    }
    return transfer.lRet;
}

void addDocumentPicks(DocumentForm& form, const std::map<QString, zibtxt*>& lineEditors)
{
    const TableDef& header = form.header().definition();
    // The set-offs are the agenda that the users' masks of the fast lookup know as "ZAP1N".
    if (header.name == "ZAPOC1")
        form.setProperty(kNameOrig, "frmZap1N");
    for (const auto& [field, property] : {std::pair{"ico", "cDejIco"}, std::pair{"nazev", "cDejNazev"}}) {
        zibtxt* box = header.hasField(field) ? boxOf(form, controlName(header, field)) : nullptr;
        if (!box)
            continue;
        const QString by = property;
        box->picker([&form, box, by] { pickPartner(form, by, as<QString>(box->value()).trimmed()); },
                    "Výběr z adresáře firem");
        // A partner's name or company id typed into any document is looked up: found, it brings the rest of him;
        // else the list opens at it.
        const QString key = field;
        box->pickUnless([&form, box, key] { return takePartner(form, key, as<QString>(box->value()).trimmed()); });
    }
    // A cash document's desk is picked from the desks.
    if (zibtxt* desk = header.hasField("pokladna") ? boxOf(form, controlName(header, "pokladna")) : nullptr) {
        desk->picker(
            [&form, desk] {
                prenosy oPrenosy;
                oPrenosy.row["cDejPokladna"] = as<QString>(desk->value()).trimmed();
                oPrenosy.row["cZapisPokladna"] = QString();
                if (!pickFromList("Pokladny", oPrenosy))
                    return;
                form.header().set("pokladna", PickValues(oPrenosy).text("cZapisPokladna"));
                form.refresh();
            },
            "Výběr pokladny");
    }
    const auto line = [&lineEditors](const char* field) {
        const auto found = lineEditors.find(field);
        return found == lineEditors.end() ? nullptr : found->second;
    };
    // A bank line pays an invoice issued or settles one received; a set-off line settles either.
    if (zibtxt* variabil = line("variabil"); variabil && (header.name == "BANKA" || header.name == "BANKAC")) {
        variabil->picker(
            [&form] {
                const QString side = form.header().get<QString>("pv").trimmed();
                bool income = side == "P";
                // A statement of no side of its own pays either kind: the user says which.
                if (side.isEmpty()) {
                    const Answer answer = msg::anonecanc(
                        "Spárovat vydanou fakturu (pohledávku)?\nNe: přijatou fakturu (závazek).", Answer::Yes);
                    if (answer == Answer::Cancel)
                        return;
                    income = answer == Answer::Yes;
                }
                QString currency = form.header().get<QString>("mena").trimmed();
                if (currency.isEmpty())
                    currency = fconfig.cZibMena().trimmed();
                pickInvoice(form, income ? "Poh1" : "Zav1N", income ? "POH1" : "ZAV1", form.lines().get<QString>("ico"),
                            currency);
            },
            "Výběr spárované faktury");
    }
    // A line of a desk in another currency pays an invoice of that currency, of the document's side.
    if (zibtxt* variabil = line("variabil"); variabil && header.name == "POKLAD_Z") {
        variabil->picker(
            [&form] {
                const bool income = form.header().get<QString>("pv").trimmed().toUpper() != "V";
                pickInvoice(form, income ? "Poh1" : "Zav1N", income ? "POH1" : "ZAV1", QString(),
                            form.header().get<QString>("mena").trimmed());
            },
            "Výběr spárované faktury");
    }
    if (zibtxt* faktura = line("faktura")) {
        faktura->picker([&form] { pickSettledInvoice(form); }, "Výběr započtené faktury");
    }
}

} // namespace zepir::sibling
