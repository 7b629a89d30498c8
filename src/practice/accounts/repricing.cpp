#include "practice/accounts/repricing.h"

#include "practice/accounts/accounts.h"
#include "practice/core/practice_type.h"
#include "tables/cenikvyk.h"
#include "tables/cenlab.h"
#include "tables/lableky.h"
#include "tables/labucty.h"
#include "tables/labvyk.h"
#include "tables/recepty.h"
#include "tables/stomagdo.h"
#include "tables/vykaza.h"

#include <algorithm>
#include <unordered_set>

namespace zepir {

namespace {

using Label = RecordOf<LABUCTY>;

/// The sums of the lines of many accounts, each line read once by one question over the accounts' numbers, where the
/// numbers lie close together. Elsewhere each account is summed by itself.
class LineSums {
public:
    LineSums(const Database& database, const QStringList& numbers)
    {
        const auto range = closeNumbers({numbers.begin(), numbers.end()});
        if (!range)
            return;
        const auto& [low, high] = *range;
        for (const Record& line : database.rows<UCTYVYK>()
                                      .between(UCTYVYK::hciv, low, high)
                                      .Rows::toList({UCTYVYK::hciv, UCTYVYK::vbod, UCTYVYK::pma, UCTYVYK::cenbod})) {
            Sums& sums = byNumber_[line.get<QString>(UCTYVYK::hciv)];
            sums.points += line.get<Decimal>(UCTYVYK::vbod);
            sums.material += line.get<Decimal>(UCTYVYK::pma);
            sums.priceOfPoints += line.get<Decimal>(UCTYVYK::cenbod);
        }
        for (const Record& line : database.rows<UCTYLEKY>()
                                      .between(UCTYLEKY::hciv, low, high)
                                      .Rows::toList({UCTYLEKY::hciv, UCTYLEKY::lcena}))
            byNumber_[line.get<QString>(UCTYLEKY::hciv)].drugs += line.get<Decimal>(UCTYLEKY::lcena);
        isRead_ = true;
    }

    /// As `Accounts::resum` sets them.
    void storeIn(Account& account, const Accounts& accounts) const
    {
        if (!isRead_)
            return accounts.resum(account);
        const Sums sums = byNumber_.value(account[UCTY::hciv]);
        account.set(UCTY::hbod, sums.points).set(UCTY::hpma, sums.material).set(UCTY::hcenbod, sums.priceOfPoints);
        account.set(UCTY::hcena, sums.drugs).set(UCTY::hcelkem, sums.material + sums.drugs + sums.priceOfPoints);
    }

private:
    struct Sums {
        Decimal points, material, priceOfPoints, drugs;
    };
    QHash<QString, Sums> byNumber_;
    bool isRead_ = false;
};

class RepricingRun {
public:
    RepricingRun(const Database& database, const Repricing& choice, const RepricingObserver& observer)
        : database_(database), accounts_(database), choice_(choice), observer_(observer)
    {
        accounts_.rememberTariff();
    }

    void run()
    {
        const auto accounts = database_.matching(UCTY::hukl, "");
        const auto prescriptions = inPeriod(database_.rows<RECEPTY>(), RECEPTY::datum);
        const auto care = inPeriod(database_.rows<VYKAZA>(), VYKAZA::vdat);
        const auto labels = inPeriod(database_.matching(LABUCTY::hukl, ""), LABUCTY::datum1);
        const bool ofAccounts = choice_.procedures || choice_.drugs;
        const bool ofLabels = choice_.labelProcedures || choice_.labelProducts;
        total_ = (ofAccounts ? accounts.count() : 0) + (choice_.prescriptions ? prescriptions.count() : 0) +
                 (choice_.irregularCare ? care.count() : 0) + (ofLabels ? labels.count() : 0);
        if (ofAccounts)
            reprice(accounts);
        if (choice_.prescriptions)
            each(prescriptions, &RepricingRun::prescription);
        if (choice_.irregularCare)
            each(care, &RepricingRun::irregularCare);
        if (ofLabels)
            each(labels, &RepricingRun::label);
    }

private:
    template <class Table>
    RowsOf<Table> inPeriod(const RowsOf<Table>& rows, Field<Table, QDate> date) const
    {
        return rows.between(date, choice_.from, choice_.to);
    }

