#include "platform/widgets/form.h"

#include "platform/widgets/look.h"
#include "platform/widgets/panel.h"
#include "support/base/temp_folder.h"
#include "support/driver/driver.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

namespace zepir {
namespace {

class Card : public Form {
public:
    Card() : Form("card")
    {
        setWindowTitle("Karta pacienta");
        setWindowModality(Qt::ApplicationModal);
        zibpgf& pages = body().pages();
        addPersonalPage(pages.page("\\<Pacient"));
        Panel& notes = pages.page("Po\\<známky");
        notes.list("Rizika", risk, {"Žádná", "Alergie", "Diabetes"}).lines(3);
        notes.memo("Anamnéza", history).maxLength(12);
        setDefaultButton(buttons().button("\\<OK", [this] { hide(); }));
        setCancelButton(buttons().button("\\<Storno", [this] { lRetVal = false, hide(); }));
    }

    ControlPreferences readPreferences() const override { return wishes; }

    ControlPreferences wishes;
    QString name = "Novák", birthNumber, insurer = "111", town, history, kind = "P";
    QDate registered{2024, 1, 15};
    Decimal fee = "1250.5"_d, height = 1;
    bool pays = false, locked = false;
    int sex = 1, risk = 1, picks = 0, changes = 0;

private:
    void addPersonalPage(Panel& page)
    {
        page.field("Příjmení", name)
            .maxLength(30)
            .required("Zadejte příjmení!")
            .onChange([this] { ++changes; })
            .readOnlyIf([this] { return locked; });
        Panel& numbers = page.row();
        numbers.field("Rodné číslo", birthNumber).mask("99-99-99/9999").aplValid([this] {
            return birthNumber.size() % 12 < 2 ? Verdict(true) : Verdict::stay();
        });
        numbers.field("Pojišťovna", insurer)
            .mask("999")
            .picker([this] { insurer = "20" + QString::number(++picks); })
            .pickUnless([this] { return insurer == "111" || insurer.startsWith("20"); });
        page.radio("Pohlaví", sex, {"muž", "žena"}).horizontal();
        page.combo("Obec", town, {"Brno", "Praha"}).editable().readOnlyIf([this] { return locked; });

        Panel& care = page.group("Péče");
        care.date("Registrace", registered);
        care.combo("Druh", kind, {{"P", "Pravidelná"}, {"N", "Nepravidelná"}}).readOnlyIf([this] { return locked; });
        care.check("Samoplátce", pays);
        care.field("Poplatek", fee).mask("9 999 999.99").unit("Kč").enabledIf([this] { return pays; });
        care.spin("Výška", height, 0, "2.5"_d).mask("9.99").step("0.25"_d).unit("m").readOnlyIf([this] {
            return locked;
        });
        care.display("Ročně", [this] { return fee * 12; }).mask("9 999 999.99");
    }
};

class FormTest : public testing::Test {
protected:
    QColor background(const QString& control) { return ui.widget(control).palette().color(QPalette::Base); }
    QString selection(const QString& control) { return ui.find<QLineEdit>(control).selectedText(); }

