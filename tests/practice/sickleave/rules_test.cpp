// The plain rules of sick notes and forms, the numbering of electronic sick notes and the notification reader.

#include "framework/config/id_service.h"
#include "framework/config/zumpa.h"
#include "practice/sickleave/parse_enesch.h"
#include "practice/sickleave/rules.h"
#include "support/base/temp_folder.h"
#include "support/base/testing.h"
#include "support/station/station.h"
#include "tables/curneschop.h"
#include "tables/hpn.h"

#include <QSet>

#include <sys/wait.h>
#include <unistd.h>

namespace zepir {
namespace {

TEST(SickNoteChecks, RefuseByKindInTheOrderOfTheDialog)
{
    const QString incomplete = "V konfiguraci nejsou uvedeny všechy potřebné údaje, potřebné pro vystavení "
                               "elektronické neschopenky (IČZ, IČPE, SSZ). Doplňte osobní konfiguraci lékaře!";
    const SickNoteNumbers complete{
        .kind = 1, .settingsIcz = "12345678", .settingsIcpe = "87654321", .settingsSsz = "12", .administrator = "101"};
    const auto with = [&](auto change) {
        SickNoteNumbers numbers = complete;
        change(numbers);
        return sickNoteRefusal(numbers).value_or("");
    };
    EXPECT_EQ(with([](auto&) {}), "") << "a two-digit SSZ passes";
    EXPECT_EQ(with([](auto& n) { n.settingsIcpe = ""; }), incomplete);
    EXPECT_EQ(with([](auto& n) { n.settingsSsz = " "; }), incomplete);
    EXPECT_EQ(with([](auto& n) { n.settingsIcz = "1234567"; }),
              "IČZ je kratší než 8 míst. Opravte osobní konfiguraci lékaře!");
    EXPECT_EQ(with([](auto& n) { n = {.kind = 2, .settingsIcz = "", .cpn = "A123456", .administrator = "101"}; }),
              "IČZ je kratší než 8 míst. Opravte osobní konfiguraci lékaře!");
    EXPECT_EQ(
        with([](auto& n) { n = {.kind = 2, .settingsIcz = "12345678", .cpn = "A123456", .administrator = "101"}; }),
        "");
    EXPECT_EQ(
        with([](auto& n) { n = {.kind = 2, .settingsIcz = "12345678", .cpn = "A12345", .administrator = "101"}; }),
        "Číslo papírové neschopenky tvoří písmeno a 6-7 číslic. Nemůže být kratší.");
    EXPECT_EQ(with([](auto& n) { n = {.kind = 3, .administrator = "101"}; }),
              "IČZ musí být vyplněno. Opište jej z pacientovy neschopenky.");
    const SickNoteNumbers takenOver{.kind = 3,
                                    .icz = "12345678",
                                    .icpe = "87654321",
                                    .porcislo = "9913990001",
                                    .ssz = "123",
                                    .administrator = "101"};
    EXPECT_FALSE(sickNoteRefusal(takenOver)) << "the date in the sequence number is not checked";
    SickNoteNumbers shortNumber = takenOver;
    shortNumber.porcislo = "991399000";
    EXPECT_EQ(sickNoteRefusal(shortNumber), "Pořadové číslo má tvar RRMMDD a 4 číslice. Nemůže být kratší.");
    shortNumber = takenOver;
    shortNumber.administrator = "";
    EXPECT_EQ(sickNoteRefusal(shortNumber), "Správce pojištění nemůže být prázdný!");
    EXPECT_EQ(numberFieldRefusal("ICZ", "1234567"), "IČZ musí mít 8 míst. Nemůže být kratší.");
    EXPECT_FALSE(numberFieldRefusal("SSZ", "123"));
}

TEST(CaseRules, RefuseAReversedOrEarlyEndAnEndWithoutReasonAndAPaperNoteWithoutDiagnosis)
{
    const QDate today(2027, 1, 14);
    const auto refusal = [&](auto change) {
        RecordOf<HPN> row;
        row.set(HPN::id, 1).set(HPN::typ, "2").set(HPN::dia, "J069").set(HPN::neschod, QDate(2027, 1, 11));
        change(row);
        return caseRefusal(row, {}, today).value_or("");
    };
    EXPECT_EQ(refusal([](auto&) {}), "");
    EXPECT_EQ(refusal([](auto& row) { row.set(HPN::neschdo, QDate(2027, 1, 10)).set(HPN::duvkon, "U"); }),
              "Konec neschopnosti nemůže předcházet jejímu začátku!");
    EXPECT_THAT(refusal([](auto& row) { row.set(HPN::neschdo, QDate(2027, 1, 15)).set(HPN::duvkon, "U"); }),
                HasText("nelze zadat dopředu"));
    EXPECT_EQ(refusal([](auto& row) { row.set(HPN::neschdo, QDate(2027, 1, 14)); }),
              "Vyplňte důvod ukončení neschopnosti.");
    EXPECT_EQ(refusal([](auto& row) { row.set(HPN::neschdo, QDate(2027, 1, 14)).set(HPN::duvkon, "U"); }), "");
    EXPECT_THAT(refusal([](auto& row) { row.set(HPN::dia, " "); }), HasText("Diagnóza musí být vyplněna!"));
    EXPECT_EQ(refusal([](auto& row) { row.set(HPN::dia, "").set(HPN::typ, "1"); }), "")
        << "an electronic case gets its diagnosis before it is filed";
}

TEST(CaseRules, CheckTheWalks)
{
    const auto refusal = [](QDate from, std::array<const char*, 4> times) {
        RecordOf<HPN> row;
        row.set(HPN::typ, "1").set(HPN::neschod, QDate(2027, 1, 11)).set(HPN::vychod, from);
        row.set(HPN::vychdop1, times[0]).set(HPN::vychdop2, times[1]);
        row.set(HPN::vychodp1, times[2]).set(HPN::vychodp2, times[3]);
        return caseRefusal(row, {}, QDate(2027, 1, 14)).value_or("");
    };
    const QDate day(2027, 1, 12);
    EXPECT_EQ(refusal(day, {"8:00", "10:00", "14:00", "16:30"}), "");
    EXPECT_EQ(refusal(day, {"08:00", "10:00", "", ""}), "");
    EXPECT_EQ(refusal(QDate(), {"", "", "", ""}), "");
    EXPECT_EQ(refusal(QDate(2027, 1, 10), {"8:00", "10:00", "", ""}),
              "Vycházky nemohou začít dříve než neschopnost (11.01.2027).");
    EXPECT_EQ(refusal(day, {"25:70", "abc", "", ""}),
              "Čas vycházek \"25:70\" není platný. Zapište jej jako hodiny a minuty, např. 8:00.");
    EXPECT_THAT(refusal(day, {"8:00", "10:0", "", ""}), HasText("\"10:0\" není platný"));
    EXPECT_EQ(refusal(day, {"", "", "14:00", ""}), "U vycházek odpoledne vyplňte začátek i konec.");
    EXPECT_EQ(refusal(day, {"10:00", "8:00", "", ""}), "Vycházky dopoledne musí skončit později, než začnou.");
    EXPECT_EQ(refusal(QDate(), {"8:00", "10:00", "", ""}), "Vyplňte, od kterého dne jsou vycházky povoleny.");
    EXPECT_EQ(walkTime("7:05"), QTime(7, 5));
    EXPECT_FALSE(walkTime("24:00"));
}

TEST(CaseRules, NoTwoCasesOfAPatientCoverOneDay)
{
    const auto caseOf = [](int id, QDate from, QDate to, QDate handedOver = {}) {
        RecordOf<HPN> row;
        row.set(HPN::id, id).set(HPN::typ, "1").set(HPN::icpe, "12345678").set(HPN::porcislo, "2701110001");
        row.set(HPN::neschod, from).set(HPN::neschdo, to).set(HPN::duvkon, to.isNull() ? "" : "U");
        row.set(HPN::preddat, handedOver);
        return Record(row);
    };
    const QDate today(2027, 1, 20);
    const std::vector<Record> ended{caseOf(1, QDate(2027, 1, 11), QDate(2027, 1, 14))};
    const auto refusal = [&](const std::vector<Record>& others, QDate from, QDate to = {}) {
        return caseRefusal(caseOf(2, from, to), others, today).value_or("");
    };
    // Through its start, through its end, around it, and inside it; the day after is free.
    for (const auto& [from, to] : {std::pair(QDate(2027, 1, 14), QDate()),
                                   {QDate(2027, 1, 12), QDate(2027, 1, 20)},
                                   {QDate(2027, 1, 5), QDate(2027, 1, 11)},
                                   {QDate(2027, 1, 1), QDate(2027, 1, 20)},
                                   {QDate(2027, 1, 12), QDate(2027, 1, 13)}}) {
        SCOPED_TRACE(dtoc(from) + "-" + dtoc(to));
        EXPECT_EQ(refusal(ended, from, to),
                  "Pacient má neschopnost od 11.01.2027 do 14.01.2027 (123456782701110001). Neschopnosti se nesmějí "
                  "překrývat.");
    }
    EXPECT_EQ(refusal(ended, QDate(2027, 1, 15)), "");
    EXPECT_EQ(refusal(ended, QDate(2027, 1, 1), QDate(2027, 1, 10)), "");
    // The case itself, one without a start, and a deleted one do not count.
    EXPECT_EQ(caseRefusal(ended[0], ended, today).value_or(""), "");
    EXPECT_EQ(refusal({caseOf(3, QDate(), QDate())}, QDate(2027, 1, 14)), "");
    Record deleted = caseOf(3, QDate(2027, 1, 1), QDate());
    deleted.setDeleted(true);
    EXPECT_EQ(refusal({deleted}, QDate(2027, 1, 14)), "");
    // An open case runs on; one handed over ends on the day it left.
    EXPECT_THAT(refusal({caseOf(3, QDate(2027, 1, 2), QDate())}, QDate(2027, 1, 19)),
                HasText("Pacient má neukončenou neschopnost od 02.01.2027 (123456782701110001). Neschopnosti se "
                        "nesmějí překrývat: nejprve ji ukončete."));
    EXPECT_EQ(refusal({caseOf(3, QDate(2027, 1, 2), QDate(), QDate(2027, 1, 5))}, QDate(2027, 1, 6)), "");
}

TEST(CaseRules, KeepWhatTheRegisterAccepted)
{
    RecordOf<HPN> stored;
    stored.set(HPN::icpe, "12345678").set(HPN::porcislo, "2701030001").set(HPN::neschod, QDate(2027, 1, 3));
    stored.set(HPN::dia, "J06").set(HPN::neschdo, QDate(2027, 1, 8)).set(HPN::duvkon, "U");
    const auto changed = [&](bool rdpn1, bool rdpn3, auto change) {
        RecordOf<HPN> before = stored;
        before.set(HPN::ehpn1, rdpn1).set(HPN::ehpn2, rdpn3);
        RecordOf<HPN> after = before;
        change(after);
        return filedChangeRefusal(before, after).value_or("").section('.', 0, 0);
    };
    const QString start = "Podání RDPN1 neschopenky 123456782701030001 bylo do IKR ČSSZ přijato a registr má její "
                          "původní údaje";
    const QString end = "Podání RDPN3 neschopenky 123456782701030001 bylo do IKR ČSSZ přijato a registr má její "
                        "původní údaje";
    const auto earlier = [](auto& row) { row.set(HPN::neschod, QDate(2027, 1, 1)); };
    const auto otherEnd = [](auto& row) { row.set(HPN::neschdo, QDate(2027, 1, 9)); };
    const auto walks = [](auto& row) { row.set(HPN::vychod, QDate(2027, 1, 4)); };
    EXPECT_EQ(changed(false, false, earlier), "");
    EXPECT_EQ(changed(true, false, earlier), start);
    EXPECT_EQ(changed(true, false, [](auto& row) { row.set(HPN::dia, "J20"); }), start);
    EXPECT_EQ(changed(true, false, otherEnd), "") << "the end is the card's until RDPN3";
    EXPECT_EQ(changed(true, true, otherEnd), end);
    EXPECT_EQ(changed(true, true, walks), "");

    EXPECT_FALSE(filedDeletionRefusal(stored));
    EXPECT_THAT(filedDeletionRefusal(RecordOf<HPN>(stored).set(HPN::eptdpn, true)).value_or(""),
                HasText("případ tam zůstává otevřený"));
    EXPECT_THAT(filedDeletionRefusal(RecordOf<HPN>(stored).set(HPN::ehpn1, true).set(HPN::ehpn2, true)).value_or(""),
                HasText("kde její případ zůstává. Nelze ji vymazat."));
}

TEST(FormRules, AddressLineCentimetresStatesAndDecisionNumbers)
{
    EXPECT_EQ(practiceStreetLine("Nádražní", "12", "3a"), "Nádražní 12/3a");
    EXPECT_EQ(practiceStreetLine("Nádražní ", "12", " "), "Nádražní 12");
    EXPECT_EQ(practiceStreetLine("", "12", ""), " 12");

    EXPECT_EQ(lineFeedLength(10), "(cca 4,0 cm)");
    EXPECT_EQ(lineFeedLength(3), "(cca 1,2 cm)");
    EXPECT_FALSE(lineFeedOverflows(9, 50));
    EXPECT_TRUE(lineFeedOverflows(10, 50));
    EXPECT_FALSE(lineFeedOverflows(0, 65));
    EXPECT_FALSE(lineFeedOverflows(30, 71));

    EXPECT_EQ(filingState("SCH ").word, "SCHVÁLENO");
    EXPECT_EQ(filingState("SCH").marker, FilingState::Marker::Green);
    EXPECT_EQ(filingState("ZAM").marker, FilingState::Marker::Red);
    EXPECT_EQ(filingState("sch").word, "sch");
    EXPECT_EQ(filingState("VZP").marker, FilingState::Marker::Plain);

    for (const auto& [number, fits] : {std::pair("123456781234567890", true),
                                       {"A123456", true},
                                       {" A1234567 ", true},
                                       {"12345678123456789", false},
                                       {"1234567812345678901", false},
                                       {"A12345", false}})
        EXPECT_EQ(hasDecisionForm(number), fits) << number;
    EXPECT_EQ(splitDecisionNumber("123456782504050001"), std::pair(QString("12345678"), QString("2504050001")));
    EXPECT_EQ(splitDecisionNumber("A123456"), std::pair(QString("A123456"), QString()));
}

TEST(CertificateNames, RestoreCzechLettersAndFindTheCommonName)
{
    EXPECT_EQ(prelo_cer_dia("Nov\\C3\\A1k\\C5\\AF"), "Nováků");
    EXPECT_EQ(prelo_cer_dia("Jan \\C3\\81dam"), "Jan Ádam");
    EXPECT_EQ(prelo_cer_dia("M\\C3\\B6ller"), "MC3B6ller");
    EXPECT_EQ(commonNamePart("CN=\"Novák, Jan\", O=Ordinace"), "CN=\"Novák, Jan\"");
    EXPECT_EQ(commonNamePart("O=Ordinace, CN=Jan Novák, C=CZ"), "CN=Jan Novák");
    EXPECT_EQ(commonNamePart("Jan Novák"), "Jan Novák");
}

TEST(SickNoteNumbers, RunByWorkplaceAndDay)
{
    const Station station;
    EXPECT_EQ(newSickNoteNumber(*oApp.oUniq, "12345678", QDate(2025, 4, 5)).orThrow(), "2504050001");
    EXPECT_EQ(newSickNoteNumber(*oApp.oUniq, "12345678", QDate(2025, 4, 5)).orThrow(), "2504050002");
    EXPECT_EQ(newSickNoteNumber(*oApp.oUniq, "87654321", QDate(2025, 4, 5)).orThrow(), "2504050001");
    EXPECT_EQ(newSickNoteNumber(*oApp.oUniq, "12345678", QDate(2025, 4, 6)).orThrow(), "2504060001");
}

TEST(SickNoteNumbers, TwoStationsNeverDrawOneTwice)
{
    constexpr int kDraws = 50;
    const TempFolder folder;
    ASSERT_OK(zumpa::create(folder / "ZIB_USER.DBF", zumpa::Table::Firm));
    for (const QString station : {"a", "b"}) {
        if (fork() == 0) {
            IdService ids(zumpa::open(folder / "ZIB_USER.DBF", zumpa::Table::Firm).orThrow());
            QStringList drawn;
            for (int draw = 0; draw < kDraws; ++draw)
                drawn << newSickNoteNumber(ids, "12345678", QDate(2025, 4, 5)).orThrow();
            folder.write(station, drawn.join(u' ').toLatin1());
            _exit(0);
        }
    }
    bool well = true;
    for (int status = 0; wait(&status) > 0;)
        well = well && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    ASSERT_TRUE(well);
    QSet<QByteArray> numbers;
    for (const QString station : {"a", "b"})
        for (const QByteArray& number : folder.read(station).split(' '))
            numbers.insert(number);
    EXPECT_EQ(numbers.size(), 2 * kDraws);
    EXPECT_TRUE(numbers.contains("2504050001") && numbers.contains("2504050100"));
}

QString replyOf(const QString& notifications)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<o:DZDPNOdpoved xmlns:o="http://schemas.example.cz/nem/DZDPN20-V2"
                xmlns:m="urn:cz:isvs:cssz:schemas:IkrMessageTypes:v2"
                xmlns:b="urn:cz:isvs:cssz:schemas:IkrMessageTypes:v1"><o:Notifikace>)" +
           notifications + "</o:Notifikace></o:DZDPNOdpoved>";
}

