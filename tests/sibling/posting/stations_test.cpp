#include "framework/context/aplikace.h"
#include "framework/firms/datzdroj.h"
#include "platform/table/data_session.h"
#include "sibling/core/settings.h"
#include "sibling/documents/books_check.h"
#include "sibling/host/app.h"
#include "sibling/host/product.h"
#include "sibling/posting/typed_documents.h"
#include "support/base/accidents.h"
#include "support/os/desktop.h"
#include "support/program/program.h"
#include "support/sibling/seed.h"
#include "tables/poh1.h"
#include "tables/uct1.h"
#include "tables/uct2r.h"
#include "tables/zav1.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <thread>

namespace zepir::sibling {
namespace {

constexpr int kEach = 8;

/// The file by which the first station lets the other begin once it has counted what stood before either did.
QString goFlag(const QString& folder)
{
    return folder + "/go";
}

void waitForGo(const QString& folder)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!QFileInfo::exists(goFlag(folder))) {
        if (std::chrono::steady_clock::now() > until)
            throw std::runtime_error("The first station never let the other begin.");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void letTheOtherBegin(const QString& folder)
{
    QFile flag(goFlag(folder));
    ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
}

/// What each account's totals say it was debited less credited, and what the journal's lines say.
std::map<QString, Decimal> totalsByAccount()
{
    std::map<QString, Decimal> totals;
    for (const Record& row : oApp.database->rows("UCT1")) {
        Decimal moved =
            row.get<Decimal>("mdote") - row.get<Decimal>("dote") + row.get<Decimal>("mdzav") - row.get<Decimal>("dzav");
        for (int month = 1; month <= 12; ++month) {
            const QString suffix = QString("%1").arg(month, 2, 10, QChar('0'));
            moved += row.get<Decimal>("md" + suffix) - row.get<Decimal>("d" + suffix);
        }
        totals[row.get<QString>("ucet").trimmed()] += moved;
    }
    return totals;
}

std::map<QString, Decimal> journalByAccount(const std::map<QString, Decimal>& kept)
{
    std::map<QString, Decimal> journal;
    for (const auto& [account, amount] : kept)
        journal[account] = Decimal();
    for (const RecordOf<UCT2R>& line : oApp.database->rows<UCT2R>()) {
        if (const QString md = line[UCT2R::md].trimmed(); kept.contains(md))
            journal[md] += line[UCT2R::kcs];
        if (const QString d = line[UCT2R::d].trimmed(); kept.contains(d))
            journal[d] -= line[UCT2R::kcs];
    }
    return journal;
}

void postEverything()
{
    for (const Setting<bool>* each : {&fconfig.lZibAutoFakPri, &fconfig.lZibAutoPokl})
        each->set(true);
}

/// A sale in cash of 24 200 into the desk P1, so that the expenses that follow do not take it below nothing.
void fillTheDesk(Driver& ui)
{
    ui.menu("Doklady|Pokladní doklady");
    ui.press("pridejh");
    ui.enter("cmbDruh", "PP");
    ui.enter("txtZaplaceno", "02.05.2025");
    ui.enter("txtUskut", "02.05.2025");
    ui.page("Položky");
    typeLine(ui, {{"text", "Tržba"}, {"dan", "21.0"}, {"zaklad", "20000"}});
    ui.key(Qt::Key_Tab);
    ui.press("uloz");
    ui.closeWindow();
}

/// A bookkeeper's run: received invoices with numbers from their series, then a cash expense paying each by its
/// variable symbol, typed after its amount.
void typeDocuments(Driver& ui, char station)
{
    ui.menu("Doklady|Přijaté faktury");
    for (int one = 1; one <= kEach; ++one) {
        typeReceivedInvoice(ui, {.issued = "10.05.2025",
                                 .arrived = "12.05.2025",
                                 .supply = "10.05.2025",
                                 .variabil = QString("9%1%2").arg(station).arg(one, 3, 10, QChar('0')),
                                 .base = QString::number(100 * one)});
        ui.page("Doklad");
    }
    ui.closeWindow();
    ui.menu("Doklady|Pokladní doklady");
    for (int one = 1; one <= kEach; ++one) {
        ui.press("pridejh");
        ui.enter("cmbDruh", "PV");
        ui.enter("txtZaplaceno", "20.05.2025");
        ui.enter("txtUskut", "20.05.2025");
        ui.page("Položky");
        const QByteArray symbol = QString("9%1%2").arg(station).arg(one, 3, 10, QChar('0')).toLatin1();
        typeLine(ui, {{"text", "Úhrada"},
                      {"dan", nullptr},
                      {"zaklad", nullptr},
                      {"dph", nullptr},
                      {"kcs", QByteArray::number(121 * one).constData()},
                      {"stred", nullptr},
                      {"zakazka", nullptr},
                      {"variabil", symbol.constData()}});
        ui.key(Qt::Key_Tab);
        ui.press("uloz");
        ui.page("Doklad");
    }
    ui.closeWindow();
}

TEST(DocumentStations, TwoStationsSaveReceivedInvoicesAndTheirCashPaymentsAtOnce)
{
    FakeDesktop desktop;
    const QString folder = Program::dataSourceOf(sibling::app());
    createSiblingSource(folder, SeedPosting::Unposted);
    ASSERT_TRUE(datzdroj().regdatovyzdroj(folder));
    ChildProcess other([&](const auto& signal) {
        Program host{sibling::hostProduct};
        host.launch();
        host.firstLogin();
        postEverything();
        signal();
        waitForGo(folder);
        typeDocuments(host.ui, '2');
        host.leavePractice();
        host.quit();
    });
    ASSERT_TRUE(other.waitForSignal());
    Program host{sibling::hostProduct};
    host.launch();
    host.ui.press("O K");
    host.logIn();
    postEverything();
    fillTheDesk(host.ui);
    const std::map<QString, Decimal> before = totalsByAccount();
    const std::map<QString, Decimal> journalBefore = journalByAccount(before);
    const Decimal desk = oApp.database->rows("POKLADNY").matching("pokladna", "P1").first()->get<Decimal>("stav");
    letTheOtherBegin(folder);
    typeDocuments(host.ui, '1');
    ASSERT_TRUE(other.waitForEnd());

    // Numbers of their own in each series, and every invoice paid by the expense that named it.
    std::set<QString> invoices, expenses;
    Decimal paid;
    for (const Record& invoice : oApp.database->rows("ZAV1").matching("druh", "FD")) {
        if (!invoice.get<QString>("variabil").startsWith("9"))
            continue;
        EXPECT_TRUE(invoices.insert(invoice.get<QString>("doklad")).second) << invoice.get<QString>("doklad");
        EXPECT_EQ(invoice.get<Decimal>("zaplkcs"), invoice.get<Decimal>("kcs")) << invoice.get<QString>("doklad");
        EXPECT_NE(invoice.get<int>("id_denik"), 0);
        paid += invoice.get<Decimal>("kcs");
    }
    for (const Record& expense : oApp.database->rows("POKLAD").matching("druh", "PV")) {
        EXPECT_TRUE(expenses.insert(expense.get<QString>("doklad")).second) << expense.get<QString>("doklad");
        EXPECT_NE(expense.get<int>("id_denik"), 0);
    }
    EXPECT_EQ(invoices.size(), size_t(2 * kEach));
    EXPECT_EQ(expenses.size(), size_t(2 * kEach));
    EXPECT_EQ(paid, Decimal(121 * kEach * (kEach + 1)));

    // Each account's totals moved as its journal lines did; the desk paid out what the expenses hold.
    const std::map<QString, Decimal> after = totalsByAccount();
    const std::map<QString, Decimal> journalAfter = journalByAccount(after);
    for (const auto& [account, total] : after)
        EXPECT_EQ(total - before.at(account), journalAfter.at(account) - journalBefore.at(account)) << account;
    // The expenses' bases went to 518000, and the payables were paid off to the haller.
    EXPECT_EQ(after.at("518000") - before.at("518000"), Decimal(100 * kEach * (kEach + 1)));
    EXPECT_EQ(after.at("321000"), before.at("321000"));
    EXPECT_EQ(oApp.database->rows("POKLADNY").matching("pokladna", "P1").first()->get<Decimal>("stav"), desk - paid);
    host.leavePractice();
    host.quit();
}

constexpr int kCycles = 6;

/// A stock document of one line of the sample's disinfectant, typed in the window of `menu` and saved, its window
/// left open; a price of null keeps the one proposed.
void saveStockDocument(Driver& ui, const char* menu, const char* series, const QString& count, const QString& price)
{
    ui.menu(menu);
    ui.press("pridejh");
    ui.press("OK");
    ui.choose("cmbDruh", series);
    ui.page("Položky");
    ui.press("cmdNovyRadek");
    ui.enter("material", "DEZ-500");
    ui.key(Qt::Key_Return);
    ui.enter("pocet", count);
    ui.key(Qt::Key_Tab);
    if (!price.isEmpty())
        ui.enter("cena", price);
    ui.press("uloz");
}

/// The same, its window closed.
void typeStockDocument(Driver& ui, const char* menu, const char* series, const QString& count, const QString& price)
{
    saveStockDocument(ui, menu, series, count, price);
    ui.closeWindow();
}

/// Receipts of five at a price of the station's own and issues of four, in turn.
void typeStock(Driver& ui, int station)
{
    for (int one = 1; one <= kCycles; ++one) {
        typeStockDocument(ui, "Doklady|Příjemky", "SP", "5", QString::number(station * 40 + one));
        typeStockDocument(ui, "Doklady|Výdejky", "SV", "4", {});
    }
}

/// What the card's stock is worth, its units taken from the receipts last saved, the rest at the card's own price.
Decimal stockValue(const Record& card)
{
    std::vector<std::pair<RecNo, Record>> receipts;
    for (const Record& line : oApp.database->rows("SKLPOHR").matching("id_karta", card.get<int>("id"))) {
        const std::optional<Record> movement =
            oApp.database->rows("SKLPOH").matching("id", line.get<int>("id_hlava")).first();
        if (movement && movement->get<QString>("typ") == "P")
            receipts.emplace_back(line.recno(), line);
    }
    std::ranges::sort(receipts, [](const auto& a, const auto& b) { return b.first < a.first; });
    Decimal left = card.get<Decimal>("stavpj"), value;
    for (const auto& [recno, line] : receipts) {
        const Decimal kept = std::min(left, line.get<Decimal>("pocet"));
        value += line.get<Decimal>("kcs") * kept / line.get<Decimal>("pocet");
        left -= kept;
    }
    const Decimal own =
        card.get<Decimal>("cenask").isZero() ? card.get<Decimal>("cenadod1") : card.get<Decimal>("cenask");
    return (value + left * own).rounded(2);
}

/// The stock documents posted, on a working day of May.
void postStock()
{
    for (const Setting<bool>* each : {&fconfig.lZibAutoSklPri, &fconfig.lZibAutoSklVyd})
        each->set(true);
    oApp.oMojeAplikace->setDatum(QDate(2025, 5, 12));
}

/// The other station, logged in with the stock posted, which does `work` once the first lets it begin.
ChildProcess stockStation(const QString& folder, std::function<void(Driver&)> work)
{
    return ChildProcess([folder, work](const auto& signal) {
        Program host{sibling::hostProduct};
        host.launch();
        host.firstLogin();
        postStock();
        signal();
        waitForGo(folder);
        work(host.ui);
        host.leavePractice();
        host.quit();
    });
}

Record disinfectant()
{
    return *oApp.database->rows("SKLKARTA").matching("material", "DEZ-500").first();
}

TEST(DocumentStations, TwoStationsReceiveAndIssueOneCardAtCost)
{
    FakeDesktop desktop;
    const QString folder = Program::dataSourceOf(sibling::app());
    createSiblingSource(folder, SeedPosting::Unposted);
    ASSERT_TRUE(datzdroj().regdatovyzdroj(folder));
    ChildProcess other = stockStation(folder, [](Driver& ui) { typeStock(ui, 2); });
    ASSERT_TRUE(other.waitForSignal());
    Program host{sibling::hostProduct};
    host.launch();
    host.ui.press("O K");
    host.logIn();
    postStock();
    const Record before = disinfectant();
    const Decimal valueBefore = stockValue(before);
    const Decimal booksBefore = totalsByAccount()["132000"];
    std::set<int> stored;
    for (const Record& movement : oApp.database->rows("SKLPOH"))
        stored.insert(movement.get<int>("id"));
    letTheOtherBegin(folder);
    typeStock(host.ui, 1);
    ASSERT_TRUE(other.waitForEnd());

    // Every document of the run was saved and posted; what came in less what went out at cost is what is left.
    Decimal received, issued;
    int documents = 0;
    for (const Record& movement : oApp.database->rows("SKLPOH")) {
        if (stored.contains(movement.get<int>("id")))
            continue;
        ++documents;
        EXPECT_NE(movement.get<int>("id_denik"), 0);
        const Decimal value = oApp.database->rows("SKLPOHR").matching("id_hlava", movement.get<int>("id")).sum("kcs");
        (movement.get<QString>("typ") == "P" ? received : issued) += value;
    }
    EXPECT_EQ(documents, 4 * kCycles);
    const Record after = disinfectant();
    EXPECT_EQ(after.get<Decimal>("stavpj"), before.get<Decimal>("stavpj") + Decimal(2 * kCycles));
    EXPECT_EQ(valueBefore + received - issued, stockValue(after));
    EXPECT_EQ(totalsByAccount()["132000"] - booksBefore, received - issued);
    host.leavePractice();
    host.quit();
}

/// Issues one unit of the disinfectant; false when the stock refuses it, as the other station took it first, or the
/// other station holds the card at that moment.
bool issueOne(Driver& ui)
{
    saveStockDocument(ui, "Doklady|Výdejky", "SV", "1", {});
    const QString shown = ui.windowText();
    const bool refused = shown.contains("má na skladu") || shown.contains("je blokována jinou stanicí");
    if (refused) {
        // Refused inside the save's transaction too, in the save's own words rather than in a list of errors.
        EXPECT_NE(ui.title(), "Chyby při ukládání dokladu");
        ui.answer(shown.contains("má na skladu") ? "má na skladu" : "je blokována jinou stanicí");
        ui.press("vratit");
    }
    ui.closeWindow();
    return !refused;
}

QString doneFlag(const QString& folder)
{
    return folder + "/done";
}

constexpr int kLastUnits = 40;

TEST(DocumentStations, TwoStationsIssuingTheLastUnitsNeverTakeTheCardBelowZero)
{
    FakeDesktop desktop;
    const QString folder = Program::dataSourceOf(sibling::app());
    createSiblingSource(folder, SeedPosting::Unposted);
    ASSERT_TRUE(datzdroj().regdatovyzdroj(folder));
    // The other station issues the last unit whenever there is one, until this one is done.
    ChildProcess other = stockStation(folder, [folder](Driver& ui) {
        for (int attempt = 0; attempt < 20 * kLastUnits && !QFileInfo::exists(doneFlag(folder)); ++attempt)
            (void)issueOne(ui);
    });
    ASSERT_TRUE(other.waitForSignal());
    Program host{sibling::hostProduct};
    host.launch();
    host.ui.press("O K");
    host.logIn();
    postStock();
    typeStockDocument(host.ui, "Doklady|Výdejky", "SV", disinfectant().get<Decimal>("stavpj").toString(0), {});
    ASSERT_EQ(disinfectant().get<Decimal>("stavpj"), Decimal());
    const Decimal booksBefore = totalsByAccount()["132000"];
    std::set<int> stored;
    for (const Record& movement : oApp.database->rows("SKLPOH"))
        stored.insert(movement.get<int>("id"));
    letTheOtherBegin(folder);
    // One unit received at a price of its own, and then issued here unless the other station was first.
    for (int one = 1; one <= kLastUnits; ++one) {
        typeStockDocument(host.ui, "Doklady|Příjemky", "SP", "1", QString::number(60 + one % 7));
        (void)issueOne(host.ui);
    }
    {
        QFile flag(doneFlag(folder));
        ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(other.waitForEnd());

    // Replayed in the order saved, the stock never went below zero and each issue took the oldest unit's cost.
    std::vector<std::pair<RecNo, Record>> movements;
    for (const Record& movement : oApp.database->rows("SKLPOH")) {
        if (!stored.contains(movement.get<int>("id")))
            movements.emplace_back(movement.recno(), movement);
    }
    std::ranges::sort(movements, [](const auto& a, const auto& b) { return a.first < b.first; });
    std::deque<Decimal> held;
    Decimal received, issued;
    int issues = 0;
    for (const auto& [recno, movement] : movements) {
        EXPECT_NE(movement.get<int>("id_denik"), 0);
        const Rows lines = oApp.database->rows("SKLPOHR").matching("id_hlava", movement.get<int>("id"));
        EXPECT_EQ(lines.sum("pocet"), Decimal(1));
        const Decimal value = lines.sum("kcs");
        if (movement.get<QString>("typ") == "P") {
            held.push_back(value);
            received += value;
            continue;
        }
        ++issues;
        ASSERT_FALSE(held.empty()) << "issue " << issues << " took the card below zero";
        EXPECT_EQ(value, held.front()) << "issue " << issues;
        held.pop_front();
        issued += value;
    }
    EXPECT_GT(issues, 0);
    EXPECT_EQ(disinfectant().get<Decimal>("stavpj"), Decimal(int(held.size())));
    EXPECT_EQ(totalsByAccount()["132000"] - booksBefore, received - issued);
    host.leavePractice();
    host.quit();
}

constexpr int kSetOffs = 12;

QString setOffNumber(char kind, int one)
{
    return QString("%1260%2").arg(kind).arg(one, 3, 10, QChar('0'));
}

/// Sets off the issued invoice `one` against the received one in full; false when the save refuses it because the
/// other station settled them first or held one of them at that moment.
bool setOffPair(Driver& ui, int one)
{
    ui.menu("Doklady|Zápočty");
    ui.press("pridejh");
    ui.choose("cmbDruh", "ZT");
    ui.enter("txtZaplaceno", "15.05.2025");
    ui.page("Položky");
    typeSetOffLine(ui, setOffNumber('F', one), "Zápočet", "1210");
    typeSetOffLine(ui, setOffNumber('D', one), "Zápočet", "1210");
    ui.press("uloz");
    const QString shown = ui.windowText();
    const bool refused = shown.contains("zbývá uhradit jen") || shown.contains("je blokován jinou stanicí");
    if (refused) {
        ui.answer(shown.contains("zbývá uhradit jen") ? "zbývá uhradit jen" : "je blokován jinou stanicí");
        ui.press("vratit");
    }
    ui.closeWindow();
    return !refused;
}

TEST(DocumentStations, TwoStationsSettingOffTheSameInvoicesNeverPayOneBeyondItsTotal)
{
    FakeDesktop desktop;
    const QString folder = Program::dataSourceOf(sibling::app());
    createSiblingSource(folder, SeedPosting::Unposted);
    ASSERT_TRUE(datzdroj().regdatovyzdroj(folder));
    ChildProcess other = stockStation(folder, [](Driver& ui) {
        for (int one = 1; one <= kSetOffs; ++one)
            (void)setOffPair(ui, one);
    });
    ASSERT_TRUE(other.waitForSignal());
    Program host{sibling::hostProduct};
    host.launch();
    host.ui.press("O K");
    host.logIn();
    // The pairs of invoices of 1 210 that both stations set off, in the same order.
    for (int one = 1; one <= kSetOffs; ++one) {
        oApp.database->append(RecordOf<POH1>()
                                  .set(POH1::id, 9700 + one)
                                  .set(POH1::doklad, setOffNumber('F', one))
                                  .set(POH1::druh, "FV")
                                  .set(POH1::variabil, setOffNumber('F', one))
                                  .set(POH1::mena, "CZK")
                                  .set(POH1::kcs, Decimal(1210)));
        oApp.database->append(RecordOf<ZAV1>()
                                  .set(ZAV1::id, 9700 + one)
                                  .set(ZAV1::doklad, setOffNumber('D', one))
                                  .set(ZAV1::druh, "FD")
                                  .set(ZAV1::variabil, setOffNumber('D', one))
                                  .set(ZAV1::mena, "CZK")
                                  .set(ZAV1::kcs, Decimal(1210)));
    }
    letTheOtherBegin(folder);
    int settled = 0;
    for (int one = 1; one <= kSetOffs; ++one)
        settled += setOffPair(host.ui, one) ? 1 : 0;
    ASSERT_TRUE(other.waitForEnd());

    // Each invoice paid once at most, by the set-offs that name it, and the books agree.
    for (const char* table : {"POH1", "ZAV1"}) {
        for (int one = 1; one <= kSetOffs; ++one) {
            const Record invoice = *oApp.database->rows(table).matching("id", 9700 + one).first();
            EXPECT_LE(invoice.get<Decimal>("zaplkcs"), Decimal(1210)) << table << " " << one;
        }
    }
    // Which station wins each pair is the race's; between them they settle some, and this one no more than it saved.
    const qint64 saved = oApp.database->rows("ZAPOC1").matching("zaplaceno", QDate(2025, 5, 15)).count();
    EXPECT_GT(saved, 0);
    EXPECT_LE(settled, saved);
    EXPECT_EQ(saved * 1210, oApp.database->rows("POH1")
                                .where([](const Record& row) { return row.get<int>("id") > 9700; })
                                .sum("zaplkcs")
                                .toInt());
    EXPECT_TRUE(booksFaults(*oApp.database).isEmpty()) << booksFaults(*oApp.database).join('\n').toStdString();
    host.leavePractice();
    host.quit();
}

/// A station that edits the unpaid received invoices in turn, holding each for a third of a second as a bookkeeper's
/// quick correction does, until every one of them is paid; each edit must be stored.
void editInvoicesUntilPaid(const QString& path, const std::function<void()>& signal)
{
    const Database firm = Database::open(path).orThrow();
    DataSession session;
    Cursor& invoices = session.open(firm, "ZAV1");
    bool signalled = false;
    for (int edit = 1; edit <= 400; ++edit) {
        invoices.refresh();
        std::vector<RecNo> open;
        for (const Record& invoice : invoices.matching("druh", "FD")) {
            if (invoice.get<QString>("variabil").startsWith("8") && invoice.get<Decimal>("zaplkcs").isZero())
                open.push_back(invoice.recno());
        }
        if (open.empty())
            return;
        const RecNo recno = open[size_t(edit) % open.size()];
        if (!invoices.lockRow(recno, std::chrono::seconds(30)))
            throw Failure(0, "The invoice stayed locked.");
        if (!signalled) {
            signal();
            signalled = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        invoices.goTo(recno);
        invoices.set("predmet", QString("Oprava %1").arg(edit));
        firm.transact([&] { invoices.save().orThrow(); }).orThrow();
        invoices.unlockRow(recno);
        // A moment to move on to the next invoice, as the bookkeeper does.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    throw Failure(0, "The invoices were never paid.");
}

TEST(DocumentStations, APaymentWaitsOutAShortEditOfThePaidInvoiceOnAnotherStation)
{
    FakeDesktop desktop;
    const QString folder = Program::dataSourceOf(sibling::app());
    createSiblingSource(folder, SeedPosting::Unposted);
    ASSERT_TRUE(datzdroj().regdatovyzdroj(folder));
    Program host{sibling::hostProduct};
    host.launch();
    host.firstLogin();
    postEverything();
    constexpr int kInvoices = 6;
    host.ui.menu("Doklady|Přijaté faktury");
    for (int one = 1; one <= kInvoices; ++one) {
        typeReceivedInvoice(host.ui, {.issued = "10.05.2025",
                                      .arrived = "12.05.2025",
                                      .supply = "10.05.2025",
                                      .variabil = QString("8%1").arg(one, 3, 10, QChar('0')),
                                      .base = QString::number(100 * one)});
        host.ui.page("Doklad");
    }
    host.ui.closeWindow();
    fillTheDesk(host.ui);
    const Decimal desk = oApp.database->rows("POKLADNY").matching("pokladna", "P1").first()->get<Decimal>("stav");

    const QString path = oApp.database->path();
    ChildProcess other([&](const auto& signal) { editInvoicesUntilPaid(path, signal); });
    ASSERT_TRUE(other.waitForSignal());
    // Each payment is saved while the other station may hold its invoice: an unexpected refusal fails the driver.
    host.ui.menu("Doklady|Pokladní doklady");
    for (int one = 1; one <= kInvoices; ++one) {
        host.ui.press("pridejh");
        host.ui.enter("cmbDruh", "PV");
        host.ui.enter("txtZaplaceno", "20.05.2025");
        host.ui.enter("txtUskut", "20.05.2025");
        host.ui.page("Položky");
        const QByteArray symbol = QString("8%1").arg(one, 3, 10, QChar('0')).toLatin1();
        typeLine(host.ui, {{"text", "Úhrada"},
                           {"dan", nullptr},
                           {"zaklad", nullptr},
                           {"dph", nullptr},
                           {"kcs", QByteArray::number(121 * one).constData()},
                           {"stred", nullptr},
                           {"zakazka", nullptr},
                           {"variabil", symbol.constData()}});
        host.ui.key(Qt::Key_Tab);
        host.ui.press("uloz");
        ASSERT_EQ(oApp.database->rows("POKLAD").matching("druh", "PV").count(), one) << "payment " << one;
        host.ui.page("Doklad");
    }
    host.ui.closeWindow();
    ASSERT_TRUE(other.waitForEnd());

    // Every invoice paid whole, the other station's edits kept, and the desk down by what was paid.
    Decimal paid;
    int payments = 0, edited = 0;
    for (const Record& invoice : oApp.database->rows("ZAV1").matching("druh", "FD")) {
        if (!invoice.get<QString>("variabil").startsWith("8"))
            continue;
        EXPECT_EQ(invoice.get<Decimal>("zaplkcs"), invoice.get<Decimal>("kcs")) << invoice.get<QString>("doklad");
        EXPECT_EQ(invoice.get<QDate>("zaplaceno"), QDate(2025, 5, 20)) << invoice.get<QString>("doklad");
        edited += invoice.get<QString>("predmet").startsWith("Oprava ") ? 1 : 0;
        paid += invoice.get<Decimal>("kcs");
    }
    for (const Record& expense : oApp.database->rows("POKLAD").matching("druh", "PV")) {
        EXPECT_NE(expense.get<int>("id_denik"), 0);
        ++payments;
    }
    EXPECT_EQ(payments, kInvoices);
    EXPECT_GT(edited, 0);
    EXPECT_EQ(paid, Decimal(121 * kInvoices * (kInvoices + 1) / 2));
    EXPECT_EQ(oApp.database->rows("POKLADNY").matching("pokladna", "P1").first()->get<Decimal>("stav"), desk - paid);
    host.leavePractice();
    host.quit();
}

/// A station that holds the paid invoice for a third of a second, as a bookkeeper's quick correction does, and stores
/// its edit.
void editTheInvoiceOnce(const QString& path, const std::function<void()>& signal)
{
    const Database firm = Database::open(path).orThrow();
    DataSession session;
    Cursor& invoices = session.open(firm, "ZAV1");
    const std::optional<Record> invoice = invoices.matching("variabil", "7001").first();
    if (!invoice || !invoices.lockRow(invoice->recno(), std::chrono::seconds(30)))
        throw Failure(0, "The invoice could not be held.");
    signal();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    invoices.goTo(invoice->recno());
    invoices.set("predmet", "Oprava");
    firm.transact([&] { invoices.save().orThrow(); }).orThrow();
    invoices.unlockRow(invoice->recno());
}

TEST(DocumentStations, ADeletedPaymentWaitsOutAShortEditOfThePaidInvoiceOnAnotherStation)
{
    FakeDesktop desktop;
    const QString folder = Program::dataSourceOf(sibling::app());
    createSiblingSource(folder, SeedPosting::Unposted);
    ASSERT_TRUE(datzdroj().regdatovyzdroj(folder));
    Program host{sibling::hostProduct};
    host.launch();
    host.firstLogin();
    postEverything();
    host.ui.menu("Doklady|Přijaté faktury");
    typeReceivedInvoice(
        host.ui,
        {.issued = "10.05.2025", .arrived = "12.05.2025", .supply = "10.05.2025", .variabil = "7001", .base = "100"});
    host.ui.closeWindow();
    const Decimal desk = oApp.database->rows("POKLADNY").matching("pokladna", "P1").first()->get<Decimal>("stav");
    host.ui.menu("Doklady|Pokladní doklady");
    host.ui.press("pridejh");
    host.ui.enter("cmbDruh", "PV");
    host.ui.enter("txtZaplaceno", "20.05.2025");
    host.ui.enter("txtUskut", "20.05.2025");
    host.ui.page("Položky");
    typeLine(host.ui, {{"text", "Úhrada"},
                       {"dan", nullptr},
                       {"zaklad", nullptr},
                       {"dph", nullptr},
                       {"kcs", "121"},
                       {"stred", nullptr},
                       {"zakazka", nullptr},
                       {"variabil", "7001"}});
    host.ui.key(Qt::Key_Tab);
    host.ui.press("uloz");
    host.ui.page("Doklad");
    const auto paid = [] {
        return oApp.database->rows("ZAV1").matching("variabil", "7001").first()->get<Decimal>("zaplkcs");
    };
    ASSERT_EQ(paid(), Decimal(121));

    // The deletion waits for the invoice holding no transaction, so the other station stores its edit meanwhile.
    const QString path = oApp.database->path();
    ChildProcess other([&](const auto& signal) { editTheInvoiceOnce(path, signal); });
    ASSERT_TRUE(other.waitForSignal());
    host.ui.press("vymazh");
    host.ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    ASSERT_TRUE(other.waitForEnd());
    host.ui.closeWindow();
    EXPECT_EQ(oApp.database->rows("POKLAD").matching("druh", "PV").count(), 0);
    EXPECT_EQ(paid(), Decimal());
    EXPECT_EQ(oApp.database->rows("ZAV1").matching("variabil", "7001").first()->get<QString>("predmet"), "Oprava");
    EXPECT_EQ(oApp.database->rows("POKLADNY").matching("pokladna", "P1").first()->get<Decimal>("stav"), desk);
    host.leavePractice();
    host.quit();
}

} // namespace
} // namespace zepir::sibling
