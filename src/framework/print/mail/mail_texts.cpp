#include "framework/print/mail/mail_texts.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/settings.h"
#include "framework/context/uniq.h"
#include "framework/ui/base/zibfrm.h"
#include "platform/core/text.h"

namespace zepir {
namespace {

constexpr char kTable[] = "CISTEXTY";
constexpr char kKind[] = "_USER_";
const QString kAttached = "Doklad je připojen k tomuto emailu jako příloha.";
const QString kGreeting = "Přeji pěkný den.";
const QString kLine = "\r\n";
const QString kParagraph = kLine + kLine;

bool hasTable()
{
    return oApp.database && oApp.database->hasTable(kTable);
}

/// Of two rows for one part, the first counts.
std::optional<Record> storedPart(int number)
{
    return practiceDatabase()
        .rows(kTable)
        .matching("dokl", kKind)
        .matching("uzivatel", oApp.cUzivatel)
        .matching("cislo", number)
        .first();
}

QString signature()
{
    const QString name = isBlank(oApp.cUzivatelNaz) ? oApp.cUzivatel.trimmed() : oApp.cUzivatelNaz;
    return name + kLine + firconfig.cZibFirma() + kLine + firconfig.cZibFirma2();
}

} // namespace

MailTexts dej_texty_email()
{
    MailTexts parts{QString(), kAttached + kLine + kGreeting, signature()};
    for (int i = 0; hasTable() && i < std::ssize(parts); ++i) {
        if (const std::optional<Record> row = storedPart(i + 1); row && !isBlank(row->get<QString>("text")))
            parts[i] = row->get<QString>("text");
    }
    return parts;
}

QString dej_text_email_body(const MailTexts& parts, const QString& note)
{
    const QString noted = note.isEmpty() ? QString() : note + kParagraph;
    if (!isBlank(parts[1])) {
        return parts[0] + kParagraph + parts[1] + kParagraph + parts[2] + kParagraph + noted + parts[3] + kParagraph +
               parts[4] + kParagraph + kLine;
    }
    return noted + kAttached + kParagraph + kGreeting +
           (oApp.oFConfig.isOpen() ? kParagraph + signature() : QString()) + kLine;
}

cntcfgtextemail::cntcfgtextemail(Panel& panel)
{
    static const char* const captions[] = {"Záhlaví", "Text", "Podpis", "Zápatí", "Sdělení"};
    panel.row("Konfigurační parametr").text("Hodnota parametru").bold();
    for (std::size_t i = 0; i < oTexty.size(); ++i)
        panel.memo(captions[i], oTexty[i]).named(QString("Zibedt%1").arg(i + 1)).lines(3);
}

void cntcfgtextemail::save_texty() const
{
    if (!hasTable())
        throw Failure(0, "Texty emailu nelze uložit, protože v datech chybí tabulka CISTEXTY.");
    Cursor table = practiceDatabase().cursor(kTable);
    for (int i = 0; i < std::ssize(oTexty); ++i) {
        if (std::optional<Record> row = storedPart(i + 1)) {
            table.update(row->set("text", oTexty[i]));
            continue;
        }
        table.append(table.blank()
                         .set("id", nove_id("CisTexty"))
                         .set("dokl", kKind)
                         .set("cislo", i + 1)
                         .set("text", oTexty[i])
                         .set("uzivatel", oApp.cUzivatel));
    }
}

} // namespace zepir
