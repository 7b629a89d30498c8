#include "sibling/posting/zibuct.h"

#include "framework/context/zurnal.h"

#include "framework/context/uniq.h"
#include "framework/sys/text.h"
#include "framework/ui/base/zibfrm.h"
#include "platform/expr/parser.h"
#include "sibling/core/settings.h"
#include "sibling/posting/candidate_line.h"
#include "tables/cisdokl.h"
#include "tables/uct2.h"
#include "tables/uct2rpom.h"

#include <QScopeGuard>

#include <algorithm>
#include <map>
#include <optional>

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

bool startsWithAny(const QString& value, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return value.startsWith(name); });
}

/// The numbers of a rate list such as "21,15.0".
std::vector<Decimal> ratesOf(const QString& list)
{
    std::vector<Decimal> rates;
    for (const QString& one : list.split(',', Qt::SkipEmptyParts))
        rates.push_back(dph2val(one.trimmed()));
    return rates;
}

bool inList(const std::vector<Decimal>& rates, const Decimal& rate)
{
    return std::ranges::find(rates, rate) != rates.end();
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
    // The rates as the service writes them, "21.0", the same in every path: "Základ (21.0% DPH)", "DPH (21.0%)".
    const QString rates[] = {oappkody.cDejSazbuZakladni(uctduskut).trimmed(),
                             oappkody.cDejSazbuSnizenou(uctduskut).trimmed(),
                             oappkody.cDejSazbuZvlastni(uctduskut).trimmed()};
    for (int rate = 0; rate < 3; ++rate) {
        texts.base[rate] = rates[rate] + "% DPH)";
        texts.vat[rate] = rates[rate] + "%)";
    }
    return texts;
}

QString zibuct::lineCounter() const
{
    return !lzibdanevid ? "uct2r" : lzibOcekDenik ? "uct9r" : "uct8r";
}

void zibuct::numberLines(std::vector<Record>& lines, const QString& counter)
{
    // Each draw commits in the store of numbers, which costs far more than the line itself.
    if (lines.empty())
        return;
    int id = nove_id(counter, int(lines.size()));
    for (Record& line : lines)
        line.set("id", id++);
}

void zibuct::numberProvisional(std::vector<Record>& lines)
{
    for (Record& line : lines)
        line.set("id", provisionalId());
}

Cursor& zibuct::readTable(const QString& name) const
{
    return owner_.session().find(name) ? table(name) : owner_.open(database_, name, CursorUse::ReadOnly);
}

void zibuct::writeLine(const Record& line)
{
    // A line's own column, when it names one; the money journals then fall back on the series' column.
    CandidateSink{*this, textOf(line, "sloupec")}.append(line);
}

QString textOf(const Record& record, AnyField field)
{
    // Found once: a posting asks for a dozen fields of each line of a document.
    const TableDef& table = record.definition();
    const int position = table.indexOf(field);
    if (position < 0 || !table.fields[position].isText())
        return {};
    return record.get<QString>(position).trimmed();
}

QString firstOf(const QString& value, const QString& fallback)
{
    return value.isEmpty() ? fallback : value;
}

/// The fields of a candidate line in every mode; `writeLine` keeps those that the work cursor has.
static TableDef candidateDefinition()
{
    TableDef definition = UCT2RPOM::definition();
    for (const auto& [name, type] : {std::pair{"sloupec", FieldType::Character},
                                     {"pv", FieldType::Character},
                                     {"sparevid", FieldType::Character},
                                     {"prihranoi", FieldType::Logical},
                                     {"id_evid", FieldType::Integer},
                                     {"real_kcs", FieldType::Numeric}}) {
        FieldDef field;
        field.name = name;
        field.type = type;
        field.width = type == FieldType::Numeric ? 14 : 6;
        field.decimals = type == FieldType::Numeric ? 4 : 0;
        definition.fields.push_back(field);
    }
    return definition;
}

