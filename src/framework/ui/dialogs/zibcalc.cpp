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

void scaleFont(QWidget& widget, double scale)
{
    QFont font = widget.font();
    font.setPointSize(int(QApplication::font().pointSizeF() * scale));
    widget.setFont(font);
}

} // namespace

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
            auto* button = new QPushButton(key.caption);
            button->setObjectName(QString("calcbutton%1%2").arg(row).arg(column));
            button->setFocusPolicy(Qt::NoFocus);
            button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            connect(button, &QPushButton::clicked, this, [this, &key] { typechar(key.caption); });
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
    setTextColour(disp, Qt::red);
    Clock::pause(std::chrono::milliseconds(100));
    setTextColour(disp, look::kText);
}

bool zibcalc::escape()
{
    hide();
    return true;
}

void zibcalc::keyPressEvent(QKeyEvent* event)
{
    if (const QString character = characterOf(*event); !character.isEmpty() && keys_->isEnabled()) {
        for (const auto& row : kKeys)
            for (const Key& key : row)
                if (QLatin1String(key.typed).contains(character))
                    return typechar(key.caption);
    }
    zibdialog::keyPressEvent(event);
}

void zibcalc::resizeEvent(QResizeEvent*)
{
    const double scale = std::min(double(width()) / kDesignSize.width(), double(height()) / kDesignSize.height());
    scaleFont(*keys_, 1.2 * scale);
    scaleFont(*disp, 1.6 * scale);
    scaleFont(*operand, 0.8 * scale);
    scaleFont(*memory, 0.8 * scale);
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
