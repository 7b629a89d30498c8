#include "sibling/forms/stock_pickers.h"

#include "framework/context/msg.h"
#include "sibling/core/settings.h"
#include "tables/cispobo.h"
#include "tables/cisskl.h"
#include "tables/sklkarta.h"
#include "tables/sklrozp.h"

#include <algorithm>

namespace zepir::sibling {
namespace {

std::vector<Choice> choicesOf(const std::vector<Warehouse>& warehouses)
{
    std::vector<Choice> choices;
    for (const auto& [code, name] : warehouses)
        choices.emplace_back(code, code.isEmpty() ? QString() : code + "\t" + name);
    return choices;
}

} // namespace

bool mayUseWarehouse(const QString& code)
{
    const int kind = uprava.nZibSklady().toInt();
    if (kind == 1)
        return true;
    if (kind != 2)
        return false;
    const QString wanted = code.trimmed().toUpper();
    for (const QString& entry : uprava.cZibSklady().split(',')) {
        if (!entry.trimmed().isEmpty() && entry.trimmed().toUpper() == wanted)
            return true;
    }
    return false;
}

std::vector<Warehouse> zibSkladList(const Database& database, bool l_pobocky)
{
    std::vector<Warehouse> list{{QString(), QString()}};
    for (const RecordOf<CISSKL>& row : database.rows<CISSKL>()) {
        if (l_pobocky && row[CISSKL::pobocka] != fconfig.nZibPobocka().toInt())
            continue;
        if (mayUseWarehouse(row[CISSKL::sklad]))
            list.emplace_back(row[CISSKL::sklad].trimmed(), row[CISSKL::nazev].trimmed());
    }
    std::sort(list.begin() + 1, list.end());
    return list;
}

zibcmb& zib_sklad(Panel& panel, Binding binding, bool l_pobocky)
{
    return panel
        .combo("Sklad", std::move(binding),
               Choices([l_pobocky] { return choicesOf(zibSkladList(practiceDatabase(), l_pobocky)); }))
        .named("zib_sklad")
        .tip("Označení skladu")
        .lzeprazdne();
}

std::vector<std::pair<int, QString>> zibpoboList(const Database& database)
{
    std::vector<std::pair<int, QString>> list;
    const int own = fconfig.nZibPobocka().toInt();
    for (const RecordOf<CISPOBO>& row : database.rows<CISPOBO>()) {
        if (own == 0 || row[CISPOBO::pobocka] == own)
            list.emplace_back(row[CISPOBO::pobocka], row[CISPOBO::nazev].trimmed());
    }
    std::sort(list.begin(), list.end());
    return list;
}

void zibpobo(Panel& panel, Cursor& tblalias, bool editovat)
{
    const bool bound = tblalias.definition().hasField("pobocka");
    const Binding binding = bound ? bindingOf(tblalias, "pobocka") : Binding::holding(Value(0));
    if (editovat) {
        panel
            .combo("Pobočka", binding, Choices([] {
                       std::vector<Choice> choices;
                       for (const auto& [number, name] : zibpoboList(practiceDatabase()))
                           choices.emplace_back(number, QString("%1").arg(number, 2, 10, QChar('0')) + "\t" + name);
                       return choices;
                   }))
            .named("zibpobo");
        return;
    }
    Cursor* const source = bound ? &tblalias : nullptr;
    panel
        .display("Pobočka", Binding([source] {
                     return source ? QString("%1").arg(source->get<int>("pobocka"), 2, 10, QChar('0')) : QString();
                 }))
        .named("zibpobo")
        .maxLength(2);
}

dlg_skl1::dlg_skl1(const QString& sklad) : dlgwiz("dlg_skl1", "Zadejte sklad:"), csklad(sklad.trimmed())
{
    for (const RecordOf<CISSKL>& row : practiceDatabase().rows<CISSKL>()) {
        if (uprava.nZibSklady().toInt() != 2 || mayUseWarehouse(row[CISSKL::sklad]))
            cSklady.emplace_back(row[CISSKL::sklad].trimmed(), row[CISSKL::nazev].trimmed());
    }
    std::sort(cSklady.begin(), cSklady.end());
    const auto listed = [this](const QString& code) {
        return std::any_of(cSklady.begin(), cSklady.end(), [&](const Warehouse& one) { return one.first == code; });
    };
    if (csklad.isEmpty())
        csklad = listed(fconfig.cZibZakSklad().trimmed()) ? fconfig.cZibZakSklad().trimmed()
                 : cSklady.empty()                        ? QString()
                                                          : cSklady.front().first;
    std::vector<Choice> choices;
    for (const auto& [code, name] : cSklady)
        choices.emplace_back(code, code + "\t" + name);
    body()
        .combo("Sklad", csklad, choices)
        .named("txtSklad")
        .opensWhenEmpty()
        .lzeprazdne()
        .aplValid([this, listed]() -> Verdict {
            if (csklad.trimmed().isEmpty()) {
                msg::vystraha("Číslo skladu musí být vyplněno!", "Zadání podkladů pro příjemku");
                return Verdict::stay();
            }
            if (!listed(csklad.trimmed())) {
                msg::vystraha("Daný sklad neexistuje.", "Seznam skladů");
                return Verdict::stay();
            }
            return true;
        });
}

bool dlg_skl1::vyber()
{
    if (cSklady.size() == 1) {
        csklad = cSklady.front().first;
        lRetVal = true;
        return true;
    }
    return run();
}

bool dlg_skl1::accept()
{
    if (csklad.trimmed().isEmpty())
        return refuse("Číslo skladu musí být vyplněno!");
    return dlgwiz::accept();
}

dlgss::dlgss(const Database& database, int idKarta, int kind)
    : zibdlg("dlgss", kind == 1 ? "Vyberte šarži" : "Vyberte sériové číslo")
{
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    if (const auto card = database.find(SKLKARTA::id, idKarta))
        nsn = (*card)[SKLKARTA::nsn];
    for (const RecordOf<SKLROZP>& line : database.rows<SKLROZP>().matching(SKLROZP::id_hlava, idKarta)) {
        const QString value = (kind == 1 ? line[SKLROZP::sarze] : line[SKLROZP::sn]).trimmed();
        if (!value.isEmpty() && !curssss.contains(value))
            curssss.append(value);
    }
    curssss.sort();
    const QString caption = kind == 1 ? "Šarže" : "Sériové číslo";
    if (nsn == 2)
        body().field(caption, typed_).named("txtSS").maxLength(kind == 1 ? 20 : 30);
    else
        body().combo(caption, combo_, curssss).named("cmbSS").opensWhenEmpty().lzeprazdne();
}

QString dlgss::vyber()
{
    if (!run())
        return {};
    return nsn == 2 ? typed_.trimmed() : combo_.trimmed();
}

} // namespace zepir::sibling