    Driver ui;
    Card& card = ui.open<Card>();
};

TEST_F(FormTest, FocusedBoxIsColouredAndSelected)
{
    EXPECT_EQ(background("Příjmení"), Qt::yellow);
    EXPECT_EQ(selection("Příjmení"), "Novák");

    ui.press("Registrace");
    EXPECT_EQ(background("Příjmení"), Qt::white);
    EXPECT_EQ(background("Registrace"), Qt::yellow);
    EXPECT_EQ(selection("Registrace"), "15.01.2024");
    ui.press("Registrace");
    EXPECT_EQ(selection("Registrace"), "");
}

TEST_F(FormTest, AFocusedBoxOfALockedFormTakesNoColourOfTyping)
{
    EXPECT_EQ(background("Příjmení"), Qt::yellow);
    card.locked = true;
    ui.start([&] { card.refresh(); });
    EXPECT_NE(background("Příjmení"), Qt::yellow);
    ui.press("Registrace");
    ui.press("Příjmení");
    EXPECT_TRUE(ui.hasFocus("Příjmení"));
    EXPECT_NE(background("Příjmení"), Qt::yellow);
}

TEST_F(FormTest, ABoxThatCannotBeTypedInIsPaintedInTheBand)
{
    const auto field = [&](const QString& control) {
        const QImage picture = ui.widget(control).grab().toImage();
        return picture.pixelColor(2, picture.height() / 2);
    };
    EXPECT_EQ(field("Ročně"), look::kBand);
    ui.press("Registrace");
    EXPECT_EQ(field("Příjmení"), Qt::white);
    EXPECT_EQ(field("Registrace"), Qt::yellow);
    // A combo, typed or chosen, and a spin box; the typed ones inside their own boxes too.
    const auto inside = [&](const QString& control) {
        const QImage picture = ui.widget(control).grab().toImage();
        return picture.pixelColor(picture.width() / 4, picture.height() / 2);
    };
    for (const char* control : {"Obec", "Výška"})
        EXPECT_EQ(inside(control), Qt::white) << control;
    card.locked = true;
    ui.start([&] { card.refresh(); });
    for (const char* control : {"Obec", "Druh", "Výška"})
        EXPECT_EQ(field(control), look::kBand) << control;
    for (const char* control : {"Obec", "Výška"})
        EXPECT_EQ(inside(control), look::kBand) << control;
}

TEST_F(FormTest, TextStaysReadableOnADarkFocusColour)
{
    const auto text = [&](const QString& control) { return ui.widget(control).palette().color(QPalette::Text); };
    card.wishes.focusColour = QColor(1, 2, 3);
    for (const char* control : {"Výška", "Obec", "Příjmení"}) {
        ui.press(control);
        EXPECT_EQ(text(control), Qt::white) << control;
    }
    card.wishes.focusColour = Qt::yellow;
    ui.press("Obec");
    EXPECT_EQ(text("Obec"), look::kText);
    EXPECT_EQ(text("Příjmení"), look::kText);
}

TEST_F(FormTest, EnterWalksThroughAllControlsAndPressesOnlyAPickerThatHasTheFocus)
{
    // Enter passes over a field's picker button, so a blank typed for the next field never opens the picker; Tab
    // stops there, and Enter then presses it.
    for (const char* control : {"Příjmení", "Rodné číslo", "Pojišťovna", "Pohlaví"}) {
        ASSERT_TRUE(ui.hasFocus(control)) << control;
        if (control == std::string("Pohlaví")) {
            ui.key(Qt::Key_Backtab);
            ASSERT_TRUE(ui.hasFocus("pojistovna_pick"));
            ui.key(Qt::Key_Return);
            EXPECT_EQ(card.picks, 1);
            ASSERT_TRUE(ui.hasFocus("Pojišťovna"));
            ui.key(Qt::Key_Return);
            ASSERT_TRUE(ui.hasFocus("Pohlaví"));
        }
        ui.key(Qt::Key_Return);
    }
    ui.keys("Zlín");
    for (const char* control : {"Obec", "Registrace", "Druh", "Samoplátce", "Výška", "OK"}) {
        ASSERT_TRUE(ui.hasFocus(control)) << control;
        ui.key(Qt::Key_Return);
    }
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(std::tie(card.pays, card.picks, card.town), std::tuple(false, 1, "Zlín"));
}

TEST_F(FormTest, RefusedValueKeepsTheFocusWhicheverWayTheUserTriesToLeave)
{
    ui.type("Příjmení", "");
    const std::function<void()> ways[] = {
        [&] { ui.key(Qt::Key_Return); },
        [&] { ui.key(Qt::Key_Backtab); },
        [&] { ui.press("Registrace"); },
        [&] { ui.press("Samoplátce"); },
        [&] { ui.page("Poznámky"); },
        [&] { ui.press("OK"); },
        [&] { ui.key(Qt::Key_Tab, Qt::ControlModifier); },
    };
    for (const auto& leave : ways) {
        leave();
        ui.answer("Zadejte příjmení!");
        ASSERT_TRUE(ui.hasFocus("Příjmení"));
        ASSERT_TRUE(ui.widget("Příjmení").isVisible());
        EXPECT_EQ(ui.notice(), "Chybné zadání...");
    }
    EXPECT_FALSE(card.pays);

    ui.press("Storno");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_FALSE(card.lRetVal);
}

TEST_F(FormTest, SilentRefusalAndEscape)
{
    ui.enter("Rodné číslo", "850101");
    EXPECT_TRUE(ui.hasFocus("Rodné číslo"));
    EXPECT_EQ(ui.text("Rodné číslo"), "85-01-01");
    EXPECT_EQ(ui.notice(), "");
    ui.key(Qt::Key_Escape);
    EXPECT_TRUE(ui.hasReturned());
}

/// Esc leads elsewhere only after the control has been let go, as a card goes back to its list.
class Steps : public Form {
public:
    Steps() : Form("steps")
    {
        setWindowModality(Qt::ApplicationModal);
        body().date("Datum", day).aplValid([this] { return day.year() == 2025 ? Verdict(true) : Verdict::stay(); });
        body().field("Kód", code);
    }

