#include "practice/billing/monthly_batch.h"

#include "platform/core/text.h"
#include "practice/accounts/tariff.h"
#include "practice/billing/claims.h"
#include "practice/billing/davky_fields.h"
#include "practice/billing/feedback.h"
#include "practice/billing/filed_batches.h"
#include "practice/billing/format/documents.h"
#include "practice/billing/format/invoice_file.h"
#include "practice/billing/run.h"
#include "tables/davkyr.h"
#include "tables/faktury.h"
#include "tables/karta.h"

#include <QScopeGuard>

#include <algorithm>

namespace zepir {
namespace {

template <typename Table>
std::vector<RecordOf<Table>> careWithin(const Database& database, const DateRange& days, const BatchScope& scope)
{
    auto rows = database.rows<Table>().between(Table::vdat, days.from, days.to).inStoredOrder().toList();
    std::erase_if(rows, [&](const auto& row) { return !scope.takesDoctor(row[Table::provedl]); });
    return rows;
}

RecordOf<POJISTOV> insurerRow(const Database& database, const QString& code)
{
    if (const auto row = database.find(POJISTOV::kod, code))
        return *row;
    throw Failure(0, unknownInsurers(database, {code}).value(0));
}

/// The doctor's own agreement with the insurer, or else the run's code at the insurer's rate per kilometre.
TransportRate transportRateOf(const MonthlyBatch& batch, const RecordOf<POJISTOV>& insurer)
{
    const TransportRate agreed = batch.settings.transportRates.value(insurer[POJISTOV::kod].trimmed());
    return agreed.code.isEmpty() ? TransportRate{batch.options.contents.cDopKod, insurer[POJISTOV::sazbakm]} : agreed;
}

/// What the run bills one insurer for capitation, at the doctor's rate and the given bonus.
Capitation capitationOf(const MonthlyBatch& batch, const QString& insurer, Decimal bonus, Feedback& feedback)
{
    const BatchContents& contents = batch.options.contents;
    // A flat rate and a capitation never stand on one invoice.
    if (!contents.lKapAno || batch.settings.dental ||
        (contents.lPausAno && batch.settings.flatRates.contains(insurer)) || batch.billed.capitation.contains(insurer))
        return {};
    const Decimal rate = batch.settings.capitationRate + bonus;
    return kapplat(batch.registered, insurer, contents.lDgKoef ? rate * batch.nDgKoef : rate, feedback);
}

/// Puts together the files and the rows of one insurer.
class InsurerWriter {
public:
    InsurerWriter(const MonthlyBatch& batch, const AccountsByAddressee& accounts, const QString& code,
                  const Database& database, RunOutput& output, Feedback& feedback)
        : batch_(batch), accounts_(accounts), contents_(batch.options.contents), settings_(batch.settings),
          insurer_(insurerRow(database, code)), code_(code), output_(output), feedback_(feedback)
    {
    }

    /// False when an earlier run of the period billed all there was.
    bool davkamix();

private:
    BatchFile fileOfAccounts(bool eu) const;
    TransportRate transportRate() const;
    Capitation capitation() const;
    void davkaeu();
    void record(const BatchFile& file, const AgreedPayments& agreed);
    void addInvoice(const BatchFile& file, const AgreedPayments& agreed, const QString& folder);

