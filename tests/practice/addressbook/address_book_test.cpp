#include "framework/context/picker.h"
#include "framework/context/settings.h"
#include "framework/db/shipped_rows.h"
#include "framework/net/module.h"
#include "framework/print/mail/channels.h"
#include "framework/print/module.h"
#include "platform/core/codepage.h"
#include "practice/addressbook/address_rules.h"
#include "practice/addressbook/adresar.h"
#include "practice/addressbook/module.h"
#include "practice/core/company_id.h"
#include "practice/core/settings.h"
#include "support/base/temp_folder.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/server/http_server.h"
#include "support/server/smtp_server.h"
#include "support/station/station.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QScopeGuard>
#include <QTextEdit>

#include <QApplication>

namespace zepir {
namespace {

TEST(AddressRules, StreetLinesOfLabelsAndOfThePicker)
{
    struct Case {
        FirmStreet street;
        const char* label;
        const char* picked;
    };
    for (const auto& [street, label, picked] : {
             Case{{"Dlouhá", "12", "3"}, "Dlouhá 12/3", "Brno, Dlouhá 12/3"},
             Case{{"Dlouhá ", "12 ", ""}, "Dlouhá 12", "Brno, Dlouhá 12"},
             Case{{"Dlouhá", "", "3"}, "Dlouhá 3", "Brno, Dlouhá /3"},
         }) {
        EXPECT_EQ(streetLine(street), label);
        EXPECT_EQ(oneLineAddress("Brno ", street), picked);
    }
}

TEST(AddressRules, APhoneTakesTheCountrysPrefixUnlessANumberIsTyped)
{
    EXPECT_EQ(withDiallingPrefix("", "+420"), "+420/");
    EXPECT_EQ(withDiallingPrefix("+421/ ", "+420"), "+420/");
    EXPECT_EQ(withDiallingPrefix("+421/555 123", "+420"), "+421/555 123");
    EXPECT_EQ(withDiallingPrefix("555 123", "+420"), "555 123");
    EXPECT_EQ(withDiallingPrefix("", ""), "");
}

TEST(AddressRules, AWebAddressGetsItsScheme)
{
    EXPECT_EQ(webAddress(" www.example.cz\\kontakt "), "http://www.example.cz/kontakt");
    EXPECT_EQ(webAddress("HTTPS://example.cz"), "HTTPS://example.cz");
    EXPECT_EQ(webAddress("http://example.cz"), "http://example.cz");
}

TEST(AddressRules, ATextIsAppendedOnceAtTheDocumentsEnd)
{
    const QString first = appendToRtf("{\\rtf1 ignored}", true, "Jedna");
    EXPECT_TRUE(first.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    EXPECT_TRUE(first.endsWith("\\pard \\f0\\fs18\\b0\\i0\\ulnone\\cf0 Jedna \\par }"));

    // A group inside the document that also ends in "\par }" stays as it was.
    const QString inner = "{\\rtf1{\\*\\x a\\par }\\pard Dva\\par }";
    const QString second = appendToRtf(inner, false, "Tři");
    EXPECT_EQ(second, "{\\rtf1{\\*\\x a\\par }\\pard Dva\\par \\f0\\fs18\\b0\\i0\\ulnone\\cf0 Tři \\par }");
    EXPECT_EQ(second.count("Tři"), 1);
}

TEST(AddressRules, TheBusinessCardIsAWholeDocument)
{
    const auto text = [](const QString& evaluation) {
        return decode(businessCardRtf(
            {.jmeno = "Kovo {A}", .ico = "12345678", .psc = "602 00", .misto = "Brno", .poznrtf = evaluation}));
    };
    const QString empty = text("");
    EXPECT_TRUE(empty.startsWith("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl"));
    EXPECT_TRUE(empty.endsWith("Hodnocení: \\b0\r\n\\par }"));
    EXPECT_TRUE(empty.contains("\\par \\fs18\\b1 Název: \\b0 Kovo \\lang1033\\f1\\{\\lang1029\\f0"));
    EXPECT_TRUE(empty.contains("\\par \\fs18\\b1         \\b0 602 00 Brno"));

    const QString stored = text("{\\rtf1\\fonttbl\\pard \\b Dobrá\\par } ");
    EXPECT_TRUE(stored.startsWith("{\\rtf1\\fonttbl\r\n\\pard {\\shp"));
    EXPECT_TRUE(stored.endsWith("Hodnocení: \\b0\r\n\\par \\b Dobrá\\par }"));
    EXPECT_TRUE(text("{\\rtf1 bez odstavce}").endsWith("Hodnocení: \\b0\r\n"));
}

struct AddressBook : testing::Test {
    AddressBook()
    {
        registerAddressBook();
        registerPrint();
        station.db().cursor(CISZEMI::definition()).appendAll(shippedRows("vychozi", CISZEMI::definition()).rows());
    }

    RecordOf<ADRESAR> addFirm(const QString& name, const QString& town, const FirmStreet& street = {}) const
    {
        return station.add(RecordOf<ADRESAR>()
                               .set(ADRESAR::jmeno, name)
                               .set(ADRESAR::misto, town)
                               .set(ADRESAR::ulice, street.ulice)
                               .set(ADRESAR::cis_pop, street.cis_pop)
                               .set(ADRESAR::cis_ori, street.cis_ori));
    }
    frmAdresar& open()
    {
        ui.start([] { oApp.oSession->spustform("adresar"); });
        return dynamic_cast<frmAdresar&>(ui.window());
    }
    void add() { ui.key(Qt::Key_Insert, Qt::ControlModifier); }
    void edit() { ui.key(Qt::Key_Return, Qt::ControlModifier); }
    void save() { ui.key(Qt::Key_Right, Qt::ControlModifier); }

    FakeClock clock;
    Station station;
    FakePrinters printers;
    Driver ui;
};

TEST_F(AddressBook, ANewFirmIsCzechAndACountryGivesItsPrefix)
{
    open();
    add();
    EXPECT_EQ(ui.title(), "Adresář firem");
    EXPECT_EQ(ui.text("txtStat"), "Česká republika");
    EXPECT_EQ(ui.text("txtKod2"), "CZ");
    ui.enter("txtJmeno", "Kovo Brno");
    ui.enter("txtKod2", "CZ");
    EXPECT_EQ(ui.text("txtTelefon"), "+420/");
    ui.enter("txtKod2", "sk");
    EXPECT_EQ(ui.text("txtStat"), "Slovensko");
    EXPECT_EQ(ui.text("txtTelefon"), "+421/");
    ui.enter("txtTelefon", "+421/555 123");
    ui.enter("txtStat", "Rakousko");
    EXPECT_EQ(ui.text("txtKod2"), "AT");
    EXPECT_EQ(ui.text("txtTelefon"), "+421/555 123");
    ui.picture("adresar_karta");
    save();
    const auto stored = station.db().find(ADRESAR::jmeno, "Kovo Brno");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->get<QString>("stat"), "Rakousko");
}

TEST_F(AddressBook, EnterLeavesTheCountryForTheNextBoxAndNotForItsButton)
{
    open();
    add();
    ui.enter("txtJmeno", "Kovo Brno");
    ui.type("txtStat", "Rakousko");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtKod2");
    EXPECT_EQ(ui.text("txtKod2"), "AT");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtTelefon");
}

TEST_F(AddressBook, AnUnknownCountryOpensThePickerOfCountries)
{
    open();
    add();
    ui.enter("txtJmeno", "Firma");
    ui.enter("txtKod2", "XX");
    EXPECT_EQ(ui.title(), "Vyhledejte stát:");
    ui.picture("ciszemi");
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(ui.title(), "Adresář firem");
    ui.enter("txtStat", "Něme");
    EXPECT_EQ(ui.title(), "Vyhledejte stát:");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(ui.text("txtStat"), "Německo");
    EXPECT_EQ(ui.text("txtKod2"), "DE");
    EXPECT_EQ(ui.text("txtTelefon"), "+49/");
}

TEST_F(AddressBook, EveryCountryHasItsCodeAndPrefix)
{
    const Rows countries = station.db().rows("CISZEMI");
    EXPECT_EQ(countries.count(), 249);
    for (const Record& country : countries) {
        EXPECT_EQ(country.get<QString>("kod2").size(), 2) << country.get<QString>("stat");
        const QString prefix = country.get<QString>("telefon");
        if (!QStringList{"BV", "HM"}.contains(country.get<QString>("kod2")))
            EXPECT_TRUE(prefix.startsWith('+') && prefix.size() >= 2) << country.get<QString>("stat");
    }
}

TEST_F(AddressBook, ANameMustBeGivenAndMayNotRepeatEvenBehindAFilter)
{
    addFirm("Lékárna U Anděla", "Praha");
    frmAdresar& form = open();
    ui.start([&] { form.setUserFilter(ADRESAR::misto == "Brno"); });
    ui.answer("Vašemu výběru nevyhovuje žádný záznam - filtr byl zrušen...");
    addFirm("Kovo", "Brno");
    ui.start([&] { form.setUserFilter(ADRESAR::misto == "Brno"); });
    add();
    save();
    ui.answer("Název firmy nemůže být prázdný!");
    EXPECT_TRUE(ui.hasFocus("txtJmeno"));
    ui.enter("txtJmeno", "lékárna u anděla");
    save();
    ui.answer("Tato firma již byla zapsána!");
    EXPECT_TRUE(ui.hasFocus("txtJmeno"));
    ui.enter("txtJmeno", "Lékárna U Anděla 2");
    ui.enter("txtIco", "27074357");
    save();
    ui.answer("IČO 27074357 nemá správnou kontrolní číslici. Přesto uložit?", "Ne");
    EXPECT_TRUE(ui.hasFocus("txtIco"));
    EXPECT_EQ(station.db().rows<ADRESAR>().count(), 2);
    save();
    ui.answer("Přesto uložit?", "Ano");
    EXPECT_EQ(station.db().rows<ADRESAR>().count(), 3);
    EXPECT_EQ(station.db().rows<ADRESAR>().where(ADRESAR::ico == "27074357").count(), 1);
    edit();
    ui.enter("txtIco", "27074358");
    save();
    EXPECT_EQ(station.db().rows<ADRESAR>().count(), 3);

    // A second firm of that IČO is asked about, and stored only on a yes.
    add();
    ui.enter("txtJmeno", "Lékárna U Anděla, pobočka");
    ui.enter("txtIco", "27074358");
    save();
    ui.answer("IČO 27074358 má již firma \"Lékárna U Anděla 2\". Přesto zapsat další firmu se stejným IČO?", "Ne");
    EXPECT_TRUE(ui.hasFocus("txtIco"));
    EXPECT_EQ(station.db().rows<ADRESAR>().count(), 3);
    save();
    ui.answer("Přesto zapsat další firmu se stejným IČO?", "Ano");
    EXPECT_EQ(station.db().rows<ADRESAR>().count(), 4);
}

TEST(CompanyId, EndsInTheCheckDigitOfTheSevenBefore)
{
    const struct {
        const char* ico;
        bool valid;
    } cases[] = {
        {"27074358", true},  {"27074357", false}, {"25596641", true}, {"00006947", true},  {"6947", true},
        {"12345678", false}, {"12345679", true},  {"4567890", false}, {"1234567A", false}, {"", false},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(hasValidCheckDigit(expected.ico), expected.valid) << expected.ico;
}

TEST_F(AddressBook, LabelsStartWhereTheSheetIsFree)
{
    addFirm("Beta s.r.o.", "Brno", {"Dlouhá", "12", "3"});
    addFirm("Alfa a.s.", "Praha", {"Krátká", "", "7"});
    frmAdresar& form = open();
    dlg_stitky labels;
    labels.lcLabel = "Štítek 3 x 8 (70 x 37,12)";
    labels.lnRadek = 2;
    labels.lnSloupec = 3;
    const Cursor rows = labels.cStitek(form.labelAddresses());
    ASSERT_EQ(rows.count(), 7);
    int blanks = 0;
    for (const Record& row : rows)
        blanks += row.get<QString>("jmeno").isEmpty() ? 1 : 0;
    EXPECT_EQ(blanks, 5);

    const std::vector<PdfWord> words = reportWords({"Adr3x8", "", &rows});
    const auto first = std::ranges::find(words, QString("Alfa"), &PdfWord::text);
    ASSERT_NE(first, words.end());
    EXPECT_GT(first->mm.left(), 140);
    EXPECT_GT(first->mm.top(), 37.12);
    EXPECT_LT(first->mm.top(), 2 * 37.12);
    EXPECT_NE(std::ranges::find(words, QString("12/3"), &PdfWord::text), words.end());

    ui.page("Karta");
    ASSERT_EQ(form.labelAddresses().size(), 1U);
    EXPECT_EQ(form.labelAddresses().front().adr1, "Krátká 7");
}

TEST_F(AddressBook, TheListAndTheBusinessCardPrint)
{
    addFirm("Alfa a.s.", "Praha", {"Krátká", "", "7"});
    addFirm("Beta s.r.o.", "Brno", {"Dlouhá", "12", "3"});
    frmAdresar& form = open();
    const auto print = [&] {
        const size_t before = printers.jobs.size();
        ui.start([&] { form.tisk(); });
        const QString title = ui.windowText();
        ui.press("cmdTisk");
        ui.press("Konec");
        return std::pair(title, printers.jobs.size() > before ? pdfText(printers.jobs.back().pdf) : QString());
    };
    const auto [listTitle, list] = print();
    EXPECT_THAT(listTitle, HasText("Adresář firem"));
    EXPECT_THAT(list, testing::AllOf(HasText("Alfa a.s."), HasText("Beta s.r.o.")));
    // The street with both its numbers, as the labels write it.
    EXPECT_THAT(list, testing::AllOf(HasText("Krátká 7"), HasText("Dlouhá 12/3")));
    ui.page("Karta");
    const auto [cardTitle, card] = print();
    EXPECT_THAT(cardTitle, HasText("Vizitka firmy"));
    EXPECT_THAT(card, testing::AllOf(HasText("Alfa a.s."), HasText("Krátká 7"), testing::Not(HasText("Beta s.r.o."))));
}

TEST_F(AddressBook, LabelsAndTheExportOfTheCardNeedTheRightToPrint)
{
    addFirm("Alfa", "Praha");
    oApp.sys_pltf_developer = true;
    const auto reset = qScopeGuard([] {
        uprava.iZibPlatby.set(int(Access::Unlimited));
        oApp.sys_pltf_developer = false;
    });
    uprava.iZibPlatby.set(int(Access::View));
    frmAdresar& form = open();
    ui.start([&] { form.pressButton("buton1"); });
    ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
    EXPECT_EQ(&ui.window(), &form) << "no label dialog for a user who may not print";
    ui.page("Hodnocení");
    EXPECT_FALSE(ui.isEnabled("cmdExpRTF"));
    ui.closeWindow();

    uprava.iZibPlatby.set(int(Access::Print));
    frmAdresar& again = open();
    ui.start([&] { again.pressButton("buton1"); });
    EXPECT_NE(&ui.window(), &again);
    ui.press("Storno");
    ui.page("Hodnocení");
    EXPECT_TRUE(ui.isEnabled("cmdExpRTF"));
}

TEST_F(AddressBook, APickHandsBackTheFirmAndItsAddress)
{
    addFirm("Kovo Brno", "Brno", {"Dlouhá", "", "3"});
    addFirm("Alfa", "Praha");
    addFirm("Zeta", "Ostrava");
    prenosy transfer;
    transfer.row["cJmeno"] = QString("kov");
    ui.start([&] { oApp.oSession->spustform("adresar", &transfer); });
    EXPECT_EQ(ui.title(), "Vyhledejte firmu:");
    EXPECT_TRUE(ui.has("cmdZrus1"));
    ui.key(Qt::Key_Return);
    ASSERT_TRUE(transfer.lRet);
    EXPECT_EQ(transfer.get<QString>("cJmeno"), "Kovo Brno");
    EXPECT_EQ(transfer.get<QString>("cAdres"), "Brno, Dlouhá /3");
    EXPECT_EQ(transfer.get<QString>("cZapisKod2"), "");

    prenosy cancelled;
    cancelled.nId = 5;
    cancelled.row["cJmeno"] = QString("Q");
    ui.start([&] { oApp.oSession->spustform("adresar", &cancelled); });
    ui.key(Qt::Key_Escape);
    EXPECT_FALSE(cancelled.lRet);
    EXPECT_EQ(cancelled.nId, 0);
}

TEST_F(AddressBook, AnEvaluationThatWasNotTouchedStaysByteForByte)
{
    // Not as this program would write it.
    const QString rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\\pard\\plain \\f0\\fs20 Star\\'e1 {\\b dobr\\'e1}\\par}";
    const auto before = station.add(RecordOf<ADRESAR>()
                                        .set(ADRESAR::jmeno, "Alfa")
                                        .set(ADRESAR::poznrtf, rtf)
                                        .set(ADRESAR::pozn, QString("Stará\r\ndobrá")));
    oApp.sys_pltf_developer = true;
    frmAdresar& form = open();
    ui.page("Hodnocení");
    EXPECT_EQ(form.oleRTF().toPlainText(), "Stará dobrá");
    ui.picture("adresar_cizi_rtf");
    edit();
    ui.page("Karta");
    ui.enter("txtPoznamka", "Dodavatel");
    save();
    const auto stored = station.db().find(ADRESAR::jmeno, "Alfa");
    EXPECT_EQ(stored->get<QString>("poznamka"), "Dodavatel");
    EXPECT_EQ(stored->get<QString>("poznrtf"), before[ADRESAR::poznrtf]);
    EXPECT_EQ(stored->get<QString>("pozn"), before[ADRESAR::pozn]);
}

TEST_F(AddressBook, TextsAreAppendedToTheEvaluationAsParagraphs)
{
    addFirm("Alfa", "Praha");
    oApp.sys_pltf_developer = true;
    frmAdresar& form = open();
    ui.page("Hodnocení");
    EXPECT_FALSE(ui.isEnabled("cmdPridejRTF"));
    edit();
    ui.press("cmdPridejRTF");
    EXPECT_EQ(form.oleRTF().toPlainText(), "");
    ui.enter("txtPridej", "Spolehlivá {firma}");
    ui.press("cmdPridejRTF");
    ui.enter("txtPridej", "Platí včas");
    ui.press("cmdPridejRTF");
    EXPECT_EQ(ui.text("txtPridej"), "Platí včas");
    // The blank before each "\\par" belongs to the paragraph, as in every reader of the format.
    EXPECT_EQ(form.oleRTF().toPlainText(), "Spolehlivá {firma} \nPlatí včas ");
    ui.picture("adresar_hodnoceni");
    save();
    const auto stored = station.db().find(ADRESAR::jmeno, "Alfa");
    EXPECT_EQ(stored->get<QString>("pozn"), form.oleRTF().toPlainText());
    const QString rtf = stored->get<QString>("poznrtf");
    EXPECT_EQ(rtf.count("Plat\\'ed v\\'e8as"), 1);
    EXPECT_TRUE(rtf.endsWith("\\par }"));
}

TEST_F(AddressBook, TheWebAndTheMailFollowTheUsersInternet)
{
    FakeDesktop desktop;
    station.add(RecordOf<ADRESAR>().set(ADRESAR::jmeno, "Alfa").set(ADRESAR::internet, "www.example.cz\\kontakt"));
    open();
    ui.page("Karta");
    EXPECT_FALSE(ui.isEnabled("cmdInternet"));
    ui.closeWindow();

    uziconfig.lZibInternet.set(true);
    open();
    ui.page("Karta");
    ui.press("cmdInternet");
    EXPECT_EQ(desktop.opened, QStringList{"http://www.example.cz/kontakt"});
    ui.press("cmdEmailIco");
    ui.answer("Nezadali jste žádnou E-mailovou adresu!");
}

TEST_F(AddressBook, AMailThatCarriesAFileGoesToNoServerInTheClear)
{
    const SmtpServer plain(SmtpServer::Security::Plain);
    const TempFolder files;
    const auto reset =
        qScopeGuard([mailing = uziconfig.iZibMailing(), email = uziconfig.cZibEmail(), conn = aplconfig.iZibSmtpConn(),
                     auth = aplconfig.iZibSmtpAuth(), port = aplconfig.iZibSmtpPort()] {
            uziconfig.lZibInternet.set(false);
            uziconfig.iZibMailing.set(mailing);
            uziconfig.cZibEmail.set(email);
            aplconfig.cZibSmtpServer.set("");
            aplconfig.iZibSmtpConn.set(conn);
            aplconfig.iZibSmtpAuth.set(auth);
            aplconfig.iZibSmtpPort.set(port);
        });
    uziconfig.lZibInternet.set(true);
    uziconfig.iZibMailing.set(int(MailChannel::Smtp));
    uziconfig.cZibEmail.set("mala@ordinace.cz");
    aplconfig.cZibSmtpServer.set("127.0.0.1");
    aplconfig.iZibSmtpPort.set(plain.port());
    aplconfig.iZibSmtpConn.set(1);
    aplconfig.iZibSmtpAuth.set(1);
    station.add(RecordOf<ADRESAR>().set(ADRESAR::jmeno, "Alfa").set(ADRESAR::email, "alfa@example.cz"));
    open();
    ui.page("Karta");
    ui.press("cmdEmailIco");
    EXPECT_EQ(ui.title(), "Nový email");
    ui.enter("subject", "Zpráva");
    ui.type("body", "V příloze.");
    ui.press("cmdAttach");
    ui.choosePath(files.write("zprava.pdf", "PDF"));
    ui.press("Odeslat");
    ui.answer("Došlo k chybě při odesílání emailu!");
    EXPECT_THAT(ui.text("Zibedtdetail"), HasText("email s důvěrnými údaji nepošle"));
    ui.press("OK");
    EXPECT_TRUE(plain.deliveries().empty());
}

TEST_F(AddressBook, TheRegistersFillTheFirmBeingEditedUntilStorno)
{
    registerNet();
    HttpServer server;
    setInstallation("hosts/ares", server.host());
    server.answer("/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-res/27074358",
                  R"({"zaznamy": [{"obchodniJmeno": "Ordinace Zdraví s.r.o.",
                      "sidlo": {"nazevUlice": "Dlouhá", "cisloDomovni": 12, "cisloOrientacni": 3,
                                "nazevObce": "Praha", "psc": "110 00", "kodStatu": "CZ",
                                "nazevStatu": "Česká republika", "textovaAdresa": "Dlouhá 12/3, 11000 Praha 1"}}]})");
    station.add(RecordOf<ADRESAR>().set(ADRESAR::jmeno, "Stará firma").set(ADRESAR::ico, "27074358"));
    open();
    ui.page("Karta");
    EXPECT_FALSE(ui.isEnabled("cmdAres"));
    ui.closeWindow();

    uziconfig.lZibInternet.set(true);
    open();
    ui.page("Karta");
    ASSERT_TRUE(ui.isEnabled("cmdAres"));
    // Only looked at, the entry cannot be taken over.
    ui.press("cmdAres");
    EXPECT_EQ(ui.title(), "Výpisy z rejstříků služby ARES");
    EXPECT_FALSE(ui.isEnabled("cmdOk"));
    ui.key(Qt::Key_Escape);

    edit();
    ui.press("cmdAres");
    ui.press("Registr RES");
    ui.press("Použít");
    EXPECT_EQ(ui.title(), "Adresář firem");
    EXPECT_EQ(ui.text("txtJmeno"), "Ordinace Zdraví s.r.o.");
    EXPECT_EQ(ui.text("txtMisto"), "Praha");
    EXPECT_EQ(ui.text("txtPSC"), "11000");
    EXPECT_EQ(ui.text("txtCis_pop") + "/" + ui.text("txtCis_ori"), "12/3");
    EXPECT_FALSE(ui.text("txtAutoAkt").isEmpty());
    EXPECT_TRUE(ui.text("txtAutoZav").isEmpty());
    ui.key(Qt::Key_Left, Qt::ControlModifier);
    ui.answer("Opravdu si přejete odmítnout změny aktuálního záznamu?", "Ano");
    EXPECT_EQ(station.db().find(ADRESAR::ico, "27074358").value()[ADRESAR::jmeno], "Stará firma");
}