    template <class Table>
    void each(const RowsOf<Table>& rows, void (RepricingRun::*price)(RecordOf<Table>&))
    {
        for (const RecordOf<Table>& stored : rows.toList()) {
            RecordOf<Table> row = stored;
            (this->*price)(row);
            // A row whose price stays is not written, and so keeps its stamp.
            if (!row.hasValuesOf(stored))
                database_.update(row);
            observer_.progress(++done_, total_);
        }
    }

    bool isChosen(const QString& doctor) const { return !choice_.ownOnly || isOwnDoctor(doctor); }

    void report(const QString& place, const Status& priced) const
    {
        if (!priced)
            observer_.skipped(place + ": " + priced.error().text);
    }

    /// The lines of the period are read and written once for all the accounts, as most change alike; the sums of an
    /// account take its lines of other days too.
    void reprice(const RowsOf<UCTY>& accounts)
    {
        std::unordered_set<RecNo> chosen;
        QHash<QString, QString> insurers; // by account number
        for (const Account& account : accounts) {
            if (isChosen(account[UCTY::lekar])) {
                chosen.insert(account.recno());
                insurers.insert(account[UCTY::hciv], account[UCTY::hpoj]);
            }
        }
        if (choice_.procedures)
            repriceLines(UCTYVYK::vdat, insurers);
        if (choice_.drugs)
            repriceLines(UCTYLEKY::ldat, insurers);

        // Each question below reads its rows once and writes them after the last one is read.
        const LineSums sums(database_, insurers.keys());
        accounts.update([&](Account& stored) {
            if (!chosen.contains(stored.recno()))
                return;
            Account account = stored;
            sums.storeIn(account, accounts_);
            // An account whose sums stay is not written, and so keeps its stamp.
            if (!account.hasValuesOf(stored))
                stored = account;
            observer_.progress(++done_, total_);
        });
    }

    template <class Table>
    void repriceLines(Field<Table, QDate> date, const QHash<QString, QString>& insurers)
    {
        inPeriod(database_.rows<Table>(), date).update([&](RecordOf<Table>& stored) {
            const auto insurer = insurers.constFind(stored[Table::hciv]);
            if (insurer == insurers.cend())
                return;
            RecordOf<Table> line = stored;
            report("Účet č. " + stored[Table::hciv], accounts_.reprice(line, *insurer));
            // A line whose price stays is not written, and so keeps its stamp.
            if (!line.hasValuesOf(stored))
                stored = line;
        });
    }

    void irregularCare(RecordOf<VYKAZA>& row)
    {
        if (!isChosen(row[VYKAZA::provedl]))
            return;
        const auto price = accounts_.tariff().priceProcedure(row[VYKAZA::vkod], 1, row[VYKAZA::vpoj]);
        report("Nepravidelná péče " + row[VYKAZA::vrod], price ? price->storeIn(row) : price.error());
    }

