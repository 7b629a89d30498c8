#include "practice/billing/registration_batch.h"

#include "platform/core/text.h"
#include "practice/billing/feedback.h"
#include "practice/billing/format/documents.h"
#include "practice/billing/run.h"
#include "tables/karta.h"
#include "tables/regpac.h"

namespace zepir {
namespace {

using Patients = std::vector<RecordOf<REGPACR>>;

RecordOf<REGPACR> registrationOf(const RecordOf<KARTA>& card)
{
    // The surname ends at the first blank of the padded name, so a single word is a surname.
    const QString name = padr(card[KARTA::jmeno], KARTA::definition().field(KARTA::jmeno).width);
    const qsizetype firstName = name.indexOf(u' ') + 1;
    return RecordOf<REGPACR>()
        .set(REGPACR::rod_cis, card[KARTA::rod_cis])
        .set(REGPACR::prijmeni, name.left(firstName))
        .set(REGPACR::jmeno, name.mid(firstName))
        .set(REGPACR::hpoj, card[KARTA::hpoj])
        .set(REGPACR::dat_reg, card[KARTA::dat_reg]);
}

QMap<QString, Patients> byInsurer(const Patients& patients)
{
    QMap<QString, Patients> groups;
    for (const auto& patient : patients)
        groups[patient[REGPACR::hpoj]].push_back(patient);
    return groups;
}

void addInsurer(const RegistrationBatch& batch, const QString& insurer, const Patients& patients, RunOutput& output)
{
    BatchFile file({insurer, batch.period}, batch.settings, output);
    const QString document = davkareg(file, patients);
    const QString folder = periodFolder(batch.settings, FolderKind::Registrations, batch.period).orThrow();

    RecordOf<REGPAC> row;
    row.set(REGPAC::mes, batch.period.cDavMes()).set(REGPAC::rok, batch.period.cDavRok());
    row.set(REGPAC::char_, batch.period.cDavChar()).set(REGPAC::poj, insurer).set(REGPAC::icz, batch.settings.icz);
    row.set(REGPAC::kdavka, output.addFile(folder, kdavkaName(insurer), file.bytes()));
    row.set(REGPAC::poznamka, "Č.dokladu: " + document).set(REGPAC::pocdav, 1).set(REGPAC::sumpocdokl, 1);
    row.set(REGPAC::posldavka, file.batches().front().number).set(REGPAC::typdav, codeOf(BatchType::Registrations));
    row.set(REGPAC::datregod, batch.days.from).set(REGPAC::datregdo, batch.days.to);
    row.set(REGPAC::lekar, batch.settings.doctor);
    output.addRows({patients.begin(), patients.end()}, output.addRow(row));
}

} // namespace

void readRegistrations(RegistrationBatch& batch, const Database& database, Feedback& feedback)
{
    const auto cards = database.rows<KARTA>()
                           .between(KARTA::dat_reg, batch.days.from, batch.days.to)
                           .orderedBy(KARTA::tags::jmeno)
                           .toList();
    Pass pass(feedback,
              {"Probíhá zápis do pracovních souborů. Čekejte...", 0, 100, "Načítám údaje z karet pacientů..."},
              std::ssize(cards));
    for (const auto& card : cards) {
        const QString insurer = card[KARTA::hpoj];
        if (!card[KARTA::dat_reg].isNull() && !insurer.isEmpty() && batch.scope.takesInsurer(insurer) &&
            batch.scope.takesDoctor(card[KARTA::lekar]))
            batch.patients.push_back(registrationOf(card));
        pass.advance();
    }
}

QStringList obstaclesOf(const RegistrationBatch& batch, const Database& database)
{
    QStringList warnings = unknownInsurers(database, byInsurer(batch.patients).keys());
    if (isBlank(batch.settings.icp)) {
        warnings
            << "V nastavení osobní konfigurace není uvedeno IČP. Zapiště IČP do osobní konfigurace lékaře a spusťte "
               "vytvoření dávky znovu.";
    }
    return warnings;
}

Status writeRegistrationBatch(const RegistrationBatch& batch, const RunLock& lock, Feedback& feedback)
{
    const QMap<QString, Patients> groups = byInsurer(batch.patients);
    RunOutput output(lock);
    ZEPIR_TRY(output.produce([&] {
        for (int done = 0; const auto& [insurer, patients] : groups.asKeyValueRange()) {
            addInsurer(batch, insurer, patients, output);
            feedback.showPass("Sestavuji dávku pro pojišťovnu: " + insurer, 100);
            feedback.showStep("Vytvářím dávku registračních lístků. Čekejte...", ++done * 100 / int(groups.size()));
        }
    }));
    return output.store();
}

} // namespace zepir
