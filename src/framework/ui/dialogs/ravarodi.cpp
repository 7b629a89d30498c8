#include "framework/ui/dialogs/ravarodi.h"

#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/context/uniq.h"
#include "framework/context/zurnal.h"
#include "framework/ui/base/zibfrm.h"
#include "platform/core/clock.h"

namespace zepir {
namespace {

constexpr const char* kTable = kOperationLog;
/// What the column `pocet` holds.
constexpr int kMostErrors = 99'999;

} // namespace

OperationLogRow::OperationLogRow(const QString& akce, int pocet) : id_(nove_id(kTable))
{
    write(akce, pocet, Clock::now(), oApp.cUzivatel);
}

OperationLogRow::OperationLogRow(const QString& akce, const DateTime& at) : id_(nove_id(kTable))
{
    write(akce, 0, at, oApp.cUzivatel);
}

OperationLogRow::OperationLogRow(const QString& akce, int pocet, const QString& uzivatel) : id_(nove_id(kTable))
{
    write(akce, pocet, Clock::now(), uzivatel);
}

void OperationLogRow::write(const QString& akce, int pocet, const DateTime& at, const QString& uzivatel)
{
    Cursor log = practiceDatabase().cursor(kTable);
    log.append(log.blank()
                   .set("id", id_)
                   .set("akce", akce)
                   .set("uzivatel", uzivatel)
                   .set("datum", at.date())
                   .set("cas", at)
                   .set("pocet", std::min(pocet, kMostErrors)));
}

Record OperationLogRow::read() const
{
    if (const std::optional<Record> row = practiceDatabase().rows(kTable).matching("id", id_).first())
        return *row;
    throw Failure(0, "Záznam o operaci byl mezitím vymazán.");
}

void OperationLogRow::addLine(const QString& line)
{
    Record row = read();
    const QString before = row.get<QString>("text");
    practiceDatabase().update(row.set("text", before.isEmpty() ? line.trimmed() : before + u'\r' + line.trimmed()));
}

void OperationLogRow::setErrorCount(int count)
{
    practiceDatabase().update(read().set("pocet", std::min(count, kMostErrors)));
}

namespace {

void logQuietly(const QString& akce, int pocet, const QString& uzivatel)
{
    try {
        OperationLogRow(akce, pocet, uzivatel);
    } catch (const Failure& failure) {
        zurnal::logger("RAVARODI: " + failure.error().text);
    }
}

} // namespace

void nova_ravarodi(const QString& akce, int pocet)
{
    logQuietly(akce, pocet, oApp.cUzivatel.trimmed());
}

void zapisakci(const QString& akce)
{
    // The monitoring of personal data keeps the login name as it is.
    if (aplconfig.lZibGdprMoniUsr())
        logQuietly(akce, 0, oApp.cUzivatel);
}

} // namespace zepir
