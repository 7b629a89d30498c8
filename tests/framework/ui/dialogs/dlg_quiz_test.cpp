#include "framework/ui/dialogs/dlg_quiz.h"

#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "platform/core/codepage.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/server/http_server.h"
#include "support/station/station.h"

namespace zepir {
namespace {

/// A questionnaire of one question, with a note.
class Dotaznik : public dlg_quiz {
public:
    Dotaznik() : dlg_quiz("dlgdotaznik", "Dotazník")
    {
        body().field("Kolik máte počítačů?", pocet).named("txtPocet");
        body().field("Poznámka", poznamka).named("txtPoznamka");
    }

    int pocet = 0;
    QString poznamka;

protected:
    void zapisOdpovedi() override
    {
        curQUIZ.append(curQUIZ.blank()
                           .set("ID", 101)
                           .set("Qst_Text", "Kolik máte počítačů?")
                           .set("Ans_Type", "I")
                           .set("Ans_CVal", QString::number(pocet))
                           .set("NoteText", poznamka));
    }
};

class Questionnaire : public testing::Test {
protected:
    explicit Questionnaire(HttpServer::Security security = HttpServer::Security::Tls) : server(security)
    {
        setInstallation("hosts/quiz", server.host());
        firconfig.cZibGuid.set("{5C3AF955}");
    }

    void reply(const QByteArray& result, const QByteArray& message)
    {
        server.answer("/quiz/sendquiz.php", "<?xml version=\"1.0\"?><Odpoved><Result>" + result + "</Result><Message>" +
                                                message + "</Message></Odpoved>");
    }

    Station station;
    HttpServer server;
    Driver ui;
};

TEST_F(Questionnaire, SendsTheAnswersOverHttpsAndThanksForThem)
{
    reply("0", "Díky");
    Dotaznik& quiz = ui.open<Dotaznik>();
    ui.enter("txtPocet", "3");
    ui.press("Odeslat");
    ui.answer("Vaši odpověď jsme přijali. Děkujeme za vyplnění dotazníku.");
    EXPECT_FALSE(ui.hasWindow());
    EXPECT_TRUE(quiz.lRetVal);
    ASSERT_EQ(server.requests().size(), 1u);
    const HttpServer::Request request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/quiz/sendquiz.php");
    const QString document = decode(request.body);
    EXPECT_TRUE(document.startsWith(R"(<?xml version="1.0" encoding="Windows-1250"?>)")) << document;
    EXPECT_THAT(document, HasText("<Fir_Guid>{5C3AF955}</Fir_Guid>"));
    EXPECT_THAT(document, HasText("<Hst_Name>" + oApp.sys_hostname + "</Hst_Name>"));
    EXPECT_THAT(document, HasText("<Id>101</Id>"));
    EXPECT_THAT(document, HasText("<Qst_Text>Kolik máte počítačů?</Qst_Text>"));
    EXPECT_THAT(document, HasText("<Ans_CVal>3</Ans_CVal>"));
    EXPECT_FALSE(document.contains("NoteText")) << "a question without a note has none";
}

TEST_F(Questionnaire, AnyResultButZeroIsARefusalAndTheAnswersGoAgain)
{
    reply("1", "");
    ui.open<Dotaznik>();
    ui.enter("txtPoznamka", "Jen jeden.");
    ui.press("Odeslat");
    ui.answer("Bohužel Vaši odpověď se nepodařilo odeslat.");
    EXPECT_EQ(ui.title(), "Dotazník");
    reply("0", "");
    ui.press("Odeslat");
    ui.answer("Děkujeme");
    ASSERT_EQ(server.requests().size(), 2u);
    const QString again = decode(server.requests()[1].body);
    EXPECT_EQ(again.count("<Quest>"), 1) << "the answers are not doubled";
    EXPECT_THAT(again, HasText("<NoteText>Jen jeden.</NoteText>"));
}

TEST_F(Questionnaire, TestersSeeWhyAndAQuestionnaireWithoutAnswersHasNoQuestions)
{
    oApp.sys_pltf_developer = true;
    setInstallation("hosts/quizTest", server.host());
    reply("7", "Dotazník je uzavřen.");
    Dotaznik& quiz = ui.open<Dotaznik>();
    ui.press("Odeslat");
    ui.answer("Dotazník je uzavřen.");
    EXPECT_EQ(quiz.liRetResult, 7);
    server.answer("/quiz/sendquiz.php", "nic");
    ui.press("Odeslat");
    ui.answer("Nepodařilo se porozumět návratové hodnotě po odeslání chyby.");
    ui.press("Storno");
    oApp.sys_pltf_developer = false;

    dlg_quiz empty("dlgprazdny", "Prázdný");
    QByteArray document;
    ASSERT_TRUE(empty.xml_create(document));
    EXPECT_THAT(decode(document), HasText("<Dat_Time>"));
    EXPECT_FALSE(decode(document).contains("Questions"));
}

TEST_F(Questionnaire, WithoutTheInternetItDoesNotOpen)
{
    setInstallation("network/probeHosts", "nikde.invalid");
    Dotaznik quiz;
    EXPECT_FALSE(quiz.ask());
    EXPECT_TRUE(server.requests().empty());
}

class UntrustedQuestionnaire : public Questionnaire {
protected:
    UntrustedQuestionnaire() : Questionnaire(HttpServer::Security::UntrustedTls) {}
};

TEST_F(UntrustedQuestionnaire, AServerWithoutAValidCertificateGetsNothing)
{
    reply("0", "");
    oApp.sys_pltf_betauser = true;
    setInstallation("hosts/quizTest", server.host());
    ui.open<Dotaznik>();
    ui.press("Odeslat");
    ui.answer("Nepodařilo se odeslat XML na server.");
    EXPECT_TRUE(server.requests().empty());
    ui.press("Storno");
    oApp.sys_pltf_betauser = false;
}

} // namespace
} // namespace zepir
