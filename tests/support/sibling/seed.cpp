#include "support/sibling/seed.h"
#include "support/sibling/seed_documents.h"

#include "framework/config/secret_key.h"
#include "framework/config/settings_store.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/rights.h"
#include "framework/context/uniq.h"
#include "framework/db/data_source.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/default_data.h"
#include "framework/db/folders.h"
#include "framework/db/practice.h"
#include "framework/firms/firm_register.h"
#include "platform/crypto/secret_cipher.h"
#include "platform/os/paths.h"
#include "sibling/core/settings.h"
#include "sibling/host/app.h"
#include "tables/banucty.h"
#include "tables/cisakt.h"
#include "tables/cisdokl.h"
#include "tables/cisico.h"
#include "tables/cispterm.h"
#include "tables/cisskl.h"
#include "tables/cisstit.h"
#include "tables/cisstred.h"
#include "tables/druhfa.h"
#include "tables/kurzy.h"
#include "tables/kurzyr.h"
#include "tables/pokladny.h"
#include "tables/sklkarta.h"
#include "tables/stitky.h"
#include "tables/uctosn.h"
#include "tables/zak1.h"

#include <QScopeGuard>

#include <map>

namespace zepir {
namespace {

const DateTime kCreated(QDate(2025, 3, 1));

class Seed {
public:
    explicit Seed(Database database) : database_(std::move(database)) {}

    template <typename Table>
    RecordOf<Table> add(RecordOf<Table> row)
    {
        row.set(Table::id, ++lastIds_[Table::id.table]).set(Table::vystavil, "Vzor").set(Table::datvyst, kCreated);
        database_.append(row);
        return row;
    }

    void addCodeLists(Bookkeeping kind);
    void addMoney();
    void addStock();
    void addPartners();
    void addTerminal();

