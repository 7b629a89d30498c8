#include "framework/context/msg.h"
#include "framework/context/uniq.h"
#include "framework/sys/text.h"
#include "framework/ui/agenda/frmapp.h"
#include "sibling/core/settings.h"
#include "sibling/posting/zibuct.h"
#include "tables/cisdokl.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

namespace zepir::sibling {
namespace {

constexpr int kPositions = 15;

/// The older path's values by their positions, counted from 1.
enum Argument {
    cAlias = 1,
    dDatum,
    cDruh,
    cDoklad,
    cVariabil,
    cObsah,
    cZdroj,
    cPoznamka,
    cFirma,
    cObdobi,
    dPripad,
    cStred,
    cZakazka,
    nKcs,
    nDan5,
    nDan22,
    nZaloha,
    lPridano,
    nZalDan1,
    nZalDan2,
    lUctZaklad
};

/// The older path's 21 values, by position from 1.
class Parameters {
public:
    explicit Parameters(const std::vector<Value>& values) : values_(values) {}

    QString text(int position) const
    {
        const Value& value = values_[size_t(position - 1)];
        return std::holds_alternative<QString>(value) ? std::get<QString>(value).trimmed() : QString();
    }
    Decimal amount(int position) const
    {
        const Value& value = values_[size_t(position - 1)];
        return isNumeric(typeOf(value)) ? as<Decimal>(value) : Decimal();
    }
    QDate date(int position) const
    {
        const Value& value = values_[size_t(position - 1)];
        return std::holds_alternative<QDate>(value) ? std::get<QDate>(value) : QDate();
    }
    bool logical(int position) const
    {
        const Value& value = values_[size_t(position - 1)];
        return std::holds_alternative<bool>(value) && std::get<bool>(value);
    }
    /// The main amount, the VAT, the advance and the VAT of advances together.
    Decimal total() const
    {
        return amount(nKcs) + amount(nDan5) + amount(nDan22) + amount(nZaloha) + amount(nZalDan1) + amount(nZalDan2);
    }

private:
    const std::vector<Value>& values_;
};

void mark(QString& status, int position)
{
    status[position - 1] = '1';
}

/// The differences of a journal header from the document: source, type, number and amount.
void compare(QString& status, const Record& header, const Parameters& values)
{
    if (header.get<QString>(UCT2::zdroj).trimmed() != values.text(cZdroj))
        mark(status, 1);
    if (header.get<QString>(UCT2::druh).trimmed() != values.text(cDruh))
        mark(status, 2);
    if (header.get<QString>(UCT2::doklad).trimmed() != values.text(cDoklad))
        mark(status, 3);
    if (header.get<Decimal>(UCT2::kcs) != values.total())
        mark(status, 4);
}

} // namespace

bool zibuct::autouct(const std::vector<Value>& parameters, RateText rateText)
{
    auto* const form = dynamic_cast<frmapp*>(&owner_);
    QString status(kPositions, '0');
    const auto done = [&] {
        if (form)
            form->cZauctStat = status;
        return true;
    };
    if (parameters.size() != 21) {
        mark(status, 15);
        return done();
    }
    const Parameters values(parameters);
    Cursor& headers = table("UCT2");
    Cursor& lines = table("UCT2R");
    Cursor* const source = owner_.session().find(values.text(cAlias));
    const int linked = source && source->definition().hasField("id_denik") ? source->get<int>("id_denik") : 0;
    const std::optional<Record> header =
        linked != 0 ? headers.allRows().matching(UCT2::id, linked).first() : std::nullopt;

    // Working on the journal's lines, or correcting a document that is not to be posted again, only compares.
    if (lcinitialselectedalias.startsWith("UCT2R") || (!values.logical(lPridano) && !(form && form->lZauctuj))) {
        compare(status, header ? *header : headers.record(), values);
        return done();
    }

    Record written = headers.blank();
    QString period = values.text(cObdobi);
    int id = 0;
    if (header) {
        // The lines leave emptied, so that none of them points to the document any longer.
        for (const RecNo recno : lines.allRows().matching(UCT2R::id_hlava, linked).numbers()) {
            lines.goTo(recno);
            Record emptied = lines.record();
            emptied.assign(lines.blank().set(UCT2R::id, lines.get<int>(UCT2R::id)));
            lines.update(emptied);
            lines.remove();
        }
        id = linked;
        period = header->get<QString>(UCT2::obdobi);
        written = *header;
        written.assign(headers.blank());
    } else {
        id = nove_id("UCT2");
    }
    const Decimal total = values.total();
    written.set(UCT2::id, id)
        .set(UCT2::druh, values.text(cDruh))
        .set(UCT2::datum, values.date(dDatum))
        .set(UCT2::doklad, values.text(cDoklad))
        .set(UCT2::variabil, values.text(cVariabil))
        .set(UCT2::obsah, values.text(cObsah))
        .set(UCT2::zdroj, values.text(cZdroj))
        .set(UCT2::poznamka, values.text(cPoznamka))
        .set(UCT2::firma, values.text(cFirma))
        .set(UCT2::obdobi, period)
        .set(UCT2::datpripad, values.date(dPripad))
        .set(UCT2::kcs, total);
    if (fconfig.lZibAutoSchvaleno())
        written.set(UCT2::schvaleno, true);
    const std::optional<Record> type = table("CISDOKL").allRows().matching(CISDOKL::druh, values.text(cDruh)).first();
    const auto account = [&](AnyField field) { return type ? type->get<QString>(field).trimmed() : QString(); };
    if (values.text(cObsah).isEmpty() && type)
        written.set(UCT2::obsah, type->get<QString>(CISDOKL::nazev).trimmed());
    if (header)
        headers.update(written);
    else
        headers.append(written);
    if (source && source->definition().hasField("id_denik"))
        source->set("id_denik", id);

    const auto line = [&](AnyField md, AnyField d, const Decimal& amount, const QString& text, int position) {
        lines.append(lines.blank()
                         .set(UCT2R::id, nove_id("UCT2R"))
                         .set(UCT2R::id_hlava, id)
                         .set(UCT2R::stred, values.text(cStred))
                         .set(UCT2R::zakazka, values.text(cZakazka))
                         .set(UCT2R::md, account(md))
                         .set(UCT2R::d, account(d))
                         .set(UCT2R::kcs, amount)
                         .set(UCT2R::text, text));
        if (account(md).isEmpty() || account(d).isEmpty())
            mark(status, position);
    };
    const auto rate = [rateText](const Decimal& value) {
        if (rateText == RateText::Whole)
            return QString::number(value.rounded(0).toInt()) + "%";
        return dph2str(value).trimmed() + "%";
    };
    if (values.logical(lUctZaklad))
        line(CISDOKL::md, CISDOKL::d, values.amount(nKcs), "základ", 6);
    const Decimal basic = values.amount(nDan22), reduced = values.amount(nDan5);
    if (!(basic.abs() + reduced.abs()).isZero() && !account(CISDOKL::dan22md).isEmpty() &&
        account(CISDOKL::dan22md) == account(CISDOKL::dan5md) && account(CISDOKL::dan22d) == account(CISDOKL::dan5d)) {
        line(CISDOKL::dan22md, CISDOKL::dan22d, basic + reduced, "DPH", 7);
    } else {
        if (!basic.isZero())
            line(CISDOKL::dan22md, CISDOKL::dan22d, basic, "DPH " + rate(fconfig.nZibSazDph2()), 8);
        if (!reduced.isZero())
            line(CISDOKL::dan5md, CISDOKL::dan5d, reduced, "DPH " + rate(fconfig.nZibSazDph1()), 9);
    }
    if (!values.amount(nZaloha).isZero())
        line(CISDOKL::zalohamd, CISDOKL::zalohad, values.amount(nZaloha), "záloha", 10);
    const Decimal advanceBasic = values.amount(nZalDan1), advanceReduced = values.amount(nZalDan2);
    if (!advanceBasic.isZero() || !advanceReduced.isZero()) {
        if (account(CISDOKL::danzal1md) == account(CISDOKL::danzal2md) &&
            account(CISDOKL::danzal1d) == account(CISDOKL::danzal2d)) {
            line(CISDOKL::danzal1md, CISDOKL::danzal1d, advanceBasic + advanceReduced, "zalDPH", 11);
        } else {
            if (!advanceBasic.isZero())
                line(CISDOKL::danzal1md, CISDOKL::danzal1d, advanceBasic, "zalDPH " + rate(fconfig.nZibSazDph2()), 12);
            if (!advanceReduced.isZero())
                line(CISDOKL::danzal2md, CISDOKL::danzal2d, advanceReduced, "zalDPH " + rate(fconfig.nZibSazDph1()),
                     13);
        }
    }
    return done();
}

bool zibuct::autouct0(const QString&, bool)
{
    return zauct_an();
}

bool zibuct::autouct1()
{
    static const std::pair<const char*, const char*> warnings[] = {
        {"Zaúčtovaný doklad pochází z jiné zdrojové evidence!", "Účetní deník"},
        {"Druh dokladu neodpovídá zaúčtovanému druhu dokladu!", "Účetní deník"},
        {"Číslo dokladu neodpovídá zaúčtovanému číslu dokladu!", "Účetní deník"},
        {"Zaúčtovaná částka neodpovídá částce z dokladu!", "Účetní deník"},
        {nullptr, nullptr},
        {"V Dokladové řadě není uveden předpis pro zaúčtování tohoto druhu dokladu. Překontrolujte jeho zaúčtování.",
         "Dokladová řada"},
        {"V Dokladové řadě není uveden předpis pro zaúčtování daně z tohoto druhu dokladu. Překontrolujte jeho "
         "zaúčtování.",
         "Dokladová řada"},
        {"V Dokladové řadě není uveden předpis pro zaúčtování základní daně z tohoto druhu dokladu. Překontrolujte "
         "jeho zaúčtování.",
         "Dokladová řada"},
        {"V Dokladové řadě není uveden předpis pro zaúčtování snížené daně z tohoto druhu dokladu. Překontrolujte "
         "jeho zaúčtování.",
         "Dokladová řada"},
        {"V Dokladové řadě není uveden předpis pro zaúčtování zálohy z tohoto druhu dokladu. Překontrolujte jeho "
         "zaúčtování.",
         "Dokladová řada"},
        {"V Dokladové řadě není uveden předpis pro zaúčtování zálohy na daň z tohoto druhu dokladu. Překontrolujte "
         "jeho zaúčtování.",
         "Dokladová řada"},
        {"V Dokladové řadě není uveden předpis pro zaúčtování zálohy na daň v základní sazbě z tohoto druhu "
         "dokladu. Překontrolujte jeho zaúčtování.",
         "Dokladová řada"},
        {"V Dokladové řadě není uveden předpis pro zaúčtování zálohy na daň v snížené sazbě z tohoto druhu "
         "dokladu. Překontrolujte jeho zaúčtování.",
         "Dokladová řada"},
        {"V účetním deníku nebyl nalezen odpovídající starý účetní doklad. Proveďte indexaci a pakování databáze a "
         "poté opětovně proveďte zaúčtování dokladu.",
         "Narušeny databázové indexy!"},
    };
    const auto* const form = dynamic_cast<const frmapp*>(&owner_);
    const QString status = form ? form->cZauctStat : QString();
    if (!status.contains('1'))
        return true;
    for (int position = 1; position <= std::min<int>(int(status.size()), kPositions); ++position) {
        if (status[position - 1] != '1')
            continue;
        if (position == kPositions)
            msg::fatalchyba("Chybný počet parametrů funkce AUTOUCT(). Chybné použití funkce.");
        else if (const auto& [text, title] = warnings[position - 1]; text)
            msg::vystraha(text, title);
    }
    return true;
}

} // namespace zepir::sibling