    const MonthlyBatch& batch_;
    const AccountsByAddressee& accounts_;
    const BatchContents& contents_;
    const BillingSettings& settings_;
    RecordOf<POJISTOV> insurer_;
    QString code_;
    RunOutput& output_;
    Feedback& feedback_;
    RecordOf<DAVKY> row_;
    std::vector<Record> batchRows_;
};

bool InsurerWriter::davkamix()
{
    BatchFile file = fileOfAccounts(false);
    davkanp(file, batch_.irregularCare, insurer_);
    // A month's flat transport is billed once, as its trips are.
    if (contents_.lDopAno && !(isFlatPerMonth(transportRate()) && batch_.flatTransportBilled.contains(code_)))
        davkadop(file, batch_.trips, insurer_, transportRate());

    const Capitation paid = capitation();
    const auto unlessBilled = [&](const QMap<QString, Decimal>& agreed, const QMap<QString, QString>& billed) {
        return billed.contains(code_) ? Decimal(0) : agreed.value(code_);
    };
    const AgreedPayments agreed{
        .flatRate = contents_.lPausAno ? unlessBilled(settings_.flatRates, batch_.billed.flatRate) : 0,
        .capitation = paid.nKapCena,
        .maximum = contents_.lMaxUhrAno ? unlessBilled(settings_.maximumPayments, batch_.billed.maximum) : 0};
    // An insurer that the run bills nothing gets no row and no invoice of nothing: whether an earlier run of the
    // period billed all there was, or its patients are another doctor's.
    if (file.bytes().isEmpty() && !accounts_.hasEu(code_) && agreed.flatRate == 0 && agreed.capitation == 0 &&
        agreed.maximum == 0)
        return false;
    const BatchPeriod& period = batch_.options.period;
    row_.set(DAVKY::mes, period.cDavMes()).set(DAVKY::rok, period.cDavRok()).set(DAVKY::char_, period.cDavChar());
    row_.set(DAVKY::poj, code_).set(DAVKY::icz, settings_.icz).set(DAVKY::lekar, settings_.doctor);
    row_.set(DAVKY::pocjedpoj, paid.nPocJedPoj).set(DAVKY::kapcena, agreed.capitation);
    row_.set(DAVKY::pauscena, agreed.flatRate).set(DAVKY::maxuhrada, agreed.maximum);
    // The national invoice comes first, of nothing too where the insurer's care is all of the EU.
    record(file, agreed);
    davkaeu();
    output_.addRows(batchRows_, output_.addRow(row_));
    return true;
}

BatchFile InsurerWriter::fileOfAccounts(bool eu) const
{
    BatchFile file({code_, batch_.options.period, eu}, settings_, output_);
    davkaau(file, accounts_);
    davkapvo(file, accounts_);
    return file;
}

TransportRate InsurerWriter::transportRate() const
{
    return transportRateOf(batch_, insurer_);
}

Capitation InsurerWriter::capitation() const
{
    return capitationOf(batch_, code_, settings_.capitationBonuses.value(code_), feedback_);
}

void InsurerWriter::davkaeu()
{
    if (accounts_.hasEu(code_))
        record(fileOfAccounts(true), {});
}

void InsurerWriter::record(const BatchFile& file, const AgreedPayments& agreed)
{
    const Addressee& to = file.addressee();
    const DavkyFields& fields = davkyFields(to.eu);
    const QString folder = periodFolder(settings_, to.eu ? FolderKind::Eu : FolderKind::National, to.period).orThrow();
    const CareSums sums = file.sums();

    row_.set(fields.kdavka, output_.addFile(folder, kdavkaName(code_), file.bytes()));
    row_.set(fields.pocdav, file.batches().size()).set(fields.sumpocdokl, file.documents());
    row_.set(fields.sumbody, sums.points).set(fields.sumcenbod, sums.priceOfPoints);
    row_.set(fields.summatkc, sums.material).set(fields.sumcena, sums.drugs);
    row_.set(fields.vdavkachkc, sums.inBatches()).set(fields.celkemkc, agreed.totalWith(sums));
    for (const Batch& batch : file.batches()) {
        batchRows_.push_back(RecordOf<DAVKYR>()
                                 .set(DAVKYR::posldavka, batch.number)
                                 .set(DAVKYR::eu, to.eu ? "X" : "")
                                 .set(DAVKYR::typdav, codeOf(batch.type))
                                 .set(DAVKYR::pocdokl, batch.documents)
                                 .set(DAVKYR::body, batch.sums.points)
                                 .set(DAVKYR::matkc, batch.sums.material)
                                 .set(DAVKYR::cena, batch.sums.drugs)
                                 .set(DAVKYR::cenbod, batch.sums.priceOfPoints));
    }
    if (contents_.lFakAno)
        addInvoice(file, agreed, folder);
}

void InsurerWriter::addInvoice(const BatchFile& file, const AgreedPayments& agreed, const QString& folder)
{
    const auto [number, isFree] = output_.nextInvoice();
    if (!isFree) {
        feedback_.warnUser("Byla již vyčerpána všechna čísla faktur. Doporučujeme vymazat staré faktury a provést nové "
                           "nastavení číselné řady v konfiguraci.",
                           "Faktury");
    }
    const int ownTerm = insurer_[POJISTOV::dobasplat].toInt();
    const QDate due = settings_.workingDate.addDays(ownTerm != 0 ? ownTerm : settings_.paymentDays);
    const Invoice invoice{number, settings_.workingDate, due, batch_.options.invoice, agreed};

    const DavkyFields& fields = davkyFields(file.addressee().eu);
    row_.set(fields.fdavka, output_.addFile(folder, fdavkaName(code_), davkafak(file, invoice)));
    row_.set(fields.fakdavobd, invoice.options.kind == InvoiceKind::ForBatches ? "D" : "O");
    row_.set(fields.fakcislo, number).set(fields.fakvystav, invoice.issued).set(fields.faksplat, due);
    output_.addRow(RecordOf<FAKTURY>()
                       .set(FAKTURY::doklad, number)
                       .set(FAKTURY::mes, row_[DAVKY::mes])
                       .set(FAKTURY::rok, row_[DAVKY::rok])
                       .set(FAKTURY::kcs, row_[fields.celkemkc])
                       .set(FAKTURY::vystavena, invoice.issued)
                       .set(FAKTURY::splatnost, due)
                       .set(FAKTURY::icoodb, code_)
                       .set(FAKTURY::lekar, settings_.doctor));
}

} // namespace

QStringList billedEarlier(const MonthlyBatch& batch)
{
    const BatchContents& contents = batch.options.contents;
    const BillingSettings& settings = batch.settings;
    const BatchPeriod& period = batch.options.period;
    QStringList said;
    for (const QString& code : insurersOf(batch)) {
        const auto note = [&](bool due, const QMap<QString, QString>& billed, const QString& payment) {
            if (!due || !billed.contains(code))
                return;
            const QString invoice = billed.value(code);
            said << QString("%1 pojišťovně %2 za období %3/%4 již byla vyúčtována %5.")
                        .arg(payment, code, period.cDavMes(), period.cDavRok(),
                             invoice.isEmpty() ? "dřívější dávkou" : "fakturou č. " + invoice);
        };
        const bool flatRate = contents.lPausAno && settings.flatRates.contains(code);
        note(contents.lKapAno && !settings.dental && !flatRate, batch.billed.capitation, "Kapitační platba");
        note(flatRate, batch.billed.flatRate, "Paušální platba");
        note(contents.lMaxUhrAno && settings.maximumPayments.contains(code), batch.billed.maximum, "Maximální úhrada");
    }
    return said;
}

QStringList unsaidEarlierBills(const MonthlyBatch& batch)
{
    QStringList said = billedEarlier(batch);
    if (!batch.billedCare.isEmpty())
        said << "Původní dávka již vyúčtovala:\n" + batch.billedCare.join('\n');
    said.removeIf([&](const QString& line) { return batch.saidEarlier.contains(line); });
    return said;
}

QString earlierBillsText(const QStringList& lines)
{
    return lines.isEmpty() ? QString() : lines.join('\n') + "\n\nZnovu se neúčtuje.";
}

std::vector<std::pair<QString, Capitation>> expectedCapitation(const MonthlyBatch& batch)
{
    // The recapitulation has already warned of every patient without a birth date.
    Feedback silent;
    std::vector<std::pair<QString, Capitation>> expected;
    for (const QString& insurer : insurersOf(batch)) {
        if (const Capitation paid = capitationOf(batch, insurer, 0, silent); paid.nPocJedPoj != 0 || paid.nKapCena != 0)
            expected.emplace_back(insurer, paid);
    }
    return expected;
}

void readEarlierBills(MonthlyBatch& batch, const Database& database)
{
    const BatchPeriod& period = batch.options.period;
    batch.billed = {};
    const auto note = [&](QMap<QString, QString>& billed, const QString& insurer, const QString& invoice) {
        if (!billed.contains(insurer))
            billed.insert(insurer, invoice);
    };
    // A deleted row that was handed over still says what the insurer holds, whatever became of its files.
    for (const auto& row :
         database.rows<DAVKY>().withDeleted().matching(DAVKY::rok, period.cDavRok()).inStoredOrder()) {
        if (row[DAVKY::mes] != period.cDavMes() || row[DAVKY::icz].trimmed() != batch.settings.icz.trimmed())
            continue;
        if (row.isDeleted() && !row[DAVKY::odeslana].isValid())
            continue;
        const QString insurer = row[DAVKY::poj].trimmed();
        for (const auto& [field, billed] : {std::pair{DAVKY::kapcena, &batch.billed.capitation},
                                            {DAVKY::pauscena, &batch.billed.flatRate},
                                            {DAVKY::maxuhrada, &batch.billed.maximum}}) {
            if (row[field] != 0)
                note(*billed, insurer, row[DAVKY::fakcislo].trimmed());
        }
    }
    // The invoices that went to the insurers say so too, whatever became of their rows.
    const auto filed = filedBatches(database, true).orThrow();
    for (const FiledBatch& file : filed) {
        QString insurer = file.insurer;
        QString invoice;
        bool ours = false;
        for (const ReadRecord& record : file.records) {
            const QChar kind = record.line.isEmpty() ? QChar() : record.line.front();
            if (kind == 'F') {
                ours = record["IČZ"].trimmed() == batch.settings.icz.trimmed();
                insurer = record["Pojišťovna"].trimmed().isEmpty() ? insurer : record["Pojišťovna"].trimmed();
            } else if (kind == 'V' || kind == 'Z') {
                ours = ours && record["Měsíc"].trimmed() == period.cDavMes() &&
                       record["Rok"].trimmed() == period.cDavRok();
                invoice = record["Číslo faktury"].trimmed();
            }
            if (!ours || (kind != 'D' && kind != 'Z'))
                continue;
            switch (PaymentKind(record["Druh úhrady"].toInt())) {
            case PaymentKind::Capitation:
                note(batch.billed.capitation, insurer, invoice);
                break;
            case PaymentKind::FlatRate:
                note(batch.billed.flatRate, insurer, invoice);
                break;
            case PaymentKind::Maximum:
                note(batch.billed.maximum, insurer, invoice);
                break;
            case PaymentKind::Performance:
                break;
            }
        }
    }
}

void readOtherCare(MonthlyBatch& batch, const Database& database)
{
    const BatchContents& contents = batch.options.contents;
    if (contents.lNPAno)
        batch.irregularCare = careWithin<VYKAZA>(database, contents.irregularCareDays, batch.options.scope);
    if (contents.lDopAno)
        batch.trips = careWithin<DOLEVA>(database, contents.transportDays, batch.options.scope);
    // They have no closing mark of their own: the batches say what they billed.
    batch.billedCare = setAsideBilledCare(batch, database).orThrow();
}

QStringList insurersOf(const MonthlyBatch& batch)
{
    const BatchContents& contents = batch.options.contents;
    QStringList codes;
    if (batch.options.scope.insurers) {
        codes = *batch.options.scope.insurers;
    } else {
        // Thousands of accounts name a few insurers: each is made a text once.
        std::vector<QByteArrayView> named;
        for (const BilledAccount& account : batch.accounts) {
            if (const QByteArrayView code = account.head.textBytes(UCTY::hpoj);
                std::ranges::find(named, code) == named.end()) {
                named.push_back(code);
                codes << QString::fromUtf8(code);
            }
        }
        for (const auto& care : batch.irregularCare)
            codes << care[VYKAZA::vpoj];
        for (const auto& trip : batch.trips)
            codes << trip[DOLEVA::vpoj];
        if (contents.lKapAno)
            codes << batch.registered.insurers;
        if (contents.lPausAno)
            codes << batch.settings.flatRates.keys();
        if (contents.lDopAno)
            codes << batch.settings.transportRates.keys();
    }
    codes.removeDuplicates();
    codes.sort();
    return codes;
}

QStringList invoicedInsurers(const MonthlyBatch& batch)
{
    const BatchContents& contents = batch.options.contents;
    const BillingSettings& settings = batch.settings;
    const auto bills = [&](const QString& code) {
        const auto has = [&](const auto& rows, auto field) {
            return std::ranges::any_of(rows, [&](const auto& row) { return row[field] == code; });
        };
        const bool anyAccount = std::ranges::any_of(
            batch.accounts, [&](const BilledAccount& account) { return account.head[UCTY::hpoj] == code; });
        // Only the patients of the run's scope are paid for, whoever else is registered with the insurer.
        const bool capitation = contents.lKapAno && !settings.dental && !batch.billed.capitation.contains(code) &&
                                std::ranges::any_of(batch.registered.patients,
                                                    [&](const auto& patient) { return patient.insurer == code; });
        const bool flatRate =
            contents.lPausAno && settings.flatRates.contains(code) && !batch.billed.flatRate.contains(code);
        const bool maximum =
            contents.lMaxUhrAno && settings.maximumPayments.contains(code) && !batch.billed.maximum.contains(code);
        return anyAccount || has(batch.irregularCare, VYKAZA::vpoj) || has(batch.trips, DOLEVA::vpoj) || capitation ||
               flatRate || maximum;
    };
    QStringList codes = insurersOf(batch);
    codes.removeIf([&](const QString& code) { return !bills(code); });
    return codes;
}

QString settingsFault(const BillingSettings& settings)
{
    if (isBlank(settings.icp))
        return "V nastavení osobní konfigurace není uvedeno IČP. Zapište IČP do osobní konfigurace lékaře a spusťte "
               "vytvoření dávky znovu.";
    return {};
}

QString idleAgreements(const BatchContents& contents, const BillingSettings& settings)
{
    const auto anyAmount = [](const QMap<QString, Decimal>& agreed) {
        return std::ranges::any_of(agreed, [](Decimal amount) { return !amount.isZero(); });
    };
    QStringList idle;
    if (contents.lPausAno && !anyAmount(settings.flatRates))
        idle << "\"Uplatnit paušál na výkony dle osobní konfigurace\": v osobní konfiguraci lékaře (Sazby a úhrady) "
                "není pro žádnou "
                "pojišťovnu zadán paušál.";
    if (contents.lMaxUhrAno && !anyAmount(settings.maximumPayments))
        idle << "\"Uplatnit maximální úhradu dle osobní konfigurace\": v osobní konfiguraci lékaře (Sazby a úhrady) "
                "není pro žádnou "
                "pojišťovnu zadána maximální úhrada.";
    if (idle.isEmpty())
        return {};
    return "Tyto volby dávku nijak nezmění:\n\n" + idle.join('\n') + "\n\nPřejete si přesto pokračovat?";
}

QString invoiceGaps(const MonthlyBatch& batch, const Database& database)
{
    if (!batch.options.contents.lFakAno)
        return {};
    QStringList gaps;
    if (isBlank(batch.settings.bankAccount) || isBlank(batch.settings.bankCode))
        gaps << "V osobní konfiguraci lékaře není zadán bankovní účet nebo kód banky, na který mají pojišťovny platit.";
    QStringList withoutAddress;
    for (const QString& code : invoicedInsurers(batch)) {
        const auto insurer = database.find(POJISTOV::kod, code);
        if (insurer && isBlank((*insurer)[POJISTOV::adr1]) && isBlank((*insurer)[POJISTOV::adr2]))
            withoutAddress << code;
    }
    if (!withoutAddress.isEmpty())
        gaps << "V Číselníku pojišťoven chybí adresa pojišťovny " + withoutAddress.join(", ") + ".";
    if (gaps.isEmpty())
        return {};
    return "Faktury nebudou úplné:\n\n" + gaps.join("\n") + "\n\nPřejete si přesto pokračovat?";
}

namespace {

/// The points of each insurer that its rate of nothing would bill for nothing.
QStringList unratedPoints(const QMap<QString, Decimal>& points, const Tariff& tariff)
{
    QStringList warnings;
    for (const auto& [insurer, sum] : points.asKeyValueRange()) {
        if (sum > 0 && tariff.pointRate(insurer) == Decimal()) {
            warnings << QString(
                            "Sazba za bod pojišťovny %1 je nulová, a %2 bodů jejích účtů by tak bylo vyúčtováno za "
                            "0,00 Kč. Zadejte sazbu za bod v Číselníku pojišťoven nebo v osobní konfiguraci lékaře, "
                            "přeceňte účty a spusťte vytvoření dávky znovu.")
                            .arg(insurer, sum.toString());
        }
    }
    return warnings;
}

} // namespace

namespace {

/// For each insurer that the list lacks, who names it: the run's accounts, and the cards.
QStringList unknownInsurersOf(const MonthlyBatch& batch, const Database& database)
{
    constexpr int kNamed = 20;
    QStringList warnings;
    for (const QString& code : insurersOf(batch)) {
        QStringList warning = unknownInsurers(database, {code});
        if (warning.isEmpty())
            continue;
        QStringList whose;
        for (const BilledAccount& account : batch.accounts) {
            if (account.head[UCTY::hpoj] == code)
                whose << "účet " + account.head[UCTY::hciv] + " " + account.head[UCTY::hjmeno].trimmed();
        }
        for (const auto& card : database.matching(KARTA::hpoj, code).inStoredOrder())
            whose << "karta " + card[KARTA::jmeno].trimmed() + " " + card[KARTA::rod_cis];
        const qint64 count = whose.size();
        whose = whose.mid(0, kNamed);
        if (count > kNamed)
            whose << QString("a další (%1)").arg(count - kNamed);
        if (!whose.isEmpty())
            warning[0] += "\nPojišťovnu uvádí:\n" + whose.join('\n') +
                          "\nZapište pojišťovnu do Číselníku pojišťoven, nebo ji na kartách a účtech opravte.";
        warnings << warning;
    }
    return warnings;
}

} // namespace

QStringList unratedTrips(const MonthlyBatch& batch, const Database& database)
{
    if (!batch.options.contents.lDopAno)
        return {};
    QMap<QString, Decimal> kilometres;
    for (const auto& trip : batch.trips)
        kilometres[trip[DOLEVA::vpoj].trimmed()] += trip[DOLEVA::vkm];
    QStringList warnings;
    for (const auto& [code, km] : kilometres.asKeyValueRange()) {
        const auto insurer = database.find(POJISTOV::kod, code);
        if (!insurer)
            continue; // named among the unknown insurers
        const TransportRate rate = transportRateOf(batch, *insurer);
        if (rate.amount != 0 || isFlatPerMonth(rate))
            continue;
        warnings << QString("Sazba Kč/Km pojišťovny %1 je nulová, a %2 km jejích cest by tak bylo vyúčtováno za "
                            "0,00 Kč. Zadejte sazbu Kč/Km v Číselníku pojišťoven nebo v osobní konfiguraci lékaře a "
                            "spusťte vytvoření dávky znovu.")
                        .arg(code, km.toCzech(0));
    }
    return warnings;
}

QStringList obstaclesOf(const MonthlyBatch& batch, const Database& database)
{
    QStringList warnings = unknownInsurersOf(batch, database);
    if (batch.options.contents.lKapAno && !batch.settings.dental && !batch.registered.withoutInsurer.isEmpty()) {
        warnings << "Registrovaní pacienti bez zdravotní pojišťovny, za které nelze vyúčtovat kapitační platbu:\n\n" +
                        batch.registered.withoutInsurer.join('\n') +
                        "\n\nDoplňte pojišťovnu na kartě pacienta a spusťte vytvoření dávky znovu.";
    }
    if (const QString fault = settingsFault(batch.settings); !fault.isEmpty())
        warnings << fault;
    // Points at no rate would be billed for nothing, and the insurer pays what the invoice asks.
    QMap<QString, Decimal> points;
    const Tariff tariff(database);
    UnpricedLines unpriced;
    for (const BilledAccount& account : batch.accounts) {
        Decimal unpricedPoints;
        for (const auto& line : account.procedures) {
            if (line[UCTYVYK::cenbod] == 0)
                unpricedPoints += line[UCTYVYK::vbod];
        }
        points[account.head[UCTY::hpoj]] += unpricedPoints;
        unpriced.note(account.head, unpricedPoints, tariff);
    }
    if (const QString warning = unpriced.warning(); !warning.isEmpty())
        warnings << warning;
    warnings << unratedPoints(points, tariff);
    warnings << unratedTrips(batch, database);
    return warnings;
}

void UnpricedLines::note(const RecordOf<UCTY>& account, Decimal points, const Tariff& tariff)
{
    // Priced while the rate was nothing: the rate set since does not reach a line that is not priced again.
    if (points <= 0 || tariff.pointRate(account[UCTY::hpoj]) == Decimal())
        return;
    accounts << QString("Účet %1 (%2): %3 bodů bez ceny")
                    .arg(account[UCTY::hciv], account[UCTY::hjmeno].trimmed(), points.toString());
    const QDate day = account[UCTY::hdat];
    days.from = days.from.isValid() && days.from <= day ? days.from : firstOfMonth(day);
    days.to = days.to.isValid() && days.to >= day ? days.to : lastOfMonth(day);
}

QString UnpricedLines::warning() const
{
    if (accounts.isEmpty())
        return {};
    return "Výkony těchto účtů byly oceněny nulovou sazbou za bod a byly by vyúčtovány za 0,00 Kč:\n\n" +
           accounts.join('\n') +
           QString("\n\nPřeceňte výkony na otevřených účtech za období %1 - %2 (Hromadně → Přecenění účtů a receptů) "
                   "a spusťte vytvoření dávky znovu.")
               .arg(days.from.toString("dd.MM.yyyy"), days.to.toString("dd.MM.yyyy"));
}

UnpricedLines unpricedLines(const Database& database)
{
    Tariff tariff(database);
    tariff.remember();
    QMap<QString, Decimal> points;
    // Only the open accounts are told of, so only their lines are read, by the accounts' numbers: the mark of a line
    // has no tag, and a walk of them all would read the practice's whole history. Of each open line only the fields
    // that tell its points and price.
    std::vector<QString> open;
    for (auto& [recno, number] : database.matching(UCTY::hukl, "").texts(UCTY::hciv))
        open.push_back(std::move(number));
    visitProcedureLines(database, std::move(open), {UCTYVYK::hciv, UCTYVYK::cenbod, UCTYVYK::vbod, UCTYVYK::vukl},
                        [&](const QString& number, Record&& row) {
                            const RecordOf<UCTYVYK> line(std::move(row));
                            if (line[UCTYVYK::vukl].isEmpty() && line[UCTYVYK::cenbod] == 0 && line[UCTYVYK::vbod] > 0)
                                points[number] += line[UCTYVYK::vbod];
                        });
    UnpricedLines unpriced;
    for (const auto& [number, sum] : points.asKeyValueRange()) {
        for (const auto& account : database.matching(UCTY::hciv, number)) {
            if (account[UCTY::hukl].isEmpty())
                unpriced.note(account, sum, tariff);
        }
    }
    return unpriced;
}

QStringList unratedPoints(const Database& database)
{
    // Asked once for each open account: most accounts share a few insurers.
    Tariff tariff(database);
    tariff.remember();
    QHash<QString, QString> insurerOf;
    database.matching(UCTY::hukl, "").forEach({UCTY::hciv, UCTY::hpoj}, [&](Record&& row) {
        const RecordOf<UCTY> account(std::move(row));
        if (const QString insurer = account[UCTY::hpoj]; tariff.pointRate(insurer) == Decimal())
            insurerOf.insert(account[UCTY::hciv], insurer);
    });
    QMap<QString, Decimal> points;
    if (!insurerOf.isEmpty()) {
        for (const auto& line : database.matching(UCTYVYK::vukl, "")) {
            const auto account = insurerOf.constFind(line[UCTYVYK::hciv]);
            if (account != insurerOf.cend() && line[UCTYVYK::cenbod] == 0)
                points[*account] += line[UCTYVYK::vbod];
        }
    }
    return unratedPoints(points, tariff);
}

QString nothingToBill(const MonthlyBatch& batch)
{
    const BatchPeriod& period = batch.options.period;
    return QString(billedEarlier(batch).isEmpty() && batch.billedCare.isEmpty()
                       ? "Za období %1/%2 není pro zadané podmínky co vyúčtovat. Nová dávka se nevytváří."
                       : "Za období %1/%2 již bylo vše vyúčtováno dřívější dávkou. Nová dávka se nevytváří.")
        .arg(period.cDavMes(), period.cDavRok());
}

Status writeMonthlyBatch(const MonthlyBatch& batch, RunOutput& output, Feedback& feedback)
{
    const QStringList codes = insurersOf(batch);
    const Database database = output.database();
    const QStringList billedBefore = billedEarlier(batch);
    // Each is noted, so none may cut the others short; the run says them all at once, unless its window did.
    const auto sayBilledBefore = qScopeGuard([&] {
        if (const QStringList said = unsaidEarlierBills(batch); !said.isEmpty())
            feedback.warnUser(earlierBillsText(said), "Vytvoření dávky");
    });
    return output.produce([&] {
        // Here, where every path to the files passes: a claim stands in one original batch.
        if (const QString again = billedAgain(database, batch.accounts, batch.options.period.corrective).orThrow();
            !again.isEmpty())
            throw Failure(0, again);
        const AccountsByAddressee accounts(batch.accounts);
        int written = 0;
        for (int done = 0; const QString& code : codes) {
            feedback.showPass("Sestavuji dávku pro pojišťovnu: " + code, 0);
            written += int(InsurerWriter(batch, accounts, code, database, output, feedback).davkamix());
            feedback.showPass("Sestavuji dávku pro pojišťovnu: " + code, 100);
            feedback.showStep("Vytvářím soubor dávek. Čekejte...", ++done * 100 / int(codes.size()));
        }
        // Also when earlier batches took every insurer's care out of the run: nothing written is no success.
        if (written == 0 && (!codes.isEmpty() || !batch.billedCare.isEmpty()))
            throw Failure(kNothingToBill, nothingToBill(batch));
    });
}

Status writeMonthlyBatch(const MonthlyBatch& batch, const RunLock& lock, Feedback& feedback, WorkingSet* selected)
{
    RunOutput output(lock);
    ZEPIR_TRY(writeMonthlyBatch(batch, output, feedback));
    return selected ? output.store({}, *selected, feedback) : output.store();
}

} // namespace zepir
