#pragma once

#include "framework/ui/dialogs/colbugs.h"
#include "platform/core/decimal.h"
#include "platform/table/cursor.h"
#include "platform/table/database.h"
#include "sibling/core/appkody.h"
#include "sibling/posting/overview.h"

#include <QDate>

#include <array>
#include <functional>

namespace zepir {
class zibfrm;
}

namespace zepir::sibling {

/// The error of a journal document whose amount is not its source document's.
inline constexpr char kUnequalPosting[] = "Zaúčtovaná částka neodpovídá částce z dokladu.";
/// In the tax records, a document that pays receivables or payables by some lines and has others that pay nothing.
inline constexpr char kUnpairedBesidePayment[] = "Doklad hradí fakturu a má i položku, která nic nehradí.";
/// Why an unpaired line of a document tied to receivables and payables reaches no column of the money journal.
inline constexpr char kLineWithoutColumn[] = "Druh dokladu s vazbou na pohledávky/závazky. Zadejte kód sloupce.";
/// The totals of an account or a column that another station held.
inline constexpr char kAccountTotalsFailed[] = "Chyba při zápisu do Souboru účtů.";
inline constexpr char kColumnTotalsFailed[] = "Chyba při zápisu do Přehledu příjmů/výdajů.";
inline bool isTotalsFailure(const QString& item)
{
    return item == kAccountTotalsFailed || item == kColumnTotalsFailed;
}

/// The automatic posting of a document of an evidence into the accounting journal: the owner fills the request
/// after `reset`, and the run writes the journal document `UCT2` with its lines `UCT2R`, links the source record to it
/// by `id_denik` and keeps the account totals `UCT1` in step. It writes only into the owning form's buffered cursors,
/// inside the form's transaction, and commits nothing itself.
class zibuct {
public:
    /// Opens the journal tables in the form's session, unless they are open already. `mainAlias` names the form's
    /// main table.
    zibuct(zibfrm& owner, const Database& database, const QString& mainAlias);
    ~zibuct();

    void reset();
    /// Before the save's transaction: the only place that asks the user.
    bool zauct_an();
    /// Runs the posting and drops its result: the owner learns of failures from `ochyby`.
    bool zauctuj();
    bool faktuct();
    /// The posting run. True when nothing was collected.
    bool hlavni();
    /// What the errors say when they are shown; the stops that the run would show at once follow the transaction too.
    bool zobraz_chyby();
    /// Tells that a posted document was not posted again because automatic posting is off.
    void zobraz_varovani() const;
    /// The accounts of a document type for a VAT rate written as "21.0", "0" or "OS"; false, and the accounts left,
    /// for a type that does not exist.
    bool dej_kontaci_podle_sazby_dph(QString& md, QString& d, const QString& druh, const QString& sazba) const;
    /// The posting log, written only where the developers' trace is: "FAZE1", "FAZE2START", "FAZE2RADEK",
    /// "FAZE2STOP", "RESET".
    void zurnaluj(const QString& keyword, const QString& text = {}) const;
    /// Drops what an earlier run left in the tables that the engine opened, when its save did not commit.
    void dropPending();

    /// One candidate line of an amount of the given posting kind.
    bool zauct_kcs(const Decimal& nCastka, const QString& cDruh, bool lzRadku = false, bool llPodleCisDoklRad = false);
    /// The evidence's own posting lines; bound to the current record of the item table `lcPol` when `llNaPolozku`.
    bool zauct_radky(bool llNaPolozku = false, const QString& lcPol = {});
    void zaloz_cursor();
    void zavri_cursor();
    void zapis_radky() {}
    bool zaloz_doklad();
    /// Removes a journal document with its lines, taking them off the totals first; 0 removes `ucti_oldid`. With the
    /// alias of a source agenda it removes that agenda's record of the id instead.
    bool vymaz_doklad(int pnDokladID = 0, const QString& lcEvid = {});
    void kumulace_radku();
    static Decimal zaokr_kcs(const Decimal& amount);
    void nulovy_doklad();
    /// Adds ("+") or subtracts ("-") the lines of a journal document; 0 takes `ucti_newid` or `ucti_oldid`.
    void zapocti_do_uct1(const QString& znamenko = "+", int lnId_hlava = 0);

