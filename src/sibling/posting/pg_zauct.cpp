#include "sibling/posting/pg_zauct.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/uniq.h"
#include "framework/ui/grid/grid_column.h"
#include "framework/ui/grid/zibgrd.h"
#include "framework/ui/kody/cursors.h"
#include "platform/expr/expr.h"
#include "platform/table/database.h"
#include "sibling/core/fiscal.h"
#include "sibling/core/settings.h"
#include "tables/papzmeny.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

#include <QVariant>

namespace zepir::sibling {
namespace {

QString trimmed(const Value& value)
{
    return as<QString>(value).trimmed();
}

} // namespace

pg_zauct::pg_zauct(Form& form, QWidget* parent, Cursor& uct2, Cursor& uct2r, std::function<bool()> editing)
    : PostingPage(form, parent, uct2, uct2r, std::move(editing))
{
    setObjectName("pg_zauct");
    addHeader();
    addGrid();
}

std::vector<std::pair<QString, QString>> pg_zauct::obdobi()
{
    const FiscalYear year = fiscalYear();
    std::vector<std::pair<QString, QString>> periods;
    for (int period = 0; period <= 13; ++period)
        periods.emplace_back(QString::number(period).rightJustified(2, '0'), year.DejNazObd(period));
    return periods;
}

void pg_zauct::addHeader()
{
    // The content and the source lead to the agendas of the source evidence.
    const auto source = [this] { return header_.get<QString>(UCT2::zdroj); };
    const auto id = [this] { return header_.value(UCT2::id); };
    Panel& sides = row();
    Panel& left = sides.column();
    linkSource(left.field("Obsah dokladu", bindingOf(header_, UCT2::obsah)).named("txtObsah"), source, id);
    Panel& when = left.row();
    zibtxtdis(when, "Datum", bindingOf(header_, UCT2::datum)).named("txtDatum");
    zibtxtdis(when, "Druh", bindingOf(header_, UCT2::druh)).named("txtDruh");
    zibtxtrea(left, "Číslo dokladu", bindingOf(header_, UCT2::doklad)).named("txtDoklad");
    Choices periods = std::vector<Choice>{};
    std::vector<Choice> items;
    for (const auto& [code, name] : obdobi())
        items.emplace_back(code, code + '\t' + name);
    left.combo("Úč.období", bindingOf(header_, UCT2::obdobi), items).named("txtObdobi").aplValid([this]() -> Verdict {
        if (!trimmed(header_.value(UCT2::obdobi)).isEmpty())
            return true;
        msg::vystraha("Účetní období musí být vyplněno!", "Účetní deník");
        return Verdict::stay();
    });
    left.field("Poznámka", bindingOf(header_, UCT2::poznamka)).named("txtPoznamka");
    left.field("Variabilní symbol", bindingOf(header_, UCT2::variabil)).named("txtVariabil");
    left.check("Schváleno", bindingOf(header_, UCT2::schvaleno)).named("chkSchvaleno");

    Panel& right = sides.column();
    right.date("Dat.úč.případu", bindingOf(header_, UCT2::datpripad)).named("txtPripad").aplValid([this]() -> Verdict {
        if (header_.get<QDate>(UCT2::datpripad).isValid())
            return true;
        msg::vystraha("Datum účetního případu nemůže být prázdné!", "Účetní deník");
        return Verdict::stay();
    });
    linkSource(zibtxtrea(right, "Zdroj", bindingOf(header_, UCT2::zdroj)).named("txtZdroj"), source, id);
    right.field("Firma", bindingOf(header_, UCT2::firma)).named("txtFirma");
    zibtxtdis(right, "Celkem", bindingOf(header_, UCT2::kcs)).named("txtKcs").mask("9 999 999 999.99");
    // The amount to post is the placing form's to fill.
    zibtxtdis(right, "Částka k zaúčtování", Binding()).named("txtCelkDoklad").mask("9 999 999 999.9999");
    zibtxtdis(right, "Nezaúčtováno", bindingOf(header_, UCT2::kcsnezauct))
        .named("txtNezauctovano")
        .mask("9 999 999 999.9999");
    zibtxtdis(right, "Zaokrouhlení", bindingOf(header_, UCT2::kcszaokr)).named("txtnezauct").mask("999 999 999.9999");
}

void pg_zauct::addGrid()
{
    const bool pap = povolitPap();
    addLinesGrid(withheldFields());
    textColumn("Má dáti", UCT2R::md, 6).aplLostFocus([this] { checkAccount(true); });
    textColumn("Dal", UCT2R::d, 6).aplLostFocus([this] { checkAccount(false); });
    const std::vector<CellCheck> checks = {
        {"sklad",
         "sklad",
         "CISSKL",
         "sklad",
         true,
         {},
         "Sklad",
         "nebyl nalezen v číselníku skladů.",
         "Číselník skladů"},
        // One list holds the kinds of change of both sides; its flag tells the debit side's.
        {"typzmenymd",
         "tZmenyMD",
         PAPZMENY::kod.table,
         PAPZMENY::kod.name,
         true,
         {},
         "Typ změny",
         "nebyl nalezen v číselníku typů změn.",
         "Typy změn",
         [](const Record& kind) { return kind.get<bool>(PAPZMENY::md.name); }},
        {"typzmenyd",
         "tZmenyD",
         PAPZMENY::kod.table,
         PAPZMENY::kod.name,
         true,
         {},
         "Typ změny",
         "nebyl nalezena číselníku typů změn.",
         "Typy změn",
         [](const Record& kind) { return !kind.get<bool>(PAPZMENY::md.name); }},
        {"ico", "ICO", "CISICO", "ico", true, {}, "IČ", "nebyl nalezena v číselníku IČ.", "IČ"},
    };
    codeColumn("Středisko", centreCheck(), 5);
    codeColumn("Zakázka", orderCheck(), 10);
    codeColumn("Aktivita", activityCheck(), 10);
    codeColumn("Sklad", checks[0], 3);
    grid_->column("Kč", UCT2R::kcs).mask("9 999 999 999.99").editor().aplLostFocus([this] {
        hook("kcs", "KCS");
        obnov();
    });
    textColumn("Text", UCT2R::text, 40);
    textColumn("Poznámka", UCT2R::poznamka, 40);
    codeColumn("Změna MD", checks[1], 3);
    codeColumn("Změna D", checks[2], 3);
    codeColumn("IČO", checks[3], 10);
    if (!pap) {
        for (const char* name : {"typzmenymd", "typzmenyd", "ico"})
            grid_->setShown(*grid_->findColumn(name), false);
    }
    Panel& under = row();
    addSplitButton(under, [this] { rozuct(); });
    under.stretch();
}

void pg_zauct::checkAccount(bool debit)
{
    const QString field = debit ? "md" : "d";
    QString account = trimmed(lines_.value(field));
    if (!account.isEmpty() && !holds("UCTOSN", "ucet", account)) {
        pick(debit ? "ucetmd" : "ucetd", field);
        account = trimmed(lines_.value(field));
        if (!holds("UCTOSN", "ucet", account)) {
            if (!inAccountFile(account)) {
                if (!trimmed(lines_.value(UCT2R::stred)).isEmpty())
                    msg::info(QString(debit ? "Účet MD" : "Účet D") + ' ' + account + ' ' +
                                  "nebyl nalezen ani na daném středisku ani samostatně.",
                              "Soubor účtů");
                lines_.set(field, QString());
            }
        }
    }
    hook(field, debit ? "MD" : "D");
    obnov();
}

void pg_zauct::ukaz(int idDenik)
{
    // Not found, the header stands at the end and the page shows nothing.
    header_.seek("id", KeyValues(idDenik));
    lines_.setFilter(UCT2R::id_hlava == idDenik).orThrow();
    lines_.first();
    grid_->refresh();
}

void pg_zauct::obnov()
{
    grid_->refresh();
    if (!editing_() || header_.eof())
        return;
    const int line = lines_.eof() ? 0 : lines_.get<int>(UCT2R::id);
    const int header = header_.get<int>(UCT2::id);
    lines_.setFilter(UCT2R::id_hlava == header).orThrow();
    if (!line || !lines_.seek("id", KeyValues(line)))
        lines_.first();
    header_.set(UCT2::kcs, secti(lines_.rows(), Expr::field("kcs")));
    grid_->refresh();
    form_.refresh();
}

void pg_zauct::rozuct()
{
    if (!split_->widget()->isEnabled() || llnedociselniku || lines_.eof())
        return;
    const bool pap = povolitPap();
    const auto text = [&](AnyField field) { return QVariant(lines_.get<QString>(field)); };
    std::vector<std::pair<const char*, QVariant>> line = {
        {"lcPuvMd", text(UCT2R::md)},        {"lcPuvD", text(UCT2R::d)},
        {"lcPuvStred", text(UCT2R::stred)},  {"lcPuvZakaz", text(UCT2R::zakazka)},
        {"lcPuvAkt", text(UCT2R::aktivita)}, {"lcPuvSklad", text(UCT2R::sklad)},
        {"lcPuvText", text(UCT2R::text)},    {"lnPuvKcs", lines_.get<Decimal>(UCT2R::kcs).toString()}};
    std::vector<SplitField> fields = {{"md", "lcNovMd"},         {"d", "lcNovD"},          {"stred", "lcNovStred"},
                                      {"zakazka", "lcNovZakaz"}, {"aktivita", "lcNovAkt"}, {"sklad", "lcNovSklad"},
                                      {"text", "lcNovText"}};
    if (pap) {
        line.emplace_back("lcPuvTypZmenyMD", text(UCT2R::typzmenymd));
        line.emplace_back("lcPuvTypZmenyD", text(UCT2R::typzmenyd));
        line.emplace_back("lcPuvICO", text(UCT2R::ico));
        fields.insert(fields.end(),
                      {{"typzmenymd", "lcNovTypZmenyMD"}, {"typzmenyd", "lcNovTypZmenyD"}, {"ico", "lcNovICO"}});
    }
    if (const std::optional<Split> split = runSplit(pap ? "dlg_uctpap" : "dlg_uct", line, fields)) {
        takeSplit(*split, {"id_hlava", "odecist"}, true);
        obnov();
    }
}

} // namespace zepir::sibling