    bool escape() override
    {
        if (commit())
            hide();
        return true;
    }

    QDate day{2025, 3, 1};
    QString code;
};

TEST(FormEscape, GetsThroughAValueThatWouldBeRefused)
{
    Driver ui;
    Steps& steps = ui.open<Steps>();
    ui.type("Datum", "1.3.2024");
    ui.key(Qt::Key_Escape);
    EXPECT_FALSE(steps.isVisible());
    EXPECT_EQ(steps.day, QDate(2025, 3, 1));
}

TEST_F(FormTest, AccessKeyCommitsWhatIsBeingTyped)
{
    ui.type("Příjmení", "Říha");
    EXPECT_EQ(card.name, "Novák");
    ui.key(Qt::Key_O, Qt::AltModifier);
    ui.waitUntil([&] { return ui.hasReturned(); });
    EXPECT_EQ(card.name, "Říha");
    EXPECT_EQ(card.changes, 1);
}

TEST_F(FormTest, PickerOpensOnceForAnUnknownCode)
{
    ui.enter("Pojišťovna", "999");
    EXPECT_EQ(ui.text("Pojišťovna"), "201");
    ui.type("Pojišťovna", "998");
    ui.press("pojistovna_pick");
    EXPECT_EQ(ui.text("Pojišťovna"), "202");
    EXPECT_TRUE(ui.hasFocus("Pojišťovna"));
}

TEST_F(FormTest, ConditionsAndComputedValuesFollowEveryChange)
{
    EXPECT_FALSE(ui.isEnabled("Poplatek"));
    EXPECT_EQ(ui.text("Poplatek"), "1 250,50");
    ui.check("Samoplátce");
    ui.press("Poplatek");
    EXPECT_EQ(selection("Poplatek"), "1250,50");
    ui.keys("2000.1\n");
    EXPECT_EQ(ui.text("Poplatek"), "2 000,10");
    EXPECT_EQ(ui.text("Ročně"), "24 001,20");
}

TEST_F(FormTest, DatesMustExistAndLieInRange)
{
    ui.enter("Registrace", "30.2.2024");
    EXPECT_EQ(ui.notice(), "Neplatné datum: únor 2024 má jen 29 dní.");
    ui.enter("Registrace", "1.1.2060");
    EXPECT_EQ(ui.notice(), "Zadané datum je neplatné, povolené rozmezí je 01.01.1950 - 31.12.2050");
    EXPECT_EQ(card.registered, QDate(2024, 1, 15));
    ui.enter("Registrace", "");
    EXPECT_EQ(card.registered, QDate());
}

TEST_F(FormTest, ChoicesWriteTheirValues)
{
    ui.choose("Pohlaví", "žena");
    ui.choose("Druh", "Nepravidelná");
    EXPECT_EQ(card.kind, "N");
    ui.key(Qt::Key_Backspace);
    EXPECT_EQ(card.kind, "");
    ui.key(Qt::Key_Return);
    ui.key(Qt::Key_Down);
    ui.key(Qt::Key_Return);
    EXPECT_NE(card.kind, "");
    ui.choose("Obec", "Praha");
    ui.choose("Rizika", "Diabetes");
    EXPECT_EQ(std::tie(card.sex, card.town, card.risk), std::tuple(2, "Praha", 3));
}

TEST_F(FormTest, SpinnerHoldsToItsBounds)
{
    ui.type("Výška", "9");
    ui.key(Qt::Key_Tab);
    EXPECT_EQ(card.height, "2.5"_d);
    ui.key(Qt::Key_Backtab);
    ui.key(Qt::Key_Down);
    EXPECT_EQ(card.height, "2.25"_d);
}

TEST_F(FormTest, MemoKeepsEnterAndItsLength)
{
    ui.enter("Anamnéza", "kašel\nrýma a horečka");
    EXPECT_EQ(card.history, "kašel\nrýma a");
}

TEST_F(FormTest, ABoxTakesNoMoreThanItStoresAndSaysSo)
{
    const QString thirty = "Ordinace praktického lékaře U";
    ui.type("Příjmení", thirty + "x");
    EXPECT_EQ(ui.text("Příjmení"), thirty + "x");
    ui.keys("y");
    EXPECT_EQ(ui.text("Příjmení"), thirty + "x");
    EXPECT_EQ(ui.notice(), "Pole pojme nejvýše 30 znaků.");

    for (const QString& box : {"Příjmení", "Anamnéza"}) {
        ui.type(box, "");
        QApplication::clipboard()->setText("Ordinace praktického lékaře U Zeleného stromu");
        ui.key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(ui.text(box), "") << box;
        EXPECT_TRUE(ui.notice().startsWith("Vkládaný text je delší. Pole pojme nejvýše ")) << ui.notice().toStdString();
        QApplication::clipboard()->setText("Ordinace");
        ui.key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(ui.text(box), "Ordinace") << box;
    }
}

TEST_F(FormTest, ANumberBoxSaysWhyItTakesNoKeyAndRefusesAFigureItCannotHoldWhole)
{
    ui.check("Samoplátce");
    ui.type("Poplatek", "abc");
    EXPECT_EQ(ui.text("Poplatek"), "1250,50");
    EXPECT_EQ(ui.notice(), "Do pole lze zapsat jen číslo.");

    // A figure of more places than the box holds is neither cut nor rounded: it stays as typed or pasted, and is
    // refused by a message that stays, when the box is left and when the window is closed by its button.
    for (const auto& [figure, pasted, said] :
         {std::tuple{"12,345", false, "Zapsané číslo má 3 desetinná místa. Pole pojme nejvýše 2 desetinná místa."},
          std::tuple{"1,23456", true, "Zapsané číslo má 5 desetinných míst. Pole pojme nejvýše 2 desetinná místa."},
          std::tuple{"12345678", false,
                     "Zapsané číslo má 8 číslic před desetinnou čárkou. Pole pojme nejvýše 7 číslic před desetinnou "
                     "čárkou."}}) {
        if (pasted) {
            ui.type("Poplatek", "");
            QApplication::clipboard()->setText(figure);
            ui.key(Qt::Key_V, Qt::ControlModifier);
        } else {
            ui.type("Poplatek", figure);
        }
        EXPECT_EQ(ui.text("Poplatek"), figure);
        EXPECT_EQ(ui.notice(), "") << figure;
        ui.key(Qt::Key_Tab);
        ui.answer(QString(said) + " Takové číslo nelze uložit, opravte je.");
        EXPECT_EQ(ui.text("Poplatek"), figure);
        EXPECT_TRUE(ui.hasFocus("Poplatek")) << figure;
        ui.press("OK");
        ui.answer(said);
        EXPECT_TRUE(card.isVisible()) << figure;
        EXPECT_EQ(card.fee, "1250.5"_d) << figure;
    }
    // Zeros that change nothing are no places it lacks, and what is good is taken without a word.
    for (const auto& [figure, stored] : {std::pair{"12,3400", "12.34"_d}, {"1 234,5", "1234.5"_d}}) {
        ui.type("Poplatek", figure);
        ui.key(Qt::Key_Tab);
        EXPECT_EQ(ui.notice(), "");
        EXPECT_EQ(card.fee, stored);
    }
}

TEST_F(FormTest, OldValueThatBreaksTheMaskIsShownAndCanBeMended)
{
    card.insurer = "A1B2";
    card.refresh();
    ui.press("Pojišťovna");
    EXPECT_EQ(ui.text("Pojišťovna"), "A1B2");
    ui.key(Qt::Key_End);
    ui.key(Qt::Key_Backspace);
    ui.keys("7");
    EXPECT_EQ(ui.text("Pojišťovna"), "A1B");
}

TEST_F(FormTest, PreferencesChangeKeysAndGrouping)
{
    card.wishes = {.selectOnEntry = false, .enterSkipsButtons = false, .groupThousands = false};
    ui.enter("Pojišťovna", "111");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(card.picks, 1);
    EXPECT_EQ(ui.text("Poplatek"), "1250,50");
    EXPECT_EQ(selection("Pojišťovna"), "");
    ui.key(Qt::Key_Return);
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_FALSE(card.lbylenter);
}

TEST_F(FormTest, ReadOnlyPanelProtectsEveryKindOfControl)
{
    card.body().readOnlyIf([] { return true; });
    card.refresh();
    ui.keys("x");
    ui.press("Samoplátce");
    ui.choose("Pohlaví", "žena");
    ui.press("Druh");
    ui.key(Qt::Key_Down);
    EXPECT_EQ(ui.text("Příjmení"), "Novák");
    EXPECT_EQ(ui.text("Pohlaví"), "muž");
    EXPECT_EQ(ui.text("Druh"), "Pravidelná");
    EXPECT_FALSE(ui.isChecked("Samoplátce"));
    EXPECT_FALSE(ui.isEnabled("pojistovna_pick"));
}

class States : public Form {
public:
    States() : Form("states")
    {
        body().field("Poznámka", note);
        body().combo("Stav", state, {{"A", "Aktivní"}, {"Z", "Zrušený"}}).lzeprazdne().opensWhenEmpty();
    }

