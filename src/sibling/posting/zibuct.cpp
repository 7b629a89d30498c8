#include "sibling/posting/zibuct.h"

#include "framework/context/msg.h"
#include "framework/context/uniq.h"
#include "framework/context/zurnal.h"
#include "framework/sys/text.h"
#include "framework/ui/base/zibfrm.h"
#include "sibling/core/fiscal.h"
#include "sibling/core/settings.h"
#include "sibling/core/tax_records.h"
#include "tables/cisdokl.h"
#include "tables/uct2.h"
#include "tables/uct2rpom.h"
#include "tables/uct8rpom.h"
#include "tables/uct9rpom.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace zepir::sibling {
namespace {

// Named once: a run looks its work cursor up for every line it puts.
const QString kWorks[] = {QStringLiteral("UCT2RPOM"), QStringLiteral("UCT8RPOM"), QStringLiteral("UCT9RPOM")};

/// The work cursors' files that no run holds, for each mode; a thread's own, as a file in memory is.
std::array<std::vector<Database>, 3>& spareWorkFiles()
{
    thread_local std::array<std::vector<Database>, 3> files;
    return files;
}

/// A value counts as a listed name when it begins with it.
bool startsWithAny(const QString& value, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return value.startsWith(name); });
}

QString yesNo(bool value, const char* yes, const char* no)
{
    return value ? yes : no;
}

} // namespace

bool postsInMode(const QString& alias, bool taxRecords)
{
    static const std::initializer_list<const char*> accountingAliases = {
        "POKLAD", "POKLAD_Z", "SKLPOH", "POH1", "ZAV1",     "DANZAL", "UCT5",  "POH",
        "MZD6",   "ZAV_JCD",  "ZAV2",   "POH2", "DPH_ODNA", "BANKA",  "ZAPOC1"};
    static const std::initializer_list<const char*> taxAliases = {"POKLAD",  "POKLAD_Z", "BANKA", "ZAPOC1", "POH1",
                                                                  "POH3",    "ZAV1",     "ZAV3",  "POH2",   "ZAV2",
                                                                  "ZAV_JCD", "DANZAL",   "UCT5",  "POH"};
    return startsWithAny(alias.trimmed().toUpper(), taxRecords ? taxAliases : accountingAliases);
}

/// An amount in the log's picture "999 999 999.99 Kč": blanks between thousands, aligned to the picture.
QString zibuct::pictured(const Decimal& amount, int places)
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
                                                      {uctlprimeuctovani, "UCTLPRIMEUCTOVANI"},
                                                      {uctlpuvzaplaceno, "UCTLPUVZAPLACENO"},
                                                      {cisdokl_pohlzav, "CISDOKL_POHLZAV"},
                                                      {lautouct2c, "LAUTOUCT2C"},
                                                      {lautouct2rc, "LAUTOUCT2RC"},
                                                      {lzibdanevid, "LZIBDANEVID"}};
        for (const auto& [set, name] : flags) {
            if (set)
                zurnal::logger(QString(name) + " = TRUE");
        }
        if (pnvymazatiduct2 != 0)
            zurnal::logger("PNVYMAZATIDUCT2 = " + QString::number(pnvymazatiduct2));
        if (!uctnkcscelkemr.isZero())
            zurnal::logger("UCTNKCSCELKEMR = " + uctnkcscelkemr.toString());
        // The pairing of the last paid line, the series' column and the VAT columns outlive a reset too.
        const std::pair<const QString*, const char*> texts[] = {
            {&uctcvariabildokl, "UCTCVARIABILDOKL"}, {&uctcpoznamkar, "UCTCPOZNAMKAR"},
            {&cisdokl_sloupec, "CISDOKL_SLOUPEC"},   {&cZibSloupecDphP, "CZIBSLOUPECDPHP"},
            {&cZibSloupecDphV, "CZIBSLOUPECDPHV"},   {&lcinitialselectedalias, "LCINITIALSELECTEDALIAS"}};
        for (const auto& [value, name] : texts) {
            if (!value->isEmpty())
                zurnal::logger(QString(name) + " = " + *value);
        }
    }
}

