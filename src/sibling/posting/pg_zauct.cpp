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
    : Panel(form, parent), form_(form), uct2_(uct2), uct2r_(uct2r), editing_(std::move(editing))
{
    setObjectName("pg_zauct");
    addHeader();
    addGrid();
}

bool pg_zauct::povolitPap()
{
    return fconfig.lZibPovolitPap();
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
    // The source's own form opens from the content and the source, by the source's name without blanks.
    const auto link = [this] {
        synchpath_ = uct2_.get<QString>(UCT2::zdroj).simplified().remove(' ');
        menuActions().run(synchpath_);
    };
    Panel& sides = row();
    Panel& left = sides.column();
    left.field("Obsah dokladu", bindingOf(uct2_, UCT2::obsah)).named("txtObsah").onDoubleClick(link).onRightClick(link);
    Panel& when = left.row();
    when.display("Datum", bindingOf(uct2_, UCT2::datum)).named("txtDatum");
    when.display("Druh", bindingOf(uct2_, UCT2::druh)).named("txtDruh");
    left.field("Číslo dokladu", bindingOf(uct2_, UCT2::doklad)).named("txtDoklad").readOnly();
    Choices periods = std::vector<Choice>{};
    std::vector<Choice> items;
    for (const auto& [code, name] : obdobi())
        items.emplace_back(code, code + '\t' + name);
    left.combo("Úč.období", bindingOf(uct2_, UCT2::obdobi), items).named("txtObdobi").aplValid([this]() -> Verdict {
        if (!trimmed(uct2_.value(UCT2::obdobi)).isEmpty())
            return true;
        msg::vystraha("Účetní období musí být vyplněno!", "Účetní deník");
        return Verdict::stay();
    });
    left.field("Poznámka", bindingOf(uct2_, UCT2::poznamka)).named("txtPoznamka");
    left.field("Variabilní symbol", bindingOf(uct2_, UCT2::variabil)).named("txtVariabil");
    left.check("Schváleno", bindingOf(uct2_, UCT2::schvaleno)).named("chkSchvaleno");

    Panel& right = sides.column();
    right.date("Dat.úč.případu", bindingOf(uct2_, UCT2::datpripad)).named("txtPripad").aplValid([this]() -> Verdict {
        if (uct2_.get<QDate>(UCT2::datpripad).isValid())
            return true;
        msg::vystraha("Datum účetního případu nemůže být prázdné!", "Účetní deník");
        return Verdict::stay();
    });
    right.field("Zdroj", bindingOf(uct2_, UCT2::zdroj))
        .named("txtZdroj")
        .readOnly()
        .onDoubleClick(link)
        .onRightClick(link);
    right.field("Firma", bindingOf(uct2_, UCT2::firma)).named("txtFirma");
    right.display("Celkem", bindingOf(uct2_, UCT2::kcs)).named("txtKcs").mask("9 999 999 999.99");
    // The amount to post is the placing form's to fill.
    right.display("Částka k zaúčtování", Binding()).named("txtCelkDoklad").mask("9 999 999 999.9999");
    right.display("Nezaúčtováno", bindingOf(uct2_, UCT2::kcsnezauct))
        .named("txtNezauctovano")
        .mask("9 999 999 999.9999");
    right.display("Zaokrouhlení", bindingOf(uct2_, UCT2::kcszaokr)).named("txtnezauct").mask("999 999 999.9999");
}