    /// The work cursor of the current posting, with every candidate put so far; null outside a run.
    Cursor* workCursor() const;

    // The checks, the direct edit on the posting page and the entry points of each evidence

    bool vyduct();
    bool impuct();
    bool pokluct();
    bool dphodnauct();
    /// Compares the journal document `ucti_oldid` with the request; with `plPrepsat` its header's total becomes the sum
    /// of its lines first. False only when the document does not exist.
    bool validace(bool plPrepsat);
    /// Collects an error when the evidence's total and the journal document's do not agree.
    void is_eqedud(const Decimal& pnEDCelkem, const Decimal& pnUDCelkem, const Decimal& pnNezauct,
                   const Decimal& pnZaokr, const Decimal& pnZalohy, const Decimal& pnEDDiff);
    /// Whether a source name is one of a list of names separated by ";".
    static bool is_zdroj(const QString& pcZdroj, const QString& pcSeznamZdroju);
    /// The first name of a list.
    static QString is_zdroj(const QString& pcZdroj);
    /// Whether the page in front of the owning form holds a posting page directly.
    bool is_uctpage() const;
    /// The first page of the owning form that holds a posting page, -1 when none does.
    int dej_uctpage() const;
    /// Whether every account of a document type is in the chart of accounts; one error for each that is not.
    bool test_uctosn(const QString& pcDD);
    /// Errors for lines of the journal document in front on accounts that need a cost centre or an order and lack it.
    void kontrvzdyzakstr();
    /// True when the user edited the posted document on the posting page: it is then checked, not posted again.
    bool prime_uctovani();

    bool uctlprimeuctovani = false; ///< the run took the lines as edited on the posting page
    bool lkontrvzdyzakstr = false;  ///< the dimension check ran for this request

    // The tax records: the money journal and the expected money journal
    /// The header and lines tables of the current mode: `UCT2`, `UCT8` or `UCT9`, with "R" for the lines.
    QString journalTable() const;
    /// Adds a candidate line, given in the accounting journal's shape, to the work cursor of the mode; in the tax
    /// records it goes to `column`, else to the VAT column for VAT and to the type's column for the rest. `missing`
    /// is the detail of the error for a line without a column.
    void putCandidate(const Record& candidate, const QString& column = {}, const QString& missing = {});
    /// Where the generators append their candidates: the work cursor of the mode, through `putCandidate`.
    struct CandidateSink {
        zibuct& engine;
        QString column, missing;
        void append(const Record& candidate) const { engine.putCandidate(candidate, column, missing); }
    };
    /// A payment by a type tied to receivables and payables realises the expected entries it is paired with.
    void zauct_platbu();
    /// Whether, in the tax records, a document pays by its lines, whatever its type says: a cash, bank or general
    /// document by a line paired with what it pays, a set-off by a line that names what it settles.
    bool paysByLines();
    /// A set-off pays by its lines, each the receivable or payable that its number or symbol names, on its side.
    void zauct_zapocet();
    void realizuj_denik(int tnRadek = 0);
    static Decimal najdi_real_castku(const Decimal& pnRadekKcs, const Decimal& pnRealKcs, const Decimal& pnPlatba);
    void realizuj_od();
    /// In the expected money journal, the deducted advance lowers the bases.
    void odpocet_zaloh();
    void oductuj_denik(int pnDenik_id);
    void dejpuvstav_uct9(int lnID_hlava);
    void srovnej_uct9(int lnID_hlava, bool llZaplaceno);
    void vymaz_prazdny_doklad();
    /// Applies the lines of one document of a journal (`UCT2`, `UCT8`, `UCT9` or the work copy `_wrk_uct9`; empty:
    /// the mode's); with `llRealizace` an expected line counts with its open remainder.
    void zapocti_do_uct1(const QString& znamenko, const QString& lcAlias, int lnId_hlava, bool llRealizace = false);
    /// Applies what the user changed on the lines of `ucti_oldid` since they were stored.
    void zapocti_do_uct1_prime();

