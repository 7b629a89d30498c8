#include "practice/patients/foreigners_number.h"

#include "platform/core/clock.h"
#include "practice/accounts/code_checks.h"
#include "practice/core/birth_number.h"
#include "tables/karta.h"

namespace zepir {

ForeignerNumberDialog::ForeignerNumberDialog(Database database)
    : dlgwiz("dlg_rccizinec", "Rodné číslo cizince"), database_(std::move(database))
{
    setHelpContextId(501000);
    Panel& form = body();
    form.text(QString("Rodné číslo musí být vyplněno! %1").arg(kForeignersNumber)).named("lblVysvetleni");
    form.text("Takové číslo lze vytvořit z data narození a pohlaví:");
    bornBox_ = &form.date("Datum narození", born_).named("txtDat_nar");
    form.radio("Pohlaví", sex_, {"muž", "žena"}).named("opgPohlavi").horizontal();
}

void ForeignerNumberDialog::aboutToShow()
{
    born_ = ldDat_nar;
}

bool ForeignerNumberDialog::accept()
{
    if (!born_.isValid())
        return refuse("Vyplňte datum narození.", *bornBox_);
    if (born_ > Clock::today())
        return refuse("Datum narození nemůže být v budoucnosti.", *bornBox_);
    const std::optional<QString> number = foreignersNumber(born_, sex_ == 2, [this](const QString& candidate) {
        return database_.find(KARTA::rod_cis, candidate).has_value();
    });
    if (!number)
        return refuse("Pro toto datum narození nelze číslo cizince vytvořit. Zapište je ručně.", *bornBox_);
    ldDat_nar = born_;
    lcRod_cis = *number;
    return true;
}

} // namespace zepir