    QString note, state;
};

/// A box in a group that a condition hides, the condition read after the box.
class Extra : public Form {
public:
    Extra() : Form("extra")
    {
        body().field("Jméno", name);
        Panel& extra = body().group("Doplněk");
        extra.field("Poznámka", note);
        extra.visibleIf([this] { return shown; });
    }

    QString name, note;
    bool shown = false;
};

TEST(OutOfSight, ABoxShowsWhatChangedWhenItComesIntoSight)
{
    Driver ui;
    Extra& form = ui.open<Extra>();
    // Read as it is: the driver brings a box up to date when it reads it.
    const auto& note = *form.findChild<QLineEdit*>("poznamka");
    ui.start([&] {
        form.note = "Alergie";
        form.refresh();
    });
    EXPECT_FALSE(note.isVisible());
    ui.start([&] {
        form.note = "Diabetes";
        form.shown = true;
        form.refresh();
    });
    EXPECT_TRUE(note.isVisible());
    EXPECT_EQ(note.text(), "Diabetes");
}

/// A button whose action changes a value within an action of its own and then asks.
class Doubling : public Form {
public:
    Doubling() : Form("doubling")
    {
        body().field("Cena", price).mask("9 999.99");
        body().display("Celkem", [this] { return price * 2; }).mask("9 999.99");
        buttons().button("\\<Zdvojit", [this] {
            runAction([this] { price = 5; });
            warn("Zdvojeno.");
        });
    }