QString notification(const char* kind, const char* number, const char* surname, bool withJob = true)
{
    return QString("<m:%1><m:CisloRozhodnuti>%2</m:CisloRozhodnuti><m:DatumNeschopenOd>2025-03-01</m:DatumNeschopenOd>"
                   "<m:DatumNeschopenDo>2025-03-20</m:DatumNeschopenDo><m:Zamestnanec><b:Jmeno>Jan</b:Jmeno>"
                   "<b:Prijmeni>%3</b:Prijmeni><b:RodneCislo>8001011238</b:RodneCislo></m:Zamestnanec>%4</m:%1>")
        .arg(kind, number, surname,
             withJob ? "<m:Zamestnani><b:KodDruhuCinnosti>1</b:KodDruhuCinnosti></m:Zamestnani>" : "");
}

TEST(ParseENesch, GivesTheStartsBeforeTheEndsAndRefusesWhatIsNoXml)
{
    const ENeschReply read = Parse_ENesch(
        replyOf(notification("UkonceniDpnInfo", "111", "Novák") + notification("VznikDpnInfo", "222", "Dvořák") +
                notification("VznikDpnInfo", "333", QString(25, u'X').toLatin1(), false)));
    ASSERT_EQ(read.result, 0);
    ASSERT_TRUE(read.curNeschop);
    QStringList rows;
    for (const auto& row : read.curNeschop->rows())
        rows << row.get<QString>("vznikuko") + ' ' + row.get<QString>("doklad") + ' ' + row.get<QString>("prijmeni") +
                    ' ' + row.get<QString>("druh_cin") + ' ' + dtoc(row.get<QDate>("nemod")) + ' ' +
                    dtoc(row.get<QDate>("nemdo"));
    EXPECT_EQ(rows, QStringList({"V 222 Dvořák 1 01.03.2025 ", "V 333 XXXXXXXXXXXXXXXXXXXX  01.03.2025 ",
                                 "U 111 Novák 1 01.03.2025 20.03.2025"}));

    const ENeschReply other = Parse_ENesch("<jina><odpoved/></jina>");
    EXPECT_EQ(other.result, 0);
    EXPECT_EQ(other.curNeschop->count(), 0);
    const ENeschReply broken = Parse_ENesch("<o:DZDPNOdpoved xmlns:o=\"x\"><neuzavreno>");
    EXPECT_EQ(broken.result, 3);
    EXPECT_FALSE(broken.curNeschop);
    EXPECT_EQ(Parse_ENesch("Service Unavailable").result, 3);
}

} // namespace
} // namespace zepir