zibuct::zibuct(zibfrm& owner, const Database& database, const QString& mainAlias)
    : lcinitialselectedalias(mainAlias.toUpper()), owner_(owner), database_(database)
{
    // An alias that names no open table gives way to the form's main table.
    if (const std::vector<Cursor*> open = owner_.session().cursors();
        !open.empty() && (lcinitialselectedalias.isEmpty() || !owner_.session().find(lcinitialselectedalias)))
        lcinitialselectedalias = open.front()->alias().toUpper();
    lzibdanevid = fconfig.lZibDanEvid();
    if (lzibdanevid) {
        cZibSloupecDphP = fconfig.cZibSloupecDPHP().trimmed();
        cZibSloupecDphV = fconfig.cZibSloupecDPHV().trimmed();
    }
    // The payroll product keeps neither a chart of accounts nor tax records.
    const std::vector<const char*> names = payrollProduct()
                                               ? std::vector<const char*>{"UCT2", "UCT2R", "CISDOKL", "UCT1"}
                                               : std::vector<const char*>{"UCT2",  "UCT2R", "CISDOKL", "UCT1", "UCTOSN",
                                                                          "UCT10", "UCT8",  "UCT8R",   "UCT9", "UCT9R"};
    for (const char* name : names) {
        if (owner_.session().find(name) || !database_.hasTable(name))
            continue;
        owner_.open(database_, name, QString(name) == "CISDOKL" ? CursorUse::ReadOnly : CursorUse::Buffered);
        opened_.push_back(name);
    }
}

void zibuct::dropPending()
{
    // On the posting page the journal's pending changes are the user's edits: only what the run added to them goes.
    const bool edited = is_uctpage();
    for (const QString& name : opened_) {
        if (!edited || name == "UCT1" || name == "UCT10")
            table(name).revert();
    }
}

// Only what the engine opened itself is closed: the owner's tables stay as they were.
zibuct::~zibuct()
{
    for (const QString& name : opened_) {
        if (owner_.session().find(name))
            owner_.session().close(name);
    }
}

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

Cursor* zibuct::workTable() const
{
    return owner_.session().find(kWorks[moneyJournal() ? 1 : expectedJournal() ? 2 : 0]);
}

Cursor* zibuct::workCursor() const
{
    flushCandidates();
    return workTable();
}

void zibuct::flushCandidates() const
{
    if (heldBack_.empty())
        return;
    std::vector<Record> lines = std::exchange(heldBack_, {});
    if (Cursor* const work = owner_.session().find(heldBackFor_))
        for (const Record& line : lines)
            work->append(line);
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
    ucti_newid = ucti_iddavka = ucti_oldid = ucti_idparevid = 0;
    uctcsparevid.clear();
    for (Decimal* amount :
         {&uctnpuvradek,  &uctnkcscelkem, &uctnkcs,       &uctnkcszaklad, &uctnkcszakl,    &uctnkcssniz,
          &uctnkcszvla,   &uctnkcsosv,    &uctnkcsnula,   &uctndanzakl,   &uctndansniz,    &uctndanzvla,
          &uctnzaloha,    &uctnzalzakl,   &uctnzalsniz,   &uctnzalzvla,   &uctnzaokrzakl,  &uctnzaokrsniz,
          &uctnzaokrzvla, &uctnzaokrnula, &uctnzaokrosvo, &uctnkcsdiff,   &uctnkcsnezauct, &uctnkcszauct})
        *amount = Decimal();
    for (bool* flag : {&uctlarchivdata, &uctlstara, &uctlautouctpuv, &lzibOcekDenik, &uctlnapozadi, &uctlozakl,
                       &uctlozaklirad, &uctlpuvsloz, &uctlzaplaceno, &lzdanzal, &uctlsazbyeu, &lkontrvzdyzakstr})
        *flag = false;
    uctddatum = uctdpripad = uctduskut = QDate();
    uctxkeyvalue = Value();
    resetCashBank();
    zurnaluj("RESET");
}