    Decimal price = 1;
};

TEST(PutOff, WhatAnActionWithinAnotherChangedShowsBeforeAWindowComesUpAndAfterTheActionEnds)
{
    Driver ui;
    ui.open<Doubling>();
    // Read as it is: the driver brings a box up to date when it reads it.
    const auto& total = ui.find<QLineEdit>("Celkem");
    EXPECT_EQ(total.text(), "2,00");
    ui.press("Zdvojit");
    EXPECT_EQ(total.text(), "10,00");
    ui.answer("Zdvojeno.");
    EXPECT_EQ(total.text(), "10,00");
    EXPECT_EQ(ui.text("Cena"), "5,00");
}

TEST(DropDown, AnEmptyListThatAsksOpensWhenTheFocusComesToIt)
{
    Driver ui;
    States& form = ui.open<States>();
    auto& box = ui.find<QComboBox>("Stav");
    ui.key(Qt::Key_Tab);
    ui.waitUntil([&] { return box.view()->isVisible(); });
    box.hidePopup();

    // With a value it stays closed.
    form.state = "Z";
    form.refresh();
    ui.widget("Poznámka").setFocus();
    box.setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(box.hasFocus());
    EXPECT_FALSE(box.view()->isVisible());
}

class Doctors : public Form {
public:
    Doctors() : Form("doctors")
    {
        body()
            .combo("Lékař", doctor,
                   [this] {
                       ++asked;
                       return list;
                   })
            .enabledIf([this] { return changing; });
    }

