#pragma once

#include "platform/table/database.h"
#include "platform/widgets/panel.h"

namespace zepir {

/// The exchange-rate picker of the accounting and trade products: currency, rate, and the days on which a rate was
/// declared in the tables KURZY and KURZYR. It belongs to its panel.
class zibkurz : public QObject {
public:
    enum class Typ { Devizy = 1, ValutyNakup, ValutyProdej, Celni };
    /// The product's look-up of a rate.
    using RateOf = std::function<Decimal(const QString& mena, QDate datum, Typ typ)>;

    /// `datum` is the document's date; while it is empty the working date stands in.
    zibkurz(Panel& panel, Database rates, Binding mena, Binding kurz, Binding datum, RateOf dejkurz,
            Typ typ = Typ::Devizy);

    /// Looks the rate up again, for `date` if one is given.
    void vypocet(QDate date = {}, bool ask = false);

    zibcmb* cmbMena;
    zibtxt* txtKurz;

private:
    std::vector<Choice> currencies() const;
    std::vector<Choice> declaredDays() const;

    Database rates_;
    Binding datum_;
    RateOf dejkurz_;
    Typ typ_;
};

/// The switch of the same products that shows other amounts in some boxes for as long as it is held down.
class zibopgviewzaokr : public QObject {
public:
    explicit zibopgviewzaokr(Panel& panel);

    /// What to bind a box to: `source` itself, but under "Z" the rounding difference and under "P" the amount before
    /// it.
    Binding viewOf(const Binding& source, std::function<Decimal()> castka, std::function<Decimal()> zaokro);

private:
    enum class View { Normal, Z, P };

    void addButton(Panel& row, const QString& caption, const QString& tip, View view);

    View view_ = View::Normal;
};

} // namespace zepir
