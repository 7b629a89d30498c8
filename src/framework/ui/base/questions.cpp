#include "framework/ui/base/questions.h"

#include "framework/ui/base/zibdlg.h"

#include <QCloseEvent>

namespace zepir {
namespace {

/// By result code, from 1.
constexpr const char* kAnswers[] = {"OK", "Storno", "Abort", "Retry", "Ignore", "Ano", "Ne"};
const std::vector<int> kButtonSets[] = {{1}, {1, 2}, {3, 4, 5}, {6, 7, 2}, {6, 7}, {4, 2}};

const char* pictureOf(int type)
{
    switch (type & 0x70) {
    case 48:
        return "301";
    case 32:
        return "124";
    case 64:
        return "122";
    default:
        return "601";
    }
}

class MessageForm : public zibform {
public:
    MessageForm(const QString& text, int type, const QString& title) : zibform("zibmsg", title)
    {
        makeModal(false);
        Panel& line = body().row();
        line.icon(pictureOf(type));
        line.text(text).named("Zibedtmsg");

        const std::size_t style = std::size_t(type & 7);
        const std::vector<int>& answers = kButtonSets[style < std::size(kButtonSets) ? style : 0];
        const std::size_t preselected = std::min<std::size_t>(type & 512 ? 2 : type & 256 ? 1 : 0, answers.size() - 1);
        for (const int answer : answers) {
            zibcmd& button = buttons().button(kAnswers[answer - 1], [this, answer] {
                ires = answer;
                hide();
            });
            if (answer == answers[preselected])
                setDefaultButton(button);
        }
    }

    int ires = 0;

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

std::optional<Value> zibtdlg_dej_hodnotu(const QString& title, const QString& description, const QString& question,
                                         const Value& offered)
{
    zibtdlg dialog("zibtdlg_dej_hodnotu", title.isEmpty() ? "Prosíme, odpovězte!" : title, description, "otaznik");
    dialog.body().text(question.isEmpty() ? "... ?" : question);
    const zibtxt& box = dialog.body().field("", Binding::holding(offered)).named("Zibtxtvalue").hint(question);
    dialog.setDefaultButton(dialog.cmdZrus);
    return dialog.run() ? std::optional(box.value()) : std::nullopt;
}

int zibmsg(const QString& text, int type, const QString& title)
{
    MessageForm box(text, type, title);
    box.showModal();
    return box.ires;
}

} // namespace zepir
