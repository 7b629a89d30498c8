#include "framework/ui/dialogs/dlg_quiz.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/sys/web.h"
#include "platform/core/clock.h"
#include "platform/core/codepage.h"
#include "platform/net/http.h"
#include "platform/os/installation.h"

#include <pugixml.hpp>

#include <sstream>

namespace zepir {
namespace {

constexpr InstallationKey<QString> kQuizHost{"hosts/quiz"};
constexpr InstallationKey<QString> kQuizTestHost{"hosts/quizTest"};
constexpr char kPath[] = "/quiz/sendquiz.php";
constexpr char kTitle[] = "Odesílání QUIZ";

const TableDef& quizDefinition()
{
    static const TableDef definition{"curQUIZ",
                                     {{"ID", FieldType::Integer},
                                      {"Qst_Text", FieldType::Character, 254},
                                      {"Ans_Type", FieldType::Character, 1},
                                      {"Ans_CVal", FieldType::Character, 254},
                                      {"NoteText", FieldType::Memo}},
                                     {{"ID"}}};
    return definition;
}

bool isTester()
{
    return oApp.sys_pltf_developer || oApp.sys_pltf_betauser;
}

void addText(pugi::xml_node parent, const char* name, const QString& text)
{
    parent.append_child(name).text().set(text.toStdString().c_str());
}

} // namespace

dlg_quiz::dlg_quiz(const QString& name, const QString& title)
    : dlgwiz(name, title), curQUIZ(Cursor::temporary(quizDefinition()))
{
    cmdOk.text("\\<Odeslat");
}

bool dlg_quiz::ask()
{
    return sys_isinternet() && run();
}

bool dlg_quiz::xml_create(QByteArray& document)
{
    pugi::xml_document dom;
    pugi::xml_node declaration = dom.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "Windows-1250";
    pugi::xml_node root = dom.append_child("Ormela");
    if (!root) {
        lcRetMessage = "Nepodařilo se vytvořit kořen XML souboru.";
        return false;
    }
    root.append_attribute("version") = "1.0";
    root.append_attribute("xmlns") = ("https://" + installation(kMakersHost) + "/quiz").toStdString().c_str();
    pugi::xml_node quiz = root.append_child("Quiz");
    const zib2000* product = oApp.oMojeAplikace.get();
    quiz.append_attribute("App_Verz") = (product ? product->cVerzeProduktu.trimmed() : QString()).toStdString().c_str();
    quiz.append_attribute("App_Proj") = (product ? product->cNazevProduktu.trimmed() : QString()).toStdString().c_str();
    addText(quiz, "Fir_Guid", firconfig.cZibGuid().trimmed());
    addText(quiz, "Hst_Name", oApp.sys_hostname);
    addText(quiz, "Usr_Name", oApp.sys_uziv_jmeno);
    const DateTime begun = Clock::now();
    addText(quiz, "Dat_Time", begun.date().toString("dd/MM/yyyy") + ' ' + begun.time().toString("HH:mm:ss"));
    if (curQUIZ.count() > 0) {
        pugi::xml_node questions = quiz.append_child("Questions");
        for (const Record& row : curQUIZ) {
            pugi::xml_node quest = questions.append_child("Quest");
            addText(quest, "Id", QString::number(row.get<int>("ID")));
            addText(quest, "Qst_Text", row.get<QString>("Qst_Text").trimmed());
            addText(quest, "Ans_Type", row.get<QString>("Ans_Type").trimmed());
            addText(quest, "Ans_CVal", row.get<QString>("Ans_CVal").trimmed());
            if (const QString note = row.get<QString>("NoteText").trimmed(); !note.isEmpty())
                addText(quest, "NoteText", note);
        }
    }
    std::ostringstream text;
    dom.save(text, "  ", pugi::format_default | pugi::format_no_declaration);
    const QString body = R"(<?xml version="1.0" encoding="Windows-1250"?>)" + QString('\n') +
                         toRepertoire(QString::fromStdString(text.str()));
    document = encode(body);
    return !document.isEmpty();
}

bool dlg_quiz::xml_send(const QString& host, const QString& path, const QByteArray& document, QByteArray& reply) const
{
    // The answers name the firm, the computer and the user: they travel only over verified https.
    const Result<HttpResponse> response = httpSend({.url = "https://" + host + path,
                                                    .method = "POST",
                                                    .headers = {"Content-Type: text/xml; charset=windows-1250"},
                                                    .body = document,
                                                    .connection = configuredConnection()});
    if (!response) {
        reply = response.error().text.toUtf8();
        return false;
    }
    reply = response->body;
    return response->ok();
}

bool dlg_quiz::xml_parse(const QByteArray& reply)
{
    pugi::xml_document dom;
    if (!dom.load_buffer(reply.constData(), size_t(reply.size())))
        return false;
    const pugi::xml_node root = dom.document_element();
    const pugi::xml_node result = root.child("Result");
    const pugi::xml_node message = root.child("Message");
    if (!result || !message)
        return false;
    bool number = false;
    const int code = QString::fromUtf8(result.text().get()).trimmed().toInt(&number);
    if (!number)
        return false;
    liRetResult = code;
    lcRetMessage = QString::fromUtf8(message.text().get());
    return true;
}

bool dlg_quiz::accept()
{
    liRetResult.reset();
    lcRetMessage.clear();
    const QString host = installation(isTester() ? kQuizTestHost : kQuizHost);
    if (!sys_isinternet()) {
        lcRetMessage = "Není dostupný internet.";
    } else if (host.isEmpty()) {
        lcRetMessage = notSetUpText();
    } else {
        curQUIZ.zap();
        zapisOdpovedi();
        QByteArray document, reply;
        if (!xml_create(document)) {
            if (lcRetMessage.isEmpty())
                lcRetMessage = "Nepodařilo se založit XML soubor.";
        } else if (!xml_send(host, kPath, document, reply))
            lcRetMessage = "Nepodařilo se odeslat XML na server.";
        else if (!xml_parse(reply))
            lcRetMessage = "Nepodařilo se porozumět návratové hodnotě po odeslání chyby.";
    }
    // Any result but 0 is a refusal, even one that gives no reason.
    if (liRetResult == 0)
        lcRetMessage.clear();
    else if (lcRetMessage.isEmpty())
        lcRetMessage = QString("Služba odpověděla kódem %1.").arg(*liRetResult);
    if (!lcRetMessage.isEmpty()) {
        msg::vystraha(isTester() ? lcRetMessage : "Bohužel Vaši odpověď se nepodařilo odeslat.", kTitle);
        return false;
    }
    msg::info("Vaši odpověď jsme přijali. Děkujeme za vyplnění dotazníku.", kTitle);
    return true;
}

} // namespace zepir
