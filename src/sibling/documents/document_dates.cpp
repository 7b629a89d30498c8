#include "sibling/documents/document_form.h"

#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "sibling/core/fiscal.h"
#include "sibling/posting/form_posting.h"

// A document's dates: those that a new one is given, those that move together, and those that a save asks for.

namespace zepir::sibling {

void DocumentForm::proposeDates()
{
    // Every new document is dated on the working date: issued, arrived, supplied, paid or claimed then, and due then
    // until its partner says when. A cash document's supply follows its payment unless typed, and the date of an
    // invoice's accounting case follows its issue when the posting takes it.
    for (const char* field : {"vystavena", "dosla", "uskut", "splatnost", "zaplaceno", "odvod_dat", "narok_dat"}) {
        if (definition_.header.hasField(field) && definition_.card.contains(field) &&
            !(isCash() && QString(field) == "uskut"))
            header_.set(field, workingDate());
    }
    // A document whose card shows no date, the payroll's, is dated by the field that its posting reads.
    const QStringList caseFields = caseDateFields(header_.record());
    if (!caseFields.isEmpty() &&
        std::ranges::none_of(caseFields, [this](const QString& field) { return definition_.card.contains(field); }))
        header_.set(caseFields.first(), workingDate());
    if (definition_.header.hasField("vystavena"))
        issuedWas_ = workingDate();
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
    return msg::lanone("Datum účetního případu " + dtoc(accounting) + " leží mimo účetní rok firmy (" + dtoc(first) +
                           " - " + dtoc(last) + ").\nPřejete si doklad přesto uložit?",
                       false, windowTitle());
}

} // namespace zepir::sibling
