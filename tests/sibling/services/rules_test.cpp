#include "sibling/services/pole_display.h"
#include "sibling/services/utility.h"
#include "sibling/services/vat_register.h"
#include "support/base/testing.h"
#include "support/os/desktop.h"
#include "support/sibling/seeded_host.h"

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace zepir::sibling {
namespace {

VatParts parts(std::initializer_list<std::tuple<int, Decimal, Decimal>> rows)
{
    VatParts table{};
    for (const auto& [row, base, vat] : rows)
        table[size_t(row - 1)] = {base, vat};
    return table;
}

/// The corrections as ten cells, row by row.
std::vector<Decimal> cells(const VatCorrections& corrections)
{
    std::vector<Decimal> all;
    for (const auto& row : corrections)
        all.insert(all.end(), row.begin(), row.end());
    return all;
}

std::vector<Decimal> onlyRow2(Decimal base)
{
    std::vector<Decimal> all(10);
    all[2] = base;
    return all;
}

TEST(Rounding, TheWholeDifferenceGoesIntoTheBaseOfTheZeroRate)
{
    const VatParts filled = parts({{3, 100, 15}, {4, 10, "2.10"_d}});
    struct Case {
        Decimal difference;
        bool pokl;
        VatParts parts;
        Decimal expected;
    };
    const Case cases[] = {
        {"0.37"_d, false, filled, "0.37"_d},
        {"-0.42"_d, false, filled, "-0.42"_d},
        {0, false, filled, 0},
        {127, true, filled, "-0.10"_d},
        {"0.37"_d, false, VatParts{}, "0.37"_d},
        {125, true, parts({{1, 50, 0}, {2, 75, 0}}), 0},
    };
    for (const Case& c : cases) {
        VatCorrections corrections;
        corrections[4][1] = 99;
        halire(1, false, 12, 21, 10, c.difference, c.parts, corrections, c.pokl, false, false, {}, false);
        EXPECT_EQ(cells(corrections), onlyRow2(c.expected)) << c.difference.toString() << c.pokl;
        // The caller's modes, rates and weights change nothing.
        VatCorrections other;
        halire(4, true, 15, 20, 5, c.difference, c.parts, other, c.pokl, true, true, filled, true);
        EXPECT_EQ(cells(other), cells(corrections));
    }
}

TEST(UtilityRules, TheVatIdHasItsPrefixAndDigitsOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"CZ12345678", ""},
        {"CZ123456789", ""},
        {"CZ1234567890  ", ""},
        {"", "V konfiguraci nemáte vyplněno DIČ!"},
        {"cz12345678", "DIČ musí začínat písmeny CZ!"},
        {"CZ1234567", "DIČ nemá předepsaný formát!"},
        {"CZ12345678901", "DIČ nemá předepsaný formát!"},
        {"CZ1234 5678", "DIČ nepoužívá předepsané znaky!"},
        {"CZCZCZCZCZ", "DIČ nepoužívá předepsané znaky!"},
    };
    for (const auto& [dic, message] : cases) {
        QString reason = "stale";
        EXPECT_EQ(is_dic_ok(dic, reason), QString(message).isEmpty()) << dic;
        EXPECT_EQ(reason, message) << dic;
    }
}

TEST(UtilityRules, RatesListsDatesAndIbans)
{
    const std::tuple<const char*, const char*, bool> rates[] = {
        {"21", "10, 15,21", true}, {"21.0", "21", true}, {"21", "21,0", true}, {" 21 ", "12,21.0", true},
        {"", "21,,15", true},      {"", "21,15", false}, {"0", "0", true},     {"0.0", "0", false},
        {"X", "X,15", true},       {"Y", "X", false},    {"15", "21", false},
    };
    for (const auto& [rate, list, expected] : rates)
        EXPECT_EQ(is_dph_inlist(rate, list), expected) << rate << " in " << list;

    EXPECT_EQ(dej_datum_xml("2016-12-12"), QDate(2016, 12, 12));
    EXPECT_EQ(dej_datum_xml("2016-12-12T10:11:12"), QDate(2016, 12, 12));
    for (const char* bad : {"", "2016-02-30", "2016-1-1", "dnes"})
        EXPECT_FALSE(dej_datum_xml(bad).isValid()) << bad;

    EXPECT_EQ(ucet2iban("19-2000145399/0800"), "CZ6508000000192000145399");
    EXPECT_EQ(ucet2iban("2000145399/0800"), "CZ7908000000002000145399");
    EXPECT_EQ(ucet2iban("2000145399"), "");
}