bool zibuct::zauct_an()
{
    if (!luctovat)
        return true;
    // What the user edits on the posting page is checked and kept, never posted over.
    if (is_uctpage()) {
        lzauctuj = true;
        return true;
    }
    lzauctuj = false;
    Cursor* const main = owner_.session().find(lcinitialselectedalias);
    // Posted as stored: a document never saved, or whose save was refused after its run, has no posting to redo.
    const bool posted = main && !main->eof() && main->recno() > 0 && main->definition().hasField("id_denik") &&
                        as<int>(main->oldValue("id_denik")) != 0;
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

bool zibuct::hlavni()
{
    zurnaluj("FAZE1");
    // The journal is chosen before a delete-only request, so that it removes a document of its own journal.
    if (!uctcalias.trimmed().isEmpty()) {
        uctcalias = uctcalias.trimmed().toUpper();
        lzibOcekDenik =
            lzibdanevid && (postsExpectedEntries(uctcalias) ||
                            (uctcalias.startsWith("POH") &&
                             startsWithAny(uctczdroj, {"Vydané faktury", "Přijaté faktury", "Ostatní pohledávky",
                                                       "Ostatní závazky", "Evidence JSD"})));
    }
    if (lvymazstaryud && pnvymazatiduct2 != 0) {
        vymaz_doklad(pnvymazatiduct2);
        return true;
    }
    // Lines edited on the posting page are saved whatever the switch says, so their totals must follow them.
    if (!luctovat || (!uctlautouct && (uctlnapozadi || !is_uctpage())))
        return false;
    if (!lnevymazbugy)
        ochyby.reset();
    // The alias is normalised before anything tests it, so that "Poh1" posts where "POH1" does.
    uctcalias = uctcalias.trimmed().toUpper();
    if (uctcalias == "DANZAL")
        levidanzal = true;
    if (!lzauctuj) {
        // Declined: the journal document that stands is at least compared with the document.
        if (ucti_oldid != 0)
            validace(false);
        return false;
    }
    if (uctcalias.isEmpty()) {
        addError("Neurčena evidence k zaúčtování.", "Vnitřní chyba. (prázdné this.uctcalias)");
        return false;
    }
    if (!uctlnapozadi && prime_uctovani()) {
        zapocti_do_uct1_prime();
        return true;
    }
    if (!postsInMode(uctcalias, lzibdanevid)) {
        addError("Tato evidence nemá povoleno účtování.", "Vnitřní chyba.");
        return false;
    }
    // The archives and the documents marked old post earlier years by design; any other case outside the firm's
    // year, which the user agreed to, goes where the year takes it.
    if (fconfig.lZibAutoObdobi())
        uctcobdobi = casePeriod(uctdpripad, !uctlarchivdata && !uctlstara);
    else if (uctcobdobi.isEmpty())
        addError("Neurčeno účetní odbobí.", "Vnitřní chyba. (prázdné this.uctcobdobi)");

    ucti_newid = nove_id(moneyJournal() ? "uct8" : expectedJournal() ? "uct9" : "uct2");
    ucti_iddavka = 0;
    uctlschvaleno = fconfig.lZibAutoSchvaleno();
    uctnpuvradek = Decimal();
    uctlpuvsloz = false;
    uctnkcsnezauct = Decimal();

    Cursor& types = table("CISDOKL");
    const bool payroll =
        uctcalias.startsWith("MZD6") || (uctcalias == "POH" && uctczdroj.startsWith("Měsíční závěrky mezd"));
    const bool found = types.seek(CISDOKL::tags::druh, {uctcdruh});
    // The type's tie to receivables and payables is a yes or no in one letter.
    const QString tiedTo = found ? types.get<QString>(CISDOKL::pohlzav).trimmed().toUpper() : QString();
    cisdokl_pohlzav = lzibdanevid && (tiedTo == "A" || tiedTo == "T" || tiedTo == "Y" || tiedTo == "1");
    cisdokl_sloupec = lzibdanevid && found ? types.get<QString>(CISDOKL::sloupec).trimmed() : QString();
    // A set-off names no side of its own: it is the side of the column that it is filed in.
    if (uctcalias.startsWith("ZAPOC1") && uctcpv.isEmpty() && !cisdokl_sloupec.isEmpty()) {
        if (const std::optional<Record> column = table("UCTOSN").allRows().matching("ucet", cisdokl_sloupec).first())
            uctcpv = column->get<QString>("pv").trimmed();
    }
    if (!found && !uctlarchivdata && !payroll) {
        addError("Druh dokladu (" + uctcdruh + ") nenalezen v dokladové řadě.",
                 "Použitý druh dokladu nebyl nalezen v dokladové řadě.");
        return false;
    }
    test_uctosn(uctcdruh);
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
    // A payment of receivables and payables posts what it realises, not its amounts: by its type's tie to them, or
    // by its lines that name what they pay.
    const bool payment = lzibdanevid && (cisdokl_pohlzav || paysByLines());
    if (payment) {
        uctcvariabildokl = uctcvariabil;
        zauct_platbu();
    }
    if (!payment && uctlozakl) {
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
    if (!payment && uctlodph) {
        for (const auto& [amount, kind] : {std::pair{&uctndanzakl, "DPHZAKL"}, std::pair{&uctndansniz, "DPHSNIZ"},
                                           std::pair{&uctndanzvla, "DPHZVLA"}}) {
            zauct_kcs(*amount, kind);
            uctnkcszauct += *amount;
        }
    }
    if (!payment) {
        // The tax records wait only for what the advance does not cover.
        zauct_kcs(uctnzaloha, "ZALOHA");
        uctnkcszauct += lzibdanevid ? -uctnzaloha : uctnzaloha;
        for (const auto& [amount, kind] : {std::pair{&uctnzalzakl, "ZALOZAKL"}, std::pair{&uctnzalsniz, "ZALOSNIZ"},
                                           std::pair{&uctnzalzvla, "ZALOZVLA"}}) {
            zauct_kcs(*amount, kind);
            uctnkcszauct += *amount;
        }
    }
    const bool ownLines = !lzibdanevid || startsWithAny(uctcalias, {"POH1", "ZAV1", "POKLAD", "BANKA", "UCT5"}) ||
                          (uctcalias.startsWith("POH") &&
                           startsWithAny(uctczdroj, {"Vydané faktury", "Přijaté faktury", "Měsíční závěrky mezd"}));
    if (!payment && ownLines) {
        if (!startsWithAny(uctcalias, {"POKLAD", "BANKA", "UCT5", "MZD6"}) &&
            !startsWithAny(uctczdroj, {"Všeobecné účetní doklady", "Měsíční závěrky mezd"}))
            zauct_radky();
        else if (uctcalias == "POKLAD" && !lzdanzal)
            zauct_radky_pokban_new();
        else
            zauct_radky_pokban();
    }
    const QString lines = uctctable.trimmed().toUpper();
    if (!payment && (lines == "POH1R" || lines == "POHR")) {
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

    Cursor& headers = table(journalTable());
    const std::optional<Record> created = headers.allRows().matching("id", ucti_newid).first();
    // A payment's money document is the realisation of its expected entries, which sets its own total.
    if (!payment) {
        const bool amountsLeft = !lzibdanevid && created;
        is_eqedud(uctnkcscelkem, uctnkcszauct, amountsLeft ? created->get<Decimal>(UCT2::kcsnezauct) : Decimal(),
                  amountsLeft ? created->get<Decimal>(UCT2::kcszaokr) : Decimal(),
                  uctnzaloha + uctnzalzakl + uctnzalsniz + uctnzalzvla, uctnkcsdiff);
    }
    if (const std::optional<Record> header = created) {
        Record total = *header;
        total.set("kcs", uctnkcszauct);
        headers.update(total);
    } else {
        addError("Chyba při zápisu částky za doklad do účetního dokladu.",
                 "Vnitřní chyba (nepodařilo se najít právě založený účetní doklad).");
    }
    odpocet_zaloh();
    kumulace_radku();
    if (expectedJournal() && ucti_oldid != 0)
        realizuj_od();
    nulovy_doklad();
    vymaz_prazdny_doklad();
    kontrvzdyzakstr();
    zapocti_do_uct1();
    zavri_cursor();
    return ochyby.count() == 0;
}

void zibuct::zaloz_cursor()
{
    if (workTable())
        return;
    const int mode = moneyJournal() ? 1 : expectedJournal() ? 2 : 0;
    const TableDef& shape = mode == 1   ? UCT8RPOM::definition()
                            : mode == 2 ? UCT9RPOM::definition()
                                        : UCT2RPOM::definition();
    // Making a file in memory costs more than the lines of a document, so a run takes one that an earlier run of
    // any form has emptied and left; two runs at once, one inside the other, each have their own.
    Database& file = workFiles_[std::size_t(mode)];
    std::vector<Database>& spare = spareWorkFiles()[std::size_t(mode)];
    if (!file.isOpen() && !spare.empty()) {
        file = std::move(spare.back());
        spare.pop_back();
    }
    if (!file.isOpen())
        file = Cursor::temporary(shape).database();
    Cursor work = file.cursor(shape);
    work.zap();
    owner_.session().add(std::move(work), kWorks[mode]);
}

void zibuct::zavri_cursor()
{
    heldBack_.clear();
    for (const QString& name : kWorks) {
        if (owner_.session().find(name))
            owner_.session().close(name);
    }
    for (std::size_t mode = 0; mode < workFiles_.size(); ++mode) {
        if (workFiles_[mode].isOpen())
            spareWorkFiles()[mode].push_back(std::exchange(workFiles_[mode], Database()));
    }
}

} // namespace zepir::sibling