void pg_zauct::addGrid()
{
    grid_ = &zepir::addGrid(*this, uct2r_, "zibgrdradky");
    grid_->editableIf([this] { return editing_(); });
    const bool pap = povolitPap();
    grid_->zib_savedesign().laddcolumns(pap ? QStringList{} : QStringList{"typzmenymd", "typzmenyd"});
    const auto text = [this](const QString& caption, AnyField field, int chars) -> zibtxt& {
        return grid_->column(caption, field).editor().maxLength(chars);
    };
    text("Má dáti", UCT2R::md, 6).aplLostFocus([this] { checkAccount(true); });
    text("Dal", UCT2R::d, 6).aplLostFocus([this] { checkAccount(false); });
    const std::vector<CellCheck> checks = {
        {"stred", "stredisko", "CISSTRED", "stred", false, "Středisko", "nebylo nalezeno v číselníku středisek.",
         "Číselník středisek"},
        {"zakazka", "zakazka", "ZAK1", "zakazka", true, "Zakázka", "nebyla nalezena evidenci zakázek.",
         "Evidence zakázek"},
        {"aktivita", "aktivita", "CISAKT", "aktivita", false, "Aktivita", "nebyla nalezena v číselníku aktivit.",
         "Číselník aktivit"},
        {"sklad", "sklad", "CISSKL", "sklad", true, "Sklad", "nebyl nalezen v číselníku skladů.", "Číselník skladů"},
        {"typzmenymd", "tZmenyMD", "PAPZMENYMD", "zmena", true, "Typ změny", "nebyl nalezen v číselníku typů změn.",
         "Typy změn"},
        {"typzmenyd", "tZmenyD", "PAPZMENYD", "zmena", true, "Typ změny", "nebyl nalezena číselníku typů změn.",
         "Typy změn"},
        {"ico", "ICO", "CISICO", "ico", true, "IČ", "nebyl nalezena v číselníku IČ.", "IČ"},
    };
    const auto coded = [&](const QString& caption, int at, int chars) {
        const CellCheck check = checks[at];
        zibtxt& box = text(caption, check.field, chars);
        box.aplLostFocus([this, check] { checkCode(check); });
    };
    coded("Středisko", 0, 5);
    coded("Zakázka", 1, 10);
    coded("Aktivita", 2, 10);
    coded("Sklad", 3, 3);
    grid_->column("Kč", UCT2R::kcs).mask("9 999 999 999.99").editor().aplLostFocus([this] {
        hook("kcs", "KCS");
        obnov();
    });
    text("Text", UCT2R::text, 40);
    text("Poznámka", UCT2R::poznamka, 40);
    coded("Změna MD", 4, 3);
    coded("Změna D", 5, 3);
    coded("IČO", 6, 10);
    if (!pap) {
        for (const char* name : {"typzmenymd", "typzmenyd", "ico"})
            grid_->setShown(*grid_->findColumn(name), false);
    }
    Panel& under = row();
    split_ = &under.button({}, [this] { rozuct(); })
                  .named("cmdRozuct")
                  .icon("rozuct", 24)
                  .tip("Rozúčtování řádku.")
                  .enabledIf([this] { return editing_() && !uct2r_.eof(); });
    under.stretch();
}

bool pg_zauct::holds(const QString& alias, const QString& field, const QString& value) const
{
    const Database database = uct2r_.database();
    // A code list that the firm does not keep leaves nothing to test against.
    if (!database.hasTable(alias))
        return true;
    return database.rows(alias)
        .where([&](const Record& row) { return row.get<QString>(field).trimmed() == value; })
        .exists();
}

bool pg_zauct::pick(const QString& picker, QString& value) const
{
    return Uctvyb && Uctvyb(picker, value);
}

void pg_zauct::hook(const QString& field, const QString& cOdkud)
{
    const Control* cell = Control::of(grid_->findColumn(field)->editor().widget());
    const Value now = uct2r_.value(field);
    if (cell && now != cell->puvvalue())
        zapocti_do_uct1(cOdkud, now, cell->puvvalue());
}

void pg_zauct::checkAccount(bool debit)
{
    const QString field = debit ? "md" : "d";
    QString account = trimmed(uct2r_.value(field));
    if (!account.isEmpty() && !holds("UCTOSN", "ucet", account)) {
        if (pick(debit ? "ucetmd" : "ucetd", account))
            uct2r_.set(field, account);
        account = trimmed(uct2r_.value(field));
        if (!holds("UCTOSN", "ucet", account)) {
            const QString centre = trimmed(uct2r_.value(UCT2R::stred));
            const bool kept = !centre.isEmpty() && uct2r_.database()
                                                       .rows("UCT1")
                                                       .where([&](const Record& row) {
                                                           const QString on = row.get<QString>("stred").trimmed();
                                                           return row.get<QString>("ucet").trimmed() == account &&
                                                                  (on == centre || on.isEmpty());
                                                       })
                                                       .exists();
            if (!kept) {
                if (!centre.isEmpty())
                    msg::info(QString(debit ? "Účet MD" : "Účet D") + ' ' + account + ' ' +
                                  "nebyl nalezen ani na daném středisku ani samostatně.",
                              "Soubor účtů");
                uct2r_.set(field, QString());
            }
        }
    }
    hook(field, debit ? "MD" : "D");
    obnov();
}

void pg_zauct::checkCode(const CellCheck& check)
{
    if (check.skippable && llnedociselniku)
        return;
    QString value = trimmed(uct2r_.value(check.field));
    if (!value.isEmpty() && !holds(check.table, check.tag, value)) {
        if (pick(check.picker, value))
            uct2r_.set(check.field, value);
        value = trimmed(uct2r_.value(check.field));
        if (!holds(check.table, check.tag, value)) {
            msg::info(check.first + ' ' + value + ' ' + check.last, check.title);
            uct2r_.set(check.field, QString());
        }
    }
    if (check.field == "stred")
        hook("stred", "STRED");
}

void pg_zauct::zapocti_do_uct1(const QString& /*cOdkud*/, const Value& /*nValue*/, const Value& /*nPuvValue*/)
{
    // The engine's direct edit carries every change of the lines into the totals when the document is saved.
}

void pg_zauct::ukaz(int idDenik)
{
    // Not found, the header stands at the end and the page shows nothing.
    uct2_.seek("id", KeyValues(idDenik));
    uct2r_.setFilter(UCT2R::id_hlava == idDenik).orThrow();
    uct2r_.first();
    grid_->refresh();
}