/// Reads what the display has sent so far.
class Pty {
public:
    Pty()
    {
        char name[256] = {};
        EXPECT_EQ(openpty(&master_, &slave_, name, nullptr, nullptr), 0);
        fcntl(master_, F_SETFL, O_NONBLOCK);
        device_ = name;
    }
    ~Pty()
    {
        ::close(master_);
        ::close(slave_);
    }
    QString device() const { return device_; }
    QByteArray read()
    {
        QByteArray all;
        char buffer[512];
        for (ssize_t n; (n = ::read(master_, buffer, sizeof buffer)) > 0;)
            all.append(buffer, n);
        return all;
    }

private:
    int master_ = -1, slave_ = -1;
    QString device_;
};

TEST(PoleDisplay, WritesTheRowsToTheSerialDevice)
{
    FakeDesktop desktop;
    Pty pty;
    setInstallation("serial/ports", "/dev/null-none," + pty.device());
    zibdisplay display;
    EXPECT_TRUE(display.display_select("cokoli", 2));
    EXPECT_EQ(display.display_width, 20);
    EXPECT_EQ(display.display_rows, 2);
    EXPECT_EQ(pty.read(), QByteArray("\x1B\x40\x0C"));
    // Port 0 keeps the one held.
    display.display_search(0);
    EXPECT_EQ(display.licomport, 2);

    const QByteArray returned = QByteArray("Vr\xA0tit") + QByteArray(7, ' ');
    display.display_total("1123998.90"_d, 0, "Kč");
    EXPECT_EQ(pty.read(), "\x0C" + QByteArray("CELK 1 123 998,90 Kc") + returned + "0,00 Kc");
    // An amount wider than its row loses its groups, and its label gives way.
    display.display_total("123456789012345.5"_d, "1.5"_d, "Kč");
    EXPECT_EQ(pty.read(), "\x0C" + QByteArray("123456789012345,50 Kc") + returned + "1,50 Kc");

    // 9 + 1 + 9 + 1 + 2 is more than the row: the price alone, to the right.
    display.display_item("Šroub", "12.5"_d, "kus", 1, "12345.00"_d, "Kč");
    EXPECT_EQ(pty.read(), "\x0C" + QByteArray("Sroub") + QByteArray(15, ' ') + QByteArray(11, ' ') + "12,50/kus");
    // 7 + 1 + 8 + 1 + 2 leaves a column.
    display.display_item("Matice žlutá dlouhá a ještě delší", "1.5"_d, "ks", 2, "1234.00"_d, "Kč");
    EXPECT_EQ(pty.read(), "\x0C" + QByteArray("Matice zlut\xA0 dlouh\xA0 ") + "1,50/ks  1 234,00 Kc");

    display.display_welcome("  Vítáme   vás u pokladny číslo jedna a přejeme hezký den");
    EXPECT_EQ(pty.read(), "\x0C" + QByteArray("V\xA1t\xA0me   v\xA0s u") + "\x0B\x0A" +
                              QByteArray("pokladny c\xA1slo jedna") + "\x0B\x0A");
    display.display_raw_output("");
    EXPECT_EQ(pty.read(), QByteArray());
}

class CashDesk : public SeededHost {
protected:
    Pty pty;
};

TEST_F(CashDesk, TheReceiptShowsItsTotalOnTheCustomersDisplay)
{
    setInstallation("serial/ports", pty.device());
    setInstallation("display/port", "1");
    ui.menu("Doklady|Pokladní doklady");
    ui.page("Doklad");
    ui.press("cmdDisplej");
    const QByteArray sent = pty.read();
    EXPECT_TRUE(sent.startsWith("\x1B\x40\x0C\x0C")) << sent.toHex().toStdString();
    EXPECT_TRUE(sent.contains("\x0C"
                              "CELKEM  1 210,00 CZK"))
        << sent.toStdString();
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
