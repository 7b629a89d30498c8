#include "sibling/posting/form_posting.h"

#include "framework/context/msg.h"
#include "framework/sys/text.h"
#include "sibling/core/settings.h"
#include "sibling/posting/zibuct.h"

#include <map>
#include <variant>

namespace zepir::sibling {
namespace {

/// A property of the request and where the header gives it: fields separated by "|", the first that is filled
/// counts; "=P" is the text itself; amounts joined by "+" count summed.
struct Source {
    const char* property;
    const char* fields;
};

/// The request of one evidence, declared: its alias and source name, the setting that lets it post, what the header
/// gives, the switches and the tables of its lines.
struct Evidence {
    const char* header;
    const char* when; ///< "field=value" of the header, when one table holds several evidences
    const char* alias;
    const char* zdroj;
    const Setting<bool>* autoPost;
    std::vector<Source> sources;
    bool bases = false, vat = false, archive = false;
    const char* lines = "";
    const char* keyField = "";
    const char* secondLines = "";
    const char* keyFieldR = "";
    const char* keyFieldRR = "";
    /// Tables that the lines read beside the journal's, opened in the form's session.
    std::vector<const char*> reads = {};
};

using Property = std::variant<QString zibuct::*, QDate zibuct::*, Decimal zibuct::*, bool zibuct::*, int zibuct::*>;

const std::map<QString, Property>& properties()
{
    static const std::map<QString, Property> all = {
        {"uctcdruh", &zibuct::uctcdruh},
        {"uctcdoklad", &zibuct::uctcdoklad},
        {"uctcvariabil", &zibuct::uctcvariabil},
        {"uctcobsah", &zibuct::uctcobsah},
        {"uctcpoznamka", &zibuct::uctcpoznamka},
        {"uctcfirma", &zibuct::uctcfirma},
        {"uctcico", &zibuct::uctcico},
        {"uctctypzmenymd", &zibuct::uctctypzmenymd},
        {"uctctypzmenyd", &zibuct::uctctypzmenyd},
        {"uctcpv", &zibuct::uctcpv},
        {"uctcobdobi", &zibuct::uctcobdobi},
        {"uctcstred", &zibuct::uctcstred},
        {"uctczakazka", &zibuct::uctczakazka},
        {"uctcaktivita", &zibuct::uctcaktivita},
        {"uctcsklad", &zibuct::uctcsklad},
        {"uctddatum", &zibuct::uctddatum},
        {"uctdpripad", &zibuct::uctdpripad},
        {"uctduskut", &zibuct::uctduskut},
        {"uctnkcscelkem", &zibuct::uctnkcscelkem},
        {"uctnkcs", &zibuct::uctnkcs},
        {"uctnkcszakl", &zibuct::uctnkcszakl},
        {"uctnkcssniz", &zibuct::uctnkcssniz},
        {"uctnkcszvla", &zibuct::uctnkcszvla},
        {"uctnkcsnula", &zibuct::uctnkcsnula},
        {"uctnkcsosv", &zibuct::uctnkcsosv},
        {"uctndanzakl", &zibuct::uctndanzakl},
        {"uctndansniz", &zibuct::uctndansniz},
        {"uctndanzvla", &zibuct::uctndanzvla},
        {"uctlstara", &zibuct::uctlstara},
        {"ucti_idparevid", &zibuct::ucti_idparevid},
        {"uctcsparevid", &zibuct::uctcsparevid},
    };
    return all;
}

/// The partner, number, series and variable symbol, as most headers name them.
std::vector<Source> withParty(std::vector<Source> more)
{
    std::vector<Source> sources = {{"uctcdruh", "druh"},   {"uctcdoklad", "doklad"}, {"uctcvariabil", "variabil"},
                                   {"uctcfirma", "nazev"}, {"uctcico", "ico"},       {"uctnkcscelkem", "kcs"},
                                   {"uctlstara", "stara"}};
    sources.insert(sources.end(), more.begin(), more.end());
    return sources;
}

/// The bases and VAT of a header by rate, under their usual names.
std::vector<Source> withAmounts(std::vector<Source> more)
{
    std::vector<Source> sources = withParty(std::move(more));
    for (const Source& amount : std::initializer_list<Source>{{"uctnkcszakl", "zaklad22"},
                                                              {"uctnkcssniz", "zaklad5"},
                                                              {"uctnkcszvla", "zaklad3"},
                                                              {"uctnkcsnula", "zaklad0"},
                                                              {"uctnkcsosv", "zakladosv"},
                                                              {"uctndanzakl", "dan22"},
                                                              {"uctndansniz", "dan5"},
                                                              {"uctndanzvla", "dan3"}})
        sources.push_back(amount);
    return sources;
}

std::vector<Evidence> declared()
{
    const std::vector<Source> invoice = {{"uctcpoznamka", "predmet|text"},
                                         {"uctcstred", "stred"},
                                         {"uctczakazka", "zakazka"},
                                         {"uctddatum", "vystavena|datum|dosla"},
                                         {"uctduskut", "uskut|vystavena|datum|dosla"},
                                         {"uctdpripad", "pripad|uskut|vystavena|datum|dosla"}};
    const auto with = [](std::vector<Source> sources, std::initializer_list<Source> more) {
        sources.insert(sources.end(), more.begin(), more.end());
        return sources;
    };
    const std::vector<Source> cash = {{"uctcpv", "pv"},
                                      {"uctcpoznamka", "text"},
                                      {"uctcobsah", "obsah"},
                                      {"uctczakazka", "zakazka"},
                                      {"uctddatum", "zaplaceno"},
                                      {"uctdpripad", "zaplaceno"},
                                      {"uctduskut", "uskut|zaplaceno"}};
    const std::vector<Source> paid = {{"uctcpv", "pv"},
                                      {"uctcpoznamka", "text"},
                                      {"uctddatum", "zaplaceno"},
                                      {"uctdpripad", "zaplaceno"},
                                      {"uctduskut", "zaplaceno"}};
    const std::vector<Source> general = {{"uctcpv", "pv"},        {"uctcpoznamka", "text"},   {"uctcobsah", "obsah"},
                                         {"uctcfirma", "kdo"},    {"uctczakazka", "zakazka"}, {"uctddatum", "uskut"},
                                         {"uctdpripad", "uskut"}, {"uctduskut", "uskut"}};
    const std::vector<Source> payroll = {{"uctcpoznamka", "text"},         {"uctcobsah", "obsah"},
                                         {"uctczakazka", "zakazka"},       {"uctddatum", "datum|datzaver"},
                                         {"uctdpripad", "datzaver|datum"}, {"uctduskut", "datum|datzaver"}};
    // The stock movement as the definition names its fields, else as this table does.
    const std::vector<Source> stock = {
        {"uctcdoklad", "doklad"},          {"uctcdruh", "druh"},           {"uctcfirma", "firma|nazev"},
        {"uctcpoznamka", "poznamka|text"}, {"uctcvariabil", "cisfak"},     {"uctcstred", "stredisko"},
        {"uctczakazka", "zakazka"},        {"uctcaktivita", "aktivita"},   {"uctcsklad", "sklad"},
        {"uctctypzmenymd", "typzmenymd"},  {"uctctypzmenyd", "typzmenyd"}, {"uctcico", "ico"},
        {"uctddatum", "datum|datump"},     {"uctdpripad", "datump"},       {"uctnkcscelkem", "cenacelk"}};
    return {
        {"POH1", "", "POH1", "Vydané faktury", &fconfig.lZibAutoFakVyd,
         with(withParty(invoice), {{"uctcpv", "=P"},
                                   {"uctndanzakl", "dan22"},
                                   {"uctndansniz", "dan5"},
                                   {"uctndanzvla", "dan3"},
                                   {"ucti_idparevid", "id"},
                                   {"uctcsparevid", "=FAK"}}),
         true, true, false, "POH1R", "id_hlava"},
        {"POH2", "", "POH2", "Ostatní pohledávky", &fconfig.lZibAutoOstPoh,
         with(withAmounts(invoice), {{"uctcpv", "=P"}, {"ucti_idparevid", "id"}, {"uctcsparevid", "=OST"}}), true,
         true},
        {"ZAV1", "", "ZAV1", "Přijaté faktury", &fconfig.lZibAutoFakPri,
         with(withAmounts(invoice), {{"uctcpv", "=V"}, {"ucti_idparevid", "id"}, {"uctcsparevid", "=FAK"}}), true,
         true},
        {"ZAV2", "", "ZAV2", "Ostatní závazky", &fconfig.lZibAutoOstZav,
         with(withAmounts(invoice), {{"uctcpv", "=V"}, {"ucti_idparevid", "id"}, {"uctcsparevid", "=OST"}}), true,
         true},
        // A customs document owes the customs office its VAT, duty and excise; its bases only reckon the VAT, and
        // the goods are posted by their supplier's invoice. Its case is the day it came.
        {"ZAV_JCD", "", "ZAV_JCD", "Evidence JSD", &fconfig.lZibAutoJcd,
         with(withParty(invoice), {{"uctdpripad", "dosla|uskut"},
                                   {"uctcpv", "=V"},
                                   {"uctnkcs", "spotrdan+clo"},
                                   {"uctnkcscelkem", "dan5+dan22+dan3+spotrdan+clo"},
                                   {"uctndanzakl", "dan22"},
                                   {"uctndansniz", "dan5"},
                                   {"uctndanzvla", "dan3"},
                                   {"ucti_idparevid", "id"},
                                   {"uctcsparevid", "=JSD"}}),
         true, true},
        {"DANZAL", "", "DANZAL", "Daňové doklady k zálohám", &fconfig.lZibAutoDanZal,
         with(withParty(paid), {{"uctnkcszakl", "zaklad2"},
                                {"uctnkcssniz", "zaklad1"},
                                {"uctnkcszvla", "zaklad3"},
                                {"uctnkcsnula", "zaklad0"},
                                {"uctnkcsosv", "zakladosv"},
                                {"uctndanzakl", "dan2"},
                                {"uctndansniz", "dan1"},
                                {"uctndanzvla", "dan3"}}),
         true, true},
        // The tax that the customer pays is the document's only amount.
        {"DPH_ODNA", "", "DPH_ODNA", "Daň odvedená odběratelem", &fconfig.lZibAutoDphOdna,
         with(withParty({{"uctcpv", "pv"},
                         {"uctddatum", "odvod_dat|narok_dat"},
                         {"uctdpripad", "odvod_dat|narok_dat"},
                         {"uctduskut", "odvod_dat|narok_dat"}}),
              {{"uctnkcs", "castka_dan"}, {"uctnkcscelkem", "castka_dan"}}),
         true},
        {"POKLAD", "", "POKLAD", "Pokladní deník", &fconfig.lZibAutoPokl, withParty(cash), false, false, false,
         "POKLADR", "id_hlava", "POKLADRR", "id", "id_hlavar"},
        {"POKLADC", "", "POKLADC", "Pokladní deník", &fconfig.lZibAutoPokl, withParty(cash), false, false, true,
         "POKLADRC", "id_hlava"},
        // Cash in a foreign currency posts its lines that pay, and its header's amounts beyond them, in the firm's
        // currency.
        {"POKLAD_Z", "", "POKLAD_Z", "Pokladní deník", &fconfig.lZibAutoPokl, withParty(cash), false, false, false,
         "POKLAD_ZR", "id_hlava"},
        {"POKLADZC", "", "POKLADZC", "Pokladní deník", &fconfig.lZibAutoPokl, withParty(cash), false, false, true,
         "POKLAD_ZRC", "id_hlava"},
        {"BANKA", "", "BANKA", "Bankovní výpisy", &fconfig.lZibAutoBan, withParty(paid), false, false, false, "BANKAR",
         "id_hlava"},
        {"BANKAC", "", "BANKAC", "Bankovní výpisy", &fconfig.lZibAutoBan, withParty(paid), false, false, true,
         "BANKARC", "id_hlava"},
        {"ZAPOC1", "", "ZAPOC1", "Zápočty", &fconfig.lZibAutoZapoc, with(withParty(paid), {{"uctnkcs", "kcs"}}), true},
        {"ZAPOC1C", "", "ZAPOC1C", "Zápočty", &fconfig.lZibAutoZapoc, with(withParty(paid), {{"uctnkcs", "kcs"}}), true,
         false, true},
        {"UCT5",
         "",
         "UCT5",
         "Všeobecné účetní doklady",
         &fconfig.lZibAutoIntDokl,
         withParty(general),
         false,
         false,
         false,
         "UCT5R",
         "id_hlava",
         "",
         "",
         "",
         {"CISDOKLRAD"}},
        {"UCT5C",
         "",
         "UCT5C",
         "Všeobecné účetní doklady",
         &fconfig.lZibAutoIntDokl,
         withParty(general),
         false,
         false,
         true,
         "UCT5RC",
         "id_hlava",
         "",
         "",
         "",
         {"CISDOKLRAD"}},
        {"MZD6",
         "",
         "MZD6",
         "Zúčtování mezd",
         &fconfig.lZibAutoMzdy,
         withParty(payroll),
         false,
         false,
         false,
         "MZD6R",
         "id_hlava",
         "",
         "",
         "",
         {"CISDOKLRAD"}},
        {"SKLPOH", "typ=V", "SKLPOH", "Výdej ze skladu", &fconfig.lZibAutoSklVyd, stock, true, false, false, "SKLPOHR",
         "id_hlava"},
        {"SKLPOH", "typ=P", "SKLPOH", "Příjem na sklad", &fconfig.lZibAutoSklPri, stock, true, false, false, "SKLPOHR",
         "id_hlava"},
    };
}

const std::vector<Evidence>& evidences()
{
    static const std::vector<Evidence> all = declared();
    return all;
}

bool applies(const Evidence& evidence, const Record& header)
{
    if (QString(evidence.when).isEmpty())
        return true;
    const QStringList test = QString(evidence.when).split('=');
    return header.definition().hasField(test[0]) && header.get<QString>(test[0]).trimmed() == test[1];
}

const Evidence* evidenceOf(const Record& header)
{
    for (const Evidence& evidence : evidences()) {
        if (evidence.header == header.definition().name && applies(evidence, header))
            return &evidence;
    }
    return nullptr;
}

void fillFrom(zibuct& engine, const Evidence& evidence, const Record& header)
{
    const TableDef& table = header.definition();
    const auto valueOf = [&](const QString& fields) -> Value {
        if (fields.contains('+')) {
            Decimal sum;
            for (const QString& field : fields.split('+'))
                sum += table.hasField(field) ? header.get<Decimal>(field) : Decimal();
            return Value(sum);
        }
        for (const QString& field : fields.split('|')) {
            if (field.startsWith('='))
                return Value(field.mid(1));
            if (!table.hasField(field))
                continue;
            const Value value = header.value(field);
            if (!isEmpty(value))
                return value;
        }
        return {};
    };
    for (const Source& source : evidence.sources) {
        const Value value = valueOf(source.fields);
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(engine.*member)>;
                if constexpr (std::is_same_v<T, QString>)
                    engine.*member = isEmpty(value) ? QString() : as<QString>(value).trimmed();
                else if constexpr (std::is_same_v<T, QDate>)
                    engine.*member = isEmpty(value) ? QDate() : as<QDate>(value);
                else
                    engine.*member = isEmpty(value) ? T() : as<T>(value);
            },
            properties().at(source.property));
    }
    engine.uctcalias = evidence.alias;
    engine.uctczdroj = evidence.zdroj;
    engine.uctlautouctpuv = (*evidence.autoPost)();
    // A document marked old posts only from its archive.
    engine.uctlautouct = engine.uctlautouctpuv && (evidence.archive || !engine.uctlstara);
    engine.uctlarchivdata = evidence.archive;
    engine.uctlozakl = evidence.bases;
    engine.uctlodph = evidence.vat;
    engine.ucti_oldid = header.get<int>("id_denik");
    engine.uctctable = evidence.lines;
    engine.uctckeyfield = evidence.keyField;
    // A set-off has no lines of its own to post, but pays by them.
    if (!engine.uctctable.isEmpty() || QString(evidence.alias).startsWith("ZAPOC1"))
        engine.uctxkeyvalue = header.value("id");
    engine.uctctabler = evidence.secondLines;
    engine.uctckeyfieldr = evidence.keyFieldR;
    engine.uctckeyfieldrr = evidence.keyFieldRR;
}

