#include "framework/ui/base/zibkurz.h"

#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "platform/widgets/form.h"

#include <QPushButton>

namespace zepir {

zibkurz::zibkurz(Panel& panel, Database rates, Binding mena, Binding kurz, Binding datum, RateOf dejkurz, Typ typ)
    : QObject(&panel), rates_(std::move(rates)), datum_(std::move(datum)), dejkurz_(std::move(dejkurz)), typ_(typ)
{
    Panel& row = panel.row();
    cmbMena = &row.combo("Měna", std::move(mena), currencies()).named("cmbMena").onChange([this] { vypocet(); });
    txtKurz = &row.field("Kurz", std::move(kurz)).named("txtKurz").mask("999.999");

    // The list only offers: it always falls back to no choice.
    const auto chooseDay = [this](const Value& rate) {
        if (msg::lanone("Přepsat kurz?"))
            txtKurz->choose(as<Decimal>(rate).rounded(4));
    };
    row.combo("", {[] { return Value(Decimal()); }, chooseDay, {}}, [this] { return declaredDays(); })
        .named("cmbDay")
        .hint("Vyhlášené kurzy")
        .lzeprazdne()
        .enabledIf([this] { return txtKurz->isEditable(); });
}

std::vector<Choice> zibkurz::currencies() const
{
    std::vector<Choice> codes;
    for (const Record& currency : rates_.rows("KURZY"))
        codes.emplace_back(currency.get<QString>("mena"));
    return codes;
}

std::vector<Choice> zibkurz::declaredDays() const
{
    constexpr const char* kColumns[] = {"kurz", "kurz_vn", "kurz_vp", "kurz_cel"};
    const std::optional<Record> currency = rates_.rows("KURZY").matching("mena", cmbMena->value()).first();
    if (!currency)
        return {};
    std::multimap<QDate, Decimal, std::greater<>> newestFirst;
    for (const Record& day : rates_.rows("KURZYR").matching("id_hlava", currency->value("id")))
        newestFirst.emplace(day.get<QDate>("datum"), day.get<Decimal>(kColumns[int(typ_) - 1]));

    std::vector<Choice> days;
    for (const auto& [date, rate] : newestFirst)
        if (!rate.isZero())
            days.emplace_back(rate, dtoc(date) + u'\t' + rate.toCzech(3));
    return days;
}

void zibkurz::vypocet(QDate date, bool ask)
{
    if (date.isNull())
        date = isEmpty(datum_.get()) ? workingDate() : as<QDate>(datum_.get());
    const Decimal rate = dejkurz_(as<QString>(cmbMena->value()), date, typ_);
    if (rate != as<Decimal>(txtKurz->value()) && (!ask || msg::lanone("Dojde ke změně kurzu, souhlasíte?")))
        txtKurz->choose(rate);
}

zibopgviewzaokr::zibopgviewzaokr(Panel& panel) : QObject(&panel)
{
    Panel& row = panel.row();
    addButton(row, "Z", "Rozdíly po zaokrouhlení a rozpočtu DPH", View::Z);
    addButton(row, "P", "Původní hodnoty před rozpočtem DPH", View::P);
}

void zibopgviewzaokr::addButton(Panel& row, const QString& caption, const QString& tip, View view)
{
    QPushButton* button = row.button(caption, {}).tip(tip).pushButton();
    button->setFocusPolicy(Qt::NoFocus);
    const auto show = [this, &form = row.form()](View shown) { form.runAction([&] { view_ = shown; }); };
    connect(button, &QPushButton::pressed, this, [=] { show(view); });
    connect(button, &QPushButton::released, this, [=] { show(View::Normal); });
}

Binding zibopgviewzaokr::viewOf(const Binding& source, std::function<Decimal()> castka, std::function<Decimal()> zaokro)
{
    const auto get = [=, this]() -> Value {
        if (view_ == View::Normal)
            return source.get();
        return view_ == View::Z ? zaokro() : castka() - zaokro();
    };
    Binding::Description description = source.description();
    description.isClosed = [source, this] { return view_ != View::Normal || !source.isWritable(); };
    return {get, [source](const Value& value) { source.set(value); }, std::move(description)};
}

} // namespace zepir