    bool changing = false;
    QString doctor = "N";
    std::vector<Choice> list = {{"N", "Novák"}, {"D", "Dvořák"}};
    int asked = 0;
};

TEST(DropDown, AListIsAskedAgainOnlyWhenTheBoxCanBeOpenedOrLacksItsValue)
{
    Driver ui;
    Doctors& form = ui.open<Doctors>();
    auto& box = ui.find<QComboBox>("Lékař");
    const int shown = form.asked;
    EXPECT_GE(shown, 1);
    EXPECT_EQ(box.currentText(), "Novák");

    form.list = {{"N", "Novák"}, {"D", "Dvořák"}, {"K", "Kubát"}};
    form.refresh();
    EXPECT_EQ(form.asked, shown);

    // A value that the list lacks has it asked again.
    form.doctor = "K";
    form.refresh();
    EXPECT_EQ(form.asked, shown + 1);
    EXPECT_EQ(box.currentText(), "Kubát");

    // Open to a choice, it shows the list as it is now.
    form.changing = true;
    form.list.push_back({"S", "Svoboda"});
    form.refresh();
    form.refresh();
    EXPECT_EQ(form.asked, shown + 3);
    EXPECT_EQ(box.count(), 4);
}

/// A picker given to a field once the fields after it stand, as a document gives its pickers.
class LatePicker : public Form {
public:
    LatePicker() : Form("late")
    {
        zibtxt& partner = body().field("Partner", name);
        body().field("Text", text);
        partner.picker([this] { ++picks; }, "Výběr z adresáře firem");
    }

    QString name, text;
    int picks = 0;
};

TEST(Picker, GivenLateStandsRightAfterItsFieldOnTheTabKey)
{
    Driver ui;
    LatePicker& form = ui.open<LatePicker>();
    ui.press("Partner");
    ui.key(Qt::Key_Tab);
    ASSERT_TRUE(ui.hasFocus("partner_pick"));
    ui.key(Qt::Key_Return);
    EXPECT_EQ(form.picks, 1);
    ui.press("Partner");
    ui.key(Qt::Key_Tab);
    ui.key(Qt::Key_Tab);
    EXPECT_TRUE(ui.hasFocus("Text"));
}

class Logo : public Form {
public:
    Logo() : Form("logo") { body().picture("Logo", file, {300, 200}); }

    QString file;
};

QByteArray drawingIn(const char* colour)
{
    return QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="400">)") +
           R"(<rect width="600" height="400" fill=")" + colour + R"("/></svg>)";
}

QColor shownAt(QWidget& view, QPoint point)
{
    return view.grab().toImage().pixelColor(point);
}

TEST(Picture, ADrawingFillsItsPlaceAndAReplacedFileIsReadAgain)
{
    const TempFolder folder;
    Driver ui;
    Logo& logo = ui.open<Logo>();
    QWidget& view = ui.widget("Logo");
    logo.file = folder.write("logo.svg", drawingIn("red"));
    logo.refresh();
    for (const QPoint point : {QPoint(1, 1), view.rect().center(), QPoint(298, 198)})
        EXPECT_EQ(shownAt(view, point), QColor(Qt::red)) << point.x() << ',' << point.y();

    folder.write("logo.svg", drawingIn("blue"));
    QFile replaced(logo.file);
    ASSERT_TRUE(replaced.open(QIODevice::ReadWrite));
    replaced.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    replaced.close();
    logo.refresh();
    EXPECT_EQ(shownAt(view, view.rect().center()), QColor(Qt::blue));

    logo.file = folder / "chybi.svg";
    logo.refresh();
    EXPECT_NE(shownAt(view, view.rect().center()), QColor(Qt::blue));
}

} // namespace
} // namespace zepir