QStringList dateFieldsOf(const Record& header, const char* property)
{
    const Evidence* const evidence = evidenceOf(header);
    if (!evidence)
        return {};
    for (const Source& source : evidence->sources) {
        if (QString(source.property) != property)
            continue;
        QStringList fields;
        for (const QString& field : QString(source.fields).split('|')) {
            if (header.definition().hasField(field))
                fields << field;
        }
        return fields;
    }
    return {};
}

/// The archive of a journal document's lines table, and the live table whose lines an archived document keeps while
/// its move left them there.
constexpr std::pair<const char*, const char*> kArchivedLines[] = {
    {"POKLADRC", "POKLADR"}, {"BANKARC", "BANKAR"}, {"UCT5RC", "UCT5R"}, {"POKLAD_ZRC", "POKLAD_ZR"}};

class FormPosting : public Posting {
public:
    FormPosting(frmhlav& form, const Database& database, const Cursor& header)
        : engine_(form, database, header.alias()), form_(form), database_(database), header_(header)
    {
    }

    bool zauct_an() override
    {
        // The question needs the request but not its amounts, which the posting fills again once they are final.
        fill(false);
        keepOldLines();
        stands_ = whereItStands();
        // A new archived document, or one whose posting is nowhere to be found, the archive form leaves as it is.
        leftAsItIs_ = engine_.uctlarchivdata && stands_ == Stands::Nowhere;
        // A document marked old is posted only from its archive form, and one whose posting stands in the journal's
        // archive only where its evidence posts: otherwise the posting that stands is held against it.
        kept_ = stands_ != Stands::Nowhere && !engine_.uctlautouct && !engine_.lzibdanevid &&
                (markedOld_ || stands_ == Stands::Archive);
        if (leftAsItIs_ || kept_) {
            engine_.lzauctuj = false;
            return true;
        }
        return engine_.zauct_an();
    }
    bool zauctuje() const override { return engine_.lzauctuj; }
    QString whyNotReposted() const override
    {
        return kept_ && markedOld_ && !engine_.uctlarchivdata ? kOldNotReposted : QString();
    }
    // The number and the amounts are final only now, after the save's own phases.
    bool zauctuj() override
    {
        if (leftAsItIs_)
            return true;
        engine_.dropPending();
        dropArchivePending();
        fill();
        if (kept_ || (stands_ == Stands::Archive && !engine_.lzauctuj)) {
            compareWithPosting();
            return true;
        }
        if (stands_ == Stands::Archive)
            return postIntoArchive();
        return engine_.zauctuj();
    }
    std::vector<std::pair<QString, QString>> refusals() const override
    {
        // A journal that does not equal its document is refused, not warned of after the commit: also where the
        // user chose to keep the old journal of a document whose amounts changed. So are totals that another
        // station held for longer than a save takes, which would leave them short of the journal.
        std::vector<std::pair<QString, QString>> refused;
        for (const colbugs::Item& item : engine_.ochyby.items()) {
            if (item.polozka == kUnequalPosting)
                refused.emplace_back(item.polozka, "Doklad nebyl uložen. " +
                                                       (kept_ ? QString(kKeptOldPosting) + " " : QString()) +
                                                       item.popis.section('\r', 1, -1).replace('\r', ' '));
            else if (item.polozka == kUnpairedBesidePayment)
                refused.emplace_back(item.polozka, "Doklad nebyl uložen. " + item.popis);
            // A line in no column would be missing from the money journal, and from the books.
            else if (item.popis == kLineWithoutColumn)
                refused.emplace_back(item.polozka, "Doklad nebyl uložen. " + item.polozka + " " + item.popis);
            else if (engine_.lzauctuj && isTotalsFailure(item.polozka))
                refused.emplace_back(
                    item.polozka, "Doklad nebyl uložen. " +
                                      QString(item.popis).replace("Proveďte přepočet ručně.", "Uložte doklad znovu."));
        }
        return refused;
    }
    bool zobraz_chyby() override { return engine_.zobraz_chyby(); }
    /// The posting goes with its document from wherever it stands: the live journal's through the run's delete-only
    /// request, which takes it off the totals, the archive journal's straight from there, as no totals count it.
    bool vymaz_doklad() override
    {
        fill(false);
        switch (whereItStands()) {
        case Stands::Nowhere:
            return true;
        case Stands::Archive:
            dropArchivePending();
            removeArchived(engine_.ucti_oldid);
            return true;
        case Stands::Live:
            break;
        }
        engine_.lvymazstaryud = true;
        engine_.pnvymazatiduct2 = engine_.ucti_oldid;
        engine_.zauctuj();
        engine_.lvymazstaryud = false;
        engine_.pnvymazatiduct2 = 0;
        return true;
    }
    bool luctovat() const override { return engine_.luctovat; }
    int dej_uctpage() const override { return engine_.dej_uctpage(); }

private:
    /// Where the document's posting stands: in the live journal (or the money journals), in the archive journal, or
    /// nowhere, for a document not posted or one whose posting was lost.
    enum class Stands { Nowhere, Live, Archive };

