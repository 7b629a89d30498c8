#include "framework/ui/dialogs/frmpopup.h"

#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "platform/widgets/look.h"

#include <QLabel>
#include <QMdiArea>
#include <QVBoxLayout>

namespace zepir {
namespace {

QPointer<frmpopup> display;

} // namespace

frmpopup& frmpopup::instance()
{
    if (!display)
        display = new frmpopup;
    return *display;
}

void frmpopup::followForm(const QObject& form, bool active, bool editing)
{
    if (!display)
        return;
    if (!active && editing && display->isVisible())
        display->hiddenFor_ = &form;
    const bool returns = active && display->hiddenFor_ == &form;
    if (returns)
        display->hiddenFor_.clear();
    display->setVisible(returns && editing && uziconfig.lZibStavovyDisplej());
}

frmpopup::frmpopup()
    : QFrame(oApp.mdiArea ? oApp.mdiArea->viewport() : nullptr), Ziblblzahlavi(new QLabel("Stav")),
      Ziblbltext(new QLabel("1.000.000,- Kč"))
{
    setObjectName("frmpopup");
    setAutoFillBackground(true);
    setBackground(this, look::kNotice);
    setTextColour(Ziblblzahlavi, Qt::white);
    Ziblbltext->setObjectName("Ziblbltext");
    Ziblbltext->setAlignment(Qt::AlignRight);
    auto* layout = new QVBoxLayout(this);
    for (QLabel* label : {Ziblblzahlavi, Ziblbltext}) {
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }
    setFixedSize(340, 80);
}

void frmpopup::setCastka(Decimal amount, const QString& lcmena)
{
    showValue(amount.toGrouped(2) + ' ' + lcmena + ' ', amount < 0 ? Qt::red : Qt::yellow, true);
}

void frmpopup::setZahlavi(const QString& header)
{
    Ziblblzahlavi->setText(header);
    appear();
}

void frmpopup::setStav(const QString& state)
{
    showValue(state, Qt::yellow, true);
}

void frmpopup::setZapati(const QString& footer)
{
    showValue(footer, Qt::lightGray, false);
}

void frmpopup::showValue(const QString& text, const QColor& colour, bool large)
{
    QFont letters = font();
    if (large)
        letters.setPointSize(20);
    letters.setBold(large);
    Ziblbltext->setFont(letters);
    Ziblbltext->setText(text);
    setTextColour(Ziblbltext, colour);
    Ziblblzahlavi->setAlignment(large ? Qt::AlignLeft : Qt::AlignRight);
    appear();
}

void frmpopup::appear()
{
    constexpr int kInset = 10;
    if (isHidden() && parentWidget())
        move(parentWidget()->width() - width() - kInset, parentWidget()->height() - height() - kInset);
    lower();
    setVisible(uziconfig.lZibStavovyDisplej());
}

} // namespace zepir
