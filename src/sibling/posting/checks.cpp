#include "sibling/posting/zibuct.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/ui/base/zibfrm.h"
#include "tables/cisdokl.h"
#include "tables/uctosn.h"

#include <QTabWidget>

#include <algorithm>
#include <map>

namespace zepir::sibling {
namespace {

/// Whether a widget is one of the posting pages, which all have class names beginning "pg_zauct".
bool isPostingPage(const QObject& widget)
{
    return QString(widget.metaObject()->className()).section("::", -1).toUpper().startsWith("PG_ZAUCT");
}

bool holdsPostingPage(const QWidget* page)
{
    if (!page)
        return false;
    const QList<QWidget*> members = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::any_of(members.begin(), members.end(), [](const QWidget* one) { return isPostingPage(*one); });
}

} // namespace

bool zibuct::payrollProduct()
{
    return oApp.oMojeAplikace && oApp.oMojeAplikace->lMzdy;
}

std::pair<QString, QString> zibuct::journalTables() const
{
    if (!lzibdanevid)
        return {"UCT2", "UCT2R"};
    return lzibOcekDenik ? std::pair<QString, QString>{"UCT9", "UCT9R"} : std::pair<QString, QString>{"UCT8", "UCT8R"};
}

bool zibuct::is_zdroj(const QString& pcZdroj, const QString& pcSeznamZdroju)
{
    if (!pcSeznamZdroju.contains(';'))
        return pcZdroj.trimmed() == pcSeznamZdroju.trimmed();
    const QStringList items = pcSeznamZdroju.split(';');
    return std::any_of(items.begin(), items.end(),
                       [&](const QString& item) { return item.trimmed() == pcZdroj.trimmed(); });
}

QString zibuct::is_zdroj(const QString& pcZdroj)
{
    return pcZdroj.section(';', 0, 0);
}

bool zibuct::is_uctpage() const
{
    const auto* frame = owner_.findChild<QTabWidget*>("Zibpgf1");
    return frame && holdsPostingPage(frame->currentWidget());
}

int zibuct::dej_uctpage() const
{
    const auto* frame = owner_.findChild<QTabWidget*>("Zibpgf1");
    for (int page = 0; frame && page < frame->count(); ++page) {
        if (holdsPostingPage(frame->widget(page)))
            return page;
    }
    return -1;
}

bool zibuct::validace(bool plPrepsat)
{
    const auto [headerTable, lineTable] = journalTables();
    Cursor& headers = table(headerTable);
    std::optional<Record> header = headers.allRows().matching("id", ucti_oldid).first();
    if (!header) {
        addError("Nepodařilo se najít odpovídající účetní doklad!", {});
        return false;
    }
    if (!is_zdroj(header->get<QString>("zdroj"), uctczdroj))
        addError("Zaúčtovaný doklad pochází z jiné zdrojové evidence!", {});
    if (!header->get<QString>("druh").startsWith(uctcdruh.trimmed()))
        addError("Druh dokladu neodpovídá zaúčtovanému druhu dokladu!", {});
    if (!header->get<QString>("doklad").startsWith(uctcdoklad.trimmed()))
        addError("Číslo dokladu neodpovídá zaúčtovanému číslu dokladu!", {});
    Decimal lines, advances;
    for (const Record& line : table(lineTable).allRows().matching("id_hlava", ucti_oldid)) {
        lines += line.get<Decimal>("kcs");
        if (line.get<bool>("odecist"))
            advances += line.get<Decimal>("kcs");
    }
    if (plPrepsat) {
        header->set("kcs", lines);
        headers.update(*header);
    }
    const bool accounting = !lzibdanevid;
    is_eqedud(uctnkcscelkem, lines, accounting ? header->get<Decimal>("kcsnezauct") : Decimal(),
              accounting ? header->get<Decimal>("kcszaokr") : Decimal(), advances, uctnkcsdiff);
    return true;
}

void zibuct::is_eqedud(const Decimal& pnEDCelkem, const Decimal& pnUDCelkem, const Decimal& pnNezauct,
                       const Decimal& pnZaokr, const Decimal& pnZalohy, const Decimal& pnEDDiff)
{
    // Advance lines stand in the accounting and money journals with the sign of a base, so they count twice there.
    const Decimal advances = lzibdanevid && lzibOcekDenik ? Decimal() : pnZalohy * Decimal(2);
    if (pnEDCelkem + pnEDDiff == pnUDCelkem + pnNezauct + pnZaokr - advances)
        return;
    // Both in the picture "9 999 999 999.9999 Kč", without the blanks around, with the decimal comma the user reads.
    const auto amount = [](const Decimal& value) { return value.rounded(4).toGrouped(4) + " Kč"; };
    addError(kUnequalPosting, "Proveďte přeúčtování dokladu. \rČástka za doklad v evidenci je " + amount(pnEDCelkem) +
                                  "\rČástka za účetní doklad je " +
                                  amount(pnUDCelkem + pnNezauct + pnZaokr - pnZalohy));
}

bool zibuct::test_uctosn(const QString& pcDD)
{
    const std::optional<Record> type = table("CISDOKL").allRows().matching(CISDOKL::druh, pcDD).first();
    if (!type)
        return true;
    const Cursor& chart = table("UCTOSN");
    bool complete = true;
    // Most of a type's columns name the same few accounts, each looked up once.
    std::map<QString, bool> inChart;
    for (const char* field : {"md", "d", "md22", "d22", "md5", "d5", "md3", "d3", "md0", "d0", "mdosv", "dosv",
                              "dan22md", "dan22d", "dan5md", "dan5d", "dan3md", "dan3d"}) {
        const QString account = type->get<QString>(field).trimmed();
        if (account.isEmpty())
            continue;
        const auto [known, added] = inChart.try_emplace(account, false);
        if (added)
            known->second = chart.allRows().matching(UCTOSN::ucet, account).exists();
        if (known->second)
            continue;
        complete = false;
        addError("Účet (" + account + ") nebyl nalezen v účtové osnově.",
                 "Účet nebyl nalezen v účtové osnově. Mohl být buď dodatečně pozměněn nebo jsou narušeny databázové "
                 "indexy.");
    }
    return complete;
}

void zibuct::kontrvzdyzakstr()
{
    if (payrollProduct() || lzibdanevid || lkontrvzdyzakstr)
        return;
    lkontrvzdyzakstr = true;
    const Cursor& headers = table("UCT2");
    if (headers.eof())
        return;
    const std::vector<Record> lines = table("UCT2R").allRows().matching("id_hlava", headers.get<int>("id")).toList();
    const Cursor& chart = table("UCTOSN");
    for (const auto& [field, side] : {std::pair{"md", "MD"}, std::pair{"d", "D"}}) {
        // Runs of one account, in ascending order of the accounts.
        std::map<QString, std::pair<int, int>> missing;
        for (const Record& line : lines) {
            auto& counts = missing[line.get<QString>(field)];
            counts.first += line.get<QString>("stred").trimmed().isEmpty() ? 1 : 0;
            counts.second += line.get<QString>("zakazka").trimmed().isEmpty() ? 1 : 0;
        }
        for (const auto& [account, counts] : missing) {
            if (account.trimmed().isEmpty())
                continue;
            const std::optional<Record> entry = chart.allRows().matching(UCTOSN::ucet, account.trimmed()).first();
            if (!entry)
                continue;
            // The account as stored, six characters wide.
            const QString shown = account.leftJustified(6, ' ');
            const std::pair<bool, int> findings[] = {
                {entry->get<bool>(UCTOSN::vzdystred) && counts.first > 0, counts.first},
                {entry->get<bool>(UCTOSN::vzdyzakaz) && counts.second > 0, counts.second}};
            for (int kind = 0; kind < 2; ++kind) {
                if (!findings[kind].first)
                    continue;
                const QString count = QString::number(findings[kind].second);
                if (kind == 0)
                    addError("Účet " + shown + " na straně " + side + " nemá " + count + "x středisko.", "Doplňte ho.");
                else
                    addError("Účet " + shown + " na straně " + side + " nemá " + count + "x zakázku.", "Doplňte ji.");
                const QVariant errors = owner_.property("nPocChybVzdyZakStr");
                if (errors.isValid())
                    owner_.setProperty("nPocChybVzdyZakStr", errors.toInt() + 1);
            }
        }
    }
}

bool zibuct::vyduct()
{
    hlavni();
    return true;
}

bool zibuct::impuct()
{
    hlavni();
    return true;
}

bool zibuct::pokluct()
{
    hlavni();
    return true;
}

bool zibuct::dphodnauct()
{
    hlavni();
    return true;
}

} // namespace zepir::sibling