TEST_F(AddressBook, TheBusinessCardIsExportedToTheChosenFile)
{
    FakeDesktop desktop;
    station.add(RecordOf<ADRESAR>().set(ADRESAR::jmeno, "Žlutá s.r.o.").set(ADRESAR::ico, "12345678"));
    oApp.sys_pltf_developer = true;
    open();
    ui.page("Hodnocení");
    ui.press("cmdExpRTF");
    // The chooser starts in the practice's own folder of exports.
    EXPECT_EQ(QDir(dynamic_cast<QFileDialog&>(ui.window()).directory()).canonicalPath(),
              QDir(oApp.sys_datapath1 + "EXPORTY").canonicalPath());
    const TempFolder files;
    const QString file = files / "vizitka.rtf";
    ui.choosePath(file);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString card = decode(written.readAll());
    EXPECT_TRUE(card.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    EXPECT_TRUE(card.contains("\\par \\fs18\\b1 Název: \\b0 \\'8elut\\'e1 s.r.o."));
    EXPECT_TRUE(card.contains("\\par \\fs18\\b1 IČO: \\b0 12345678"));
    EXPECT_TRUE(card.endsWith("\\par }"));
    EXPECT_EQ(desktop.opened.size(), 1);
}

TEST_F(AddressBook, TheEvaluationIsOnlyForTryingUsers)
{
    addFirm("Alfa", "Praha");
    open();
    EXPECT_FALSE(ui.widget("oleRTF").isEnabled());
}

} // namespace
} // namespace zepir
