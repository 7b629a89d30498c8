#include "practice/vaccination/list_update.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/db/dbcontrol.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/os/folders.h"
#include "practice/codelists/update/loading.h"
#include "practice/core/settings.h"
#include "practice/vaccination/rules.h"
#include "tables/eo_davka.h"
#include "tables/eo_latka.h"
#include "tables/eo_nemoc.h"
#include "tables/eo_schem.h"
#include "tables/uzis_ari.h"
#include "tables/uzis_ces.h"
#include "tables/uzis_lat.h"
#include "tables/uzis_mis.h"
#include "tables/uzis_typ.h"

#include <QDir>
#include <QLineEdit>

namespace zepir {
namespace {

const char* const kNoVersion = "000";

struct LoadedList {
    const TableDef& table;
    QString caption;
    const Setting<QString>* version = nullptr; ///< the version in use, for the lists that have one
};

int numberOf(const QString& version)
{
    return version.trimmed().toInt();
}

bool isEmptyTable(const TableDef& table)
{
    // Read as any station reads, so that another user's open table does not stand in the way.
    return !practiceDatabase().rows(table).exists();
}

/// Loads the chosen lists under exclusive access; the captions of those that were not loaded.
QStringList load(const QString& folder, const std::vector<LoadedList>& chosen, const QMap<QString, QString>& offered)
{
    QStringList failed;
    const Database practice = practiceDatabase();
    for (const LoadedList& list : chosen) {
        const QString version = offered.value(list.table.name.toUpper());
        if (version.isEmpty()) {
            failed << list.caption + " (soubor nenalezen)";
            continue;
        }
        const QString path = QDir(folder).filePath(list.table.name.toUpper() + '.' + version);
        // The first field of each list is its code.
        const ListLoader loader{
            list.table,
            {.columnsInFirstLine = true, .keyColumns = {list.table.fields.first().name}, .allColumns = true}};
        Result<std::vector<Record>> rows = readList(practice, loader, path);
        if (!rows) {
            failed << list.caption + ": " + rows.error().text;
            continue;
        }
        if (const Status replaced = replaceList(practice, loader, std::move(*rows)); !replaced) {
            failed << list.caption + ": " + replaced.error().text;
            continue;
        }
        // Stored after the commit, so that a failed load is offered again.
        if (list.version)
            list.version->set(version.right(5).rightJustified(5, '0'));
    }
    return failed;
}

/// Asks for the folder, shows the family's dialog, loads what it chose and tells the outcome.
template <class Dialog>
void runUpdate(const QString& title, const std::vector<LoadedList>& lists,
               const std::function<std::vector<LoadedList>(const Dialog&)>& chosenOf,
               const std::function<void(const QMap<QString, QString>&)>& beforeAsking = {},
               const std::function<void(const Dialog&)>& afterLoading = {})
{
    if (!mayReplaceData(uprava.lZibAktCis, title))
        return;
    const auto folder = chooseFolder(documentsFolder(), title + " - Vyberte adresář:");
    if (!folder)
        return;
    QStringList tables;
    for (const LoadedList& list : lists)
        tables << list.table.name.toUpper();
    const QMap<QString, QString> offered = offeredInFolder(*folder, tables);
    if (beforeAsking)
        beforeAsking(offered);
    Dialog dialog;
    if (!dialog.run())
        return;
    const std::vector<LoadedList> chosen = chosenOf(dialog);
    QStringList failed;
    {
        const ExclusiveAccess alone;
        if (!alone)
            return;
        failed = load(*folder, chosen, offered);
    }
    if (afterLoading)
        afterLoading(dialog);
    if (!failed.isEmpty())
        msg::vystraha("Tyto číselníky nebyly aktualizovány:\r" + failed.join('\r'), title);
    else
        msg::info("Aktualizace číselníků byla provedena.", title);
}

const std::vector<LoadedList>& agencyVaccinationLists()
{
    static const std::vector<LoadedList> kLists = {
        {EO_LATKA::definition(), "Očkovací látky", &fconfig.cZibVerEoLatka},
        {EO_NEMOC::definition(), "Číselník nemocí", &fconfig.cZibVerEoNemoc},
        {EO_SCHEM::definition(), "Očkovací schémata", &fconfig.cZibVerEoSchem},
        {EO_DAVKA::definition(), "Dávky pro očkovací schémata", &fconfig.cZibVerEoDavka},
    };
    return kLists;
}

const std::vector<LoadedList>& institutesLists()
{
    static const std::vector<LoadedList> kLists = {
        {UZIS_LAT::definition(), "Očkovací látky"},
        {UZIS_CES::definition(), "Aplikační cesty"},
        {UZIS_MIS::definition(), "Místa aplikace"},
        {UZIS_TYP::definition(), "Typy vakcinace"},
    };
    return kLists;
}

const std::vector<LoadedList>& respiratoryLists()
{
    static const std::vector<LoadedList> kLists = {
        {UZIS_ARI::definition(), "Diagnózy respiračních a chřipkových onemocnění"}};
    return kLists;
}

template <class Flags>
std::vector<LoadedList> picked(const std::vector<LoadedList>& lists, const Flags& flags)
{
    std::vector<LoadedList> chosen;
    for (size_t index = 0; index < lists.size(); ++index) {
        if (flags[index])
            chosen.push_back(lists[index]);
    }
    return chosen;
}

const char* const kOffered[] = {"cNovLatka", "cNovNemoc", "cNovSchem", "cNovDavka"};

} // namespace

QMap<QString, QString> offeredInFolder(const QString& folder, const QStringList& tables)
{
    QMap<QString, QString> offered;
    for (const QString& file : QDir(folder).entryList(QDir::Files)) {
        const QString table = file.section('.', 0, 0).toUpper();
        const QString version = file.section('.', 1);
        bool isNumber = false;
        version.toInt(&isNumber);
        if (!tables.contains(table) || !isNumber || version.size() > 5)
            continue;
        if (!offered.contains(table) || numberOf(version) > numberOf(offered[table]))
            offered[table] = version;
    }
    return offered;
}

dlg_akteo::dlg_akteo() : dlgwiz("dlg_akteo", "Aktualizace číselníků pro evidenci očkování")
{
    lists_ = {{&llAktLatka, "Očkovací látky", "Aktualizovat číselník očkovacích látek?", &fconfig.cZibVerEoLatka,
               "cNovLatka"},
              {&llAktNemoc, "Číselník nemocí", "Aktualizovat číselník nemocí?", &fconfig.cZibVerEoNemoc, "cNovNemoc"},
              {&llAktSchem, "Očkovací schémata", "Aktualizovat číselník očkovacích schémat?", &fconfig.cZibVerEoSchem,
               "cNovSchem"},
              {&llAktDavka, "Dávky pro očkovací schémata", "Aktualizovat číselník dávek pro očkovací schémata?",
               &fconfig.cZibVerEoDavka, "cNovDavka"}};
    Panel& form = body();
    form.text("Vyberte číselníky:");
    Panel& heading = form.row();
    heading.stretch();
    heading.text("Použ.verze");
    heading.text("Nová");
    int number = 0;
    for (List& list : lists_) {
        const QString n = QString::number(++number);
        Panel& line = form.row();
        line.check(list.caption, list.ticked).named("chkAkt" + n).hint(list.tip).enabledIf([&list] {
            return list.offeredText.trimmed() != kNoVersion;
        });
        line.stretch();
        line.display("", list.usedText).named("txtPouz" + n).mask("99999").hint("Používaná verze číselníku.");
        list.offeredBox =
            &line.display("", list.offeredText).named("txtNova" + n).mask("99999").hint("Nová verze číselníku.");
    }
}

void dlg_akteo::aboutToShow()
{
    for (List& list : lists_) {
        list.usedText = (*list.used)();
        list.offeredText = as<QString>(oApp.oPub.find(list.offered).value_or(Value(QString(kNoVersion))));
        list.ticked = list.offeredText.trimmed() != kNoVersion && numberOf(list.offeredText) > numberOf(list.usedText);
        if (QLineEdit* box = list.offeredBox->lineEdit())
            box->setStyleSheet(list.ticked ? "color: red" : "");
    }
}

bool dlg_akteo::accept()
{
    if (std::ranges::none_of(lists_, [](const List& list) { return list.ticked; })) {
        msg::vystraha("Nevybrali jste ani jeden číselník!", "Aktualizace číselníků");
        return false;
    }
    for (List& list : lists_)
        *list.result = list.ticked;
    return true;
}

dlg_aktuzis::dlg_aktuzis() : dlgwiz("dlg_aktuzis", "Aktualizace číselníků ÚZIS")
{
    Panel& form = body();
    form.text("Vyberte číselníky:");
    form.check("Očkovací látky", latka_).named("chkAktLatka").hint("Aktualizovat číselník očkovacích látek?");
    form.check("Aplikační cesty", cesta_).named("chkAktCesta").hint("Aktualizovat číselník aplikačních cest?");
    form.check("Místa aplikace", misto_).named("chkAktMisto").hint("Aktualizovat číselník míst aplikace?");
    form.check("Typy vakcinace", typ_).named("chkAktTyp").hint("Aktualizovat číselník typů vakcinace?");
    Panel& conversion = form.row();
    conversion.check("Po aktualizaci provést převod evidence", prevod_)
        .named("chkAktPrevod")
        .hint("Provést po aktualizaci převod evidence očkování SÚKL na ÚZIS?");
    conversion.text("očkování SÚKL na ÚZIS");
}

void dlg_aktuzis::aboutToShow()
{
    latka_ = true;
    cesta_ = isEmptyTable(UZIS_CES::definition());
    misto_ = isEmptyTable(UZIS_MIS::definition());
    typ_ = isEmptyTable(UZIS_TYP::definition());
    prevod_ = isEmptyTable(UZIS_LAT::definition());
}

bool dlg_aktuzis::accept()
{
    if (!latka_ && !cesta_ && !misto_ && !typ_) {
        msg::vystraha("Nevybrali jste ani jeden číselník!", "Aktualizace číselníků ÚZIS");
        return false;
    }
    llAktLatka = latka_;
    llAktCesta = cesta_;
    llAktMisto = misto_;
    llAktTyp = typ_;
    llAktPrevod = prevod_;
    return true;
}

dlg_aktari::dlg_aktari() : dlgwiz("dlg_aktari", "Aktualizace číselníků ARI/ILI")
{
    body().text("Vyberte číselníky:");
    body()
        .check("Diagnózy respiračních a chřipkových onemocnění", diag_)
        .named("chkAktDiag")
        .hint("Aktualizovat číselník diagnóz akutních respiračních a chřipkových onemocnění?");
}

void dlg_aktari::aboutToShow()
{
    diag_ = true;
}

bool dlg_aktari::accept()
{
    if (!diag_) {
        msg::vystraha("Nevybrali jste ani jeden číselník!", "Aktualizace číselníků ARI/ILI");
        return false;
    }
    llAktDiag = diag_;
    return true;
}

void registerVaccinationUpdates()
{
    menuActions().add("aktocko", [] {
        runUpdate<dlg_akteo>(
            "Aktualizace číselníků pro evidenci očkování", agencyVaccinationLists(),
            [](const dlg_akteo& dialog) {
                return picked(agencyVaccinationLists(),
                              std::array{dialog.llAktLatka, dialog.llAktNemoc, dialog.llAktSchem, dialog.llAktDavka});
            },
            [](const QMap<QString, QString>& offered) {
                const auto& lists = agencyVaccinationLists();
                for (size_t index = 0; index < lists.size(); ++index) {
                    const QString version = offered.value(lists[index].table.name.toUpper(), kNoVersion);
                    oApp.oPub.AddProperty(kOffered[index], version);
                }
            });
    });
    menuActions().add("aktuzis", [] {
        runUpdate<dlg_aktuzis>(
            "Aktualizace číselníků ÚZIS", institutesLists(),
            [](const dlg_aktuzis& dialog) {
                return picked(institutesLists(),
                              std::array{dialog.llAktLatka, dialog.llAktCesta, dialog.llAktMisto, dialog.llAktTyp});
            },
            {},
            [](const dlg_aktuzis& dialog) {
                if (!dialog.llAktPrevod)
                    return;
                const Result<RouteConversion> converted = convertRoutes(practiceDatabase());
                if (!converted) {
                    msg::vystraha(converted.error().text, "Převod evidence očkování");
                    return;
                }
                QString told = QString("Převedeno záznamů očkování: %1").arg(converted->changed);
                if (converted->kept > 0)
                    told += QString("\rOčkování odeslaná do ISIN ÚZIS zůstávají tak, jak byla odeslána (%1).")
                                .arg(converted->kept);
                msg::info(told, "Převod evidence očkování");
            });
    });
    menuActions().add("aktari", [] {
        runUpdate<dlg_aktari>("Aktualizace číselníků ARI/ILI", respiratoryLists(), [](const dlg_aktari& dialog) {
            return picked(respiratoryLists(), std::array{dialog.llAktDiag});
        });
    });
}

} // namespace zepir
