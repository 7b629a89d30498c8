#include "practice/prescriptions/dispensings.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/data/dlgoddo.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/expr/expr.h"
#include "platform/table/database.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"
#include "practice/prescriptions/service_calls.h"
#include "tables/cur_predpis.h"
#include "tables/cur_predpis_lp.h"
#include "tables/cur_vydej.h"
#include "tables/cur_vydej_vlp.h"
#include "tables/cur_vydej_vlp_iplp_slozka.h"
#include "tables/sukl_dlp.h"
#include "tables/ucty.h"

#include <QRegularExpression>

#include <unordered_map>

namespace zepir {
namespace {

const char* const kDownloadTitle = "Stáhnout výdeje z CÚ SUKL";

QString stateInWords(int code)
{
    static const char* const states[] = {"KE SCHVÁLENÍ",    "ZAMÍTNUTÝ",   "PŘEDEPSANÝ",        "PŘIPRAVOVANÝ",
                                         "ČÁSTEČNĚ VYDANÝ", "PLNĚ VYDANÝ", "NEDOKONČENÝ VÝDEJ", "UZAVŘENÝ"};
    return code >= 0 && code < 8 ? states[code] : "";
}

QString paymentInWords(int code)
{
    static const char* const payments[] = {"PACIENT",     "ZÁKLADNÍ",     "ZVÝŠENÁ",
                                           "PACIENT ZAM", "ZÁKLADNÍ ZAM", "ZVÝŠENÁ ZAM"};
    return code >= 0 && code < 6 ? payments[code] : "";
}

QString slot(const char* stem, int number)
{
    return stem + QString::number(number);
}

/// The row of the summary whose field holds the value, or -1.
class SummaryIndex {
public:
    explicit SummaryIndex(Cursor& summary) : summary_(summary) {}

