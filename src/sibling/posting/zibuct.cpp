#include "sibling/posting/zibuct.h"

#include "framework/context/msg.h"
#include "framework/context/uniq.h"
#include "framework/context/zurnal.h"
#include "framework/sys/text.h"
#include "framework/ui/base/zibfrm.h"
#include "sibling/core/fiscal.h"
#include "sibling/core/settings.h"
#include "tables/cisdokl.h"
#include "tables/uct1.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"
#include "tables/uct2rpom.h"

#include <QScopeGuard>

#include <algorithm>

namespace zepir::sibling {
namespace {

constexpr char kWork[] = "UCT2RPOM";
constexpr char kMissing[] = "V Dokladové řadě neuveden účetní předpis.";

/// A value counts as a listed name when it begins with it.
bool startsWithAny(const QString& value, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return value.startsWith(name); });
}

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

/// An amount in the log's picture "999 999 999.99 Kč": blanks between thousands, aligned to the picture.
QString pictured(const Decimal& amount, int places)
{
    QString digits = amount.rounded(places).toString(places);
    const bool negative = digits.startsWith('-');
    if (negative)
        digits.remove(0, 1);
    const qsizetype point = digits.indexOf('.');
    QString whole = point < 0 ? digits : digits.left(point);
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, ' ');
    const QString text = (negative ? "-" : "") + whole + (point < 0 ? QString() : digits.mid(point));
    return text.rightJustified(12 + places, ' ') + " Kč";
}

QString yesNo(bool value, const char* yes, const char* no)
{
    return value ? yes : no;
}

} // namespace

void zibuct::zurnaluj(const QString& keyword, const QString& text) const
{
    if (!zurnal::isTracing())
        return;
    if (keyword == "FAZE2START") {
        zurnal::logger("-----===== (Účetní metoda - fáze 2) =====-----");
    } else if (keyword == "FAZE2STOP") {
        zurnal::logger("-----===== (Účetní metoda - konec fáze 2) =====-----");
    } else if (keyword == "FAZE2RADEK") {
        zurnal::logger(text);
    } else if (keyword == "FAZE1") {
        QStringList lines = {
            "-----===== (Účetní metoda - fáze 1) =====-----",
            yesNo(uctlautouct, "uctlautouct - Ano, uctovat", "uctlautouct - Nepovoleno uctovani (v configu)"),
            yesNo(lzauctuj, "lzauctuj - Ano na dialogu, uctovat", "lzauctuj - Nepovoleno uctovani na dialogu"),
            yesNo(lnevymazbugy, "lNevymazBugy - ano", "lNevymazBugy - ne"),
            uctcalias + " = alias ridici tabulky",
            "ucetni obdobi " + uctcobdobi,
            yesNo(uctlschvaleno, "uctlschvaleno - schvaleno", "uctlschvaleno - NEschvaleno"),
            uctcdruh + " = druh dokladu",
            QString("uctlarchivdata - uctovaní archivniho dokladu - ") + (uctlarchivdata ? "ano" : "ne"),
            ucti_oldid != 0 ? "vymaz stareho ucetniho dokladu s ID " + QString::number(ucti_oldid) : "novy doklad",
            uctcobsah + " = obsah",
            yesNo(uctlozakl, "uctlozakl - uctovani o zakladech", "uctlozakl - neuctovat zaklady"),
            yesNo(uctlozaklirad, "UctlOzakliRad - uctovani o zakladech i radcich soucasne",
                  "UctlOzakliRad - neuctovat zaklady i radcich soucasne"),
            yesNo(uctlodph, "uctlodph - uctovani o DPH", "uctlodph - neuctovat DPH")};
        const std::pair<const Decimal*, const char*> amounts[] = {{&uctnkcs, "uctnkcs"},
                                                                  {&uctnkcszakl, "uctnkcsZakl"},
                                                                  {&uctnkcssniz, "uctnkcsSniz"},
                                                                  {&uctnkcszvla, "uctnkcsZvla"},
                                                                  {&uctnkcsosv, "uctnkcsOsv"},
                                                                  {&uctnkcsnula, "uctnkcsnula"},
                                                                  {&uctndanzakl, "uctnDanZakl"},
                                                                  {&uctndansniz, "uctnDanSniz"},
                                                                  {&uctndanzvla, "uctnDanZvla"},
                                                                  {&uctnzaloha, "uctnZaloha"},
                                                                  {&uctnzalzakl, "uctnZalZakl"},
                                                                  {&uctnzalsniz, "uctnZalSniz"},
                                                                  {&uctnzalzvla, "uctnZalZvla"},
                                                                  {&uctnzaokrzakl, "uctnZaokrZakl"},
                                                                  {&uctnzaokrsniz, "uctnZaokrSniz"},
                                                                  {&uctnzaokrzvla, "uctnZaokrZvla"},
                                                                  {&uctnzaokrnula, "uctnZaokrNula"},
                                                                  {&uctnzaokrosvo, "uctnZaokrOsvo"}};
        for (const auto& [amount, label] : amounts)
            lines << pictured(*amount, 2) + " " + label;
        lines << "-----===== (Účetní metoda - konec fáze 1) =====-----";
        for (const QString& line : lines)
            zurnal::logger(line);
    } else if (keyword == "RESET") {
        // Only what reset leaves alone can still be set after it.
        zurnal::logger("=====( ZIBUCT: seznam neresetnutych vlastnosti )=====");
        const std::pair<bool, const char*> flags[] = {{lzauctuj, "LZAUCTUJ"},
                                                      {luctovat, "LUCTOVAT"},
                                                      {lnevymazbugy, "LNEVYMAZBUGY"},
                                                      {lnezobrazbugy, "LNEZOBRAZBUGY"},
                                                      {lnezapisuj_do_uct1, "LNEZAPISUJ_DO_UCT1"},
                                                      {lvymazstaryud, "LVYMAZSTARYUD"},
                                                      {uctlautouct, "UCTLAUTOUCT"},
                                                      {uctlodph, "UCTLODPH"},
                                                      {uctlschvaleno, "UCTLSCHVALENO"},
                                                      {levidanzal, "LEVIDANZAL"},
                                                      {lzibdanevid, "LZIBDANEVID"}};
        for (const auto& [set, name] : flags) {
            if (set)
                zurnal::logger(QString(name) + " = TRUE");
        }
        if (pnvymazatiduct2 != 0)
            zurnal::logger("PNVYMAZATIDUCT2 = " + QString::number(pnvymazatiduct2));
        if (!lcinitialselectedalias.isEmpty())
            zurnal::logger("LCINITIALSELECTEDALIAS = " + lcinitialselectedalias);
    }
}

