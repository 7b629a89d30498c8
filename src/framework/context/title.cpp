#include "framework/context/title.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/product.h"
#include "platform/core/clock.h"
#include "platform/table/database.h"

#include <QMainWindow>

namespace zepir {

void settitulek(const QString& agenda)
{
    oApp.oMojeAplikace->cAgenda = agenda.isEmpty() ? QString() : " [" + agenda + "]";
    refreshTitle();
}

namespace {

// Only the firms of the sibling products have the business-year switch; a practice's title has no year.
QString yearPart()
{
    // Without an open firm there is no year of its own, only the settings' defaults.
    if (!oApp.database || !oApp.database->isOpen())
        return {};
    const config& settings = oApp.oFConfig;
    // Between firms the settings hold only their defaults, which name no firm's year.
    if (!settings.isOpen())
        return {};
    const std::optional<Value> business = settings.find("lZibHospRok");
    if (!business || !std::holds_alternative<bool>(*business))
        return {};
    if (std::get<bool>(*business)) {
        const std::optional<Value> from = settings.find("dZibHospRokOd");
        const std::optional<Value> to = settings.find("dZibHospRokDo");
        const auto date = [](const std::optional<Value>& value) {
            return value && std::holds_alternative<QDate>(*value) ? std::get<QDate>(*value) : QDate();
        };
        if (!date(from).isValid() || !date(to).isValid())
            return {};
        return " { Hospodářský rok " + dtoc(date(from)) + " - " + dtoc(date(to)) + "} ";
    }
    const std::optional<Value> year = settings.find("cZibRok");
    if (!year || !std::holds_alternative<QString>(*year))
        return {};
    return " { Účetní rok " + std::get<QString>(*year).trimmed() + "} ";
}

} // namespace

void refreshTitle()
{
    const zib2000& product = *oApp.oMojeAplikace;
    const QString practice = oApp.cFirma.isEmpty() ? QString() : oApp.cFirma + " - ";
    const QString date = dtoc(product.dDatum());
    setPlainTitle(practice + product.cTitulek + product.cAgenda + yearPart() +
                  (product.dDatum() == Clock::today() ? "   " + date : " <<< pracovní datum " + date + " >>>"));
}

void setPlainTitle(const QString& text)
{
    if (oApp.mainWindow)
        oApp.mainWindow->setWindowTitle(text);
}

} // namespace zepir