    /// Why the save of an old document whose amount moved is refused: its posting is not this window's to post again.
    static constexpr char kKeptOldPosting[] =
        "Doklad je označen jako starý a jeho zaúčtování se zde nepřeúčtuje, proto se jeho částka nesmí změnit.";
    /// Why the re-post button of its own window leaves such a document as it is.
    static constexpr char kOldNotReposted[] = "Doklad je označen jako starý a jeho zaúčtování se zde nepřeúčtuje.";

    Stands whereItStands() const
    {
        const int id = engine_.ucti_oldid;
        if (id == 0)
            return Stands::Nowhere;
        const auto holds = [&](const char* table) {
            return database_.hasTable(table) && database_.rows(table).matching("id", id).exists();
        };
        if (engine_.lzibdanevid)
            return holds("UCT8") || holds("UCT9") ? Stands::Live : Stands::Nowhere;
        if (holds("UCT2"))
            return Stands::Live;
        return holds("UCT2C") ? Stands::Archive : Stands::Nowhere;
    }

    /// The request from the document; without `amounts`, the rounding that only a posting of its lines needs is left.
    void fill(bool amounts = true)
    {
        engine_.reset();
        const Record header = header_.record();
        if (const Evidence* const evidence = evidenceOf(header)) {
            fillFrom(engine_, *evidence, header);
            if (evidence->archive)
                postFromWhereTheLinesStand(header);
        }
        // A save that did not commit may have linked the document already; what stands is the stored link.
        engine_.ucti_oldid = as<int>(header_.oldValue("id_denik"));
        // A posting in the live journal counts in the totals, whatever the document's mark says.
        markedOld_ = engine_.uctlstara;
        if (whereItStands() == Stands::Live)
            engine_.uctlstara = false;
        if (amounts && header.definition().name == "POH1")
            engine_.uctnzaokrnula = invoiceRounding(header);
    }

