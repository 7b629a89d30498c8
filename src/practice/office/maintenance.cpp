#include "practice/office/maintenance.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/rights.h"
#include "framework/context/sezeni.h"
#include "platform/expr/expr.h"
#include "platform/table/database.h"
#include "platform/widgets/notice.h"
#include "practice/core/settings.h"
#include "practice/office/patient_lists.h"
#include "practice/office/sick_notes.h"
#include "tables/doleva.h"
#include "tables/karta.h"
#include "tables/lableky.h"
#include "tables/labucty.h"
#include "tables/labvyk.h"
#include "tables/platby.h"
#include "tables/platbyp.h"
#include "tables/platbyr.h"
#include "tables/pojistov.h"
#include "tables/poradnik.h"
#include "tables/ucty.h"
#include "tables/vykaza.h"

namespace zepir {

namespace {

/// Deletes the heads and the lines that point to them by `id_hlava`, in one transaction.
Result<int> removeWithLines(const Database& database, const Rows& heads, const QStringList& lineTables)
{
    int count = 0;
    ZEPIR_TRY(database.transact([&] {
        QList<int> ids;
        for (const Record& head : heads)
            ids << head.get<int>("id");
        for (const QString& table : lineTables)
            for (const int id : ids)
                database.rows(table).matching("id_hlava", id).remove();
        count = int(heads.remove());
    }));
    return count;
}

} // namespace

Result<int> removeClosedSheets(const Database& database, QDate upTo)
{
    return removeWithLines(database,
                           database.rows<PLATBY>().between(PLATBY::datum1, {}, upTo).matching(PLATBY::ukonceno, true),
                           {"PLATBYR", "PLATBYP"});
}

Result<int> removeIrregularCare(const Database& database, QDate upTo)
{
    return removeWithLines(database, database.rows<VYKAZA>().between(VYKAZA::vdat, {}, upTo), {});
}

Result<int> removeTravel(const Database& database, QDate upTo)
{
    return removeWithLines(database, database.rows<DOLEVA>().between(DOLEVA::vdat, {}, upTo), {});
}

Result<int> removeHandedLabels(const Database& database, QDate upTo)
{
    return removeWithLines(
        database, database.rows<LABUCTY>().where(Expr::field("datum2") != QDate() && Expr::field("datum2") <= upTo),
        {"LABVYK", "LABLEKY"});
}

Result<int> changeInsurer(const Database& database, const QString& from, const QString& to)
{
    if (from.trimmed().isEmpty() || to.trimmed().isEmpty())
        return Error{0, "Zadejte původní i nový kód pojišťovny!"};
    if (!database.matching(POJISTOV::kod, to.trimmed()).exists())
        return Error{0, "Pojišťovna " + to.trimmed() + " není v číselníku pojišťoven!"};
    int count = 0;
    ZEPIR_TRY(database.transact([&] {
        count = int(database.rows<KARTA>().matching(KARTA::hpoj, from.trimmed()).set(KARTA::hpoj, to.trimmed()));
        count += int(database.rows<UCTY>()
                         .matching(UCTY::hpoj, from.trimmed())
                         .matching(UCTY::hukl, QString())
                         .set(UCTY::hpoj, to.trimmed()));
    }));
    return count;
}

DeleteUpTo::DeleteUpTo(const QString& name, const QString& title, const QString& what, const QString& counted,
                       DeletionUpTo deletion)
    : dlgwiz(name, title), what_(what), counted_(counted), deletion_(std::move(deletion))
{
    setHelpContextId(505300);
    upTo = workingDate();
    body().text(what_ + " budou nenávratně vymazány.");
    body()
        .field("Vymazat záznamy s datem do", upTo)
        .named("txtDatum")
        .unit("včetně")
        .required("Datum musí být vyplněno!");
}

bool DeleteUpTo::accept()
{
    if (!msg::lanoneexcl(QString("Opravdu chcete vymazat %1 s datem do %2 včetně?").arg(what_.toLower(), dtoc(upTo)),
                         false, windowTitle()))
        return false;
    const auto count = [this] {
        const WaitWindow wait("Mažu záznamy. Čekejte...");
        return deletion_(practiceDatabase(), upTo);
    }();
    if (!count)
        return refuse("Nepodařilo se uložit změny, nic nebylo vymazáno.\n" + count.error().text);
    msg::info(QString("%1: %2").arg(counted_).arg(*count), windowTitle());
    return true;
}

ZmenZP::ZmenZP() : dlgwiz("ZmenZP", "Změna kódu pojišťovny")
{
    setHelpContextId(505900);
    body().text("Kód pojišťovny se změní na kartách pacientů a v otevřených účtech.");
    body().field("Původní kód", from).named("txtOld").mask("999").required("Zadejte původní kód pojišťovny!");
    body().field("Nový kód", to).named("txtNew").mask("999").required("Zadejte nový kód pojišťovny!");
}

bool ZmenZP::accept()
{
    if (!msg::lanoneexcl(QString("Opravdu chcete změnit kód pojišťovny %1 na %2?").arg(from.trimmed(), to.trimmed()),
                         false, windowTitle()))
        return false;
    const auto count = changeInsurer(practiceDatabase(), from, to);
    if (!count)
        return refuse(count.error().text);
    msg::info(QString("Počet změněných záznamů: %1").arg(*count), windowTitle());
    return true;
}

namespace {

enum class Warning { Print, Edit, Delete, DeleteLabels, Import };

struct GuardedForm {
    const char* action;
    int helpId;
    const Right* area;
    const char* title;
    Access level;
    Warning warning;
    const char* form;
};

QString warningText(Warning warning)
{
    switch (warning) {
    case Warning::Print:
        return QString("Vaše přístupová práva nepovolují provádět tisky a exporty") +
               (aplconfig.lZibGdpr() ? " v souvislosti s nařízením o ochraně osobních údajů (GDPR)." : ".");
    case Warning::Edit:
        return "Vaše přístupová práva nepovolují provádět opravy zápisů.";
    case Warning::Delete:
        return "Vaše přístupová práva nepovolují provádět mazání zápisů.";
    case Warning::DeleteLabels:
        return "Vaše přístupová práva nepovolují mazání zápisů.";
    case Warning::Import:
        return "Vaše přístupová práva nepovolují přihrávání zápisů.";
    }
    return {};
}

bool allowed(const GuardedForm& guarded)
{
    if (guarded.warning == Warning::Print)
        return muzu_tam(*guarded.area, Access::Print) &&
               (!aplconfig.lZibGdpr() || muzu_tam(*guarded.area, Access::PrintPersonalData));
    return muzu_tam(*guarded.area, guarded.level);
}

std::vector<GuardedForm> guardedForms()
{
    const Right* ordin = &uprava.iZibOrdin;
    const Right* kartot = &uprava.iZibKartot;
    const Right* platby = &uprava.iZibPlatby;
    const Right* vykaz = &uprava.iZibVykaz;
    return {
        {"ockonepr", 506600, ordin, "Ordinace", Access::Print, Warning::Print, "OckoNepr"},
        {"ockopozv", 506700, ordin, "Ordinace", Access::Print, Warning::Print, "OckoPozv"},
        {"vymazlab", 506300, ordin, "Ordinace", Access::Delete, Warning::DeleteLabels, "VymazLab"},
        {"protet", 506100, ordin, "Ordinace", Access::Print, Warning::Print, "Protet"},
        {"rozodb", 505200, ordin, "Ordinace", Access::EditAll, Warning::Edit, "RozOdb"},
        {"precis", 505150, ordin, "Ordinace", Access::EditAll, Warning::Edit, "Precis"},
        {"vymazuct", 505300, ordin, "Ordinace", Access::Delete, Warning::Delete, "VymazUct"},
        {"precen", 505600, ordin, "Ordinace", Access::EditAll, Warning::Edit, "Precen"},
        {"zmenrc", 505700, ordin, "Ordinace", Access::EditAll, Warning::Edit, "ZmenRC"},
        {"vymazpac", 505800, ordin, "Ordinace", Access::Delete, Warning::Delete, "VymazPac"},
        {"zmenzp", 505900, ordin, "Ordinace", Access::EditAll, Warning::Edit, "ZmenZP"},
        {"vymazpla", 505300, platby, "Platby", Access::Delete, Warning::Delete, "VymazPla"},
        // Deletions, as every other, need the right to delete.
        {"vymaznp", 505300, vykaz, "Výkazy", Access::Delete, Warning::Delete, "VymazNP"},
        {"vymazdop", 505300, vykaz, "Výkazy", Access::Delete, Warning::Delete, "VymazDop"},
        {"narozky", 509100, kartot, "Kartotéka pacientů", Access::Print, Warning::Print, "Narozky"},
        {"neprised", 509100, kartot, "Kartotéka pacientů", Access::Print, Warning::Print, "Neprised"},
        {"neschdg", 514000, ordin, "Ordinace", Access::Print, Warning::Print, "NeschDg"},
        {"neschxml", 505600, ordin, "Ordinace", Access::Print, Warning::Print, "NeschXml"},
        {"vypissl", 509100, ordin, "Ordinace", Access::Print, Warning::Print, "Vypissl"},
        {"skart1", 505250, ordin, "Ordinace", Access::Print, Warning::Print, "Skart1"},
        {"skart2", 505250, ordin, "Ordinace", Access::Print, Warning::Print, "Skart2"},
        {"prevent", 509100, kartot, "Kartotéka pacientů", Access::Print, Warning::Print, "Prevent"},
    };
}

} // namespace

QStringList guardedFormNames()
{
    QStringList names;
    for (const GuardedForm& guarded : guardedForms())
        names << guarded.form;
    return names;
}

void registerMaintenance()
{
    forms().add("VymazPla", [](const std::any&) {
        return std::make_unique<DeleteUpTo>("VymazPla", "Vymazání uzavřených listů ošetření",
                                            "Uzavřené listy ošetření i s jejich výkony a platbami (účtenky zůstanou)",
                                            "Počet vymazaných listů ošetření", removeClosedSheets);
    });
    forms().add("VymazNP", [](const std::any&) {
        return std::make_unique<DeleteUpTo>("VymazNP", "Vymazání výkazu nepravidelné péče",
                                            "Zápisy výkazu nepravidelné péče", "Počet vymazaných zápisů",
                                            removeIrregularCare);
    });
    forms().add("VymazDop", [](const std::any&) {
        return std::make_unique<DeleteUpTo>("VymazDop", "Vymazání vyúčtování služebních cest",
                                            "Zápisy vyúčtování služebních cest", "Počet vymazaných zápisů",
                                            removeTravel);
    });
    forms().add("VymazLab", [](const std::any&) {
        auto dialog = std::make_unique<DeleteUpTo>("VymazLab", "Vymazání laboratorních štítků",
                                                   "Vyhotovené laboratorní štítky i s jejich výkony a léky",
                                                   "Počet vymazaných štítků", removeHandedLabels);
        dialog->setHelpContextId(506300);
        return dialog;
    });
    forms().add<ZmenZP>("ZmenZP");
    forms().add("Narozky", [](const std::any&) {
        return std::make_unique<PeriodPrint>(
            "Narozky", 509100, "Narozeniny pacientů", "Zadejte období narozenin:", [](QDate from, QDate to) {
                return PrintRequest{
                    .report = "Narozky", .title = "Narozeniny pacientů", .condition = birthdaysWithin(from, to)};
            });
    });
    forms().add("Neprised", [](const std::any&) {
        return std::make_unique<PeriodPrint>("Neprised", 509100, "Nepřišlí pacienti",
                                             "Registrovaní pacienti bez návštěvy od:", workingDate().addMonths(-24),
                                             [](QDate, QDate day) {
                                                 return PrintRequest{.report = "Neprised",
                                                                     .title = "Registrovaní pacienti bez návštěvy",
                                                                     .condition = absentSince(practiceDatabase(), day)};
                                             });
    });
    forms().add<NeschDg>("NeschDg");
    forms().add<NeschXml>("NeschXml");
    forms().add("Protet", [](const std::any&) {
        return std::make_unique<PeriodPrint>(
            "Protet", 506100, "Protetické práce", "Práce zadané do pořadníku v období:", [](QDate from, QDate to) {
                return PrintRequest{
                    .report = "Protet", .title = "Protetické práce", .condition = between(PORADNIK::datum, from, to)};
            });
    });

    menuActions().add("nesch1", [] {
        oApp.oMojeAplikace->nHelpId = 514000;
        const GuardedForm print{"nesch1", 514000, &uprava.iZibOrdin, "Ordinace", Access::Print, Warning::Print, ""};
        if (!allowed(print)) {
            msg::varovani(warningText(print.warning), print.title);
            return;
        }
        nesch1();
    });

    // Each action tests its right where it runs. It is there even while its form is not, so that its menu row is
    // never hidden: guardedFormNames() lets a test find a form that is missing.
    for (const GuardedForm& guarded : guardedForms()) {
        menuActions().add(guarded.action, [guarded] {
            oApp.oMojeAplikace->nHelpId = guarded.helpId;
            if (!allowed(guarded)) {
                msg::varovani(warningText(guarded.warning), guarded.title);
                return;
            }
            oApp.oSession->spustform(guarded.form);
        });
    }
}

} // namespace zepir