    QString cZibSloupecDphP, cZibSloupecDphV;
    bool cisdokl_pohlzav = false;
    QString cisdokl_sloupec;
    int ucti_idparevid = 0;
    QString uctcsparevid, uctcvariabildokl, uctcpoznamkar;
    Decimal uctnkcscelkemr;
    bool uctlpuvzaplaceno = false;

    colbugs ochyby;
    appkody oappkody;

    // The request: the source document and the journal header
    QString uctcalias, uctczdroj, uctcdruh, uctcdoklad, uctcvariabil, uctcobsah, uctcpoznamka, uctcfirma, uctcico;
    QString uctctypzmenymd, uctctypzmenyd, uctcpv, uctcobdobi, uctcstred, uctczakazka, uctcaktivita, uctcsklad;
    QDate uctddatum, uctdpripad, uctduskut;
    int ucti_oldid = 0;

    // The amounts
    Decimal uctnkcscelkem, uctnkcs, uctnkcszaklad, uctnkcszakl, uctnkcssniz, uctnkcszvla, uctnkcsosv, uctnkcsnula;
    Decimal uctndanzakl, uctndansniz, uctndanzvla, uctnzaloha, uctnzalzakl, uctnzalsniz, uctnzalzvla;
    Decimal uctnzaokrzakl, uctnzaokrsniz, uctnzaokrzvla, uctnzaokrnula, uctnzaokrosvo, uctnkcsdiff, uctnkcsnezauct;

    // The switches of one posting
    bool uctlozakl = false, uctlozaklirad = false, uctlodph = false, uctlautouct = false, uctlautouctpuv = false;
    bool uctlstara = false, uctlarchivdata = false, uctlnapozadi = false, lzdanzal = false, uctlsazbyeu = false;
    bool uctlzaplaceno = false;
    QString uctcsazbyeuzakl, uctcsazbyeusniz, uctcsazbyeuzvys;

    // The evidence's own posting lines
    QString uctctable, uctckeyfield;
    Value uctxkeyvalue;

    // Control of the run; `reset` leaves them
    bool lzauctuj = false, luctovat = true, lnevymazbugy = false, lnezobrazbugy = false, lnezapisuj_do_uct1 = false;
    bool lvymazstaryud = false;
    int pnvymazatiduct2 = 0;

    // What the run leaves behind
    int ucti_newid = 0, ucti_iddavka = 0;
    bool uctlschvaleno = false, uctlpuvsloz = false, lzibOcekDenik = false, levidanzal = false;
    Decimal uctnpuvradek, uctnkcszauct;

    // Mode, from the firm
    bool lzibdanevid = false;
    QString lcinitialselectedalias;

    // Cash, bank, general and payroll documents: their items, second-order lines and analytic accounts
    /// The cash book's items by rate class, with a pair of lines for each second-order line that differs.
    bool zauct_radky_pokban_new();
    /// Each differing second-order line of one cash item as a line and its counter line, which sum to zero.
    void zauct_radky_poklad(int tnDokladID, int tnPolozkaID, const QString& tcMD, const QString& tcD,
                            const QString& tcDruh, const QString& tcZakazka, const QString& tcAktivita,
                            const QString& tcStredisko, const QString& tcSklad, const QString& tcSloupec,
                            const QString& tcText, const QString& tcPoznamka, const QString& tcVariabil, int tnIDDavka,
                            const QString& tcICO);
    /// Bank, general, payroll and other cash documents item by item.
    bool zauct_radky_pokban();
    /// A variant of `zauct_radky_pokban` that sums the second-order lines and posts the differences.
    bool zauct_radky_pokban_last();
    /// Puts the cash desk's or bank account's analytic account on the side that the document's direction names.
    void dejanalucetpokban(QString& md, QString& d);
    /// Fills the request from the current stock issue; unless `plNeAut`, it is then posted without asking.
    void def_vydejka(bool plNeAut = false);
    /// Fills the request by the definition of the named evidence ("vydejka" only), then posts.
    bool zauctuj(const QString& evidence, bool noAuto = false);