void pg_zauct::obnov()
{
    grid_->refresh();
    if (!editing_() || uct2_.eof())
        return;
    const int line = uct2r_.eof() ? 0 : uct2r_.get<int>(UCT2R::id);
    const int header = uct2_.get<int>(UCT2::id);
    uct2r_.setFilter(UCT2R::id_hlava == header).orThrow();
    if (!line || !uct2r_.seek("id", KeyValues(line)))
        uct2r_.first();
    uct2_.set(UCT2::kcs, secti(uct2r_.rows(), Expr::field("kcs")));
    grid_->refresh();
    form_.refresh();
}

void pg_zauct::rozuct()
{
    if (!split_->widget()->isEnabled() || llnedociselniku || uct2r_.eof())
        return;
    const bool pap = povolitPap();
    const QString name = pap ? "dlg_uctpap" : "dlg_uct";
    // The split dialogs take the line and hand back their rows as properties of these names.
    if (!forms().contains(name))
        return;
    std::unique_ptr<QWidget> dialog = forms().at(name).make({});
    if (!dialog)
        return;
    const auto put = [&](const char* property, AnyField field) {
        dialog->setProperty(property, QVariant(uct2r_.get<QString>(field)));
    };
    put("lcPuvMd", UCT2R::md);
    put("lcPuvD", UCT2R::d);
    put("lcPuvStred", UCT2R::stred);
    put("lcPuvZakaz", UCT2R::zakazka);
    put("lcPuvAkt", UCT2R::aktivita);
    put("lcPuvSklad", UCT2R::sklad);
    put("lcPuvText", UCT2R::text);
    if (pap) {
        put("lcPuvTypZmenyMD", UCT2R::typzmenymd);
        put("lcPuvTypZmenyD", UCT2R::typzmenyd);
        put("lcPuvICO", UCT2R::ico);
    }
    dialog->setProperty("lnPuvKcs", uct2r_.get<Decimal>(UCT2R::kcs).toString());
    if (auto* modal = dynamic_cast<Form*>(dialog.get()))
        modal->showModal();
    const auto read = [&](const QString& property) { return dialog->property(property.toUtf8()).toString(); };
    Split split;
    split.lRetVal = dialog->property("lRetVal").toBool();
    split.lnPuvKcs = Decimal::parse(read("lnPuvKcs")).value_or(Decimal());
    for (int k = 1; k <= 10; ++k) {
        const QString n = k == 1 ? QString() : QString::number(k);
        SplitRow& row = split.rows[k - 1];
        row.md = read("lcNovMd" + n);
        row.d = read("lcNovD" + n);
        row.stred = read("lcNovStred" + n);
        row.zakazka = read("lcNovZakaz" + n);
        row.aktivita = read("lcNovAkt" + n);
        row.sklad = read("lcNovSklad" + n);
        row.kcs = Decimal::parse(read("lnNovKcs" + n)).value_or(Decimal());
        row.text = read("lcNovText" + n);
        if (pap) {
            row.typZmenyMD = read("lcNovTypZmenyMD" + n);
            row.typZmenyD = read("lcNovTypZmenyD" + n);
            row.ico = read("lcNovICO" + n);
        }
    }
    dialog.reset();
    prevezmi(split);
}

void pg_zauct::prevezmi(const Split& split)
{
    if (!split.lRetVal || uct2r_.eof())
        return;
    Decimal rest = split.lnPuvKcs;
    for (const SplitRow& row : split.rows)
        rest -= row.kcs;
    const RecNo split_line = uct2r_.recno();
    const bool odecist = uct2r_.get<bool>(UCT2R::odecist);
    const int header = uct2_.get<int>(UCT2::id);
    zapocti_do_uct1("KCS", rest, uct2r_.value(UCT2R::kcs));
    uct2r_.set(UCT2R::kcs, rest);
    for (const SplitRow& row : split.rows) {
        if (row.kcs.isZero())
            continue;
        RecordOf<UCT2R> line;
        line.set(UCT2R::id, oApp.oUniq->nove_id("UCT2R"))
            .set(UCT2R::id_hlava, header)
            .set(UCT2R::md, row.md)
            .set(UCT2R::d, row.d)
            .set(UCT2R::stred, row.stred)
            .set(UCT2R::zakazka, row.zakazka)
            .set(UCT2R::aktivita, row.aktivita)
            .set(UCT2R::sklad, row.sklad)
            .set(UCT2R::text, row.text)
            .set(UCT2R::kcs, row.kcs)
            .set(UCT2R::odecist, odecist)
            .set(UCT2R::typzmenymd, row.typZmenyMD)
            .set(UCT2R::typzmenyd, row.typZmenyD)
            .set(UCT2R::ico, row.ico);
        uct2r_.append(line);
        zapocti_do_uct1("KCS", row.kcs, Decimal());
    }
    uct2r_.goTo(split_line);
    obnov();
}

} // namespace zepir::sibling
