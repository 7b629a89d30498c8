#include "framework/app/stress_test.h"

#include "framework/config/dialogs/cfg_trace.h"
#include "framework/context/aplikace.h"
#include "framework/context/sezeni.h"
#include "framework/menu/menu_table.h"
#include "platform/core/clock.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QRandomGenerator>

#include <deque>

namespace zepir {
namespace {

constexpr std::chrono::seconds kStep{1};

void log(bool detailed, const QString& line)
{
    if (!detailed || oApp.cfUsrAplDir.isEmpty())
        return;
    const QString path = joinPath(oApp.cfUsrAplDir, "zatezovy_test.log");
    const QByteArray text = readFile(path).valueOr(QByteArray()) + (ttoc(Clock::now()) + " " + line + "\n").toUtf8();
    std::ignore = writeFile(path, text);
}

/// The agenda that the user chose in the popup, "*" for all of them, or nothing.
QString choose(const QStringList& agendas)
{
    QMenu popup;
    popup.setObjectName("popStressTest");
    QString chosen;
    popup.addAction("Všechny agendy", [&chosen] { chosen = "*"; });
    popup.addSeparator();
    for (const QString& name : agendas)
        popup.addAction(name, [&chosen, name] { chosen = name; });
    popup.exec(QCursor::pos());
    return chosen;
}

} // namespace

QStringList stressTestForms()
{
    QStringList names;
    for (const MenuRow& row : readMenuTable())
        if (row.target.objekt == MenuTarget::Kind::Form && row.target.exists() &&
            !row.target.nazproc.startsWith("cfg", Qt::CaseInsensitive) &&
            !row.target.nazproc.startsWith("dlg", Qt::CaseInsensitive) && !names.contains(row.target.nazproc))
            names << row.target.nazproc;
    return names;
}

void stressTest()
{
    const QStringList agendas = stressTestForms();
    const QString chosen = choose(agendas);
    if (chosen.isEmpty() || !oApp.oSession)
        return;
    cfg_trace settings;
    if (!settings.run())
        return;
    const QStringList pool = chosen == "*" ? agendas : QStringList{chosen};
    const bool detailed = settings.chkLogy;
    log(detailed,
        QString("Začátek testu: %1 min., nejvýše %2 formulářů").arg(settings.spiDelka).arg(settings.spiPocet));
    std::deque<QPointer<QWidget>> open;
    const DateTime end = Clock::now().addSecs(qint64(settings.spiDelka) * 60);
    while (Clock::now() < end) {
        std::erase_if(open, [](const QPointer<QWidget>& form) { return form.isNull(); });
        if (int(open.size()) >= settings.spiPocet) {
            log(detailed, "Zavírám " + open.front()->objectName());
            open.front()->close();
            open.pop_front();
        } else {
            const QString name = pool[QRandomGenerator::global()->bounded(int(pool.size()))];
            // An agenda that a product keeps in one window may only come to the front.
            if (QWidget* form = oApp.oSession->spustform(name)) {
                log(detailed, "Otevírám " + name);
                open.emplace_back(form);
            }
        }
        QApplication::processEvents();
        Clock::pause(kStep);
    }
    for (const QPointer<QWidget>& form : open)
        if (form)
            form->close();
    log(detailed, "Konec testu");
}

} // namespace zepir