zibuct::zibuct(zibfrm& owner, const Database& database, const QString& mainAlias)
    : lcinitialselectedalias(mainAlias.toUpper()), owner_(owner), database_(database)
{
    lzibdanevid = fconfig.lZibDanEvid();
    for (const char* name : {"UCT2", "UCT2R", "CISDOKL", "UCT1", "UCTOSN", "UCT10"}) {
        if (owner_.session().find(name))
            continue;
        owner_.open(database_, name, QString(name) == "CISDOKL" ? CursorUse::ReadOnly : CursorUse::Buffered);
        opened_.push_back(name);
    }
}

void zibuct::dropPending()
{
    for (const QString& name : opened_)
        table(name).revert();
}

zibuct::~zibuct() = default;

Cursor& zibuct::table(const QString& alias) const
{
    Cursor* const cursor = owner_.session().find(alias);
    if (!cursor)
        throw Failure(0, "Tabulka " + alias + " není otevřena.");
    return *cursor;
}

Cursor* zibuct::source() const
{
    return owner_.session().find(uctcalias);
}

Cursor* zibuct::workCursor() const
{
    return owner_.session().find(kWork);
}

void zibuct::addError(const QString& text, const QString& detail)
{
    ochyby.pridej_chybu({}, text, detail, colbugs::kHighestLevel);
}