    /// Marking a document old moves its header alone: an archived document whose lines stayed among the live ones
    /// posts from there.
    void postFromWhereTheLinesStand(const Record& header)
    {
        for (const auto& [archive, live] : kArchivedLines) {
            if (engine_.uctctable.compare(archive, Qt::CaseInsensitive) != 0 || !database_.hasTable(live))
                continue;
            const Value id = header.value("id");
            const Cursor* const own = form_.session().find(archive);
            const bool ownLines = own ? own->allRows().matching("id_hlava", id).exists()
                                      : database_.rows(archive).matching("id_hlava", id).exists();
            if (!ownLines && database_.rows(live).matching("id_hlava", id).exists())
                engine_.uctctable = live;
        }
    }

    /// What an earlier save that did not commit left in the archive journal.
    void dropArchivePending()
    {
        for (const char* name : {"UCT2C", "UCT2RC"}) {
            if (Cursor* const archive = form_.session().find(name))
                archive->revert();
        }
    }

    /// Removes a document of the archive journal with its lines.
    void removeArchived(int id)
    {
        engine_.open_archiv();
        removeFrom("UCT2RC", "id_hlava", id);
        removeFrom("UCT2C", "id", id);
    }
    void removeFrom(const QString& alias, const char* field, int id)
    {
        Cursor& rows = *form_.session().find(alias);
        for (const RecNo recno : rows.allRows().matching(field, id).numbers()) {
            rows.goTo(recno);
            rows.remove();
        }
    }

