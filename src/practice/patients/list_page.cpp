#include "practice/patients/list_page.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace zepir {

ListPage::ListPage(frmKarta& card, Panel& page) : card_(card)
{
    Panel& line = page.row();
    box_ = &line.field("Hledat", text_).named("txtHledat").maxLength(40).chars(32);
    box_->onTyping([this](const QString& typed) { find(typed); }).hint("Začátek jména nebo rodného čísla pacienta.");
    box_->lineEdit()->setPlaceholderText("příjmení nebo rodné číslo");
    line.text("Takový pacient v kartotéce není. Insert založí novou kartu.").alarm().visibleIf([this] {
        return missed_.has_value();
    });
    line.stretch();
    line.text("↑↓ výběr   Enter otevřít   Insert nová karta").note().visibleIf([this] { return !missed_; });

    zibgrd& list = card.Zibgrd1().onActivate([this] { card_.openPatient(); });
    list.column(KARTA::jmeno).chars(28);
    list.column(KARTA::rod_cis);
    list.column("Poj.", KARTA::hpoj);
    list.column("Narození", KARTA::dat_nar);
    list.column("Ulice", KARTA::adr1).chars(18);
    list.column("Obec", KARTA::adr2).chars(16);
    list.column(KARTA::telefon).chars(13);
    list.column("Registrace", KARTA::dat_reg);
}

void ListPage::search(const QString& text)
{
    text_ = text;
    find(text);
}

void ListPage::find(const QString& typed)
{
    const PatientSearch wanted(typed);
    CursorOf<KARTA>& patients = card_.patients();
    missed_.reset();
    if (!wanted.prefix.isEmpty()) {
        patients.setOrder(wanted.byBirthNumber ? KARTA::rod_cis : KARTA::jmeno);
        if (!patients.seekPrefix(wanted.prefix)) {
            missed_ = wanted;
            if (patients.seekNearest(wanted.prefix); patients.eof())
                patients.last();
        }
    }
    card_.pohyb();
}

std::optional<PatientSearch> ListPage::takeMissedSearch()
{
    box_->setValue(QString());
    return std::exchange(missed_, std::nullopt);
}

void ListPage::activated()
{
    box_->focus();
    box_->lineEdit()->selectAll();
}

/// Moves in the list while the focus stays in the box.
bool ListPage::browse(Qt::Key key)
{
    missed_.reset();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&card_.Zibgrd1().view(), &press);
    card_.refresh();
    return true;
}

bool ListPage::keyPressed(QKeyCombination key)
{
    if (key == QKeyCombination(Qt::Key_Insert)) {
        card_.pressButton("pridejh");
        return true;
    }
    if (card_.focusWidget() != box_->widget() || key.keyboardModifiers() != Qt::NoModifier)
        return false;
    if (isEnter(key)) {
        // The row that follows a miss is somebody else.
        if (!missed_ && !card_.patients().eof())
            card_.runAction([this] { card_.openPatient(); });
        return true;
    }
    const QList<Qt::Key> moves{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
    return moves.contains(key.key()) && browse(key.key());
}

} // namespace zepir
