#include "sibling/documents/document_form.h"

#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/uniq.h"
#include "sibling/accounting/cmbdd.h"
#include "sibling/core/appkody.h"
#include "sibling/core/fiscal.h"
#include "sibling/core/settings.h"
#include "sibling/documents/document_picks.h"
#include "sibling/documents/numbering.h"
#include "sibling/documents/paid_documents.h"
#include "sibling/posting/form_posting.h"

// A document's dates: those that a new one is given, those that move together, and those that a save asks for.

namespace zepir::sibling {

void DocumentForm::proposeDates()
{
    // Every new document is dated on the working date: issued, arrived, supplied, paid or claimed then, and an invoice
    // due when its payment form, its partner or the firm say. A cash document's supply follows its payment unless
    // typed, and the date of an invoice's accounting case follows its issue when the posting takes it.
    for (const char* field : {"vystavena", "dosla", "uskut", "splatnost", "zaplaceno", "odvod_dat", "narok_dat"}) {
        if (definition_.header.hasField(field) && definition_.card.contains(field) &&
            !(isCash() && QString(field) == "uskut"))
            header_.set(field, workingDate());
    }
    if (const QDate due = proposedDueDate(header_); due.isValid() && definition_.card.contains("splatnost"))
        header_.set("splatnost", due);
    // A document whose card shows no date, the payroll's, is dated by the field that its posting reads.
    const QStringList caseFields = caseDateFields(header_.record());
    if (!caseFields.isEmpty() &&
        std::ranges::none_of(caseFields, [this](const QString& field) { return definition_.card.contains(field); }))
        header_.set(caseFields.first(), workingDate());
    if (definition_.header.hasField("vystavena"))
        issuedWas_ = workingDate();
}

void DocumentForm::copyWholeDocuments()
{
    // The copy's header has an id of its own and is linked to nothing yet; its lines come with it in `copydok`.
    zibkolekce::Entries& header = Zibcopyrec.table().set("id", zibkolekce::Macro::ID);
    for (const FieldDef& field : definition_.header.fields) {
        if ((field.type == FieldType::Integer || field.type == FieldType::Numeric) &&
            field.name.startsWith("id_", Qt::CaseInsensitive))
            header.set(field.name, Value(0));
    }
    if (definition_.header.hasField("datum"))
        header.set("datum", zibkolekce::Macro::APLDATUM);
}

void DocumentForm::copyLinesOf(int original)
{
    const TableDef& shape = lines_.definition();
    const int copy = header_.get<int>("id");
    for (const Record& line : header_.database().rows(definition_.lines.name).matching("id_hlava", original).toList()) {
        Record copied = Record(shape).assign(line);
        for (const FieldDef& field : shape.fields) {
            if (field.name.compare("id", Qt::CaseInsensitive) == 0)
                copied.set(field.name, nove_id(definition_.lines.name));
            else if (field.name.compare("id_hlava", Qt::CaseInsensitive) == 0)
                copied.set(field.name, copy);
            else if ((field.type == FieldType::Integer || field.type == FieldType::Numeric) &&
                     field.name.startsWith("id_", Qt::CaseInsensitive))
                copied.set(field.name, 0);
        }
        // A copied line pays nothing: the document that its original paid is paid already.
        for (const char* pairing : {"sparevid", "sparovano", "evidjezap"}) {
            if (shape.hasField(pairing))
                copied.set(pairing, shape.field(pairing).type == FieldType::Logical ? Value(false) : Value(QString()));
        }
        lines_.append(copied);
    }
}

bool DocumentForm::copydok()
{
    const std::optional<Record> original = header_.eof() ? std::nullopt : std::optional(header_.record());
    if (!original || !frmhlav::copydok())
        return false;
    copyLinesOf(original->get<int>("id"));
    // A copy is a new document: dated as one typed anew, its due date as far from its issue as the original's.
    for (const QString& field : definition_.card) {
        if (definition_.header.field(field).type == FieldType::Date)
            header_.set(field, QDate());
    }
    proposeDates();
    const auto has = [this](const char* field) { return definition_.header.hasField(field); };
    if (isCash() && has("uskut"))
        header_.set("uskut", QDate());
    for (const char* issue : {"vystavena", "dosla"}) {
        const QDate from = has(issue) ? original->get<QDate>(issue) : QDate();
        if (has("splatnost") && definition_.card.contains(issue) && from.isValid() &&
            original->get<QDate>("splatnost").isValid()) {
            header_.set("splatnost", header_.get<QDate>(issue).addDays(from.daysTo(original->get<QDate>("splatnost"))));
            break;
        }
    }
    // It takes the next number of its series at its save, with a symbol of its own where the number gave one.
    if (has("doklad")) {
        if (has("variabil") &&
            original->get<QString>("variabil").trimmed() == variableSymbolOf(original->get<QString>("doklad")))
            header_.set("variabil", QString());
        header_.set("doklad", QString());
        if (series_)
            series_->proposal.clear();
        const QString series = has("druh") ? header_.get<QString>("druh").trimmed() : QString();
        if (const Result<QString> number =
                series.isEmpty() ? Result<QString>(QString())
                                 : nextDocumentNumber(header_.database(), series, false, definition_.header.name);
            number && series_ && !number->isEmpty()) {
            series_->proposal = *number;
            header_.set("doklad", *number);
        }
    }
    // Nothing has paid or drawn it yet, and it is no old document.
    for (const char* amount : {"zaplkcs", "zaplcastka", "zbyvac", "cerpkcs", "cerpcast"}) {
        if (has(amount))
            header_.set(amount, Decimal());
    }
    if (paidByPayments(definition_.header))
        header_.set("zaplaceno", QDate());
    for (const char* mark : {"stara", "starde"}) {
        if (has(mark))
            header_.set(mark, false);
    }
    refresh();
    return true;
}

void DocumentForm::followIssueDate()
{
    // The supply on the day of issue, and the due date so many days after it, move with a changed date of issue.
    const QDate issued = header_.get<QDate>("vystavena");
    if (luloz() && issuedWas_.isValid() && issued.isValid() && issued != issuedWas_) {
        if (header_.get<QDate>("uskut") == issuedWas_)
            header_.set("uskut", issued);
        if (definition_.header.hasField("splatnost") && header_.get<QDate>("splatnost").isValid())
            header_.set("splatnost", header_.get<QDate>("splatnost").addDays(issuedWas_.daysTo(issued)));
        refresh();
    }
    issuedWas_ = issued;
}

QDate DocumentForm::documentDay() const
{
    for (const char* field : {"uskut", "vystavena", "zaplaceno", "dosla"}) {
        if (definition_.header.hasField(field) && header_.get<QDate>(field).isValid())
            return header_.get<QDate>(field);
    }
    return {};
}

QString DocumentForm::dateFault() const
{
    // The posting takes the case's date, and the document's own, from the first of their fields that is filled;
    // without one the document would be posted undated into the last period.
    const Record header = header_.record();
    const auto filled = [&](const QString& field) { return header.get<QDate>(field).isValid(); };
    const auto shown = [this](const QString& field) { return definition_.card.contains(field); };
    for (const QStringList& fields : {caseDateFields(header), documentDateFields(header)}) {
        if (fields.isEmpty() || std::ranges::any_of(fields, filled))
            continue;
        const auto onCard = std::ranges::find_if(fields, shown);
        const QString field = onCard != fields.end() ? *onCard : fields.first();
        return "Vyplňte datum \"" + definition_.header.field(field).caption + "\". Doklad bez data nelze uložit.";
    }
    return {};
}

bool DocumentForm::mayBeSavedInItsYear()
{
    if (header_.eof())
        return true;
    const QDate accounting = caseDateOf(header_.record());
    if (!accounting.isValid())
        return true;
    // A taxable supply of another year is posted into a period of the case's year, which the user should know.
    if (definition_.header.hasField("uskut")) {
        const QDate supply = header_.get<QDate>("uskut");
        if (supply.isValid() && supply.year() != accounting.year())
            msg::vystraha("Datum uskutečnění zdanitelného plnění " + dtoc(supply) + " je v jiném roce než datum " +
                              "účetního případu " + dtoc(accounting) + ". Doklad se zaúčtuje do roku " +
                              QString::number(accounting.year()) + ".",
                          windowTitle());
    }
    // A case outside the firm's year would fall into a period of this year's books; the archives and the documents
    // marked old keep the earlier years' by design.
    const FiscalYear year = fiscalYear();
    const bool old = definition_.header.hasField("stara") && header_.get<bool>("stara");
    if (definition_.archive || old || year.PatriDoHR(accounting))
        return true;
    const auto [first, last] = year.current();
    // Where it goes: the period that its posting takes.
    const QString where = fconfig.lZibAutoObdobi() ? "Doklad se zaúčtuje do období " + casePeriod(accounting, true) +
                                                         " účetního roku " + dtoc(first) + " - " + dtoc(last) + ".\n"
                                                   : QString();
    return msg::lanone("Datum účetního případu " + dtoc(accounting) + " leží mimo účetní rok firmy (" + dtoc(first) +
                           " - " + dtoc(last) + ").\n" + where + "Přejete si doklad přesto uložit?",
                       false, windowTitle());
}

} // namespace zepir::sibling