    QString uctctabler, uctckeyfieldr, uctckeyfieldrr, uctfilterr;
    int uctxkeyvaluer = 0;
    Decimal lnzakladosv, lnzaklad0, lnzaklad5, lnzaklad22, lnzaklad3;
    // The overviews, the journal's archive and the older posting path (overview.cpp, archive.cpp, autouct.cpp)
    /// The overview of one evidence into `oprehled.vysledek()`, by the request in `oprehled.request`.
    bool prehlzauct(const QString& zdrsoub);
    bool prehlzauct_all();
    bool prehlzauct_de(const QString& zdrsoub);
    /// Copies a record with its lines into the archive; only the direction "ARCHIV" does anything. The id under which
    /// the archive holds the copy, 0 where nothing was copied.
    int zkopiruj(const QString& pcSmer, int piDokladID, const QString& lcEvid = "UCT2", QString lcEvidC = {},
                 QString lcRad = {}, QString lcRadC = {});
    void open_archiv(const QString& lcEvidC = "UCT2C", QString lcRadC = {});
    void close_archiv(const QString& lcEvidC = "UCT2C", QString lcRadC = {});
    /// How a VAT line of the direct path names its rate: the engine's own path writes it as every posting text does
    /// ("DPH 21.0%"), the utility object's entry points as a whole number ("DPH 21%").
    enum class RateText { OneDecimal, Whole };
    /// The older direct path: one journal document straight from its 21 values, with its findings in the owning
    /// agenda form's `cZauctStat`.
    bool autouct(const std::vector<Value>& parameters, RateText rateText = RateText::OneDecimal);
    bool autouct0(const QString& source = {}, bool added = false);
    bool autouct1();
    PostingOverview oprehled;
    bool lautouct2c = false, lautouct2rc = false;

private:
    /// An amount in the log's picture "999 999 999.99 Kč".
    static QString pictured(const Decimal& amount, int places);
    Cursor& table(const QString& alias) const;
    Cursor* source() const;
    void addError(const QString& text, const QString& detail);
    /// The header and line tables of the current mode.
    std::pair<QString, QString> journalTables() const;
    /// The family's payroll product is running.
    static bool payrollProduct();
    /// The three rate suffixes of base texts ("21% DPH)") and of VAT texts ("21%)").
    struct RateTexts {
        QString base[3];
        QString vat[3];
    };
    RateTexts rateTexts() const;
    void zapocti_do_uct1_vypocet(const Record& line, const QString& period, int factor);
    void applySide(const QString& account, const QString& centre, const QString& period, const Decimal& amount,
                   bool debit);
    /// The totals row of an account that has none, from the journal's lines on it.
    void makeAccountTotals(Cursor& totals, const QString& account);
    /// The journal document whose lines are being added to the totals, which a row made meanwhile leaves to them.
    int addedDocument_ = 0;
    /// The journal of that document: "UCT2", "UCT8" or "UCT9".
    QString addedJournal_;

    /// Empties the request of the cash and bank lines; part of `reset`.
    void resetCashBank();
    /// The counter of the current mode's journal lines.
    QString lineCounter() const;
    /// Numbers the lines from `counter` by one draw, which gives them the numbers that a draw for each would.
    static void numberLines(std::vector<Record>& lines, const QString& counter);
    /// A work line's own id, unique in the run: the journal's lines are numbered from the counter only as they are
    /// written, so the work cursor draws nothing.
    int provisionalId() { return --provisional_; }
    void numberProvisional(std::vector<Record>& lines);
    /// Appends a candidate line, with the fields that the work cursor of the mode has.
    void writeLine(const Record& line);
    /// The line table's record that the line-level values come from, when the caller has it at hand.
    const Record* line_ = nullptr;
    /// The row document type that stands for CisDoklRad's current record.
    std::optional<Record> rowType_;
    /// The item that bound lines take their dimensions from, when the caller has it at hand.
    const Record* item_ = nullptr;
    /// A table of the form's session, else opened to be read.
    Cursor& readTable(const QString& name) const;
    /// Cash lines in a desk's own currency are a kind of their own.
    enum class LineKind { None, Bank, Cash, General, Payroll, ForeignCash };
    LineKind lineKind() const;
    /// Posts the items of the document for the general variant; `last` for the variant without a caller.
    bool postItems(bool last);
    /// A cash document in another currency: each line that pays a receivable or payable on its own accounts, the rest
    /// of the header by its amounts, all in the firm's currency.
    void postForeignCash();
    /// The document kept in another currency than the firm's that a desk's line of side `side` pays; none for one
    /// kept in the firm's.
    std::optional<Record> paidInCurrency(const Record& line, const QString& side) const;
    /// Whether the lines table holds a desk's lines in its own currency.
    bool linesInOwnCurrency() const;
    /// A line's amount in the firm's currency: at the document's rate where its lines are in the desk's own.
    Decimal lineInFirmsCurrency(const Record& line) const;
    /// The document being posted: the owner's current row of the evidence, else the row as stored.
    std::optional<Record> postedHeader() const;
    /// The material and performance rows of a stock movement.
    bool zauct_radky_sklad();

