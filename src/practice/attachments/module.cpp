#include "practice/attachments/module.h"

#include "framework/context/aplikace.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "framework/data/dlgoddo.h"
#include "framework/sys/web.h"
#include "framework/ui/kody/attachments.h"
#include "platform/expr/expr.h"
#include "practice/accounts/access.h"
#include "practice/attachments/dlg_med1.h"
#include "practice/attachments/dlg_medi.h"
#include "practice/attachments/xml_verif.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

/// What "Xml_verif" is opened with: a file, and whether it is read or its signature verified.
struct XmlRequest {
    QString file;
    bool reader = true;
};

struct TaskPrint {
    const char* caption;
    const char* label;
    const char* field;
    const char* report;
    const char* title;
};

constexpr TaskPrint kByGiven{"Tisk evidence úkolů", "Zadejte datum zadání úkolu:", "zadano", "Ukol11",
                             "Evidence úkolů"};
constexpr TaskPrint kByDeadline{"Tisk evidence úkolů podle termínu", "Zadejte termín splnění:", "termin", "Ukol12",
                                "Evidence úkolů podle termínu"};

void printTasks(const TaskPrint& print)
{
    oApp.oMojeAplikace->nHelpId = 515100;
    dlgoddo period;
    period.lcTitulek = print.caption;
    period.lcText = print.label;
    period.ldOd = QDate(workingDate().year(), 1, 1);
    period.ldDo = workingDate();
    if (!period.run())
        return;
    printReport({.report = print.report,
                 .title = print.title,
                 .condition = between(Expr::field(print.field), period.ldOd, period.ldDo)});
}

void openXml(bool reader)
{
    oApp.oSession->spustform("Xml_verif", XmlRequest{{}, reader});
}

} // namespace

void registerAttachments()
{
    forms().add("dlg_medi", [](const std::any& parameter) {
        return std::make_unique<dlg_medi>(std::any_cast<AttachmentsRequest>(parameter));
    });
    forms().add("dlg_med1", [](const std::any& parameter) -> std::unique_ptr<QWidget> {
        const auto request = std::any_cast<MailAttachmentsRequest>(parameter);
        std::vector<OfferedAttachment> offered = offeredAttachments(practiceDatabase(), request);
        if (offered.empty())
            return nullptr;
        return std::make_unique<dlg_med1>(std::move(offered), !request.details.isEmpty(), request.chosen);
    });
    forms().add("Xml_verif", [](const std::any& parameter) {
        const auto* request = std::any_cast<XmlRequest>(&parameter);
        return std::make_unique<Xml_verif>(request ? request->file : QString(), !request || request->reader);
    });

    ActionRegistry& actions = menuActions();
    actions.add("xml_ctidek", [] {
        oApp.oMojeAplikace->nHelpId = 510000;
        if (mayPrint(PrintArea::Ordin))
            openXml(true);
    });
    actions.add("xml_over", [] { openXml(false); });
    for (const auto& [action, code] : {std::pair("gozibweb", "ZIBWEB"),
                                       {"gozibsoft", "ZIBSOFT"},
                                       {"gozibskol", "ZIBSKOL"},
                                       {"gozibpart", "ZIBPART"},
                                       {"gozibfaq", "ZIBFAQ"},
                                       {"gozibceny", "ZIBCENY"},
                                       {"gozibdown", "ZIBDOWN"},
                                       {"gozibupdat", "UPDATE"}})
        actions.add(action, [code] { sys_goweb(code); });
    actions.add("ne_prilohy", [] {
        // It deletes records and files without a question, so, like the other deletions of the maintenance menu, it
        // wants the right to delete, which the menu item alone would not test.
        if (demandRight(uprava.iZibOrdin, Access::Delete, "Ordinace"))
            mm_genocida();
    });
    actions.add("ukol11", [] { printTasks(kByGiven); });
    actions.add("ukol12", [] { printTasks(kByDeadline); });
}

} // namespace zepir
