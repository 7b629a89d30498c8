#include "sibling/posting/auto_posting.h"

#include "framework/context/msg.h"
#include "sibling/core/settings.h"
#include "sibling/posting/zibuct.h"

namespace zepir::sibling {
namespace {

bool inJournalLines(const frmapp& owner)
{
    return owner.aktalias().alias().toUpper().startsWith("UCT2R");
}

} // namespace

void autouct0(frmapp& owner, const QString& cZdroj, bool lPridano)
{
    if (inJournalLines(owner))
        return;
    owner.lZauctuj = false;
    if (!lPridano && msg::lanone("Přejete si provést znovu automatické zaúčtování dokladu ?", false, cZdroj))
        owner.lZauctuj = true;
}

void autouct(frmapp& owner, const std::vector<Value>& parameters)
{
    // The journal stays open in the form, which stores the entry with the document when it saves.
    for (const char* table : {"UCT2", "UCT2R", "CISDOKL"})
        if (!owner.session().find(table))
            owner.open(owner.mainTable().database(), table);
    // A firm that derives its periods gives a new entry the month of the case; a re-posted one keeps its own.
    std::vector<Value> values = parameters;
    if (values.size() == 21 && fconfig.lZibAutoObdobi()) {
        if (const Value& day = values[10]; std::holds_alternative<QDate>(day) && std::get<QDate>(day).isValid())
            values[9] = QString("%1").arg(std::get<QDate>(day).month(), 2, 10, QChar('0'));
    }
    // The table in front at the call decides whether the path only compares.
    zibuct(owner, owner.mainTable().database(), owner.aktalias().alias()).autouct(values, zibuct::RateText::Whole);
}

void autouct1(frmapp& owner)
{
    zibuct(owner, owner.mainTable().database(), owner.aktalias().alias()).autouct1();
}

} // namespace zepir::sibling
