#include "framework/print/mail/mail_dialogs.h"

#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/print/event_hook.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"

#include <QKeyEvent>
#include <QListWidget>

namespace zepir {

frmnewmail::frmnewmail(Mail proposed)
    : zibtdlg("frmnewmail", "Nový email", "Vytvořit a odeslat nový email", "503"), mail(std::move(proposed))
{
    Panel& form = body();
    const auto line = [&](const char* name, const char* caption, QString& text, int length) {
        return &form.field(caption, text).named(name).maxLength(length).chars(60);
    };
    required_.emplace_back(line("sender", "Odesílatel:", mail.sender, 80), "Nemáte vyplněno pole odesílatele!");
    required_.emplace_back(line("to", "Příjemce:", mail.to, 250), "Nemáte vyplněno pole příjemce!");
    line("cc", "Kopie:", mail.cc, 250);
    line("bcc", "Skrytá kopie:", mail.bcc, 250);
    required_.emplace_back(line("subject", "Předmět emailu:", mail.subject, 250), "Nemáte vyplněno předmět zprávy!");
    const bool isNote = uziconfig.lZibEmailHtml();
    zibedt& text = form.memo(isNote ? "Poznámka:" : "Tělo zprávy:", mail.body).named("body").maxLength(2048).lines(9);
    if (!isNote)
        required_.emplace_back(&text, "Nemáte vyplněno tělo zprávy!");
    addAttachments(form);
    cmdOk.text("\\<Odeslat").icon("503", 32);
}

void frmnewmail::addAttachments(Panel& form)
{
    const auto names = [this] {
        QStringList files;
        for (const QString& path : mail.attachments)
            files << fileNameOf(path);
        return files;
    };
    attachment_ = mail.attachments.isEmpty() ? 0 : 1;
    Panel& row = form.row();
    ziblst& list =
        row.list("Přílohy:", attachment_, names).named("attachments").lines(3).hint("Klávesa Del přílohu odebere.");
    list.onDoubleClick([this] {
        if (const QString path = mail.attachments.value(attachment_ - 1); fileExists(path) && !openDocument(path))
            msg::chybacislo("Nepodařilo se spustit asociovanou aplikaci!");
    });
    EventHook::install(list.listWidget(), QEvent::KeyPress, [this](QEvent& event) {
        if (!static_cast<QKeyEvent&>(event).matches(QKeySequence::Delete) || attachment_ == 0)
            return;
        runAction([this] {
            mail.attachments.removeAt(attachment_ - 1);
            attachment_ = mail.attachments.isEmpty() ? 0 : 1;
        });
    });
    zibcmd& add = row.button({}, [this] {
        if (const auto path = chooseFile("Výběr souboru jako přílohu emailu", {}, {}); path && fileExists(*path)) {
            mail.attachments << *path;
            attachment_ = static_cast<int>(mail.attachments.size());
        }
    });
    add.named("cmdAttach").icon("120", 24).tip("Přidat přílohu").widget()->setAccessibleName("Přidat přílohu");
}

bool frmnewmail::accept()
{
    for (const auto& [control, warning] : required_) {
        if (as<QString>(control->value()).trimmed().isEmpty()) {
            msg::vystraha(warning, "Pozor!");
            control->focus();
            return false;
        }
    }
    return true;
}

dlgemail::dlgemail(QString* cDejEmail) : zibdlg("dlgemail", "Určení cílového emailu")
{
    Panel& row = body().row();
    row.icon("mail");
    row.field("Určete cílovou e-mail adresu :", typed_).named("txtEmail").chars(36);
    onOk([this, cDejEmail] {
        if (isBlank(typed_))
            return false;
        *cDejEmail = typed_.trimmed();
        return true;
    });
}

dlg_error_detail::dlg_error_detail(const QString& detail)
    : zibdlg("dlg_error_detail", "Detailní výpis o nastalé výjimce")
{
    setOpeningSize(560, 0);
    body().memo({}, [detail] { return detail; }).named("Zibedtdetail").lines(10).hint("Podrobnosti chyby");
}

} // namespace zepir