void zibuct::reset()
{
    for (QString* text : {&uctcalias,    &uctcdoklad,      &uctcpv,          &uctcdruh,       &uctcfirma,   &uctcobdobi,
                          &uctcobsah,    &uctcpoznamka,    &uctcstred,       &uctcvariabil,   &uctczakazka, &uctczdroj,
                          &uctcaktivita, &uctctypzmenymd,  &uctctypzmenyd,   &uctcico,        &uctcsklad,   &uctctable,
                          &uctckeyfield, &uctcsazbyeuzakl, &uctcsazbyeusniz, &uctcsazbyeuzvys})
        text->clear();
    ucti_newid = ucti_iddavka = ucti_oldid = 0;
    for (Decimal* amount :
         {&uctnpuvradek,  &uctnkcscelkem, &uctnkcs,       &uctnkcszaklad, &uctnkcszakl,    &uctnkcssniz,
          &uctnkcszvla,   &uctnkcsosv,    &uctnkcsnula,   &uctndanzakl,   &uctndansniz,    &uctndanzvla,
          &uctnzaloha,    &uctnzalzakl,   &uctnzalsniz,   &uctnzalzvla,   &uctnzaokrzakl,  &uctnzaokrsniz,
          &uctnzaokrzvla, &uctnzaokrnula, &uctnzaokrosvo, &uctnkcsdiff,   &uctnkcsnezauct, &uctnkcszauct})
        *amount = Decimal();
    for (bool* flag : {&uctlarchivdata, &uctlstara, &uctlautouctpuv, &lzibOcekDenik, &uctlnapozadi, &uctlozakl,
                       &uctlozaklirad, &uctlpuvsloz, &uctlzaplaceno, &lzdanzal, &uctlsazbyeu})
        *flag = false;
    uctddatum = uctdpripad = uctduskut = QDate();
    uctxkeyvalue = Value();
    zurnaluj("RESET");
}

bool zibuct::zauct_an()
{
    if (!luctovat)
        return true;
    lzauctuj = false;
    Cursor* const main = owner_.session().find(lcinitialselectedalias);
    const bool posted = main && main->definition().hasField("id_denik") && main->get<int>("id_denik") != 0;
    lzauctuj = !posted || msg::lanone("Přejete si přeúčtovat doklad ?", false, owner_.windowTitle());
    // The archive's question is asked here too, as nothing may be asked inside the save.
    larchivkontace_ = true;
    if (lzauctuj && uctlarchivdata && table("CISDOKL").allRows().matching(CISDOKL::druh, uctcdruh).exists())
        larchivkontace_ = msg::lanone("Zvolený druh dokladu se nachází v aktuální Dokladové řadě. Přejete si použít "
                                      "jeho kontace pro zapsání archivního účetního dokladu?",
                                      false, owner_.windowTitle());
    return true;
}

bool zibuct::zauctuj()
{
    hlavni();
    return true;
}

bool zibuct::faktuct()
{
    hlavni();
    return true;
}

bool zibuct::zobraz_chyby()
{
    if (!luctovat || lnezobrazbugy)
        return true;
    zobraz_varovani();
    ochyby.zobraz_chyby();
    return true;
}

void zibuct::zobraz_varovani() const
{
    Cursor* const main = owner_.session().find(lcinitialselectedalias);
    if (lcinitialselectedalias.isEmpty() || !main || !main->definition().hasField("id_denik") ||
        main->get<int>("id_denik") == 0)
        return;
    if (!uctlautouct && !uctlautouctpuv && !uctlarchivdata && !uctlstara)
        msg::info("Máte vypnuté automatické účtování, doklad nebyl přeúčtován.");
}

bool zibuct::dej_kontaci_podle_sazby_dph(QString& md, QString& d, const QString& druh, const QString& sazba) const
{
    const std::optional<Record> type =
        database_.rows<CISDOKL>()
            .where([&](const Record& row) { return row.get<QString>(CISDOKL::druh).trimmed() == druh; })
            .first();
    if (!type)
        return false;
    // The firm's rates as one decimal with a point, as the cash lines name them.
    const auto rate = [](const Decimal& value) { return dph2str(value).trimmed(); };
    const QString given = sazba.trimmed();
    const std::pair<QString, const char*> columns[] = {{rate(fconfig.nZibSazDph2()), "22"},
                                                       {rate(fconfig.nZibSazDph1()), "5"},
                                                       {rate(fconfig.nZibSazDph3()), "3"},
                                                       {"0", "0"},
                                                       {"OS", "osv"}};
    const auto side = [&](const QString& main) {
        for (const auto& [text, suffix] : columns) {
            if (given == text) {
                const QString account = type->get<QString>(main + suffix).trimmed();
                if (!account.isEmpty())
                    return account;
            }
        }
        return type->get<QString>(main).trimmed();
    };
    md = side("md");
    d = side("d");
    return true;
}

