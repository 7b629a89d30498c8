#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/rights.h"
#include "framework/menu/menu_table.h"
#include "framework/menu/text_rows.h"
#include "practice/core/settings.h"
#include "practice/office/maintenance.h"
#include "support/program/program.h"

namespace zepir {
namespace {

/// The operations of the menu-action object, the framework's and the practice's. Each must be registered and named by
/// a row of the menus or the toolbars, or by a caller of its own.
const char* const kOperations[] = {
    // the framework's
    "konec", "help", "dlgabout", "dlgfirma", "dlgzib", "dlgzibweb", "dlguziv", "prirucka", "hkf1", "hkf2", "hkf3",
    "hkf4", "hkf5", "hkf6", "hkf7", "hksf2", "hksf3", "hksf4", "hksf5", "hksf6", "frmuziv", "zmenheslo", "ind_pack",
    "slofra", "komprimace", "dekomprim", "dlg_vytbk", "dlg_obnbk", "empt_jour", "ind_full", "gozibremot", "ind_spol",
    "cfg_customization", "cpanel", "gozibsendd", "custom_tb", "dlg_toolbars", "certsadm", "cfg_eet", "cfg_gdpr",
    "eet_test_cert", "expexc",
    // agenda pads, batches, prints and statistics
    "akservis", "akomplet", "showusers", "davka1", "regpac1", "kontrol1", "soupis", "paczam", "pacpoj", "nezaplac",
    "neuzuct", "neuzpoj", "zaplac", "hromach", "osetpac", "osetpoc", "tisvyk1", "tisvyk2", "tisvyk3", "tisvyk4",
    "tisvyk5", "tisvyk6", "tisvyk7", "tisvyk8", "tisvyk9", "tislek1", "tislek2", "tislek3", "tislek6", "tislek8",
    "tislek9", "statist1", "statist2", "statist3", "statist4", "tispla1", "tispla2",
    // XML, web links, attachments and tasks
    "xml_ctidek", "xml_over", "gozibweb", "gozibsoft", "gozibskol", "gozibpart", "gozibfaq", "gozibceny", "gozibdown",
    "gozibupdat", "ne_prilohy", "ukol11", "ukol12", "ukol13", "ukol14", "ukol15", "ukoldul",
    // batch files, sick notes, cash, lists
    "cti_kd", "cti_fd", "nesch1", "poktrzby", "pokobrat", "eeet1", "eeet", "vypissl", "recvypis", "neschxml", "neschdg",
    // maintenance and lists
    "ockonepr", "ockopozv", "vymazlab", "protet", "rozodb", "precis", "vymazuct", "precen", "zmenrc", "vymazpac",
    "zmenzp", "vymazpla", "vymaznp", "vymazdop", "narozky", "neprised", "skart1", "skart2", "zmenicp",
    // the drug agency's dispensings, the case register, the vaccination registry
    "vydejeprip", "vydejestah", "vydejeprev", "ikrregic", "ikrpriic", "ikrpodic", "ikrnpic", "ocko", "ockovse", "nrzp",
    "mojeocko", "mojepaci", "vakcvyhl", "vakcocko", "vakcvakc", "vakcden", "pouvypis", "prevent",
    // the sales record and the journal
    "eet_reg_trzeb", "eet_test_reg_trzeb", "eet_info_trzby", "tiskzur"};

/// Reached by a call of the program rather than by a row.
const char* const kCalledDirectly[] = {
    "cfg_customization",  // offered by the menu generator to dealers and testers
    "dlg_toolbars",       // the same as custom_tb
    "eet_test_cert",      // at the start of a practice
    "eet_test_reg_trzeb", // at the start and the end of a practice
};

QSet<QString> namedByRows()
{
    QSet<QString> names;
    for (const MenuRow& row : readMenuTable())
        names << row.target.nazproc.toLower();
    for (const TextRow& row :
         readTextRows(oApp.oMojeAplikace->cToolbarAdr, "*.toolbar", 6, {"caption", "negen", "form"}))
        if (row.column(2) != "F" && !row.has("form"))
            names << row.column(1).toLower();
    return names;
}

TEST(Operations, EveryRowOfTheMenusAndToolbarsHasItsTarget)
{
    Program program;
    program.firstStart();
    for (const MenuRow& row : readMenuTable())
        EXPECT_TRUE(row.target.exists()) << row.nadriz.toStdString() << ": " << row.target.nazproc.toStdString();
    for (const TextRow& row :
         readTextRows(oApp.oMojeAplikace->cToolbarAdr, "*.toolbar", 6, {"caption", "negen", "form"}))
        if (row.column(2) != "F")
            EXPECT_TRUE((row.has("form") ? forms().contains(row.column(1)) : menuActions().contains(row.column(1))))
                << "toolbar: " << row.column(1).toStdString();
    for (const QString& form : guardedFormNames())
        EXPECT_TRUE(forms().contains(form)) << form.toStdString();
}

TEST(Operations, EveryOperationIsRegisteredAndReachable)
{
    Program program;
    program.firstStart();
    const QSet<QString> named = namedByRows();
    for (const char* operation : kOperations) {
        EXPECT_TRUE(menuActions().contains(operation)) << operation;
        EXPECT_TRUE(named.contains(operation) || std::ranges::count(kCalledDirectly, std::string_view(operation)) > 0)
            << operation;
    }
}

TEST(Operations, EachGuardedOperationSetsItsHelpTopicBeforeItRefuses)
{
    Program program;
    program.firstStart();
    for (const Right* right : {&uprava.iZibOrdin, &uprava.iZibKartot, &uprava.iZibPlatby, &uprava.iZibVykaz})
        right->set(int(Access::None));
    // The card index's own prints say less than the maintenance forms that list its patients.
    const QString cards = "Vaše přístupová práva nepovolují provádět tisky.";
    const QString prints = "Vaše přístupová práva nepovolují provádět tisky a exporty.";
    const QString edits = "Vaše přístupová práva nepovolují provádět opravy zápisů.";
    const QString deletions = "Vaše přístupová práva nepovolují provádět mazání zápisů.";
    const struct {
        const char* operation;
        int help;
        QString refusal;
    } cases[] = {
        {"soupis", 509100, cards},      {"paczam", 509100, cards},      {"neuzuct", 509100, prints},
        {"hromach", 505250, prints},    {"osetpac", 509100, prints},    {"tisvyk3", 509100, prints},
        {"tislek6", 509100, prints},    {"xml_ctidek", 510000, prints}, {"nesch1", 514000, prints},
        {"vypissl", 509100, prints},    {"recvypis", 505500, prints},   {"neschxml", 505600, prints},
        {"neschdg", 514000, prints},    {"ockonepr", 506600, prints},   {"ockopozv", 506700, prints},
        {"protet", 506100, prints},     {"narozky", 509100, prints},    {"neprised", 509100, prints},
        {"rozodb", 505200, edits},      {"precis", 505150, edits},      {"vymazuct", 505300, deletions},
        {"precen", 505600, edits},      {"zmenrc", 505700, edits},      {"vymazpac", 505800, deletions},
        {"zmenzp", 505900, edits},      {"vydejeprip", 505500, prints}, {"vydejestah", 505500, prints},
        {"vydejeprev", 505500, prints}, {"skart1", 505250, prints},     {"skart2", 505250, prints},
        {"zmenicp", 505900, edits},     {"ikrregic", 514000, prints},   {"ikrpriic", 514000, prints},
        {"ikrpodic", 514000, prints},   {"ikrnpic", 514000, prints},    {"ocko", 501160, prints},
        {"ockovse", 501160, prints},    {"nrzp", 501160, prints},       {"mojeocko", 501160, prints},
        {"mojepaci", 501160, prints},   {"vakcvyhl", 501160, prints},   {"vakcocko", 501160, prints},
        {"vakcvakc", 501160, prints},   {"vakcden", 501160, prints},    {"pouvypis", 505500, prints},
        {"prevent", 509100, prints},
    };
    for (const auto& each : cases) {
        oApp.oMojeAplikace->nHelpId = 0;
        bool ended = false;
        program.ui.start([&] {
            menuActions().run(each.operation);
            ended = true;
        });
        EXPECT_EQ(oApp.oMojeAplikace->nHelpId, each.help) << each.operation;
        program.ui.answer(each.refusal);
        EXPECT_TRUE(ended) << each.operation;
    }
}

} // namespace
} // namespace zepir
