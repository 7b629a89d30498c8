#include "framework/context/zurnal.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "platform/core/clock.h"
#include "platform/core/codepage.h"
#include "platform/core/date.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace zepir {
namespace {

QByteArray encoded(const QString& line)
{
    return encode(line + "\r\n");
}

constexpr int kJournalAttempts = 10;
constexpr std::chrono::milliseconds kBetweenAttempts{100};

enum class Appended { Whole, NotOpened, NotWritten };

/// One unbuffered write in append mode, so that the lines of several stations never mix.
Appended append(const QString& path, const QString& line)
{
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
        return Appended::NotOpened;
    const QByteArray bytes = encoded(line);
    return file.write(bytes) == bytes.size() ? Appended::Whole : Appended::NotWritten;
}

QString orDash(const QString& text)
{
    return text.isEmpty() ? " - " : text;
}

QStringList entry(const QString& event)
{
    return {ttoc(Clock::now()), QString::number(oApp.nFirma), oApp.cUzivatel, orDash(event)};
}

} // namespace

zurnal::zurnal(const QString& folder) : path_(folder.isEmpty() ? QString() : QDir(folder).filePath("zurnal.log")) {}

void zurnal::udalost(const QString& event) const
{
    if (path_.isEmpty())
        return;
    const QString line = entry(event).join(';');
    // A share that another station or the network holds up for a moment opens again; a line begun is not repeated.
    for (int attempt = 1; attempt <= kJournalAttempts; ++attempt) {
        const Appended appended = append(path_, line);
        if (appended == Appended::Whole)
            return;
        if (appended == Appended::NotWritten)
            break;
        if (attempt < kJournalAttempts)
            Clock::pause(kBetweenAttempts);
    }
    msg::chyba("Z důvodu kolize síťového přístupu nelze zapisovat do žurnálu.");
}

Status zurnal::vymaz() const
{
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(encoded(entry("Začátek žurnálu").join(" ; "))) < 0 ||
        !file.commit())
        return Error{1705, "Nemohu vytvořit soubor " + path_};
    return {};
}

bool zurnal::isTracing()
{
    return (!oApp.sys_pltf_runtime || oApp.sys_pltf_betauser) && !oApp.cfUsrAplDir.isEmpty();
}

void zurnal::logger(const QString& text)
{
    if (!isTracing())
        return;
    const QString name = oApp.oMojeAplikace->cNazevProduktu.trimmed().toLower() + ".log";
    append(QDir(oApp.cfUsrAplDir).filePath(name), ttoc(Clock::now()) + ' ' + oApp.cUzivatel + " | " + orDash(text));
}

void sys_logger(const QString& text)
{
    if (text.isEmpty() || oApp.cfUsrAplDir.isEmpty())
        return;
    const QString name = oApp.oMojeAplikace->cNazevProduktu.trimmed().toLower() + "_system_events.log";
    append(QDir(oApp.cfUsrAplDir).filePath(name), ttoc(Clock::now()) + " | " + text);
}

void journalEvent(const QString& event)
{
    if (oApp.oZurnal)
        oApp.oZurnal->udalost(event);
}

} // namespace zepir