Record candidate()
{
    // One shape shared by every candidate, which a copy of its own for each would cost more than the line.
    static const std::shared_ptr<const TableDef> definition = std::make_shared<const TableDef>(candidateDefinition());
    return Record(definition);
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
    const bool vat = kind->text == T::Vat;
    QString md = accountOf(types, kind->md);
    QString d = accountOf(types, kind->d);
    QString sloupec = vat ? (uctcpv.trimmed() == "P" ? cZibSloupecDphP : cZibSloupecDphV)
                          : (types.eof() ? QString() : types.get<QString>(CISDOKL::sloupec).trimmed());
    QString zakazka = uctczakazka, stred = uctcstred, aktivita = uctcaktivita, typmd = uctctypzmenymd,
            typd = uctctypzmenyd, ico = uctcico, sklad = kind->store ? uctcsklad : QString(), variabil, poznamka, druh;
    dejanalucetpokban(md, d);
    if (lzRadku && !vat) {
        const QString name = uctctable.trimmed().toUpper();
        const bool ownValues =
            startsWithAny(name, {"POKLADR", "POKLAD_ZR", "BANKAR", "UCT5R", "MZD6R"}) ||
            (name.startsWith("POHR") &&
             startsWithAny(uctczdroj, {"Pokladní deník", "Bankovní výpisy", "Všeobecné účetní doklady",
                                       "Zúčtování mezd", "Měsíční závěrky mezd"}));
        std::optional<Record> current;
        if (line_)
            current = *line_;
        else if (Cursor* const lines = owner_.session().find(uctctable); lines && !lines->eof())
            current = lines->record();
        if (ownValues && current && lineKind() == LineKind::Bank && !lzibdanevid) {
            // A statement's line of one account moves the bank's money against it: the side that it leaves is the
            // bank's, which the series keeps on its debit side.
            const QString ownMd = textOf(*current, "md"), ownD = textOf(*current, "d");
            const QString given = ownMd.isEmpty() ? ownD : ownMd;
            QString bankMd = accountOf(types, kind->md), bankD = bankMd;
            dejanalucetpokban(bankMd, bankD);
            const QString bank = uctcpv.trimmed() == "V" ? bankD : bankMd;
            if (ownMd.isEmpty() != ownD.isEmpty() && given != bank && given != accountOf(types, kind->md))
                (ownMd.isEmpty() ? md : d) = bank;
        }
        if (ownValues && current) {
            for (auto [field, value] : {std::pair{"md", &md},
                                        {"d", &d},
                                        {"sloupec", &sloupec},
                                        {"zakazka", &zakazka},
                                        {"stred", &stred},
                                        {"aktivita", &aktivita},
                                        {"typzmenymd", &typmd},
                                        {"typzmenyd", &typd},
                                        {"ico", &ico},
                                        {"variabil", &variabil},
                                        {"sklad", &sklad}}) {
                if (const QString own = textOf(*current, field); !own.isEmpty())
                    *value = own;
            }
            poznamka = firstOf(textOf(*current, "poznamka"), textOf(*current, "obsah"));
            druh = textOf(*current, "druh");
        }
        // A row document type fills what the line itself leaves empty.
        if (llPodleCisDoklRad && rowType_) {
            for (auto [field, value] : {std::pair{"md", &md}, {"d", &d}, {"sloupec", &sloupec}}) {
                const QString own = current ? textOf(*current, field) : QString();
                if (own.isEmpty() && !textOf(*rowType_, field).isEmpty())
                    *value = textOf(*rowType_, field);
            }
        }
    }
    const bool missing = !lzibdanevid ? md.isEmpty() || d.isEmpty() : sloupec.isEmpty() && !cisdokl_pohlzav;
    if (missing)
        addError(kMissing, kind->detail);
    writeLine(candidate()
                  .set("id", provisionalId())
                  .set("id_hlava", ucti_newid)
                  .set("md", md)
                  .set("d", d)
                  .set("sloupec", sloupec)
                  .set("pv", uctcpv)
                  .set("zakazka", zakazka)
                  .set("stred", stred)
                  .set("kcs", nCastka)
                  .set("text", text)
                  .set("iddavka", lzibdanevid ? 0 : ucti_iddavka)
                  .set("aktivita", aktivita)
                  .set("typzmenymd", typmd)
                  .set("typzmenyd", typd)
                  .set("ico", ico)
                  .set("sklad", sklad)
                  .set("odecist", kind->odecist)
                  .set("pom_typ", kind->pomTyp)
                  .set("pom_dph", kind->pomDph)
                  .set("id_evid", ucti_idparevid)
                  .set("sparevid", uctcsparevid)
                  .set("poznamka", poznamka)
                  .set("variabil", variabil)
                  .set("druh", druh));
    return true;
}