    void moveCounters() const
    {
        for (const auto& [table, id] : lastIds_)
            oApp.oUniq->nastav_id(table, id).orThrow();
    }

private:
    Database database_;
    std::map<QString, int> lastIds_;
};

void Seed::addCodeLists(Bookkeeping kind)
{
    struct Account {
        const char* ucet;
        const char* nazev;
    };
    static const Account doubleEntry[] = {
        {"132000", "Zboží na skladě"},   {"211000", "Pokladna"},          {"211100", "Pokladna v EUR"},
        {"221000", "Bankovní účty"},     {"311000", "Odběratelé"},        {"321000", "Dodavatelé"},
        {"343010", "DPH 10 %"},          {"343015", "DPH první snížená"}, {"343021", "DPH 21 %"},
        {"504000", "Prodané zboží"},     {"518000", "Ostatní služby"},    {"604000", "Tržby za zboží"},
        {"331000", "Zaměstnanci"},       {"521000", "Mzdové náklady"},    {"324000", "Přijaté zálohy"},
        {"395001", "Vnitřní zúčtování"}, {"563000", "Kurzové ztráty"},    {"663000", "Kurzové zisky"},
    };
    static const Account taxRecords[] = {
        {"P01", "Příjmy za zboží"},  {"P02", "Příjmy za služby"}, {"V01", "Výdaje za zboží"},
        {"V02", "Výdaje za služby"}, {"V03", "Provozní režie"},
    };
    const bool isDoubleEntry = kind == Bookkeeping::DoubleEntry;
    // A column of the tax records is one of income or of expense, as its first letter says.
    for (const Account& account : isDoubleEntry ? std::span<const Account>(doubleEntry) : std::span(taxRecords))
        add(RecordOf<UCTOSN>()
                .set(UCTOSN::ucet, account.ucet)
                .set(UCTOSN::nazev, account.nazev)
                .set(UCTOSN::pv, isDoubleEntry ? QString() : QString(account.ucet[0])));

    add(RecordOf<CISSTRED>().set(CISSTRED::stred, "S0").set(CISSTRED::nazev, "Centrála"));
    add(RecordOf<CISSTRED>().set(CISSTRED::stred, "S3").set(CISSTRED::nazev, "Pobočka Pardubice"));
    add(RecordOf<ZAK1>().set(ZAK1::zakazka, "Z25001").set(ZAK1::nazev, "Vybavení ordinace"));
    add(RecordOf<CISAKT>().set(CISAKT::aktivita, "OBCH").set(CISAKT::nazev, "Obchod"));
    add(RecordOf<CISAKT>().set(CISAKT::aktivita, "SERV").set(CISAKT::nazev, "Servis"));

    struct Series {
        const char* druh;
        const char* nazev;
        const char* agenda;
        const char* prefix;
        const char* uctmd;
        const char* uctd;
        const char* sloupec; ///< the tax records' column
    };
    static const Series series[] = {
        {"FV", "Faktury vydané", "POH1", "25", "311000", "604000", "P01"},
        {"ZF", "Zálohové faktury", "POH3", "35", "311000", "324000", "P01"},
        {"PP", "Pokladní příjmy", "POKLADNA", "P25", "211000", "604000", "P01"},
        {"PV", "Pokladní výdaje", "POKLADNA", "V25", "518000", "211000", "V01"},
        {"PE", "Pokladní příjmy v EUR", "POKLADNA", "E25", "211100", "604000", "P01"},
        {"VE", "Pokladní výdaje v EUR", "POKLADNA", "EV25", "518000", "211100", "V01"},
        {"BV", "Bankovní výpisy", "BANKA", "B25", "221000", "311000", "P01"},
        {"SP", "Příjemky na sklad", "SKLAD", "SP25", "132000", "321000", "P01"},
        {"SV", "Výdejky ze skladu", "SKLAD", "SV25", "504000", "132000", "V01"},
        {"OH", "Ostatní pohledávky", "POH2", "OH25", "311000", "604000", "P02"},
        {"FD", "Faktury přijaté", "ZAV1", "FD25", "518000", "321000", "V02"},
        {"OZ", "Ostatní závazky", "ZAV2", "OZ25", "518000", "321000", "V03"},
        {"JC", "Jednotné celní doklady", "ZAV_JCD", "JC25", "518000", "321000", "V03"},
        {"DZ", "Daňové doklady k zálohám", "DANZAL", "DZ25", "324000", "604000", "P01"},
        {"DO", "Daň odvedená odběratelem", "DPH_ODNA", "DO25", "343021", "343021", "V03"},
        {"ZT", "Zápočty", "ZAPOC1", "ZT25", "321000", "311000", "P02"},
        {"IN", "Interní doklady", "UCT5", "IN25", "518000", "395001", "V03"},
    };
    for (const Series& one : series) {
        add(RecordOf<CISDOKL>()
                .set(CISDOKL::druh, one.druh)
                .set(CISDOKL::nazev, one.nazev)
                .set(CISDOKL::agenda, one.agenda)
                .set(CISDOKL::rok, "2025")
                .set(CISDOKL::prefix, one.prefix)
                .set(CISDOKL::delka, 4)
                .set(CISDOKL::pohlzav, QString(one.druh) == "FV" ? "P" : "")
                .set(CISDOKL::uctmd, isDoubleEntry ? one.uctmd : "")
                .set(CISDOKL::uctd, isDoubleEntry ? one.uctd : "")
                .set(CISDOKL::sloupec, isDoubleEntry ? "" : one.sloupec));
    }

    add(RecordOf<DRUHFA>().set(DRUHFA::typfa, "01").set(DRUHFA::nazev, "Faktura").set(DRUHFA::druh, "FV"));
    add(RecordOf<DRUHFA>()
            .set(DRUHFA::typfa, "02")
            .set(DRUHFA::nazev, "Zálohová faktura")
            .set(DRUHFA::druh, "ZF")
            .set(DRUHFA::zaloha, true));
    add(RecordOf<DRUHFA>().set(DRUHFA::typfa, "03").set(DRUHFA::nazev, "Dobropis").set(DRUHFA::druh, "FV"));
}

void Seed::addMoney()
{
    add(RecordOf<POKLADNY>()
            .set(POKLADNY::pokladna, "P1")
            .set(POKLADNY::nazev, "Hlavní pokladna")
            .set(POKLADNY::uct, "211000")
            .set(POKLADNY::mena, "CZK")
            .set(POKLADNY::druhp, "PP")
            .set(POKLADNY::druhv, "PV"));
    add(RecordOf<POKLADNY>()
            .set(POKLADNY::pokladna, "P2")
            .set(POKLADNY::nazev, "Pokladna v eurech")
            .set(POKLADNY::uct, "211100")
            .set(POKLADNY::mena, "EUR")
            .set(POKLADNY::druhp, "PE")
            .set(POKLADNY::druhv, "VE"));
    add(RecordOf<BANUCTY>()
            .set(BANUCTY::banucet, "B1")
            .set(BANUCTY::nazev, "Běžný účet")
            .set(BANUCTY::ucet, "19-123457")
            .set(BANUCTY::kodbanky, "0100")
            .set(BANUCTY::iban, "CZ6501000000190000123457")
            .set(BANUCTY::swift, "KOMBCZPP")
            .set(BANUCTY::uct, "221000")
            .set(BANUCTY::mena, "CZK")
            .set(BANUCTY::druh, "BV"));

    add(RecordOf<KURZY>()
            .set(KURZY::mena, "CZK")
            .set(KURZY::nazev, "Česká koruna")
            .set(KURZY::zeme, "Česko")
            .set(KURZY::devizy, 1)
            .set(KURZY::mnozstvi, 1)
            .set(KURZY::euro, "0.039841"_d));
    const RecordOf<KURZY> euro = add(RecordOf<KURZY>()
                                         .set(KURZY::mena, "EUR")
                                         .set(KURZY::nazev, "Euro")
                                         .set(KURZY::zeme, "EMU")
                                         .set(KURZY::devizy, "25.100"_d)
                                         .set(KURZY::mnozstvi, 1)
                                         .set(KURZY::euro, 1));
    struct Day {
        QDate datum;
        Decimal kurz, nakup, prodej, celni;
    };
    const Day days[] = {
        {QDate(2025, 3, 3), "25.030"_d, "24.300"_d, "25.800"_d, "25.000"_d},
        {QDate(2025, 3, 4), "25.065"_d, "24.350"_d, "25.850"_d, 0},
        {QDate(2025, 3, 5), "25.100"_d, 0, "25.900"_d, 0},
    };
    for (const Day& day : days) {
        add(RecordOf<KURZYR>()
                .set(KURZYR::id_hlava, euro[KURZY::id])
                .set(KURZYR::datum, day.datum)
                .set(KURZYR::kurz, day.kurz)
                .set(KURZYR::kurz_vn, day.nakup)
                .set(KURZYR::kurz_vp, day.prodej)
                .set(KURZYR::kurz_cel, day.celni));
    }
}

void Seed::addStock()
{
    add(RecordOf<CISSKL>().set(CISSKL::sklad, "001").set(CISSKL::nazev, "Hlavní sklad").set(CISSKL::pobocka, 0));
    add(RecordOf<CISSKL>().set(CISSKL::sklad, "301").set(CISSKL::nazev, "Sklad pobočky").set(CISSKL::pobocka, 3));
    struct Card {
        const char* sklad;
        const char* material;
        const char* nazev;
        const char* mj;
        const char* dan;
        Decimal stav, dodavatel, prodej;
    };
    const Card cards[] = {
        {"001", "RUK-100", "Rukavice nitrilové, 100 ks", "bal", "21.0", 40, "89.00"_d, "129.00"_d},
        {"001", "DEZ-500", "Dezinfekce rukou 500 ml", "ks", "21.0", 25, "65.50"_d, "99.00"_d},
        {"001", "TEP-010", "Teploměr bezdotykový", "ks", "21.0", 5, "410.00"_d, "590.00"_d},
        {"301", "RUK-100", "Rukavice nitrilové, 100 ks", "bal", "21.0", 12, "89.00"_d, "129.00"_d},
        {"301", "KNI-001", "Příručka první pomoci", "ks", "12.0", 8, "150.00"_d, "199.00"_d},
    };
    for (const Card& card : cards) {
        add(RecordOf<SKLKARTA>()
                .set(SKLKARTA::sklad, card.sklad)
                .set(SKLKARTA::material, card.material)
                .set(SKLKARTA::nazev, card.nazev)
                .set(SKLKARTA::typ, "1") // goods are material: they post as such
                .set(SKLKARTA::mer_jed, card.mj)
                .set(SKLKARTA::dan, card.dan)
                .set(SKLKARTA::hmotp, "0.250"_d)
                .set(SKLKARTA::stavpj, card.stav)
                .set(SKLKARTA::stavpoc, card.stav)
                .set(SKLKARTA::cenadod1, card.dodavatel)
                .set(SKLKARTA::cenapj0, card.prodej)
                .set(SKLKARTA::cenapj1, card.prodej)
                .set(SKLKARTA::cenapj1d, card.prodej));
    }
}

void Seed::addPartners()
{
    struct Tag {
        const char* kod;
        const char* nazev;
        const char* barvat;
        int barvatn;
    };
    static const Tag tags[] = {
        {"VIP", "Významný zákazník", "Red", 0xFF0000},
        {"DLUH", "Neuhrazené faktury", "Blue", 0x0000FF},
        {"NOVY", "Nový zákazník", "", 0},
    };
    std::vector<int> tagIds;
    for (const Tag& tag : tags) {
        tagIds.push_back(add(RecordOf<CISSTIT>()
                                 .set(CISSTIT::agenda, "CISICO")
                                 .set(CISSTIT::kod, tag.kod)
                                 .set(CISSTIT::nazev, tag.nazev)
                                 .set(CISSTIT::barvat, tag.barvat)
                                 .set(CISSTIT::barvatn, tag.barvatn)
                                 .set(CISSTIT::barvapn, 0xFFFFFF))[CISSTIT::id]);
    }
    struct Partner {
        const char* ico;
        const char* dic;
        const char* nazev;
        const char* ulice;
        const char* mesto;
        const char* psc;
        const char* censku;
        std::vector<int> tags; ///< positions in `tags`
    };
    const Partner partners[] = {
        {"27074358",
         "CZ27074358",
         "Zdravotnické potřeby Novák s.r.o.",
         "Lipová 12",
         "Chrudim",
         "53701",
         "VO",
         {0, 1, 2}},
        {"45274649", "CZ45274649", "Lékárna U Zlatého lva", "Náměstí 3", "Pardubice", "53002", "", {0}},
        {"61859575", "", "Ordinace praktického lékaře", "Školní 8", "Hlinsko", "53901", "", {1, 2}},
        {"", "", "Jan Dvořák", "Polní 44", "Slatiňany", "53821", "", {}},
    };
    for (const Partner& partner : partners) {
        QStringList codes;
        for (const int tag : partner.tags)
            codes << tags[tag].kod;
        const RecordOf<CISICO> row = add(RecordOf<CISICO>()
                                             .set(CISICO::ico, partner.ico)
                                             .set(CISICO::dic, partner.dic)
                                             .set(CISICO::nazev, partner.nazev)
                                             .set(CISICO::ulice, partner.ulice)
                                             .set(CISICO::mesto, partner.mesto)
                                             .set(CISICO::psc, partner.psc)
                                             .set(CISICO::stat, "CZ")
                                             .set(CISICO::splatnost, 14)
                                             .set(CISICO::censku, partner.censku)
                                             .set(CISICO::stitky, codes.join(", ")));
        for (const int tag : partner.tags) {
            add(RecordOf<STITKY>()
                    .set(STITKY::id_stitku, tagIds[tag])
                    .set(STITKY::agenda, "CISICO")
                    .set(STITKY::id_hlava, row[CISICO::id])
                    .set(STITKY::hlavni, tag == partner.tags.front()));
        }
    }
}

void Seed::addTerminal()
{
    // The access string is kept enciphered with the data source's key, which exists only while one is open.
    const QString access = oApp.oAZumpa ? encipherSecret("ukazkovy-pristup", dataSourceKey(*oApp.oAZumpa)) : QString();
    add(RecordOf<CISPTERM>()
            .set(CISPTERM::nazev, "Terminál na recepci")
            .set(CISPTERM::typ, "COMGATE")
            .set(CISPTERM::host, "127.0.0.1")
            .set(CISPTERM::port, 8443)
            .set(CISPTERM::pristup, access));
}

void require(bool done, const QString& what)
{
    if (!done)
        throw Failure(0, "Cannot create " + what);
}

QStringList createFirm(const QString& source, const QString& folder, const char* name, Bookkeeping kind,
                       SeedPosting posting)
{
    const QString firm = source + folder;
    require(zaloz_firmu(firm, {.name = name, .year = 2025}), firm);
    FirmRegister(joinPath(source, kRegisterFile)).pridej_firmu(firm);
    oApp.sys_zib_user = firm + kFirmConfigFile;
    openFirmSettings().orThrow();
    otevridb(firm).orThrow();
    fillSiblingSeed(*oApp.database, kind);
    sibling::fconfig.cZibFirma.set(name);
    sibling::fconfig.cZibIco.set(kind == Bookkeeping::DoubleEntry ? "87654321" : "12345678");
    sibling::fconfig.lZibDanEvid.set(kind == Bookkeeping::TaxRecords);
    sibling::fconfig.lZibPlatceDph.set(true);
    sibling::fconfig.cZibZakSklad.set("001");
    // The year of its documents and series, whatever year the clock says.
    sibling::fconfig.cZibRok.set("2025");
    sibling::fconfig.nZibSazDph1.set(12);
    sibling::fconfig.nZibSazDph1old.set(15);
    sibling::fconfig.dZibZmenaDph1.set(QDate(2024, 1, 1));
    sibling::fconfig.nZibSazDph2.set(21);
    sibling::fconfig.nZibSazDph3.set(10);
    // The engine reads the firm's mode and rates, so it posts only once they are set.
    QStringList unposted;
    if (posting == SeedPosting::Posted) {
        for (const QString& document : postSeededDocuments(*oApp.database))
            unposted << folder + " " + document;
    }
    oApp.oFConfig.ulozkonfig().orThrow();
    closedbc();
    closeFirmSettings().orThrow();
    return unposted;
}

} // namespace

void fillSiblingSeed(Database database, Bookkeeping kind)
{
    database.setRowRulesEnabled(false);
    const auto restoreRules = qScopeGuard([&] { database.setRowRulesEnabled(true); });
    // Both sample firms pay VAT, which their documents' sums are made with.
    sibling::fconfig.lZibPlatceDph.set(true);
    Seed seed(database);
    Transaction transaction(database);
    seed.addCodeLists(kind);
    seed.addMoney();
    seed.addStock();
    seed.addPartners();
    seed.addTerminal();
    fillDocumentSeed(database, kind);
    transaction.commit().orThrow();
    if (oApp.oUniq)
        seed.moveCounters();
    fillInvoiceSeed(database);
    fillPostingSeed(database, kind);
    sumSeededDocuments(database);
    fillMoneyJournalSeed(database, kind);
    countSeededBalances(database);
}

QStringList createSiblingSource(const QString& folder, SeedPosting posting)
{
    oApp.oMojeAplikace = std::make_shared<sibling::app>();
    oApp.datovy_zdroj = withSlash(folder);
    oApp.sys_zib_appl = joinPath(folder, kApplicationConfigFile);
    require(zaloz_dbzdroj(oApp.datovy_zdroj), folder);
    openApplicationSettings().orThrow();
    require(zaloz_vychozi(defaultsFolder()), folder);
    QStringList unposted = createFirm(oApp.datovy_zdroj, "DATA1/", kDoubleEntryFirm, Bookkeeping::DoubleEntry, posting);
    unposted << createFirm(oApp.datovy_zdroj, "DATA2/", kTaxRecordsFirm, Bookkeeping::TaxRecords, posting);
    closeApplicationSettings();
    oApp.cUzivatel.clear();
    oApp.datovy_zdroj.clear();
    return unposted;
}

} // namespace zepir
