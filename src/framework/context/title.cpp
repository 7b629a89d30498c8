#include "framework/context/title.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "platform/core/clock.h"

#include <QMainWindow>

namespace zepir {

void settitulek(const QString& agenda)
{
    oApp.oMojeAplikace->cAgenda = agenda.isEmpty() ? QString() : " [" + agenda + "]";
    refreshTitle();
}

void refreshTitle()
{
    const zib2000& product = *oApp.oMojeAplikace;
    const QString practice = oApp.cFirma.isEmpty() ? QString() : oApp.cFirma + " - ";
    const QString date = dtoc(product.dDatum());
    setPlainTitle(practice + product.cTitulek + product.cAgenda +
                  (product.dDatum() == Clock::today() ? "   " + date : " <<< pracovní datum " + date + " >>>"));
}

void setPlainTitle(const QString& text)
{
    if (oApp.mainWindow)
        oApp.mainWindow->setWindowTitle(text);
}

} // namespace zepir