bool zibuct::zauct_radky(bool llNaPolozku, const QString& lcPol)
{
    const QString itemTable = llNaPolozku ? lcPol.trimmed().toUpper() : QString();
    const bool bound = !itemTable.isEmpty();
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
    if (name == "SKLPOHR")
        return zauct_radky_sklad();
    if (!issued && !received && !cash)
        return true;
    const QString amountField = issued ? "kcraduct" : received ? "kcrad" : "kcs";

    Cursor* const main = source();
    const Record header = main && !main->eof() ? main->record() : table("UCT2").blank();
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
    // The lists are read once for all the lines.
    const std::vector<Decimal> basicRates = ratesOf(basic), reducedRates = ratesOf(reduced),
                               secondRates = ratesOf(second);
    const bool hasSecond = !dph2val(second).isZero();

    // What a line leaves empty: the item's value, else the header's, in a bound call; else the request's or nothing.
    std::optional<Record> item;
    if (item_)
        item = *item_;
    else if (Cursor* const items = bound ? owner_.session().find(itemTable) : nullptr; items && !items->eof())
        item = items->record();
    const auto fallback = [&](const char* field) {
        return bound ? firstOf(item ? textOf(*item, field) : QString(), textOf(header, field)) : QString();
    };
    const QString zakazkaBy = fallback("zakazka"), stredBy = fallback("stred"), aktivitaBy = fallback("aktivita"),
                  variabilBy = fallback("variabil"), skladBy = fallback("sklad");
    const QString typmdBy = bound ? fallback("typzmenymd") : textOf(header, "typzmenymd");
    const QString typdBy = bound ? fallback("typzmenyd") : textOf(header, "typzmenyd");
    const QString icoBy = bound ? fallback("ico") : uctcico;

    const Cursor& types = table("CISDOKL");
    // The owner's own lines, when it has them open with its pending edits; else as they are stored.
    Cursor& lines = readTable(uctctable);
    Rows rows = lines.allRows().matching(uctckeyfield, uctxkeyvalue);
    std::optional<Expr> condition;
    if (!uctfilterr.trimmed().isEmpty()) {
        condition = parseExpr(uctfilterr).orThrow();
        rows = rows.where(*condition);
    }
    std::vector<Record> posted;
    std::map<const char*, std::pair<std::optional<QString>, std::optional<QString>>> accountsByClass;
    for (const Record& line : rows) {
        const QString rateText = line.get<QString>("dan").trimmed();
        const Decimal rate = dph2val(rateText);
        const bool exempt = rateText.toUpper().startsWith("OS");
        const char *md, *d, *pomTyp, *pomDph;
        Decimal* sum;
        QString text;
        const QString shown = dph2str(rate).trimmed();
        if (!exempt && inList(basicRates, rate)) {
            md = "md22,md", d = "d22,d", pomTyp = "1", pomDph = "Z1", text = "Základ (" + shown + "% DPH)";
            sum = &lnzaklad22;
        } else if (!exempt && inList(reducedRates, rate)) {
            md = "md5,md", d = "d5,d", pomTyp = "2", pomDph = "Z2", text = "Základ (" + shown + "% DPH)";
            sum = &lnzaklad5;
        } else if (!exempt && hasSecond && inList(secondRates, rate)) {
            md = "md3,md", d = "d3,d", pomTyp = "3", pomDph = "Z3", text = "Základ (" + shown + "% DPH)";
            sum = &lnzaklad3;
        } else if (!exempt && rate.isZero()) {
            md = "md0,md", d = "d0,d", pomTyp = "4", pomDph = "Z4", text = "Základ (0% DPH)";
            sum = &lnzaklad0;
        } else if (exempt) {
            md = "mdosv,md", d = "dosv,d", pomTyp = "5", pomDph = "Z5", text = "Základ (osvobozeno)";
            sum = &lnzakladosv;
        } else {
            addError("Neznámá sazba DPH (" + rateText + ")", "Opravte sazby DPH v konfiguraci.");
            continue;
        }
        const Decimal amount = line.get<Decimal>(amountField);
        if (cash)
            *sum += amount;
        // Each side by itself: the class's account, the analytic account of the desk, the line's own account. The
        // class's accounts are read once for all its lines.
        auto& [debitOfClass, creditOfClass] = accountsByClass[md];
        if (!debitOfClass)
            debitOfClass = accountOf(types, md), creditOfClass = accountOf(types, d);
        QString debit = *debitOfClass, credit = *creditOfClass;
        dejanalucetpokban(debit, credit);
        debit = firstOf(textOf(line, "md"), debit);
        credit = firstOf(textOf(line, "d"), credit);
        const QString sloupec =
            firstOf(textOf(line, "sloupec"), types.eof() ? QString() : types.get<QString>(CISDOKL::sloupec).trimmed());
        // The log's line is made only where the trace is written: a posting makes one for every line.
        if (zurnal::isTracing())
            zurnaluj("FAZE2RADEK", pictured(amount, 2) + " - sazba " + rateText);
        if (amount.isZero())
            continue;
        posted.push_back(candidate()
                             .set("id_hlava", ucti_newid)
                             .set("md", debit)
                             .set("d", credit)
                             .set("sloupec", sloupec)
                             .set("pv", uctcpv)
                             .set("zakazka", firstOf(textOf(line, "zakazka"), zakazkaBy))
                             .set("stred", firstOf(textOf(line, "stredisko"), stredBy))
                             .set("kcs", amount)
                             .set("text", text)
                             .set("aktivita", firstOf(textOf(line, "aktivita"), aktivitaBy))
                             .set("typzmenymd", firstOf(textOf(line, "typzmenymd"), typmdBy))
                             .set("typzmenyd", firstOf(textOf(line, "typzmenyd"), typdBy))
                             .set("ico", firstOf(textOf(line, "ico"), icoBy))
                             .set("sklad", firstOf(textOf(line, "sklad"), skladBy))
                             .set("pom_typ", pomTyp)
                             .set("pom_dph", pomDph)
                             .set("id_evid", ucti_idparevid)
                             .set("sparevid", uctcsparevid)
                             .set("variabil", firstOf(textOf(line, "variabil"), variabilBy))
                             .set("druh", textOf(line, "druh")));
        uctnkcszauct += amount;
    }
    numberProvisional(posted);
    for (const Record& line : posted)
        writeLine(line);
    return true;
}

