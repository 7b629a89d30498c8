#include "platform/core/codepage.h"
#include "platform/core/text.h"
#include "platform/widgets/entry_validator.h"
#include "platform/widgets/form.h"
#include "platform/widgets/notice.h"
#include "platform/widgets/sized.h"
#include "platform/widgets/text_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>

namespace zepir {
namespace {

class MemoEdit : public Sized<QPlainTextEdit> {
public:
    int maxLength = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const bool inserts = lineBreak || (!event->text().isEmpty() && event->text().front().isPrint());
        if (!inserts || (inRepertoire(event->text()) && room() > 0))
            Sized::keyPressEvent(event);
        else if (inRepertoire(event->text()))
            noticeAt(this, overflowNotice(maxLength, false));
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        const QString text = toRepertoire(source->text());
        if (text.size() > room())
            return noticeAt(this, overflowNotice(maxLength, true));
        insertPlainText(text);
    }

private:
    int room() const
    {
        const qsizetype kept = document()->characterCount() - 1 - textCursor().selectedText().size();
        return maxLength > 0 ? int(maxLength - kept) : std::numeric_limits<int>::max();
    }
};

MemoEdit& memoOf(const zibedt& control)
{
    return *static_cast<MemoEdit*>(control.widget());
}

} // namespace

zibedt::zibedt(Form& form, QWidget* parent, Binding binding) : ControlOf(form, parent, new MemoEdit, std::move(binding))
{
    textEdit()->setTabChangesFocus(true);
    textEdit()->viewport()->installEventFilter(this);
    maxLength(this->binding().description().maxLength).lines(4).wide().saveval(false);
}

QPlainTextEdit* zibedt::textEdit() const
{
    return &memoOf(*this);
}

zibedt& zibedt::lines(int count)
{
    memoOf(*this).ask(40, count);
    return *this;
}

zibedt& zibedt::maxLength(int characters)
{
    memoOf(*this).maxLength = characters;
    return *this;
}

zibedt& zibedt::selectOnEntry(bool select)
{
    lselonent_ = select;
    return *this;
}

bool zibedt::selectsOnEntry() const
{
    return lselonent_ && form().preferences().selectOnEntry && isEditable();
}

void zibedt::display(const Value& value)
{
    const QString text = as<QString>(value).replace("\r\n", "\n").replace(u'\r', u'\n');
    if (!textEdit()->document()->isModified() && text != textEdit()->toPlainText())
        textEdit()->setPlainText(text);
}

void zibedt::setReadOnly(bool readOnly)
{
    if (textEdit()->isReadOnly() != readOnly)
        textEdit()->setReadOnly(readOnly);
    showFocusColour(isEditing() && !readOnly);
}

bool zibedt::store()
{
    if (textEdit()->document()->isModified()) {
        discardTyping();
        binding().set(rtrim(toRepertoire(textEdit()->toPlainText())));
    }
    return true;
}

void zibedt::discardTyping()
{
    textEdit()->document()->setModified(false);
}

void zibedt::setEditing(bool editing)
{
    Control::setEditing(editing);
    lprvniclick_ = true;
    showFocusColour(editing && isEditable());
    if (editing && selectsOnEntry())
        textEdit()->selectAll();
    else if (!editing)
        textEdit()->moveCursor(QTextCursor::Start);
}

bool zibedt::keyPressed(QKeyEvent& /*event*/)
{
    lprvniclick_ = false;
    return false;
}

bool zibedt::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && std::exchange(lprvniclick_, false) && selectsOnEntry() &&
        !textEdit()->textCursor().hasSelection()) {
        textEdit()->selectAll();
        return true;
    }
    return Control::eventFilter(watched, event);
}

} // namespace zepir
