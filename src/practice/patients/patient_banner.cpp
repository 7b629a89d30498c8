#include "practice/patients/patient_banner.h"

#include "framework/context/product.h"
#include "platform/core/text.h"
#include "platform/widgets/form.h"
#include "platform/widgets/look.h"
#include "platform/widgets/panel.h"

namespace zepir {

namespace {

QString ageOf(const Patient& patient)
{
    if (patient[KARTA::dat_umr].isValid())
        return "† " + dtoc(patient[KARTA::dat_umr]);
    if (!patient[KARTA::dat_nar].isValid())
        return {};
    const int years = yearsBetween(patient[KARTA::dat_nar], workingDate());
    return QString::number(years) + (years == 1 ? " rok" : years >= 2 && years <= 4 ? " roky" : " let");
}

QString detailsOf(const Patient& patient)
{
    if (patient[KARTA::rod_cis].isEmpty())
        return {};
    const QString insurer = patient[KARTA::hpoj].isEmpty() ? "" : "poj. " + patient[KARTA::hpoj];
    return joinFilled({patient[KARTA::rod_cis], ageOf(patient), insurer + (patient[KARTA::htyp] == "4" ? " (EU)" : ""),
                       isRegistered(patient, workingDate()) ? "registrován" : "neregistrován"},
                      "  ·  ");
}

} // namespace

QWidget* makePatientBanner(Form& form, const CursorOf<KARTA>& patients)
{
    auto* band = new Panel(form, &form, Panel::Flow::Across);
    band->setContentsMargins(look::kMargin, 8, look::kMargin, 8);
    setBackground(band, look::kAccentLight);
    band->icon("zib_user", 22);
    band->textOf([&] { return patients[KARTA::jmeno]; }).named("lblJmeno").heading();
    band->textOf([&] { return "  " + detailsOf(patients.record()); }).named("lblUdaje");
    band->stretch();
    band->textOf([&] { return patients[KARTA::alergie].isEmpty() ? "" : "Alergie: " + patients[KARTA::alergie]; })
        .named("lblAlergie")
        .alarm();
    return band;
}

} // namespace zepir