    // The tax records
    bool moneyJournal() const { return lzibdanevid && !lzibOcekDenik; }
    bool expectedJournal() const { return lzibdanevid && lzibOcekDenik; }
    QString vatColumn(const QString& pv) const;
    bool vymaz_doklad_money(int id);
    /// The merged lines of the money journals, written in their order.
    void zapis_radky_money(const std::vector<Record>& merged);
    void nulovy_doklad_money();
    bool zaloz_doklad_money();
    /// The totals row of a key and centre, which `make` adds when there is none, locked for a change; none when,
    /// with the error `what` collected, another station holds it.
    std::optional<Record> lockedTotalsRow(Cursor& totals, const QString& keyField, const QString& key,
                                          const QString& centre, const std::function<void()>& make, const QString& what,
                                          const QString& keyCaption);
    static std::optional<Record> totalsRow(const Cursor& totals, const QString& keyField, const QString& key,
                                           const QString& centre);
    void applyColumn(const QString& column, const QString& centre, const QString& field, const Decimal& amount);
    /// The totals row of a column that has none, from the money journals' lines on it.
    void makeColumnTotals(Cursor& totals, const QString& column);
    void zapocti_do_uct1_vypocet(const QString& lcAlias, const Record& line, const QDate& day, int factor,
                                 bool llRealizace);
    /// The pairing of the evidence's lines as it stood before the edit.
    std::vector<Record> RadkyOld() const;
    /// A money line's copy of an expected line.
    void putRealised(const Record& expected, const Decimal& amount);

    /// The work cursor of the mode as it stands, without the candidates held back from it.
    Cursor* workTable() const;
    /// Writes the held-back candidates into their work cursor.
    void flushCandidates() const;
    /// Which field of the work cursor takes which field of a candidate, for one pair of shapes.
    struct CandidateFields {
        /// A row of each shape, which keeps the shape alive while the map stands for it.
        Record from, to;
        bool money = false;
        std::vector<std::pair<int, int>> pairs;
    };
    const CandidateFields& candidateFields(const Record& from, const Record& to);

    zibfrm& owner_;
    Database database_;
    /// Candidates of the run in the work cursor's shape, in their order, not written into it yet: a run merges them
    /// straight from here, and whoever asks for the work cursor finds them written.
    mutable std::vector<Record> heldBack_;
    mutable QString heldBackFor_;
    CandidateFields candidateFields_;
    std::vector<QString> opened_;
    /// The work cursors' files in memory that this run holds, for each mode.
    std::array<Database, 3> workFiles_;
    bool larchivkontace_ = true; ///< the archive document takes its type's accounts
    int provisional_ = 0;
};

/// Whether the documents of an evidence, by its main table, may post in the accounting journal or the tax records.
bool postsInMode(const QString& alias, bool taxRecords);
/// The evidence whose documents of earlier years move into this archive table of its own; empty for another table.
QString evidenceOfArchive(const QString& archive);
/// The archive table of its own that the evidence moves its old documents into; empty when it has none.
QString archiveOfEvidence(const QString& evidence);

} // namespace zepir::sibling