    RecNo find(const char* field, const QString& value)
    {
        if (value.isEmpty())
            return 0;
        for (const auto& row : summary_.rows().where(Expr::field(field) == value))
            return row.recno();
        return 0;
    }

private:
    Cursor& summary_;
};

Cursor read(const sukl& client, const char* name, const TableDef& definition, QStringList& faults)
{
    Result<Cursor> rows = client.cursor(name, definition);
    if (rows)
        return std::move(*rows);
    faults << rows.error().text;
    return Cursor::temporary(definition);
}

} // namespace

CursorOf<CRECEPT> summaryOf(const sukl& client, const Database& practice,
                            const std::function<void(const QString&)>& tell)
{
    QStringList faults;
    Cursor prescriptions = read(client, "cur_PREDPIS", CUR_PREDPIS::definition(), faults);
    Cursor prescribed = read(client, "cur_PREDPIS_LP", CUR_PREDPIS_LP::definition(), faults);
    Cursor dispensings = read(client, "cur_VYDEJ", CUR_VYDEJ::definition(), faults);
    Cursor dispensed = read(client, "cur_VYDEJ_VLP", CUR_VYDEJ_VLP::definition(), faults);
    Cursor components = read(client, "cur_VYDEJ_VLP_IPLP_SLOZKA", CUR_VYDEJ_VLP_IPLP_SLOZKA::definition(), faults);
    for (const QString& fault : faults)
        tell(fault);

    Cursor summary = Cursor::temporary(CRECEPT::definition());
    for (const Record& prescription : prescriptions.rows()) {
        Record row = summary.blank();
        for (const FieldDef& field : prescription.definition().fields)
            row.set(field.name, prescription.value(field.name));
        summary.append(row);
    }
    SummaryIndex index(summary);
    const auto trimmedJoin = [](const Record& from, std::initializer_list<const char*> fields) {
        QString joined;
        for (const char* field : fields)
            joined += from.get<QString>(field).trimmed();
        return joined;
    };

    for (const Record& drug : prescribed.rows()) {
        const RecNo at = index.find("iddokladun", drug.get<QString>("iddokladun"));
        if (!at) {
            tell("ID dokladu nebylo nalezeno v souboru předpisů. Údaje o předepsaných lécích nebudou doplněny.");
            continue;
        }
        summary.goTo(at);
        const int n = summary.get<QString>("pre_kod1").isEmpty() && summary.get<QString>("pre_naz1").isEmpty() ? 1 : 2;
        summary.set(slot("idlp", n), drug.value("idlp"));
        summary.set(slot("pre_kod", n), drug.value("hvlpreg_ko"));
        summary.set(slot("pre_naz", n), trimmedJoin(drug, {"iplp_nazev", "hvne_nazev", "inn_nazev"}));
        summary.set(slot("pre_mno", n), drug.value("mnozstvi"));
        summary.set(slot("pre_nav", n), drug.value("navod"));
        summary.set(slot("pre_uhr", n), drug.value("uhrada"));
        // Only a filled slot has a payment to put in words.
        summary.set(slot("pre_uhs", n), paymentInWords(drug.get<Decimal>("uhrada").toInt()));
    }
    for (const Record& dispensing : dispensings.rows()) {
        const RecNo at = index.find("iddokladun", dispensing.get<QString>("iddoerpnew"));
        if (!at) {
            tell("ID dokladu nebylo nalezeno v souboru předpisů. Údaje o výdeji nebudou doplněny.");
            continue;
        }
        summary.goTo(at);
        for (const char* field : {"datumvydej", "vyd_nazev", "vyd_pzs_te", "vyd_jmena", "vyd_prijme", "vyd_telefo"})
            summary.set(field, dispensing.value(field));
    }
    for (const Record& drug : dispensed.rows()) {
        const QString prescribedItem = drug.get<QString>("idlperp");
        RecNo at = index.find("idlp1", prescribedItem);
        if (!at)
            at = index.find("idlp2", prescribedItem);
        if (!at) {
            tell("IDLP nebylo nalezeno v souboru předpisů. Údaje o vydaných lécích nebudou doplněny.");
            continue;
        }
        summary.goTo(at);
        for (int n = 1; n <= 4; ++n) {
            if (!summary.get<QString>(slot("vyd_kod", n)).isEmpty() ||
                !summary.get<QString>(slot("vyd_naz", n)).isEmpty())
                continue;
            summary.set(slot("vyd_kod", n), drug.value("hvlpreg_ko"));
            summary.set(slot("vyd_naz", n), trimmedJoin(drug, {"iplp_nazev", "hvne_nazev"}));
            summary.set(slot("vyd_mno", n), drug.value("mnozstvi"));
            summary.set(slot("vyd_nav", n), drug.value("navod"));
            summary.set(slot("vyd_uhh", n), drug.value("uhrada_hra"));
            summary.set(slot("vyd_uhz", n), drug.value("uhrada_zap"));
            if (n == 1)
                summary.set("vyd_idlp", drug.value("idlp"));
            break;
        }
    }
    for (const Record& component : components.rows()) {
        const RecNo at = index.find("vyd_idlp", component.get<QString>("idlp"));
        if (!at)
            continue;
        summary.goTo(at);
        for (int n = 1; n <= 7; ++n) {
            if (!summary.get<QString>(slot("iplp_naz", n)).isEmpty())
                continue;
            summary.set(slot("iplp_kod", n), component.value("hvlpreg_ko"));
            summary.set(slot("iplp_naz", n), component.value("nazev"));
            summary.set(slot("iplp_mno", n), component.value("mnozstvi"));
            summary.set(slot("iplp_sur", n), component.value("surovina_k"));
            summary.set(slot("iplp_kon", n), component.value("mnozstviko"));
            break;
        }
    }

    std::unordered_map<QString, QString> names;
    for (const auto& drug : practice.rows<SUKL_DLP>())
        names.emplace(drug[SUKL_DLP::kod], drug[SUKL_DLP::naz]);
    for (const auto& row : summary.rows()) {
        summary.goTo(row.recno());
        const auto fill = [&](const QString& code, const QString& name) {
            const auto found = names.find(summary.get<QString>(code));
            if (summary.get<QString>(name).isEmpty() && found != names.end())
                summary.set(name, found->second);
        };
        fill("pre_kod1", "pre_naz1");
        fill("pre_kod2", "pre_naz2");
        // Every dispensed slot, not the first two only: a drug printed under a known code without its name is a gap.
        for (int n = 1; n <= 4; ++n)
            fill(slot("vyd_kod", n), slot("vyd_naz", n));
        summary.set("stavslovy", stateInWords(summary.get<Decimal>("stav").toInt()));
    }
    summary.first();
    return CursorOf<CRECEPT>(std::move(summary));
}

namespace {

struct Exchange {
    const char* title;
    const char* prompt;
    const char* notice;
    const char* action;
};

std::optional<QDate> dispensingDate(const Exchange& exchange)
{
    oApp.oMojeAplikace->nHelpId = 505500;
    if (!mayPrint(PrintArea::Ordin))
        return std::nullopt;
    dlgoddo dialog;
    dialog.lcTitulek = exchange.title;
    dialog.lcText = exchange.prompt;
    dialog.lcDo = "Datum";
    dialog.lOd = false;
    dialog.ldOd = QDate(1900, 1, 1);
    if (!dialog.run())
        return std::nullopt;
    return dialog.ldDo;
}

std::unique_ptr<sukl> exchange(const Exchange& what, QDate day)
{
    auto client = std::make_unique<sukl>();
    prepareDoctor(*client);
    client->oDocument.dDatumVystaveni = day;
    if (!callAgency(*client, what.action, what.notice))
        return nullptr;
    return client;
}

void confirmExchange(const Exchange& what)
{
    if (const auto day = dispensingDate(what)) {
        if (const auto client = exchange(what, *day))
            msg::info(confirmationOf(*client), "Úspěch!");
    }
}

} // namespace

void vydejeprip()
{
    confirmExchange({"Připravit výdeje předepisujícího na CÚ SUKL", "Zadejte datum výdeje pro vytvoření dávky:",
                     "Posílám data do CÚ SUKL...", "PripravitVydejePredepisujiciho"});
}

void vydejeprev()
{
    confirmExchange({"Převzít výdeje předepisujícího z CÚ SUKL", "Zadejte datum výdeje převzaté dávky:",
                     "Posílám data do CÚ SUKL...", "PrevzitVydejePredepisujiciho"});
}

void vydejestah()
{
    const Exchange what{"Stáhnout výdeje předepisujícího z CÚ SUKL",
                        "Zadejte datum výdeje stahované dávky:", "Načítám data z CÚ SUKL...",
                        "StahnoutVydejePredepisujiciho"};
    const auto day = dispensingDate(what);
    if (!day)
        return;
    const auto client = exchange(what, *day);
    if (!client)
        return;
    const CursorOf<CRECEPT> summary =
        summaryOf(*client, practiceDatabase(), [](const QString& text) { msg::info(text, kDownloadTitle); });
    if (summary.eof()) {
        msg::info("Tento den nebyl proveden žádný výdej.", kDownloadTitle);
        return;
    }
    PrintRequest request{"RecVydej", "Dávka výdejů receptů", &summary};
    request.values = {{"ldDatVyst", *day}};
    printReport(request);
}

Result<int> changeWorkplace(const Database& practice, const QString& from, const QString& to)
{
    CursorOf<UCTY> accounts = practice.cursor<UCTY>();
    int changed = 0;
    const Status done = practice.transact([&] {
        for (const auto& account :
             practice.rows<UCTY>().where(Expr::field("hico") == from && Expr::field("hukl") == "")) {
            accounts.goTo(account.recno());
            if (!accounts.lock(std::chrono::seconds(5)))
                throw Failure(0, "Účet " + account[UCTY::hciv] +
                                     " právě někdo mění. Zkuste to znovu za chvíli; žádný účet nebyl změněn.");
            accounts.set(UCTY::hico, to);
            ++changed;
        }
        if (const Status saved = accounts.save(); !saved)
            throw Failure(0, saved.error().text);
    });
    accounts.unlockAll();
    if (!done)
        return done.error();
    return changed;
}

namespace {

/// Asks for the old and the new workplace number.
class dlgZmenIcp : public dlgwiz {
public:
    dlgZmenIcp() : dlgwiz("ZmenICP", "Změna IČP v účtech")
    {
        setHelpContextId(505900);
        body().text("Změní IČP v dosud nevyúčtovaných účtech.");
        body().field("Původní IČP", lcOld).named("txtOld").mask("99999999").hint("IČP, které účty nesou.");
        body().field("Nové IČP", lcNew).named("txtNew").mask("99999999").hint("IČP, které mají účty nést.");
    }