    /// The document posted again where its posting stands, in the archive journal: the run writes it as a new
    /// document that no totals count, which then takes the old one's place there.
    bool postIntoArchive()
    {
        const int old = engine_.ucti_oldid;
        const std::optional<Record> archived = database_.rows("UCT2C").matching("id", old).first();
        engine_.ucti_oldid = 0;
        if (archived && !fconfig.lZibAutoObdobi())
            engine_.uctcobdobi = archived->get<QString>("obdobi");
        engine_.lnezapisuj_do_uct1 = true;
        engine_.zauctuj();
        engine_.lnezapisuj_do_uct1 = false;
        const int fresh = engine_.ucti_newid;
        Cursor& journal = *form_.session().find("UCT2");
        if (fresh == 0 || !journal.allRows().matching("id", fresh).exists())
            return true;
        removeArchived(old);
        engine_.zkopiruj("ARCHIV", fresh);
        removeFrom("UCT2R", "id_hlava", fresh);
        removeFrom("UCT2", "id", fresh);
        return true;
    }

    /// Holds the document against its posting where it stands, which stays as it is.
    void compareWithPosting()
    {
        engine_.ochyby.reset();
        const bool archived = stands_ == Stands::Archive;
        const std::optional<Record> header =
            database_.rows(archived ? "UCT2C" : "UCT2").matching("id", engine_.ucti_oldid).first();
        if (!header)
            return;
        Decimal lines, advances;
        for (const Record& line :
             database_.rows(archived ? "UCT2RC" : "UCT2R").matching("id_hlava", engine_.ucti_oldid)) {
            lines += line.get<Decimal>("kcs");
            if (line.get<bool>("odecist"))
                advances += line.get<Decimal>("kcs");
        }
        engine_.is_eqedud(engine_.uctnkcscelkem, lines, header->get<Decimal>("kcsnezauct"),
                          header->get<Decimal>("kcszaokr"), advances, engine_.uctnkcsdiff);
    }

