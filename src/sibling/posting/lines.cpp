#include "sibling/posting/zibuct.h"

#include "framework/context/uniq.h"
#include "framework/sys/text.h"
#include "framework/ui/base/zibfrm.h"
#include "sibling/core/settings.h"
#include "tables/cisdokl.h"
#include "tables/uct2r.h"
#include "tables/uct2rpom.h"

#include <QScopeGuard>

#include <algorithm>

namespace zepir::sibling {
namespace {

constexpr char kMissing[] = "V Dokladové řadě neuveden účetní předpis.";

/// One posting kind: its accounts in `CISDOKL` (a fallback after a comma), its codes, its text and the detail of a
/// missing prescription.
struct Kind {
    const char* name;
    const char* md;
    const char* d;
    const char* pomTyp;
    const char* pomDph;
    bool odecist;
    enum class Text { Fixed, Base, Vat, AdvanceVat, Rounding } text;
    int rate; ///< 0 basic, 1 reduced, 2 second reduced
    const char* fixed;
    const char* fixedAdvance; ///< the fixed text when the advance tax documents post
    bool store;
    const char* detail;
};

using T = Kind::Text;
const Kind kKinds[] = {
    {"KC", "md", "d", "9", "ZA", false, T::Fixed, 0, "Základ", "Základ", true,
     "V Dokladové řadě není uveden hlavní účetní předpis pro zaúčtování u tohoto druhu dokladu. "
     "Překontrolujte jeho kontaci v Dokladové řadě."},
    {"ZAKZAKL", "md22,md", "d22,d", "1", "Z1", false, T::Base, 0, "", "", true,
     "V Dokladové řadě není uveden účetní předpis pro zaúčtování základu v základní sazbě DPH u tohoto druhu dokladu. "
     "Překontrolujte jeho kontaci v Dokladové řadě."},
    {"ZAKSNIZ", "md5,md", "d5,d", "2", "Z2", false, T::Base, 1, "", "", true,
     "V Dokladové řadě není uveden účetní předpis pro zaúčtování základu ve snížené sazbě DPH u tohoto druhu dokladu. "
     "Překontrolujte jeho kontaci v Dokladové řadě."},
    {"ZAKZVLA", "md3,md", "d3,d", "3", "Z3", false, T::Base, 2, "", "", true,
     "V Dokladové řadě není uveden účetní předpis pro zaúčtování základu ve druhé snížené sazbě DPH u tohoto druhu "
     "dokladu. "
     "Překontrolujte jeho kontaci v Dokladové řadě."},
    {"ZAKNUL", "md0,md", "d0,d", "4", "Z4", false, T::Fixed, 0, "Základ (0% DPH)", "Základ zálohy (0% DPH)", true,
     "V Dokladové řadě není uveden účetní předpis pro zaúčtování základu v nulové sazbě DPH u tohoto druhu dokladu. "
     "Překontrolujte jeho kontaci v Dokladové řadě."},
    {"ZAKOSV", "mdosv,md", "dosv,d", "5", "Z5", false, T::Fixed, 0, "Základ (osvobozeno)", "Základ zálohy (osvobozeno)",
     true,
     "V Dokladové řadě není uveden účetní předpis pro zaúčtování základu ve osvobozené sazbě DPH u tohoto druhu "
     "dokladu. "
     "Překontrolujte jeho kontaci v Dokladové řadě."},
    {"DPHZAKL", "dan22md", "dan22d", "6", "D1", false, T::Vat, 0, "", "", false,
     "V Dokladové řadě není uveden účetní předpis pro zaúčtování základní daně u tohoto druhu dokladu. "
     "Překontrolujte jeho kontaci v Dokladové řadě."},
    {"DPHSNIZ", "dan5md", "dan5d", "7", "D2", false, T::Vat, 1, "", "", false,
     "V Dokladové řadě není uveden účetní předpis pro zaúčtování snížené daně u tohoto druhu dokladu. "
     "Překontrolujte jeho kontaci v Dokladové řadě."},
    {"DPHZVLA", "dan3md", "dan3d", "8", "D3", false, T::Vat, 2, "", "", false,
     "V Dokladové řadě není uveden účetní předpis pro zaúčtování druhé snížené daně u tohoto druhu dokladu. "
     "Překontrolujte jeho kontaci v Dokladové řadě."},
    {"ZALOHA", "zalohamd", "zalohad", "A", "HA", true, T::Fixed, 0, "Záloha", "Záloha", false,
     "V Dokladové řadě není uveden účetní předpis pro zaúčtování zálohy u tohoto druhu dokladu. "
     "Překontrolujte jeho kontaci v Dokladové řadě."},
    {"ZALOZAKL", "danzal1md", "danzal1d", "X", "X1", true, T::AdvanceVat, 0, "", "", false,
     "V Dokladové řadě není uveden účetní předpis pro zaúčtování zálohy na daň v základní sazbě u tohoto druhu "
     "dokladu. "
     "Překontrolujte jeho kontaci v Dokladové řadě."},
    {"ZALOSNIZ", "danzal2md", "danzal2d", "Y", "X2", true, T::AdvanceVat, 1, "", "", false,
     "V Dokladové řadě není uveden účetní předpis pro zaúčtování zálohy na daň v snížené sazbě u tohoto druhu dokladu. "
     "Překontrolujte jeho kontaci v Dokladové řadě."},
    {"ZALOZVLA", "danzal3md", "danzal3d", "Z", "X3", true, T::AdvanceVat, 2, "", "", false,
     "V Dokladové řadě není uveden účetní předpis pro zaúčtování zálohy na daň v druhé snížené sazbě u tohoto druhu "
     "dokladu. "
     "Překontrolujte jeho kontaci v Dokladové řadě."},
    {"ZAOKRZAKL", "md22,md", "d22,d", "B", "O1", false, T::Rounding, 0, "", "", false,
     "V Dokladové řadě není uveden účetní předpis pro zaúčtování základu v základní sazbě DPH u tohoto druhu dokladu. "
     "Překontrolujte jeho kontaci v Dokladové řadě."},
    {"ZAOKRSNIZ", "md5,md", "d5,d", "C", "O2", false, T::Rounding, 1, "", "", false,
     "V Dokladové řadě není uveden účetní předpis pro zaúčtování základu ve snížené sazbě DPH u tohoto druhu dokladu. "
     "Překontrolujte jeho kontaci v Dokladové řadě."},
    {"ZAOKRZVLA", "md3,md", "d3,d", "D", "O3", false, T::Rounding, 2, "", "", false,
     "V Dokladové řadě není uveden účetní předpis pro zaúčtování základu ve druhé snížené sazbě DPH u tohoto druhu "
     "dokladu. "
     "Překontrolujte jeho kontaci v Doklado+vé řadě."},
    {"ZAOKRNULA", "md0,md", "d0,d", "E", "O4", false, T::Fixed, 0, "Zaokrouhlení (0%)", "Zaokrouhlení (0%)", false,
     "V Dokladové řadě není uveden účetní předpis pro zaúčtování základu v nulové sazbě DPH u tohoto druhu dokladu. "
     "Překontrolujte jeho kontaci v Dokladové řadě."},
    {"ZAOKROSVO", "mdosv,md", "dosv,d", "F", "O5", false, T::Fixed, 0, "Zaokrouhlení (osvobozeno)",
     "Zaokrouhlení (osvobozeno)", false,
     "V Dokladové řadě není uveden účetní předpis pro zaúčtování základu ve osvobozené sazbě DPH u tohoto druhu "
     "dokladu. "
     "Překontrolujte jeho kontaci v Dokladové řadě."},
};

QString accountOf(const Cursor& types, const char* columns)
{
    if (types.eof())
        return {};
    for (const QString& column : QString(columns).split(',')) {
        if (const QString account = types.get<QString>(column).trimmed(); !account.isEmpty())
            return account;
    }
    return {};
}

/// A text field of a record, empty where the table has none.
QString textOf(const Record& record, const QString& field)
{
    const TableDef& table = record.definition();
    if (!table.hasField(field) || !table.field(field).isText())
        return {};
    return record.get<QString>(field).trimmed();
}

QString firstOf(const QString& value, const QString& fallback)
{
    return value.isEmpty() ? fallback : value;
}

/// The numbers of a rate list such as "21,15.0".
bool inList(const QString& list, const Decimal& rate)
{
    for (const QString& one : list.split(',', Qt::SkipEmptyParts)) {
        if (dph2val(one.trimmed()) == rate)
            return true;
    }
    return false;
}

void addPrevious(QString& list, const Decimal& previous)
{
    if (previous.isZero())
        return;
    const QString text = dph2str(previous).trimmed();
    list = list.isEmpty() ? text : list + "," + text;
}

} // namespace

zibuct::RateTexts zibuct::rateTexts() const
{
    RateTexts texts;
    if (uctlsazbyeu) {
        const char* const kinds[] = {"základní)", "snížená)", "zvýšená)"};
        for (int rate = 0; rate < 3; ++rate)
            texts.base[rate] = texts.vat[rate] = kinds[rate];
        return texts;
    }
    // The service writes "21.0"; the texts name a whole rate without its decimals, as "DPH (21%)".
    const auto shortest = [](const QString& rate) {
        QString text = rate.trimmed();
        if (text.contains('.')) {
            while (text.endsWith('0'))
                text.chop(1);
            if (text.endsWith('.'))
                text.chop(1);
        }
        return text;
    };
    const QString rates[] = {shortest(oappkody.cDejSazbuZakladni(uctduskut)),
                             shortest(oappkody.cDejSazbuSnizenou(uctduskut)),
                             shortest(oappkody.cDejSazbuZvlastni(uctduskut))};
    for (int rate = 0; rate < 3; ++rate) {
        texts.base[rate] = rates[rate] + "% DPH)";
        texts.vat[rate] = rates[rate] + "%)";
    }
    return texts;
}

bool zibuct::zauct_kcs(const Decimal& nCastka, const QString& cDruh, bool lzRadku, bool llPodleCisDoklRad)
{
    if (nCastka.isZero())
        return true;
    zaloz_cursor();
    const auto kind =
        std::find_if(std::begin(kKinds), std::end(kKinds), [&](const Kind& one) { return cDruh == one.name; });
    if (kind == std::end(kKinds))
        return false;
    const Cursor& types = table("CISDOKL");
    const RateTexts rates = rateTexts();
    const QString basePrefix = levidanzal ? "Základ zálohy (" : "Základ (";
    const QString vatPrefix = levidanzal ? "DPH ze zálohy (" : "DPH (";
    QString text;
    switch (kind->text) {
    case T::Fixed:
        text = levidanzal ? kind->fixedAdvance : kind->fixed;
        break;
    case T::Base:
        text = basePrefix + rates.base[kind->rate];
        break;
    case T::Vat:
        text = vatPrefix + rates.vat[kind->rate];
        break;
    case T::AdvanceVat:
        text = "DPH ze zálohy (" + rates.vat[kind->rate];
        break;
    case T::Rounding:
        text = "Zaokrouhlení (" + rates.vat[kind->rate];
        break;
    }
    QString md = accountOf(types, kind->md);
    QString d = accountOf(types, kind->d);
    QString zakazka = uctczakazka, stred = uctcstred, aktivita = uctcaktivita, typmd = uctctypzmenymd,
            typd = uctctypzmenyd, ico = uctcico, sklad = kind->store ? uctcsklad : QString(), variabil, poznamka, druh;
    // Line values of the cash and bank lines are posted by the parts that read them; here only the flags are known.
    (void)lzRadku;
    (void)llPodleCisDoklRad;
    if (!lzibdanevid && (md.isEmpty() || d.isEmpty()))
        addError(kMissing, kind->detail);
    CandidateSink work{*this, {}, kind->detail};
    work.append(RecordOf<UCT2RPOM>()
                    .set(UCT2RPOM::id, nove_id("uct2r"))
                    .set(UCT2RPOM::id_hlava, ucti_newid)
                    .set(UCT2RPOM::md, md)
                    .set(UCT2RPOM::d, d)
                    .set(UCT2RPOM::zakazka, zakazka)
                    .set(UCT2RPOM::stred, stred)
                    .set(UCT2RPOM::kcs, nCastka)
                    .set(UCT2RPOM::text, text)
                    .set(UCT2RPOM::iddavka, ucti_iddavka)
                    .set(UCT2RPOM::aktivita, aktivita)
                    .set(UCT2RPOM::typzmenymd, typmd)
                    .set(UCT2RPOM::typzmenyd, typd)
                    .set(UCT2RPOM::ico, ico)
                    .set(UCT2RPOM::sklad, sklad)
                    .set(UCT2RPOM::odecist, kind->odecist)
                    .set(UCT2RPOM::pom_typ, kind->pomTyp)
                    .set(UCT2RPOM::pom_dph, kind->pomDph)
                    .set(UCT2RPOM::poznamka, poznamka)
                    .set(UCT2RPOM::variabil, variabil)
                    .set(UCT2RPOM::druh, druh));
    return true;
}

bool zibuct::zauct_radky()
{
    const QString name = uctctable.trimmed().toUpper();
    if (name.isEmpty())
        return true;
    zurnaluj("FAZE2START");
    const auto stop = qScopeGuard([this] { zurnaluj("FAZE2STOP"); });
    zaloz_cursor();
    const bool issued = name == "POH1R" || (name == "POHR" && uctczdroj.startsWith("Vydané faktury"));
    const bool received = name == "ZAV1R" || (name == "POHR" && uctczdroj.startsWith("Přijaté faktury"));
    const bool cash = name == "POKLADR" || name == "POKLADRR" ||
                      ((name == "POHR" || name == "POHRR") && uctczdroj.startsWith("Pokladní deník"));
    // Stock movements post their rows by a procedure of their own, which this engine does not carry yet.
    if (!issued && !received && !cash)
        return true;
    const QString amountField = issued ? "kcraduct" : received ? "kcrad" : "kcs";

    Cursor* const main = source();
    const Record header = main ? main->record() : table("UCT2").blank();
    QString basic, reduced, second;
    if (uctlsazbyeu) {
        basic = uctcsazbyeuzakl;
        reduced = uctcsazbyeusniz;
        second = uctcsazbyeuzvys;
    } else {
        basic = oappkody.cDejSazbuZakladni(uctduskut).trimmed();
        reduced = oappkody.cDejSazbuSnizenou(uctduskut).trimmed();
        second = oappkody.cDejSazbuZvlastni(uctduskut).trimmed();
        if (basic.isEmpty() || reduced.startsWith(basic))
            reduced.clear();
        const bool previous =
            received || (main && main->definition().hasField("vicesazeb") && header.get<bool>("vicesazeb"));
        if (previous) {
            addPrevious(reduced, fconfig.nZibSazDph1old());
            addPrevious(basic, fconfig.nZibSazDph2old());
            if (dph2val(second).isZero())
                second.clear();
            addPrevious(second, fconfig.nZibSazDph3old());
        }
    }
    for (QString* list : {&basic, &reduced, &second}) {
        if (list->isEmpty())
            *list = "999999";
    }
    const QString typmdHeader = textOf(header, "typzmenymd"), typdHeader = textOf(header, "typzmenyd");

    const Cursor& types = table("CISDOKL");
    // The owner's own lines, when it has them open with its pending edits; else as they are stored.
    Cursor& lines =
        owner_.session().find(uctctable) ? table(uctctable) : owner_.open(database_, uctctable, CursorUse::ReadOnly);
    CandidateSink work{*this};
    for (const Record& line : lines.allRows().matching(uctckeyfield, uctxkeyvalue)) {
        work.column = textOf(line, "sloupec");
        const QString rateText = line.get<QString>("dan").trimmed();
        const Decimal rate = dph2val(rateText);
        const char *md, *d, *pomTyp, *pomDph;
        QString text;
        const QString shown = dph2str(rate).trimmed();
        if (!rateText.toUpper().startsWith("OS") && inList(basic, rate)) {
            md = "md22,md", d = "d22,d", pomTyp = "1", pomDph = "Z1", text = "Základ (" + shown + "% DPH)";
        } else if (!rateText.toUpper().startsWith("OS") && inList(reduced, rate)) {
            md = "md5,md", d = "d5,d", pomTyp = "2", pomDph = "Z2", text = "Základ (" + shown + "% DPH)";
        } else if (!rateText.toUpper().startsWith("OS") && !dph2val(second).isZero() && inList(second, rate)) {
            md = "md3,md", d = "d3,d", pomTyp = "3", pomDph = "Z3", text = "Základ (" + shown + "% DPH)";
        } else if (!rateText.toUpper().startsWith("OS") && rate.isZero()) {
            md = "md0,md", d = "d0,d", pomTyp = "4", pomDph = "Z4", text = "Základ (0% DPH)";
        } else if (rateText.toUpper().startsWith("OS")) {
            md = "mdosv,md", d = "dosv,d", pomTyp = "5", pomDph = "Z5", text = "Základ (osvobozeno)";
        } else {
            addError("Neznámá sazba DPH (" + rateText + ")", "Opravte sazby DPH v konfiguraci.");
            continue;
        }
        const Decimal amount = line.get<Decimal>(amountField);
        zurnaluj("FAZE2RADEK", pictured(amount, 2) + " - sazba " + rateText);
        if (amount.isZero())
            continue;
        work.append(RecordOf<UCT2RPOM>()
                        .set(UCT2RPOM::id, nove_id("uct2r"))
                        .set(UCT2RPOM::id_hlava, ucti_newid)
                        .set(UCT2RPOM::md, firstOf(textOf(line, "md"), accountOf(types, md)))
                        .set(UCT2RPOM::d, firstOf(textOf(line, "d"), accountOf(types, d)))
                        .set(UCT2RPOM::zakazka, textOf(line, "zakazka"))
                        .set(UCT2RPOM::stred, textOf(line, "stredisko"))
                        .set(UCT2RPOM::kcs, amount)
                        .set(UCT2RPOM::text, text)
                        .set(UCT2RPOM::aktivita, textOf(line, "aktivita"))
                        .set(UCT2RPOM::typzmenymd, firstOf(textOf(line, "typzmenymd"), typmdHeader))
                        .set(UCT2RPOM::typzmenyd, firstOf(textOf(line, "typzmenyd"), typdHeader))
                        .set(UCT2RPOM::ico, firstOf(textOf(line, "ico"), uctcico))
                        .set(UCT2RPOM::sklad, textOf(line, "sklad"))
                        .set(UCT2RPOM::pom_typ, pomTyp)
                        .set(UCT2RPOM::pom_dph, pomDph)
                        .set(UCT2RPOM::variabil, textOf(line, "variabil"))
                        .set(UCT2RPOM::druh, textOf(line, "druh")));
        uctnkcszauct += amount;
    }
    return true;
}

} // namespace zepir::sibling
