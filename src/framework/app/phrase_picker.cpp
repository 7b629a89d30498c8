#include "framework/app/phrase_picker.h"

#include "framework/app/captured_field.h"
#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/db/dbcontrol.h"
#include "framework/ui/grid/inkrhledani.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/expr/expr.h"

#include <QKeyEvent>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>

namespace zepir {
namespace {

/// A rich-text box in the focus that may be written to, or null.
QTextEdit* richTextInFocus()
{
    auto* box = qobject_cast<QTextEdit*>(QApplication::focusWidget());
    if (!box)
        box = QApplication::focusWidget() ? qobject_cast<QTextEdit*>(QApplication::focusWidget()->parentWidget())
                                          : nullptr;
    return box && !box->isReadOnly() && box->isEnabled() ? box : nullptr;
}

/// The type in which an appended paragraph starts: the document's first font, 9 points, no emphasis or colour.
QTextCharFormat paragraphFormat(const QTextDocument& document)
{
    QTextCharFormat format;
    const QTextBlock first = document.begin();
    const QTextCharFormat leading = first.begin().atEnd() ? first.charFormat() : first.begin().fragment().charFormat();
    const QStringList families = leading.fontFamilies().toStringList();
    format.setFontFamilies(families.isEmpty() ? QStringList{document.defaultFont().family()} : families);
    format.setFontPointSize(9);
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    return format;
}

void putIntoRichText(QTextEdit& box, int mode, const QString& phrase, int caret, int selected)
{
    box.setFocus();
    QTextCursor cursor(box.document());
    if (mode == 1) {
        cursor.select(QTextCursor::Document);
        cursor.insertText(phrase, paragraphFormat(*box.document()));
    } else if (mode == 2) {
        // One new paragraph at the document's end, however the document is made.
        cursor.movePosition(QTextCursor::End);
        if (!box.document()->isEmpty())
            cursor.insertBlock(QTextBlockFormat(), paragraphFormat(*box.document()));
        cursor.insertText(phrase, paragraphFormat(*box.document()));
    } else {
        cursor.setPosition(caret);
        cursor.setPosition(caret + selected, QTextCursor::KeepAnchor);
        cursor.insertText(phrase);
        cursor.setPosition(caret + int(phrase.size()));
    }
    box.setTextCursor(cursor);
}

void hkf2()
{
    const CapturedField field = CapturedField::actobject();
    QTextEdit* rich = field ? nullptr : richTextInFocus();
    if (!field && !rich) {
        notice("Frázi nelze použít v tomto poli!");
        return;
    }
    const QTextCursor place = rich ? rich->textCursor() : QTextCursor();
    const int caret = place.selectionStart();
    const int selected = place.selectionEnd() - place.selectionStart();

    dlgsf picker;
    if (!picker.run()) {
        if (field)
            field.restoreSelection();
        else
            rich->setFocus();
        return;
    }
    const QString phrase = picker.phrase();
    if (picker.lnStyle != uziconfig.iZibStyleSf()) {
        uziconfig.iZibStyleSf.set(picker.lnStyle);
        oApp.oUConfig.ulozkonfig().orThrow();
    }
    if (field)
        field.putPhrase(picker.lnStyle, phrase);
    else
        putIntoRichText(*rich, picker.lnStyle, phrase, caret, selected);
}

/// The chosen dictionary's name; before any is chosen, what the dialog is for, and never the program's own name.
QString titleOfPicker()
{
    const QString dictionary = uziconfig.cZibSloNaz().trimmed();
    return dictionary.isEmpty() ? QString("Vyberte frázi") : dictionary;
}

} // namespace

dlgsf::dlgsf()
    : zibdlg("dlgsf", "Vyberte frázi"), lnStyle(std::clamp(uziconfig.iZibStyleSf(), 1, 3)),
      slofra_(open<SLOFRA>(commonDatabase(), CursorUse::ReadOnly))
{
    setWindowTitle(titleOfPicker());
    setHelpContextId(410600);
    slofra_.setOrder(SLOFRA::tags::fraze);
    slofra_.setFilter(SLOFRA::id_hlava == uziconfig.iZibSloFra()).orThrow();
    slofra_.first();

    grid_ = &addGrid(body(), slofra_, "grdFraze");
    grid_->column("Fráze", SLOFRA::fraze).chars(50);
    grid_->incrementalSearchIf([] { return false; });
    grid_->onActivate([this] { finish(!slofra_.eof()); });
    grid_->view().installEventFilter(this);
    search_ = std::make_unique<inkrhledani>(*grid_, 2 * std::chrono::milliseconds(QApplication::doubleClickInterval()));
    body().radio("Původní texty:", lnStyle, {"\\<přepsat", "po\\<nechat", "\\<vložit"}).horizontal().named("opgStyl");
    // The phrases are written in the settings of the dictionaries, which an empty list must lead to.
    if (slofra_.eof())
        body()
            .text("Slovníček zatím neobsahuje žádnou frázi. Fráze zapíšete v nabídce Nastavení, Slovníčky frází..., "
                  "slovníček zvolíte klávesami Shift+F2.")
            .named("lblPrazdny");
}

dlgsf::~dlgsf() = default;

QString dlgsf::phrase() const
{
    return slofra_.eof() ? QString() : slofra_[SLOFRA::fraze].trimmed();
}

bool dlgsf::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        setWindowTitle(titleOfPicker());
        setHelpContextId(410600);
    }
    return zibdlg::event(event);
}

bool dlgsf::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == &grid_->view()) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool plain = !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (plain && key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter && key.key() != Qt::Key_Escape &&
            search_->keyPressed(key)) {
            grid_->refresh();
            return true;
        }
    }
    return zibdlg::eventFilter(watched, event);
}

void registerPhraseKey()
{
    menuActions().add("hkf2", hkf2);
}

} // namespace zepir