    /// What the 0 % base of an issued invoice holds beyond its lines at no VAT: the rounding of its total, which no
    /// line posts.
    Decimal invoiceRounding(const Record& header) const
    {
        Cursor* const lines = form_.session().find("POH1R");
        if (!lines)
            return {};
        Decimal zeroRated;
        for (const Record& line : lines->allRows().matching("id_hlava", header.value("id"))) {
            const QString rate = line.get<QString>("dan").trimmed();
            if (!rate.toUpper().startsWith("OS") && dph2val(rate).isZero())
                zeroRated += line.get<Decimal>("kcraduct");
        }
        return header.get<Decimal>("zaklad0") - zeroRated;
    }

    /// A document posted by its lines keeps them, with their pairing, as they are stored before the edit.
    void keepOldLines()
    {
        const QString lines = engine_.uctctable.trimmed().toUpper();
        if (lines != "BANKAR" && lines != "POKLADR" && lines != "UCT5R" && lines != "POKLAD_ZR")
            return;
        const Rows stored = database_.rows(lines).matching(engine_.uctckeyfield, header_.value("id"));
        form_.session().add(Cursor::temporary(stored), "RadkyOld");
    }

    zibuct engine_;
    frmhlav& form_;
    Database database_;
    const Cursor& header_;
    Stands stands_ = Stands::Nowhere;
    bool leftAsItIs_ = false;
    bool kept_ = false;
    bool markedOld_ = false;
};

} // namespace