QString zibuct::derivedPeriod() const
{
    const int month = uctdpripad.month();
    const int shift = fconfig.nZibObdobiPosun().toInt();
    const int period = month > shift ? month - shift : month - shift + 12;
    return QString("%1").arg(period, 2, 10, QChar('0'));
}

bool zibuct::hlavni()
{
    zurnaluj("FAZE1");
    if (lvymazstaryud && pnvymazatiduct2 != 0) {
        vymaz_doklad(pnvymazatiduct2);
        return true;
    }
    if (!luctovat || !uctlautouct)
        return false;
    if (!lnevymazbugy)
        ochyby.reset();
    // The alias is normalised before anything tests it, so that "Poh1" posts where "POH1" does.
    uctcalias = uctcalias.trimmed().toUpper();
    if (uctcalias == "DANZAL")
        levidanzal = true;
    if (!lzauctuj)
        return false;
    if (uctcalias.isEmpty()) {
        addError("Neurčena evidence k zaúčtování.", "Vnitřní chyba. (prázdné this.uctcalias)");
        return false;
    }
    static const std::initializer_list<const char*> accountingAliases = {
        "POKLAD", "POKLAD_Z", "SKLPOH", "POH1", "ZAV1",     "DANZAL", "UCT5",  "POH",
        "MZD6",   "ZAV_JCD",  "ZAV2",   "POH2", "DPH_ODNA", "BANKA",  "ZAPOC1"};
    if (lzibdanevid || !startsWithAny(uctcalias, accountingAliases)) {
        addError("Tato evidence nemá povoleno účtování.", "Vnitřní chyba.");
        return false;
    }
    // The months beyond the twelfth of a long first business year fall into its last period.
    const FiscalYear year = fiscalYear();
    if (fconfig.lZibAutoObdobi() && fconfig.lZibHospRok() && fconfig.nZibPocObdobiHR().toInt() > 12 &&
        year.PocMesDD(uctdpripad) > 12 && year.PatriDoHR(uctdpripad))
        uctcobdobi = "12";
    else if (fconfig.lZibAutoObdobi())
        uctcobdobi = derivedPeriod();
    else if (uctcobdobi.isEmpty())
        addError("Neurčeno účetní odbobí.", "Vnitřní chyba. (prázdné this.uctcobdobi)");

    ucti_newid = nove_id("uct2");
    ucti_iddavka = 0;
    uctlschvaleno = fconfig.lZibAutoSchvaleno();
    uctnpuvradek = Decimal();
    uctlpuvsloz = false;
    uctnkcsnezauct = Decimal();

    Cursor& types = table("CISDOKL");
    const bool payroll =
        uctcalias.startsWith("MZD6") || (uctcalias == "POH" && uctczdroj.startsWith("Měsíční závěrky mezd"));
    const bool found = types.seek(CISDOKL::tags::druh, {uctcdruh});
    if (!found && !uctlarchivdata && !payroll) {
        addError("Druh dokladu (" + uctcdruh + ") nenalezen v dokladové řadě.",
                 "Použitý druh dokladu nebyl nalezen v dokladové řadě.");
        return false;
    }
    if (found && uctlarchivdata && !larchivkontace_)
        types.seek(CISDOKL::tags::druh, {QString("   ")});

    if (ucti_oldid != 0 && !vymaz_doklad()) {
        addError("Nenalezen původní účetní doklad v účetním deníku.",
                 "Nebyl nalezen původní účetní doklad v účetním deníku. (ID=" + QString::number(ucti_oldid) +
                     ")Mohlo by jít o problém související s narušenými databázovými indexy, který lze napravit "
                     "servisní akcí Reindexace a pakování databáze. Není možné založit účetní doklad s nulovým "
                     "účetním řádkem.");
    }
    if (uctcobsah.isEmpty() && !types.eof())
        uctcobsah = types.get<QString>(CISDOKL::nazev).trimmed();
    // A work cursor left by a run that did not end must not lend its lines to this document.
    zavri_cursor();
    zaloz_cursor();
    zaloz_doklad();

    uctnkcszauct = Decimal();
    if (uctlozakl) {
        if (uctctable.isEmpty() || uctlozaklirad) {
            if (uctnkcszakl.isZero() && uctnkcssniz.isZero() && uctnkcszvla.isZero() && uctnkcsosv.isZero() &&
                uctnkcsnula.isZero() && uctnkcszaklad.isZero()) {
                zauct_kcs(uctnkcs, "KC");
                uctnkcszauct += uctnkcs;
            } else {
                const std::pair<const Decimal*, const char*> bases[] = {
                    {&uctnkcszakl, "ZAKZAKL"}, {&uctnkcssniz, "ZAKSNIZ"}, {&uctnkcszvla, "ZAKZVLA"},
                    {&uctnkcsosv, "ZAKOSV"},   {&uctnkcsnula, "ZAKNUL"},  {&uctnkcszaklad, "KC"}};
                for (const auto& [amount, kind] : bases) {
                    zauct_kcs(*amount, kind);
                    uctnkcszauct += *amount;
                }
            }
        } else {
            const std::tuple<const Decimal*, const char*, const char*> refused[] = {
                {&uctnkcs, "Při účtování řádků nelze zároveň účtovat částku celkem.",
                 "Vnitřní chyba (zibuct.UctNKcs musi byt = 0)."},
                {&uctnkcszakl, "Při účtování řádků nelze zároveň účtovat částku základu.",
                 "Vnitřní chyba (zibuct.uctnkcsZakl musi byt = 0)."},
                {&uctnkcssniz, "Při účtování řádků nelze zároveň účtovat částku sníženého základu.",
                 "Vnitřní chyba (zibuct.uctnkcsSniz musi byt = 0)."},
                {&uctnkcszvla, "Při účtování řádků nelze zároveň účtovat částku druhého sníženého základu.",
                 "Vnitřní chyba (zibuct.uctnkcsZvla musi byt = 0)."},
                {&uctnkcsosv, "Při účtování řádků nelze zároveň účtovat částku osvobozeného základu.",
                 "Vnitřní chyba (zibuct.uctnkcsOsv musi byt = 0)."},
                {&uctnkcsnula, "Při účtování řádků nelze zároveň účtovat částku nulového základu.",
                 "Vnitřní chyba (zibuct.uctnkcsnula musi byt = 0)."}};
            for (const auto& [amount, text, detail] : refused) {
                if (!amount->isZero())
                    addError(text, detail);
            }
        }
    }
    if (uctlodph) {
        for (const auto& [amount, kind] : {std::pair{&uctndanzakl, "DPHZAKL"}, std::pair{&uctndansniz, "DPHSNIZ"},
                                           std::pair{&uctndanzvla, "DPHZVLA"}}) {
            zauct_kcs(*amount, kind);
            uctnkcszauct += *amount;
        }
    }
    zauct_kcs(uctnzaloha, "ZALOHA");
    uctnkcszauct += uctnzaloha;
    for (const auto& [amount, kind] : {std::pair{&uctnzalzakl, "ZALOZAKL"}, std::pair{&uctnzalsniz, "ZALOSNIZ"},
                                       std::pair{&uctnzalzvla, "ZALOZVLA"}}) {
        zauct_kcs(*amount, kind);
        uctnkcszauct += *amount;
    }
    if (!uctcalias.startsWith("POKLAD") && !uctcalias.startsWith("BANKA") && !uctcalias.startsWith("UCT5") &&
        !uctcalias.startsWith("MZD6") && !uctczdroj.startsWith("Všeobecné účetní doklady") &&
        !uctczdroj.startsWith("Měsíční závěrky mezd"))
        zauct_radky();
    const QString lines = uctctable.trimmed().toUpper();
    if (lines == "POH1R" || lines == "POHR") {
        const std::pair<const Decimal*, const char*> roundings[] = {{&uctnzaokrzakl, "ZAOKRZAKL"},
                                                                    {&uctnzaokrsniz, "ZAOKRSNIZ"},
                                                                    {&uctnzaokrzvla, "ZAOKRZVLA"},
                                                                    {&uctnzaokrnula, "ZAOKRNULA"},
                                                                    {&uctnzaokrosvo, "ZAOKROSVO"}};
        for (const auto& [amount, kind] : roundings) {
            zauct_kcs(*amount, kind);
            uctnkcszauct += *amount;
        }
    }

    Cursor& headers = table("UCT2");
    if (const std::optional<Record> header = headers.allRows().matching(UCT2::id, ucti_newid).first()) {
        Record total = *header;
        total.set(UCT2::kcs, uctnkcszauct);
        headers.update(total);
    } else {
        addError("Chyba při zápisu částky za doklad do účetního dokladu.",
                 "Vnitřní chyba (nepodařilo se najít právě založený účetní doklad).");
    }
    kumulace_radku();
    nulovy_doklad();
    zapocti_do_uct1();
    zavri_cursor();
    return ochyby.count() == 0;
}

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