bool zibuct::zauct_radky_sklad()
{
    const Cursor& types = table("CISDOKL");
    const QString typeMd = accountOf(types, "md"), typeD = accountOf(types, "d");
    Decimal unposted;
    std::vector<Record> posted;
    for (const Record& row : readTable(uctctable).allRows().matching(uctckeyfield, uctxkeyvalue)) {
        const QString typ = row.get<QString>("typ").trimmed();
        const Decimal value = row.get<Decimal>("cenarad");
        const QString ownMd = textOf(row, "md"), ownD = textOf(row, "d");
        const auto post = [&](const QString& md, const QString& d, const char* pomDph) {
            posted.push_back(candidate()
                                 .set("id_hlava", ucti_newid)
                                 .set("md", md)
                                 .set("d", d)
                                 .set("zakazka", textOf(row, "zakazka"))
                                 .set("stred", textOf(row, "stredisko"))
                                 .set("kcs", value)
                                 .set("text", "Základ")
                                 .set("aktivita", textOf(row, "aktivita"))
                                 .set("typzmenymd", textOf(row, "typzmenymd"))
                                 .set("typzmenyd", textOf(row, "typzmenyd"))
                                 .set("ico", textOf(row, "ico"))
                                 .set("sklad", textOf(row, "sklad"))
                                 .set("pom_typ", "1")
                                 .set("pom_dph", pomDph));
            uctnkcszauct += value;
        };
        if (typ == "1" || typ == "5" || typ == "6") {
            zurnaluj("FAZE2RADEK", pictured(value, 4) + " - material ");
            if (!value.isZero())
                post(firstOf(ownMd, typeMd), firstOf(ownD, typeD), "MA");
        } else if (typ == "2") {
            const int sides = int(!ownMd.isEmpty()) + int(!ownD.isEmpty());
            if (value.isZero() && sides == 2) {
                addError("Nelze účtovat o neoceněném výkonu.", "Doplňte cenu k řádku s výkonem.");
            } else if (value.isZero() && sides == 1) {
                addError("Není uveden kompletní účetní předpis.",
                         "Nelze účtovat o neoceněném výkonu. Kontace musí obsahovat stranu MD i D.");
            } else if (!value.isZero() && sides == 0) {
                unposted += value;
            } else if (!value.isZero() && sides == 1) {
                addError("Není uveden kompletní účetní předpis.", "Kontace musí obsahovat stranu MD i D.");
            } else if (!value.isZero()) {
                zurnaluj("FAZE2RADEK", pictured(value, 4) + " - výkon ");
                post(ownMd, ownD, "VY");
            }
        }
    }
    numberProvisional(posted);
    for (const Record& line : posted)
        writeLine(line);
    zurnaluj("FAZE2RADEK", pictured(unposted, 2) + " - nezaúčtovaný součet výkonů ");
    Cursor& headers = table("UCT2");
    if (const std::optional<Record> header = headers.allRows().matching(UCT2::id, ucti_newid).first()) {
        zurnaluj("FAZE2RADEK", pictured(Decimal(), 4) + " - nezaúčtované zaokrouhlení ");
        Record changed = *header;
        changed.set(UCT2::kcsnezauct, unposted).set(UCT2::kcszaokr, Decimal());
        headers.update(changed);
    } else {
        zurnaluj("FAZE2RADEK", "!CHYBA! - nenalezen nový účetní doklad, nelze připsat zaokrouhlení a výkony ");
    }
    return true;
}

} // namespace zepir::sibling