    QString lcOld;
    QString lcNew = uconfig.cZibIcp();

protected:
    bool accept() override
    {
        static const QRegularExpression eightDigits("^\\d{8}$");
        if (!eightDigits.match(lcOld.trimmed()).hasMatch() || !eightDigits.match(lcNew.trimmed()).hasMatch())
            return refuse("IČP musí mít osm číslic!");
        if (lcOld.trimmed() == lcNew.trimmed())
            return refuse("Původní a nové IČP jsou stejné!");
        return true;
    }
};

} // namespace

void zmenicp()
{
    oApp.oMojeAplikace->nHelpId = 505900;
    if (!muzu_tam(uprava.iZibOrdin, Access::EditAll)) {
        msg::vystraha("Vaše přístupová práva nepovolují provádět opravy zápisů.", "Ordinace");
        return;
    }
    if (!msg::lanone("Chcete změnit IČP v dosud nevyúčtovaných účtech?", false, "Změna IČP v účtech"))
        return;
    dlgZmenIcp dialog;
    if (!dialog.run())
        return;
    const Result<int> changed = changeWorkplace(practiceDatabase(), dialog.lcOld.trimmed(), dialog.lcNew.trimmed());
    if (!changed)
        msg::vystraha(changed.error().text, "Změna IČP v účtech");
    else
        msg::info(QString("Změněno účtů: %1.").arg(*changed), "Změna IČP v účtech");
}

} // namespace zepir