void zibuct::zaloz_cursor()
{
    if (!workCursor())
        owner_.session().add(Cursor::temporary(UCT2RPOM::definition()), kWork);
}

void zibuct::zavri_cursor()
{
    if (workCursor())
        owner_.session().close(kWork);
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
    if (md.isEmpty() || d.isEmpty())
        addError(kMissing, kind->detail);
    Cursor& work = *workCursor();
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

namespace {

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
    Cursor& work = *workCursor();
    for (const Record& line : lines.allRows().matching(uctckeyfield, uctxkeyvalue)) {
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

bool zibuct::zaloz_doklad()
{
    table("UCT2").append(RecordOf<UCT2>()
                             .set(UCT2::id, ucti_newid)
                             .set(UCT2::datum, uctddatum)
                             .set(UCT2::druh, uctcdruh)
                             .set(UCT2::doklad, uctcdoklad)
                             .set(UCT2::obsah, uctcobsah)
                             .set(UCT2::datpripad, uctdpripad)
                             .set(UCT2::obdobi, uctcobdobi)
                             .set(UCT2::variabil, uctcvariabil)
                             .set(UCT2::poznamka, uctcpoznamka)
                             .set(UCT2::firma, uctcfirma)
                             .set(UCT2::typzmenymd, uctctypzmenymd)
                             .set(UCT2::typzmenyd, uctctypzmenyd)
                             .set(UCT2::ico, uctcico)
                             .set(UCT2::schvaleno, uctlschvaleno)
                             .set(UCT2::zdroj, uctczdroj.section(';', 0, 0))
                             .set(UCT2::puvradek, uctnpuvradek)
                             .set(UCT2::puvsloz, uctlpuvsloz)
                             .set(UCT2::iddavka, ucti_iddavka)
                             .set(UCT2::kcsnezauct, uctnkcsnezauct));
    if (Cursor* const main = source(); main && !main->eof())
        main->set("id_denik", ucti_newid);
    return true;
}

bool zibuct::vymaz_doklad(int pnDokladID, const QString& lcEvid)
{
    const int id = pnDokladID != 0 ? pnDokladID : ucti_oldid;
    if (ucti_oldid == 0)
        ucti_oldid = id;
    if (id == 0)
        return true;
    // Another header table is a source agenda's: only its record goes, without lines or totals.
    const QString evidence = lcEvid.isEmpty() ? QString("UCT2") : lcEvid.trimmed().toUpper();
    if (evidence != "UCT2") {
        Cursor& records = owner_.session().find(evidence) ? table(evidence) : owner_.open(database_, evidence);
        const std::optional<Record> record = records.allRows().matching("id", id).first();
        if (!record)
            return false;
        records.goTo(record->recno());
        records.remove();
        return true;
    }
    Cursor& headers = table("UCT2");
    const std::optional<Record> header = headers.allRows().matching(UCT2::id, id).first();
    if (!header)
        return false;
    const QString period = header->get<QString>(UCT2::obdobi);
    if (!fconfig.lZibAutoObdobi())
        uctcobdobi = period;
    Cursor& lines = table("UCT2R");
    // What each line left in the totals is what it had when stored, whatever its pending edit says.
    for (const Record& line : lines.allRows().matching(UCT2R::id_hlava, id)) {
        lines.goTo(line.recno());
        Record stored = line;
        for (const char* field : {"md", "d", "stred", "kcs"})
            stored.set(field, lines.oldValue(field));
        zapocti_do_uct1_vypocet(stored, period, -1);
        lines.remove();
    }
    headers.goTo(header->recno());
    headers.remove();
    return true;
}

Decimal zibuct::zaokr_kcs(const Decimal& amount)
{
    return amount.rounded(2);
}

void zibuct::kumulace_radku()
{
    Cursor* const work = workCursor();
    if (!work)
        return;
    std::vector<Record> candidates;
    for (const Record& candidate : work->allRows())
        candidates.push_back(candidate);
    const auto accountsEqual = [](const Record& a, const Record& b) {
        return a.get<QString>("md") == b.get<QString>("md") && a.get<QString>("d") == b.get<QString>("d");
    };
    // Phase 1: each rounding goes to the base of its rate.
    for (Record& rounding : candidates) {
        const QString cls = rounding.get<QString>("pom_dph").trimmed();
        if (!cls.startsWith('O'))
            continue;
        const QString base = "Z" + cls.mid(1);
        std::vector<const Record*> bases;
        for (const Record& one : candidates) {
            if (&one != &rounding && one.get<QString>("pom_dph").trimmed() == base)
                bases.push_back(&one);
        }
        const Record* from = nullptr;
        if (bases.size() == 1) {
            from = bases.front();
        } else if (bases.size() > 1) {
            const auto same = std::find_if(bases.begin(), bases.end(),
                                           [&](const Record* one) { return accountsEqual(*one, rounding); });
            if (same == bases.end())
                continue;
            from = *same;
        }
        if (from) {
            for (const char* field :
                 {"zakazka", "stred", "aktivita", "typzmenymd", "typzmenyd", "ico", "sklad", "md", "d"})
                rounding.set(field, from->value(field));
        }
        rounding.set("pom_dph", base);
    }
    // Phase 2: candidates of one key become one line.
    static const char* const keyFields[] = {"pom_dph", "md",       "d",        "zakazka",    "stred",     "aktivita",
                                            "sklad",   "poznamka", "variabil", "typzmenymd", "typzmenyd", "ico"};
    std::vector<Record> merged;
    std::vector<QStringList> keys;
    for (Record candidate : candidates) {
        const QString cls = candidate.get<QString>("pom_dph").trimmed();
        if (cls.startsWith('Z'))
            candidate.set("pom_dph", "ZA");
        else if (cls.startsWith('D'))
            candidate.set("pom_dph", "DA");
        else if (cls.startsWith('O'))
            candidate.set("pom_dph", "OK");
        QStringList key;
        for (const char* field : keyFields)
            key << candidate.get<QString>(field);
        const auto held = std::find(keys.begin(), keys.end(), key);
        if (held == keys.end()) {
            keys.push_back(key);
            merged.push_back(candidate);
            continue;
        }
        Record& line = merged[std::size_t(held - keys.begin())];
        line.set("kcs", line.get<Decimal>("kcs") + candidate.get<Decimal>("kcs"));
        const QString newText = candidate.get<QString>("text"), heldText = line.get<QString>("text");
        const QString group = candidate.get<QString>("pom_dph").trimmed();
        QString text = newText;
        if (group == "ZA") {
            if (newText.startsWith("Zaokrouhlení"))
                text = heldText;
            else if (newText.startsWith("Základ") && heldText.startsWith("Zaokrouhlení"))
                text = newText;
            else if (newText.startsWith("Základ") && heldText.startsWith("Základ") &&
                     !newText.trimmed().startsWith(heldText.trimmed()))
                text = "Základ";
        } else if (group == "DA") {
            text = "DPH";
        } else if (group == "OK") {
            text = "Zaokrouhlení";
        }
        line.set("text", text);
    }
    // Phase 3: written in the order of their kinds, rounded to hundredths.
    std::stable_sort(merged.begin(), merged.end(), [](const Record& a, const Record& b) {
        return a.get<QString>("pom_typ") < b.get<QString>("pom_typ");
    });
    Cursor& lines = table("UCT2R");
    Decimal rounding;
    for (const Record& line : merged) {
        const Decimal amount = line.get<Decimal>("kcs");
        const Decimal rounded = zaokr_kcs(amount);
        rounding += amount - rounded;
        if (rounded.isZero())
            continue;
        Record written = lines.blank();
        for (const FieldDef& field : line.definition().fields) {
            if (written.definition().hasField(field.name) && field.name != "id")
                written.set(field.name, line.value(field.name));
        }
        written.set(UCT2R::id, nove_id("uct2r")).set(UCT2R::kcs, rounded);
        lines.append(written);
    }
    if (!rounding.isZero()) {
        Cursor& headers = table("UCT2");
        if (const std::optional<Record> header = headers.allRows().matching(UCT2::id, ucti_newid).first()) {
            Record total = *header;
            total.set(UCT2::kcszaokr, rounding);
            headers.update(total);
            zurnaluj("FAZE2RADEK", pictured(rounding, 4) + " - nezaúčtované zaokrouhlení ");
        } else {
            zurnaluj("FAZE2RADEK", "!CHYBA! - nenalezen nový účetní doklad, nelze připsat zaokrouhlení a výkony ");
        }
    }
}

void zibuct::nulovy_doklad()
{
    Cursor* const work = workCursor();
    if (!uctnkcscelkem.isZero() || (work && work->allRows().exists()) || uctcalias != "BANKA")
        return;
    table("UCT2R").append(RecordOf<UCT2R>()
                              .set(UCT2R::id, nove_id("uct2r"))
                              .set(UCT2R::id_hlava, ucti_newid)
                              .set(UCT2R::text, "Nulový bankovní doklad")
                              .set(UCT2R::iddavka, ucti_iddavka));
}

void zibuct::zapocti_do_uct1(const QString& znamenko, int lnId_hlava)
{
    if (lnezapisuj_do_uct1 || uctlstara)
        return;
    const bool subtract = znamenko == "-";
    const int id = lnId_hlava != 0 ? lnId_hlava : subtract ? ucti_oldid : ucti_newid;
    const std::optional<Record> header = table("UCT2").allRows().matching(UCT2::id, id).first();
    const QString period = header ? header->get<QString>(UCT2::obdobi) : QString();
    for (const Record& line : table("UCT2R").allRows().matching(UCT2R::id_hlava, id))
        zapocti_do_uct1_vypocet(line, period, subtract ? -1 : 1);
}

void zibuct::zapocti_do_uct1_vypocet(const Record& line, const QString& period, int factor)
{
    if (lnezapisuj_do_uct1 || uctlstara)
        return;
    const Decimal amount = line.get<Decimal>(UCT2R::kcs) * Decimal(factor);
    const QString centre = line.get<QString>(UCT2R::stred).trimmed();
    applySide(line.get<QString>(UCT2R::md).trimmed(), centre, period, amount, true);
    applySide(line.get<QString>(UCT2R::d).trimmed(), centre, period, amount, false);
}

void zibuct::applySide(const QString& account, const QString& centre, const QString& period, const Decimal& amount,
                       bool debit)
{
    if (account.isEmpty() || amount.isZero())
        return;
    Cursor& totals = table("UCT1");
    std::optional<Record> row;
    for (const Record& one : totals.allRows().matching(UCT1::ucet, account)) {
        const QString rowCentre = one.get<QString>(UCT1::stred).trimmed();
        if (rowCentre == centre) {
            row = one;
            break;
        }
        if (rowCentre.isEmpty() && !row)
            row = one;
    }
    if (!row)
        return;
    if (!totals.lockRow(row->recno())) {
        addError("Chyba při zápisu do Souboru účtů.", "Účet " + account +
                                                          (centre.isEmpty() ? QString() : "-" + centre) +
                                                          " je blokován. Proveďte přepočet ručně.");
        return;
    }
    const QString side = debit ? "md" : "d";
    const QString field = period == "00"                                                      ? side + "ote"
                          : period.toInt() >= 1 && period.toInt() <= 12 && period.size() == 2 ? side + period
                                                                                              : side + "zav";
    Record changed = *row;
    changed.set(field, changed.get<Decimal>(field) + amount);
    Decimal mdKon, dKon;
    for (int month = 1; month <= 12; ++month) {
        const QString suffix = QString("%1").arg(month, 2, 10, QChar('0'));
        mdKon += changed.get<Decimal>("md" + suffix);
        dKon += changed.get<Decimal>("d" + suffix);
    }
    const Decimal opening = fconfig.nZibZpusobOte() == 2
                                ? changed.get<Decimal>(UCT1::mdpoc) - changed.get<Decimal>(UCT1::dpoc)
                                : changed.get<Decimal>(UCT1::mdote) - changed.get<Decimal>(UCT1::dote);
    changed.set(UCT1::mdkon, mdKon)
        .set(UCT1::dkon, dKon)
        .set(UCT1::zustatek,
             opening + mdKon - dKon + changed.get<Decimal>(UCT1::mdzav) - changed.get<Decimal>(UCT1::dzav));
    totals.update(changed);
}

} // namespace zepir::sibling
