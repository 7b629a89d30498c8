#pragma once

#include <QString>

namespace zepir {

/// The button that ended a message box.
enum class Answer { Ok = 1, Cancel = 2, Later = 5, Yes = 6, No = 7 };

/// Every message and question of the program. Texts are plain; "\r" and "\n" both break a line.
/// Each window is a `QMessageBox` whose buttons are named cmdOk, cmdStorno, cmdAno, cmdNe and cmdPozdeji.
/// `positive` makes OK or Ano the default button; otherwise it is Storno or Ne.
namespace msg {

void fatalchyba(const QString& text, const QString& title = "Fatální chyba");
void vystraha(const QString& text, const QString& title = "Výstraha");
void varovani(const QString& text = "Dávejte si prosím pozor!", const QString& title = "Varování");
void chybacislo(const QString& text);
void infocislo(const QString& text);

/// The picture of a timed information where no keyword names one.
enum class Picture { Question, Exclamation };

/// With a time-out the window closes by itself unless the mouse moves over it, and shows a picture: the question mark,
/// or one of INFO, COMMENT, HELP, OKAY, KEY, LOCK, MAIL, PEN, PRINT, RSS, SAVE and CLOCK.
void info(const QString& text, const QString& title = "Informace", int timeoutMs = 0, const QString& picture = {});
void info(const QString& text, const QString& title, int timeoutMs, Picture picture);

/// An error with OK and Storno.
Answer chyba(const QString& text, bool positive = false, const QString& title = "Chyba");

Answer anone(const QString& text, bool positive = false, const QString& title = "Odpovězte");
Answer anoneexcl(const QString& text, bool positive = false, const QString& title = "Odpovězte");
Answer anonecanc(const QString& text, Answer preselected, const QString& title = "Odpovězte");
Answer anonepozdeji(const QString& text, bool positive = false, const QString& title = "Prosím, odpovězte!");
Answer okcanc(const QString& text, bool positive = false, const QString& title = "Odpovězte");
bool lokcanc(const QString& text, bool positive = false, const QString& title = "Odpovězte");

/// With a time-out the question gives its default answer by itself unless the mouse moves over it; Esc then gives
/// the default answer too, and the close box always Ne. Timed, both show the question mark.
bool lanone(const QString& text, bool positive = false, const QString& title = "Odpovězte", int timeoutMs = 0);
bool lanoneexcl(const QString& text, bool positive = false, const QString& title = "Odpovězte", int timeoutMs = 0);

/// The timed question under a heading.
bool tlanone(const QString& title, const QString& description, const QString& question, bool positive, int timeoutMs);

} // namespace msg
} // namespace zepir
