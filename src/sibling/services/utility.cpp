#include "sibling/services/utility.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/sezeni.h"
#include "framework/context/status.h"
#include "framework/print/catalogue.h"
#include "framework/ui/agenda/frmhlav.h"
#include "framework/ui/dialogs/dlgprubeh.h"
#include "platform/table/database.h"
#include "sibling/core/settings.h"
#include "tables/cisico.h"

#include <QRegularExpression>

namespace zepir::sibling {
namespace {

const TableDef& registersDefinition()
{
    static const TableDef definition{"cur_eet",
                                     {{"kod", FieldType::Varchar, 16},
                                      {"provozovna", FieldType::Varchar, 16},
                                      {"pokladna", FieldType::Varchar, 16}}};
    return definition;
}

void addRegister(Cursor& registers, const QString& code, const QString& place, const QString& till)
{
    registers.append(registers.blank().set("kod", code).set("provozovna", place).set("pokladna", till));
}

} // namespace

void halire(int /*tlZaokDPH*/, bool /*tlZaokRoz*/, Decimal /*tnSaz5*/, Decimal /*tnSaz22*/, Decimal /*tnSaz3*/,
            Decimal tnRozdil, const VatParts& taCast, VatCorrections& taKore, bool tlPokl, bool /*tlnepocdan*/,
            bool /*llZpetDan*/, const VatParts& /*taZakl*/, bool /*tlHotovost*/)
{
    for (auto& row : taKore)
        row = {Decimal(), Decimal()};
    Decimal difference = tnRozdil;
    if (tlPokl) {
        Decimal unrounded;
        for (int row = 0; row < 5; ++row)
            unrounded += taCast[size_t(row)][0] + taCast[size_t(row)][1];
        difference = tnRozdil - unrounded;
    }
    taKore[1][0] = difference;
}

dlghalire::dlghalire() : dlgwiz("dlghalire", "Haléřové vyrovnání")
{
    cmdOk.visibleIf([] { return false; });
    cmdZrus.text(cmdkonec);
    const auto recompute = [this] {
        halire(1, false, fconfig.nZibSazDph1(), fconfig.nZibSazDph2(), fconfig.nZibSazDph3(), tnRozdil, taCast, taKore,
               tlPokl, false, false, {}, false);
    };
    const char* rows[] = {"Osvobozeno", "Sazba 0 %", "Snížená sazba", "Základní sazba", "Druhá snížená sazba"};
    Panel& parts = body().group("Rekapitulace DPH: základ, DPH, oprava základu, oprava DPH");
    for (int row = 0; row < 5; ++row) {
        Panel& line = parts.row(rows[row]);
        line.field("", taCast[size_t(row)][0])
            .mask("999 999 999.99")
            .named(QString("txtZaklad%1").arg(row + 1))
            .hint("Základ")
            .onChange(recompute);
        line.field("", taCast[size_t(row)][1])
            .mask("999 999 999.99")
            .named(QString("txtDan%1").arg(row + 1))
            .hint("DPH")
            .onChange(recompute);
        line.display("", taKore[size_t(row)][0])
            .mask("999 999 999.99")
            .named(QString("txtKoreZaklad%1").arg(row + 1))
            .hint("Oprava základu");
        line.display("", taKore[size_t(row)][1])
            .mask("999 999 999.99")
            .named(QString("txtKoreDan%1").arg(row + 1))
            .hint("Oprava DPH");
    }
    body().check("Pokladna: zadává se zaokrouhlená celková částka", tlPokl).named("chkPokl").onChange(recompute);
    body()
        .field("Rozdíl / zaokrouhlená částka", tnRozdil)
        .mask("999 999 999.99")
        .named("txtRozdil")
        .onChange(recompute);
}

bool is_dic_ok(const QString& dic, QString& lcmessage)
{
    lcmessage.clear();
    const QString id = QString(dic).remove(QRegularExpression("\\s+$"));
    if (id.trimmed().isEmpty())
        lcmessage = "V konfiguraci nemáte vyplněno DIČ!";
    else if (!id.startsWith("CZ"))
        lcmessage = "DIČ musí začínat písmeny CZ!";
    else if (id.size() < 10 || id.size() > 12)
        lcmessage = "DIČ nemá předepsaný formát!";
    // After the prefix only digits: C and Z anywhere would let "CZCZCZCZCZ" pass.
    else if (std::any_of(id.begin() + 2, id.end(), [](QChar c) { return c < '0' || c > '9'; }))
        lcmessage = "DIČ nepoužívá předepsané znaky!";
    return lcmessage.isEmpty();
}

QString dej_email(const Database& firm, const QString& ico)
{
    if (!firm.isOpen() || !firm.hasTable("CISICO"))
        return {};
    const auto partner = firm.rows<CISICO>().matching(CISICO::ico, ico).first();
    return partner ? (*partner)[CISICO::email] : QString();
}

Cursor dej_eet_pref()
{
    Cursor registers = Cursor::temporary(registersDefinition());
    addRegister(registers, "PREF", fconfig.cZibEetPrefProv().trimmed(), fconfig.cZibEetPrefPokl().trimmed());
    return registers;
}

Cursor dej_eet_pokl(const Database& firm)
{
    Cursor registers = Cursor::temporary(registersDefinition());
    if (firm.hasTable("POKLADNY")) {
        for (const Record& desk : firm.rows("POKLADNY"))
            addRegister(registers, desk.get<QString>("uct"), desk.get<QString>("eet_prov"),
                        desk.get<QString>("eet_pokl"));
    }
    return registers;
}

Cursor dej_eet_kasy(const Database& firm)
{
    Cursor registers = Cursor::temporary(registersDefinition());
    if (firm.hasTable("CISCASH")) {
        for (const Record& till : firm.rows("CISCASH"))
            addRegister(registers, till.get<QString>("pokladna"), toDisplay(till.value("id_provoz")).trimmed(),
                        till.get<QString>("id_pokl"));
    }
    return registers;
}

QString dej_tiskovousablonu(const QString& name)
{
    constexpr char kTitle[] = "Závažná chyba!";
    const TemplateContainer& templates = shippedTemplates();
    if (!templates.exists())
        msg::chyba("Kontejner TISKY nelze najít!", true, kTitle);
    else if (!templates.typeOf(name.trimmed()))
        msg::chyba("Sestava není obsažena v kontejneru TISKY!", true, kTitle);
    return {};
}

namespace {

/// What a bulk run over the listed documents says, and what it does to each.
struct BulkRun {
    const char* title;
    const char* question; ///< with %1 for the count
    const char* progress;
    const char* failed;
    /// Inside the document's own transaction; throws when the document cannot be done.
    std::function<void(Posting&)> each;
    /// A document that the run passes by.
    std::function<bool(const Cursor&)> skips = [](const Cursor&) { return false; };
};

constexpr char kRefused[] = "Pro uskutečnění této operace nemáte dostatečné oprávnění!";

void runOverListed(frmhlav& form, const BulkRun& run)
{
    Posting* posting = form.posting();
    if (!posting || !oApp.database)
        return;
    // It writes every document that the list shows, whatever its day, at the level as the user stands now: another
    // station may lower or remove him before the run, or while it goes.
    const auto mayWrite = [&form] {
        return standingNow() == Standing::Stands && form.npravo() >= int(Access::EditAll);
    };
    if (!form.standsNow())
        return;
    if (!mayWrite()) {
        msg::vystraha(kRefused, run.title);
        return;
    }
    Cursor& main = form.mainTable();
    const RecNo remembered = main.recno();
    const qint64 count = main.count();
    if (count == 0 || !msg::lanone(QString(run.question).arg(count), false, "Prosím, odpovězte!")) {
        main.goTo(remembered);
        return;
    }
    QStringList failed;
    bool refused = false;
    {
        dlgprubeh window(dlgprubeh::Kind::MOVE, run.progress);
        std::vector<int> ids;
        for (const Record& row : main.rows())
            ids.push_back(row.get<int>("id"));
        StatusProgress progress(int(ids.size()));
        for (size_t i = 0; i < ids.size(); ++i) {
            progress.step(int(i) + 1);
            if (!main.seek("id", KeyValues(ids[i])) || run.skips(main))
                continue;
            if (!mayWrite()) {
                refused = true;
                break;
            }
            const Status done = oApp.database->transact([&] {
                run.each(*posting);
                if (const Status stored = form.tblupdate(); !stored)
                    throw Failure(stored.error());
            });
            // A document that was not done is named at the end rather than passed over in silence.
            if (!done) {
                form.tblrevert();
                failed << (main.definition().hasField("doklad") ? main.get<QString>("doklad").trimmed()
                                                                : QString::number(ids[i]));
            }
        }
    }
    main.goTo(remembered);
    if (!failed.isEmpty())
        msg::vystraha(QString(run.failed) + "\r" + failed.join(", "), run.title);
    // The documents done stay done; the rest wait, and a removed user learns it from the gate.
    if (refused && passesWindowGate())
        msg::vystraha(kRefused, run.title);
}

} // namespace

void hromadne_preuctovani(frmhlav& form)
{
    runOverListed(form, {.title = "Hromadné přeúčtování",
                         .question = "Opravdu chcete přeúčtovat vybraných %1 dokladů?",
                         .progress = "Probíhá hromadné přeúčtování ...",
                         .failed = "Tyto doklady se nepodařilo přeúčtovat:",
                         .each = [](Posting& posting) {
                             if (!posting.zauctuj())
                                 throw Failure(0, "Doklad se nepodařilo zaúčtovat.");
                         }});
}

void hromadne_oductovani(frmhlav& form)
{
    Cursor& main = form.mainTable();
    runOverListed(form, {.title = "Hromadné odúčtování",
                         .question = "Opravdu chcete smazat zaúčtování vybraných %1 dokladů?",
                         .progress = "Probíhá hromadné odúčtování ...",
                         .failed = "Zaúčtování těchto dokladů se nepodařilo smazat:",
                         // The entry goes through the engine, which takes its lines off the totals as it deletes them.
                         .each =
                             [&main](Posting& posting) {
                                 if (!posting.vymaz_doklad())
                                     throw Failure(0, "Zaúčtování dokladu se nepodařilo smazat.");
                                 main.set("id_denik", 0);
                             },
                         .skips =
                             [](const Cursor& document) {
                                 return !document.definition().hasField("id_denik") ||
                                        document.get<int>("id_denik") == 0;
                             }});
}

} // namespace zepir::sibling
