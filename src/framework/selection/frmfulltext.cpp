#include "framework/selection/frmfulltext.h"

#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/selection/fulltext.h"
#include "framework/selection/fulltext_index.h"
#include "platform/core/clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLocale>
#include <QStorageInfo>

namespace zepir {
namespace {

// How often the keyboard is looked at while rows are indexed.
constexpr int kRowsBetweenLooks = 500;
const QString kTitle = "Fulltextové indexování";

QString longDate(QDate date)
{
    return date.isValid() ? QLocale(QLocale::Czech).toString(date, "d. MMMM yyyy") : QString();
}

/// What the build's work file takes, at most, of each occurrence of a word.
constexpr qint64 kWorkBytesPerOccurrence = 9;

QString megabytes(qint64 bytes)
{
    return QLocale(QLocale::Czech).toString((bytes + (1 << 20) - 1) >> 20);
}

/// Why the temporary folder cannot take the build's work file, or nothing. The index there tells how many
/// occurrences the new one will have, about; without one the build is left to say it once it runs out.
QString lackOfRoom(const Database& database)
{
    if (!database.hasTable(kFullTextWords))
        return {};
    const qint64 needed = kWorkBytesPerOccurrence * database.rows(kFullTextWords).sum("pocet").toScaled(0);
    const QString folder = QDir::toNativeSeparators(QDir::tempPath());
    const QStorageInfo disk(QDir::tempPath());
    if (!disk.isValid() || disk.bytesAvailable() < 0 || disk.bytesAvailable() >= needed)
        return {};
    return QString("Ve složce pro pracovní soubory %1 není dost místa na tvorbu fulltextového indexu: je potřeba asi "
                   "%2 MB, volných je %3 MB.\rUvolněte místo na disku a indexování spusťte znovu.")
        .arg(folder, megabytes(needed), megabytes(disk.bytesAvailable()));
}

} // namespace

frmfulltext::frmfulltext(const QString& text) : frmteplo("frmfulltext", text.isEmpty() ? "Tvorba fulltextu..." : text)
{
    body().text("Klávesou ESC přerušíte indexaci").named("lblKlavesa");
}

bool frmfulltext::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        escape_ = true;
        return true;
    }
    return frmteplo::eventFilter(watched, event);
}

bool frmfulltext::break_it()
{
    if (!std::exchange(escape_, false))
        return false;
    return msg::lanone("Přerušit tvorbu fulltext indexu?", true, "Prosím, odpovězte!");
}

bool frmfulltext::do_it()
{
    const QDate last = firconfig.dZibFullTextDatum();
    // Without an index there is no date to name, and the question then comes after what is told.
    const QString question =
        last.isValid() ? "Přejete si spustit fulltextové indexování,\nIndex byl naposledy vytvořen " + longDate(last)
                       : QString("Fulltextový index dosud nebyl vytvořen.\nPřejete si spustit fulltextové indexování?");
    if (!msg::lanone(question, false, kTitle))
        return false;
    return rebuild();
}

bool frmfulltext::rebuild()
{
    if (const QString lack = lackOfRoom(practiceDatabase()); !lack.isEmpty()) {
        msg::vystraha(lack, kTitle);
        return false;
    }
    bool built = false;
    std::optional<Error> failed;
    run([&] {
        cusfulltext builder(practiceDatabase());
        qint64 total = 0;
        qint64 done = 0;
        builder.zobraz_soucet = [&](qint64 rows) { total = rows; };
        builder.zobraz_zaznam = [&] { kresliteplo({}, ++done, total); };
        builder.break_it = [&] {
            if (done % kRowsBetweenLooks == 0) {
                qApp->installEventFilter(this);
                QCoreApplication::processEvents();
                qApp->removeEventFilter(this);
            }
            return break_it();
        };
        builder.betweenPortions = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
        // A build that fails leaves the index as it stands, unfinished where it had begun to write it, and the
        // program goes on.
        try {
            built = builder.indexuj_databazi();
        } catch (const Failure& failure) {
            failed = failure.error();
        }
        if (!built) {
            giveUp();
            return;
        }
        firconfig.dZibFullTextDatum.save(Clock::today()).orThrow();
        finish("Fulltextový index je vytvořen.");
    });
    if (built)
        msg::info("Fulltextový index byl vytvořen.", kTitle);
    else if (failed)
        msg::vystraha("Fulltextový index se nepodařilo vytvořit.\r" + failed->text, kTitle);
    return built;
}

void ind_full()
{
    // The index is the practice's, as are the indexes that its menu's other maintenance rebuilds.
    if (!uziprava.lZibIndexovani()) {
        msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
        return;
    }
    frmfulltext().do_it();
}

} // namespace zepir
