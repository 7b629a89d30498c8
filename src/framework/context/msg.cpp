#include "framework/context/msg.h"

#include "framework/context/message_box.h"
#include "platform/os/installation.h"

#include <QHash>

namespace zepir::msg {
namespace {

void tell(QMessageBox::Icon icon, const QString& text, const QString& title)
{
    // Said alike wherever the caller meets it, whatever its own title or the service's name before it.
    const bool notSetUp = text.contains(notSetUpText());
    MessageBox(notSetUp ? QMessageBox::Information : icon, notSetUp ? QString(kNotSetUpTitle) : title,
               notSetUp ? notSetUpText() : text, {Answer::Ok}, Answer::Ok)
        .ask();
}

Answer okOrCancel(QMessageBox::Icon icon, const QString& text, bool positive, const QString& title)
{
    return MessageBox(icon, title, text, {Answer::Ok, Answer::Cancel}, positive ? Answer::Ok : Answer::Cancel).ask();
}

Answer yesOrNo(QMessageBox::Icon icon, const QString& text, bool positive, const QString& title, int timeoutMs = 0)
{
    const Answer preselected = positive ? Answer::Yes : Answer::No;
    MessageBox box(timeoutMs > 0 ? QMessageBox::Question : icon, title, text, {Answer::Yes, Answer::No}, preselected);
    // Closing the window answers No even where the default is No: a question closed unanswered never agrees.
    if (timeoutMs > 0)
        box.answerEscapeWith(preselected);
    box.countDown(timeoutMs);
    return box.ask();
}

QIcon pictureOf(const QString& keyword)
{
    static const QHash<QString, QString> kThemeNames = {
        {"INFO", "dialog-information"}, {"COMMENT", "edit-comment"},  {"HELP", "help-contents"},
        {"OKAY", "dialog-positive"},    {"KEY", "dialog-password"},   {"LOCK", "object-locked"},
        {"MAIL", "mail-message-new"},   {"PEN", "document-edit"},     {"PRINT", "printer"},
        {"RSS", "application-rss+xml"}, {"SAVE", "document-save-as"}, {"CLOCK", "clock"},
    };
    return QIcon::fromTheme(kThemeNames.value(keyword, "go-home"));
}

} // namespace

void fatalchyba(const QString& text, const QString& title)
{
    tell(QMessageBox::Critical, text, title);
}

void vystraha(const QString& text, const QString& title)
{
    tell(QMessageBox::Warning, text, title);
}

void varovani(const QString& text, const QString& title)
{
    tell(QMessageBox::Warning, text, title);
}

void chybacislo(const QString& text)
{
    tell(QMessageBox::Warning, text, "Chyba");
}

void infocislo(const QString& text)
{
    tell(QMessageBox::Information, text, "Zpráva");
}

void info(const QString& text, const QString& title, int timeoutMs, const QString& picture)
{
    if (text.contains(notSetUpText()))
        return tell(QMessageBox::Information, text, title);
    if (timeoutMs > 0 && picture.isEmpty())
        return info(text, title, timeoutMs, Picture::Question);
    MessageBox box(QMessageBox::Information, title, text, {Answer::Ok}, Answer::Ok);
    if (timeoutMs > 0)
        box.setIconPixmap(pictureOf(picture).pixmap(48));
    box.countDown(timeoutMs);
    box.ask();
}

void info(const QString& text, const QString& title, int timeoutMs, Picture picture)
{
    if (text.contains(notSetUpText()))
        return tell(QMessageBox::Information, text, title);
    const QMessageBox::Icon icon = timeoutMs <= 0                 ? QMessageBox::Information
                                   : picture == Picture::Question ? QMessageBox::Question
                                                                  : QMessageBox::Warning;
    MessageBox box(icon, title, text, {Answer::Ok}, Answer::Ok);
    box.countDown(timeoutMs);
    box.ask();
}

Answer chyba(const QString& text, bool positive, const QString& title)
{
    return okOrCancel(QMessageBox::Warning, text, positive, title);
}

Answer anone(const QString& text, bool positive, const QString& title)
{
    return yesOrNo(QMessageBox::Question, text, positive, title);
}

Answer anoneexcl(const QString& text, bool positive, const QString& title)
{
    return yesOrNo(QMessageBox::Warning, text, positive, title);
}

Answer anonecanc(const QString& text, Answer preselected, const QString& title)
{
    return MessageBox(QMessageBox::Question, title, text, {Answer::Yes, Answer::No, Answer::Cancel}, preselected).ask();
}

Answer anonepozdeji(const QString& text, bool positive, const QString& title)
{
    const Answer preselected = positive ? Answer::Yes : Answer::No;
    MessageBox box(QMessageBox::Question, title, text, {Answer::Yes, Answer::No, Answer::Later}, preselected);
    box.answerCloseBoxWith(preselected);
    return box.ask();
}

Answer okcanc(const QString& text, bool positive, const QString& title)
{
    return okOrCancel(QMessageBox::Question, text, positive, title);
}

bool lokcanc(const QString& text, bool positive, const QString& title)
{
    return okcanc(text, positive, title) == Answer::Ok;
}

bool lanone(const QString& text, bool positive, const QString& title, int timeoutMs)
{
    return yesOrNo(QMessageBox::Question, text, positive, title, timeoutMs) == Answer::Yes;
}

bool lanoneexcl(const QString& text, bool positive, const QString& title, int timeoutMs)
{
    return yesOrNo(QMessageBox::Warning, text, positive, title, timeoutMs) == Answer::Yes;
}

bool tlanone(const QString& title, const QString& description, const QString& question, bool positive, int timeoutMs)
{
    const QString text = description.isEmpty() ? question : description + "\n\n" + question;
    return lanone(text, positive, title.isEmpty() ? "Prosím, odpovězte!" : title, timeoutMs);
}

} // namespace zepir::msg
