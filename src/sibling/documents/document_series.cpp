#include "framework/context/msg.h"
#include "platform/core/date.h"
#include "sibling/accounting/cmbdd.h"
#include "sibling/core/appkody.h"
#include "sibling/documents/document_form.h"

// A document's series: the one that a new document is given, and the one that its save asks for.

namespace zepir::sibling {

void DocumentForm::proposeSeries()
{
    // A cash document begins at the first desk of its currency, in that desk's series of receipts and with that
    // series' number.
    if (isCash()) {
        for (const Record& desk : desksOfForm()) {
            const QString series = desk.get<QString>("druhp").trimmed();
            if (series.isEmpty() || !series_->rules.lPravoDD(series) || !series_->rules.exists(series))
                continue;
            header_.set("druh", series);
            fillDeskOf(series);
            if (const Result<QString> number =
                    nextDocumentNumber(header_.database(), series, false, definition_.header.name)) {
                series_->proposal = *number;
                header_.set("doklad", *number);
            }
            return;
        }
        return;
    }
    // Another, of its own kind only: a series of no kind numbers documents of every window, and is the user's to
    // choose.
    const QString kind = series_->rules.lcKind.trimmed();
    if (kind.isEmpty())
        return;
    const QString series =
        series_->rules.dejPrvniDruh(Expr::call(Fn::AllTrim, {Expr::field("agenda")}) == Expr::constant(kind)).trimmed();
    if (series.isEmpty() || !series_->rules.lPravoDD(series) || !series_->rules.exists(series))
        return;
    header_.set("druh", series);
    if (const Result<QString> number = nextDocumentNumber(header_.database(), series, false, definition_.header.name)) {
        series_->proposal = *number;
        header_.set("doklad", *number);
    }
}

QString DocumentForm::seriesFault() const
{
    // Without a series the document has no number that the counter gives or that a duplicate could be told by.
    if (!series_ || header_.eof() || !header_.get<QString>("druh").trimmed().isEmpty())
        return {};
    return "Vyplňte \"" + definition_.header.field("druh").caption + "\". Doklad bez dokladové řady nelze uložit.";
}

bool DocumentForm::dueDateMayStand()
{
    if (header_.eof() || !definition_.card.contains("splatnost") || !definition_.card.contains("vystavena"))
        return true;
    const QDate issued = header_.get<QDate>("vystavena"), due = header_.get<QDate>("splatnost");
    if (!issued.isValid() || !due.isValid() || due >= issued)
        return true;
    return msg::lanone("Datum splatnosti " + dtoc(due) + " je dřívější než datum vystavení " + dtoc(issued) +
                           ".\nPřejete si doklad přesto uložit?",
                       false, windowTitle());
}

} // namespace zepir::sibling