bool fillRequest(zibuct& engine, const Record& header)
{
    const Evidence* const evidence = evidenceOf(header);
    if (!evidence)
        return false;
    fillFrom(engine, *evidence, header);
    return true;
}

QStringList postedEvidences()
{
    QStringList tables;
    for (const Evidence& evidence : evidences()) {
        if (!tables.contains(evidence.header))
            tables << evidence.header;
    }
    return tables;
}

void attachPosting(frmhlav& form, const Database& database, const Cursor& header)
{
    if (!postedEvidences().contains(header.definition().name))
        return;
    // The tax records keep no stock account: their stock documents are saved, and post nothing.
    if (!postsInMode(header.definition().name, fconfig.lZibDanEvid()))
        return;
    for (const Evidence& evidence : evidences()) {
        if (evidence.header != header.definition().name)
            continue;
        for (const QString name : evidence.reads) {
            if (!form.session().find(name))
                form.open(database, name, CursorUse::ReadOnly);
        }
    }
    form.setPosting(std::make_unique<FormPosting>(form, database, header));
}

void zibuct::def_vydejka(bool plNeAut)
{
    reset();
    Cursor* const movement = owner_.session().find("SKLPOH");
    if (!movement || movement->eof())
        return;
    for (const Evidence& evidence : evidences()) {
        if (QString(evidence.header) == "SKLPOH" && QString(evidence.when) == "typ=V")
            fillFrom(*this, evidence, movement->record());
    }
    uctcalias = "SklPoh";
    uctctable = "SklPohR";
    uctckeyfield = "Id_Hlava";
    uctlautouct = fconfig.lZibAutoSklVyd() && !fconfig.lZibDanEvid();
    uctcobdobi = fconfig.cZibObdSklVyd().trimmed();
    uctcobsah.clear();
    uctlschvaleno = true;
    if (!plNeAut)
        lzauctuj = true;
}

bool zibuct::zauctuj(const QString& evidence, bool noAuto)
{
    // The definitions `Def_` + the evidence's name that fill the request.
    static const std::map<QString, void (zibuct::*)(bool)> definitions = {{"def_vydejka", &zibuct::def_vydejka}};
    const auto definition = definitions.find("def_" + evidence.trimmed().toLower());
    if (definition == definitions.end()) {
        msg::vystraha("Neexistuje definice - účtovací metoda pro parametr " + evidence, "Účetní deník");
        return true;
    }
    (this->*definition->second)(noAuto);
    return zauctuj();
}

QStringList caseDateFields(const Record& header)
{
    return dateFieldsOf(header, "uctdpripad");
}

QDate caseDateOf(const Record& header)
{
    for (const QString& field : caseDateFields(header)) {
        if (const QDate day = header.get<QDate>(field); day.isValid())
            return day;
    }
    return {};
}

QStringList documentDateFields(const Record& header)
{
    return dateFieldsOf(header, "uctddatum");
}

} // namespace zepir::sibling
