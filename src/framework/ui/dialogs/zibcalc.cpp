#include "framework/ui/dialogs/zibcalc.h"

#include "platform/core/clock.h"
#include "platform/widgets/look.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

namespace zepir {
namespace {

constexpr QSize kDesignSize(330, 400);

struct Key {
    const char* caption;
    const char* typed = ""; ///< the keyboard's characters that press it
    int columns = 1;
    int rows = 1;
};

// clang-format off
const std::vector<Key> kKeys[] = {
    {{"MC"},        {"MR"},       {"MS"},      {"M+"},       {"M-"}},
    {{"←", "\b"},   {"CE", "eE"}, {"C", "cC"}, {"+/-"},      {"√", "sS"}},
    {{"7", "7"},    {"8", "8"},   {"9", "9"},  {"÷", "/"},   {"%", "%"}},
    {{"4", "4"},    {"5", "5"},   {"6", "6"},  {"×", "*xX"}, {"1/×"}},
    {{"1", "1"},    {"2", "2"},   {"3", "3"},  {"-", "-"},   {"=", "=\r", 1, 2}},
    {{"0", "0", 2},               {".", ".,"}, {"+", "+"}},
};
// clang-format on

QString characterOf(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return "\r";
    return event.key() == Qt::Key_Backspace ? "\b" : event.text();
}

void setPoints(QWidget& widget, int points)
{
    QFont font = widget.font();
    font.setPointSize(std::max(points, 1));
    widget.setFont(font);
}

} // namespace

calcbutton::calcbutton(const QString& caption, std::function<void(const QString&)> typeChar) : QPushButton(caption)
{
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QPushButton::clicked, this, [this, typeChar = std::move(typeChar)] {
        if (isEnabled())
            typeChar(text().toUpper());
    });
}

zibcalc::zibcalc() : zibdialog("zibcalc", "Kalkulačka")
{
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_DeleteOnClose);
    addDisplay();
    addKeys();
    ziblbl& hint = body().text("Zpětný zápis hodnoty pomocí Shift-F3 anebo kliknutím myší na displej");
    hint.note().centred().wide().label()->setWordWrap(true);
    setMinimumSize(kDesignSize);
    resize(kDesignSize);
    // The window itself keeps the focus, so Enter never presses the key that was clicked last.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    display();
}

void zibcalc::showOver(QWidget& owner)
{
    hide();
    winId();
    windowHandle()->setTransientParent(owner.windowHandle());
    show();
    activateWindow();
}

void zibcalc::addDisplay()
{
    auto* lines = new QGridLayout(&body().add(new QWidget));
    lines->setContentsMargins({});
    const auto label = [](const char* name, const char* meaning, Qt::Alignment side) {
        auto* made = new QLabel;
        made->setObjectName(name);
        made->setAccessibleName(meaning);
        made->setAlignment(side | Qt::AlignVCenter);
        return made;
    };
    lines->addWidget(memory = label("memory", "Paměť", Qt::AlignLeft), 0, 0);
    lines->addWidget(operand = label("operand", "Předchozí hodnota", Qt::AlignRight), 0, 1);
    lines->addWidget(oper = label("oper", "Operace", Qt::AlignRight), 0, 2);
    lines->addWidget(disp = label("disp", "Displej", Qt::AlignRight), 1, 0, 1, 3);
    lines->setColumnStretch(1, 1);
    for (QLabel* small : {memory, operand, oper})
        setTextColour(small, look::kMutedText);
    setBackground(disp, Qt::white);
    disp->setFrameShape(QFrame::StyledPanel);
    disp->setMargin(look::kSpacing);
    disp->setCursor(Qt::PointingHandCursor);
    disp->installEventFilter(this);
}

void zibcalc::addKeys()
{
    keys_ = &body().fill(new QWidget);
    auto* grid = new QGridLayout(keys_);
    grid->setContentsMargins({});
    grid->setSpacing(4);
    for (int row = 0; row < int(std::size(kKeys)); ++row) {
        int column = 0;
        for (const Key& key : kKeys[row]) {
            auto* button = new calcbutton(key.caption, [this](const QString& command) { typechar(command); });
            button->setObjectName(QString("calcbutton%1%2").arg(row).arg(column));
            button->setAccessibleName(key.caption);
            button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            setPoints(*button, liOldButtonFontsize);
            buttons_.push_back(button);
            grid->addWidget(button, row, column, key.rows, key.columns);
            grid->setColumnStretch(column, 1);
            column += key.columns;
        }
        grid->setRowStretch(row, 1);
    }
}

void zibcalc::typechar(const QString& key)
{
    if (!calculator_.typechar(key))
        input_error();
    display();
}

void zibcalc::display()
{
    const Calculator::Display& shown = calculator_.shown();
    disp->setText(shown.disp);
    operand->setText(shown.operand);
    oper->setText(shown.oper);
    memory->setText(shown.memory);
}

void zibcalc::input_error()
{
    // Opaque, with red figures, for a tenth of a second.
    const QPalette shown = disp->palette();
    const bool filled = disp->autoFillBackground();
    QPalette flash = shown;
    flash.setColor(QPalette::Window, Qt::white);
    flash.setColor(QPalette::WindowText, QColor(255, 0, 0));
    disp->setAutoFillBackground(true);
    disp->setPalette(flash);
    disp->repaint();
    Clock::pause(std::chrono::milliseconds(100));
    disp->setPalette(shown);
    disp->setAutoFillBackground(filled);
}

bool zibcalc::escape()
{
    hide();
    return true;
}

void zibcalc::keyPressEvent(QKeyEvent* event)
{
    // The keyboard presses the keys, so a disabled one ignores it.
    if (const QString character = characterOf(*event); !character.isEmpty()) {
        size_t index = 0;
        for (const auto& row : kKeys)
            for (const Key& key : row) {
                if (QLatin1String(key.typed).contains(character))
                    return buttons_[index]->click();
                ++index;
            }
    }
    zibdialog::keyPressEvent(event);
}

void zibcalc::resizeEvent(QResizeEvent*)
{
    const double scale = std::min(double(width()) / minimumWidth(), double(height()) / minimumHeight());
    for (calcbutton* button : buttons_)
        setPoints(*button, int(liOldButtonFontsize * scale));
    setPoints(*disp, int(12 * scale));
    setPoints(*operand, int(6 * scale));
    setPoints(*memory, int(6 * scale));
}

bool zibcalc::eventFilter(QObject*, QEvent* event)
{
    // While the pointer rests on the display the value waits to be handed over, and no key changes it.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave || event->type() == QEvent::Hide)
        keys_->setEnabled(event->type() != QEvent::Enter);
    else if (event->type() == QEvent::MouseButtonRelease && onDisplayClick)
        guard(onDisplayClick);
    return false;
}

} // namespace zepir