    void prescription(RecordOf<RECEPTY>& row)
    {
        const QString place = "Recept " + row[RECEPTY::rod_cis] + " z " + dtoc(row[RECEPTY::datum]);
        // What the central store holds was issued at these prices, and the listing of its period shows them.
        if (row[RECEPTY::erecept]) {
            observer_.kept(place + ": eRecept odeslaný do CÚ SUKL si ponechává ceny, s nimiž byl vystaven.");
            return;
        }
        // On a prescription every group but these two is a medicine.
        const QString group = row[RECEPTY::ltyp];
        const ItemList list = group == "2" || group == "3" ? itemListOf(group) : ItemList::Leky;
        const auto price = [&](const QString& code, AnyField max, AnyField cena) -> Status {
            if (code.isEmpty())
                return {};
            const auto item = accounts_.tariff().item(list, code, {});
            if (!item)
                return unknown(code);
            RecordOf<RECEPTY> priced = row;
            ZEPIR_TRY(priced.trySet(max, item->value("max")));
            ZEPIR_TRY(priced.trySet(cena, item->value("mfc")));
            row = priced;
            return {};
        };
        report(place, price(row[RECEPTY::kod], RECEPTY::max, RECEPTY::cena));
        report(place, price(row[RECEPTY::kod2], RECEPTY::max2, RECEPTY::cena2));
    }

    void label(Label& label)
    {
        const auto price = [&](auto& line) { report("Štítek č. " + label[LABUCTY::hciv], labelLine(line, label)); };
        if (choice_.labelProcedures)
            database_.matching(LABVYK::id_hlava, label[LABUCTY::id]).update(price);
        if (choice_.labelProducts)
            database_.matching(LABLEKY::id_hlava, label[LABUCTY::id]).update(price);
    }

    Status labelLine(RecordOf<LABVYK>& line, const Label& label) const
    {
        const QString code = line[LABVYK::vkod];
        const Decimal count = checkCount(line[LABVYK::vpoc].toInt()) ? line[LABVYK::vpoc] : 0;
        const auto price = accounts_.tariff().priceProcedure(code, count, label[LABUCTY::hpoj]);
        ZEPIR_TRY(price);
        line.set(LABVYK::vbod, price->vbod).set(LABVYK::pma, price->pma);

        // The patient's price: a variant of the price list, the insurer's price, or as it was typed.
        constexpr std::array kVariants{CENIKVYK::mfc, CENIKVYK::mfc2, CENIKVYK::mfc3};
        const int variant = line[LABVYK::varianta].toInt();
        if (variant == 4)
            line.set(LABVYK::mfc, price->pma + price->cenbod);
        if (const auto listed = database_.find(CENIKVYK::kodvyk, code); listed && variant >= 1 && variant <= 3)
            line.set(LABVYK::mfc, (*listed)[kVariants[variant - 1]] * count);
        return {};
    }

    Status labelLine(RecordOf<LABLEKY>& line, const Label& label) const
    {
        const ItemList list = itemListOf(line[LABLEKY::ltyp]);
        const QString code = line[LABLEKY::lkod];
        const auto item = accounts_.tariff().item(list, code, label[LABUCTY::hpoj]);
        if (!item)
            return unknown(code);
        const Decimal quantity = line[LABLEKY::lmnoz];
        line.set(LABLEKY::lcena, item->get<Decimal>("max") * quantity);
        if (list != ItemList::Stomagdo)
            return {};

        Decimal laboratory = (*item)[STOMAGDO::kal];
        for (const QString& whose : {QString(), label[LABUCTY::laborator]}) {
            if (const auto listed = database_.rows<CENLAB>().withKey("kod", {code, whose}).first())
                laboratory = (*listed)[CENLAB::kal];
        }
        line.set(LABLEKY::kal, laboratory * quantity).set(LABLEKY::kao, (*item)[STOMAGDO::kao] * quantity);
        if (line[LABLEKY::kodlab].isEmpty())
            line.set(LABLEKY::kodlab, code.mid(1, 4));
        return {};
    }

    static Error unknown(const QString& code) { return {0, QString("Kód %1 není v číselníku!").arg(code)}; }

    Database database_;
    Accounts accounts_;
    const Repricing& choice_;
    const RepricingObserver& observer_;
    qint64 done_ = 0;
    qint64 total_ = 0;
};

} // namespace

Status reprice(const Database& database, const Repricing& choice, const RepricingObserver& observer)
{
    return database.transact([&] { RepricingRun(database, choice, observer).run(); });
}

} // namespace zepir
