#include "framework/ui/base/path_pickers.h"
#include "framework/ui/base/progress_bar.h"
#include "framework/ui/base/row_markers.h"
#include "framework/ui/base/zibdlg.h"
#include "framework/ui/base/zibkurz.h"
#include "framework/ui/base/zibtxtsearch.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/table/declaration.h"
#include "platform/widgets/splitter.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/station/station.h"
#include "tables/media.h"

#include <QLabel>
#include <QPushButton>

namespace zepir {
namespace {

class SpecialControls : public testing::Test {
protected:
    static TableDef table(const char* declaration) { return parseTable(declaration).orThrow(); }

    FakeClock clock;
    TempFolder folder;
    zibdlg dialog{"special", "Ovládací prvky"};
    Panel& form = dialog.body();
};

TEST_F(SpecialControls, BitmapButtonCopiesThePictureIntoThePractice)
{
    Station station;
    QString logo;
    zibgetbmp(form.field("Logo", logo), "Vybrat logo");
    Driver ui;
    ui.show(dialog);
    const auto pick = [&](const QString& path) {
        ui.press("Vybrat logo");
        ui.choosePath(path);
    };

    pick({});
    ui.answer("Formát loga musí být .BMP!");
    pick(folder.write("logo.bmp", "first"));
    EXPECT_EQ(logo, "BITMAPY\\LOGO.BMP");
    pick(oApp.sys_datapath1 + "BITMAPY/LOGO.BMP");
    EXPECT_EQ(*readFile(oApp.sys_datapath1 + logo), "first");
}

TEST_F(SpecialControls, FolderButtonRefusesAPathThatWouldBeCut)
{
    QString path = "old";
    btnvyberdir(form.field("Složka", path).maxLength(int(folder.path().size()) + 2));
    Driver ui;
    ui.show(dialog);
    for (const char* name : {"long", "a"})
        ASSERT_OK(makeFolder(folder / name));

    ui.press("Výběr adresáře");
    ui.choosePath(folder / "long");
    ui.answer("příliš dlouhá");
    EXPECT_EQ(path, "old");
    ui.press("Výběr adresáře");
    ui.choosePath(folder / "a");
    EXPECT_EQ(path, folder / "a");
}

TEST_F(SpecialControls, PaperClipOpensTheFirstAttachment)
{
    Station station;
    const FakeDesktop desktop;
    const auto attach = [&](int id, int kind, const QString& address) {
        station.add(RecordOf<MEDIA>()
                        .set(MEDIA::table, "karta")
                        .set(MEDIA::id_table, id)
                        .set(MEDIA::addr_typ, kind)
                        .set(MEDIA::address, address));
    };
    attach(1, 1, "D:\\jinde\\nalez.pdf");
    attach(2, 1, "chybi.pdf");
    attach(3, 2, "nalez.pdf");
    folder.write("nalez.pdf", "");
    fconfig.cZibMMDir.set(folder.path());
    Driver ui;
    for (const int id : {1, 2, 4, 3})
        ui.start([id] { openFirstAttachment("Karta", id); });
    ui.answer("Oops! Není nastavené připojení k internetu.");
    EXPECT_THAT(desktop.opened, testing::ElementsAre(HasText(folder / "nalez.pdf")));
}

TEST_F(SpecialControls, SearchBoxForgetsItsTextAfterAPause)
{
    for (const char* declaration : {"table t\n naz C(9)\n tag naz czech", "table t\n naz C(9)"}) {
        Cursor names = Cursor::temporary(table(declaration));
        for (const char* name : {"Adam", "Bára", "Bedřich", "Eva"})
            names.append(names.blank().set("naz", QString(name)));
        zibdlg window("search");
        zibtxt& box = window.body().field("Jméno", {names, "naz"}).readOnly();
        new zibtxtsearch(*box.widget(), names, "naz", [&] { window.refresh(); });
        Driver ui;
        ui.show(window);
        ui.press("Jméno");
        ui.keys("bex");
        EXPECT_EQ(ui.text("Jméno"), "Bedřich");
        clock.advance(std::chrono::seconds(6));
        ui.keys("a");
        EXPECT_EQ(ui.text("Jméno"), "Adam");
    }
}

TEST_F(SpecialControls, RatePickerFollowsTheCurrencyAndOffersDeclaredDays)
{
    const Database rates = Database::inMemory(
        {table("table KURZY\n id I\n mena C(3)"), table("table KURZYR\n id_hlava I\n datum D\n kurz N(8,3)")});
    rates.append(rates.cursor("KURZY").blank().set("id", 1).set("mena", QString("EUR")));
    for (const auto& [day, rate] : {std::pair{1, "25.1"_d}, {3, "25.3"_d}, {2, "0"_d}})
        rates.append(
            rates.cursor("KURZYR").blank().set("id_hlava", 1).set("datum", QDate(2025, 4, day)).set("kurz", rate));
    QString currency;
    Decimal rate;
    QDate date;
    auto* picker =
        new zibkurz(form, rates, currency, rate, date, [](const QString&, QDate day, auto) { return day.day(); });
    Driver ui;
    ui.show(dialog);

    ui.choose("Měna", "EUR");
    EXPECT_EQ(rate, 5);
    EXPECT_THAT(ui.items("cmbDay"), testing::ElementsAre(HasText("03.04.2025"), HasText("01.04.2025")));
    ui.choose("cmbDay", "01.04.2025");
    ui.answer("Přepsat kurz?", "Ano");
    ui.start([&] { picker->vypocet(QDate(2025, 4, 9), true); });
    ui.answer("Dojde ke změně kurzu, souhlasíte?", "Ne");
    EXPECT_EQ(rate, "25.1"_d);
}

TEST_F(SpecialControls, RoundingSwitchShowsOtherAmountsOnlyWhileHeld)
{
    Decimal total = 100;
    auto* views = new zibopgviewzaokr(form);
    form.field("Celkem", views->viewOf(
                             total, [&] { return total; }, [] { return "0.4"_d; }));
    Driver ui;
    ui.show(dialog);
    for (const auto& [button, shown] : {std::pair{"Z", "0,40"}, {"P", "99,60"}}) {
        Q_EMIT ui.find<QPushButton>(button).pressed();
        EXPECT_EQ(ui.text("Celkem"), shown);
        Q_EMIT ui.find<QPushButton>(button).released();
        EXPECT_EQ(ui.text("Celkem"), "100,00");
    }
}

TEST(PercentageScale, PlacesItsBarTicksAndLabelsFromItsOwnSize)
{
    QWidget host;
    auto* scale = new s_teplo(10, &host);
    scale->lneRtut->go(5);
    scale->setGeometry(0, 0, 300, 40);
    Driver ui;
    ui.show(host);
    host.resize(320, 60);
    ui.picture("s_teplo");

    const auto placeOf = [&](const char* name) { return scale->findChild<QWidget*>(name)->geometry(); };
    const int labels = placeOf("lblMark0").height();
    EXPECT_EQ(placeOf("lneRtut"), QRect(5, labels + 5, 290, 40 - labels - 5 - 2));
    EXPECT_EQ(placeOf("lneMark0"), QRect(7, labels, 1, 5));
    EXPECT_EQ(placeOf("lneMark50"), QRect(5 + 145 + 2, labels, 1, 5));
    EXPECT_EQ(placeOf("lneMark100"), QRect(5 + 290 - 2, labels, 1, 5));
    EXPECT_EQ(placeOf("lblMark0").left(), 5);
    // A text wider than its place keeps the middle of that place.
    const auto* middle = scale->findChild<QLabel*>("lblMark50");
    const int wider = std::max(0, middle->sizeHint().width() - 24);
    EXPECT_EQ(placeOf("lblMark50").left(), 150 - 10 - wider / 2);
    EXPECT_EQ(placeOf("lblMark100").right(), 299) << "it ends at the right edge";
    for (const char* label : {"lblMark0", "lblMark50", "lblMark100"}) {
        const auto* mark = scale->findChild<QLabel*>(label);
        EXPECT_GE(mark->width(), mark->sizeHint().width()) << label << " is not cut";
    }
}

TEST_F(SpecialControls, SplitterKeepsToItsRangeAndScrolledControlsCanBeReached)
{
    auto& splitter = form.fill(new Splitter(dialog, Qt::Horizontal, 0.3));
    auto& scale = splitter.first().add(new s_teplo(10));
    scale.lneRtut->go(5);
    std::array<int, 40> values{};
    Panel& list = splitter.second().scrolling();
    for (std::size_t line = 0; line < values.size(); ++line)
        list.field(QString("Řádek %1").arg(line), values[line]);
    Driver ui;
    ui.show(dialog);

    Q_EMIT splitter.splitterMoved(5, 1);
    EXPECT_EQ(splitter.sizes()[0], int(splitter.width() * 0.3));
    const auto marks = scale.findChildren<QLabel*>();
    ASSERT_EQ(marks.size(), 3);
    EXPECT_LT(marks[0]->geometry().right(), marks[1]->geometry().left());
    EXPECT_LT(marks[1]->geometry().right(), marks[2]->geometry().left());
    ui.enter("Řádek 39", "7");
    EXPECT_EQ(values.back(), 7);
}

} // namespace
} // namespace zepir
