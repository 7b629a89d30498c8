#include "practice/prescriptions/magistr.h"

#include "framework/context/msg.h"
#include "framework/context/picker.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/ui/kody/cursors.h"
#include "platform/expr/expr.h"
#include "practice/core/settings.h"
#include "tables/sukl_ces.h"
#include "tables/sukl_for.h"

namespace zepir {
namespace {

const char* const kTitle = "Magistraliter";

bool refuse(const QString& warning, zibtxt* field)
{
    msg::vystraha(warning, kTitle);
    if (field)
        field->focus();
    return false;
}

} // namespace

bool isCannabis(const QString& rawMaterial)
{
    return rawMaterial.startsWith('9');
}

frmMagistr::frmMagistr(prenosy* oParametry) : frmhlav("frmMagistr", kTitle)
{
    setDesignSize(760, 520);
    cpristup = &uprava.iZibObsluha;
    setHelpContextId(507300);
    actions.withdraw({AgendaAction::mmedia});
    Zibgrd1().column("Název magistraliter", MAGISTR::nazev).chars(60);
    addCard();
    addIngredient(addPage("Léčebné kono\\<pí").named("pgKonopi"));
    magistr_.setOrder(MAGISTR::tags::nazev);
    if (!oParametry) {
        magistr_.first();
        return;
    }
    makePicker("Vyhledejte magistraliter:", [oParametry](const Record& recipe) {
        oParametry->lRet = true;
        oParametry->nId = recipe[MAGISTR::id];
        oParametry->cNaz = recipe[MAGISTR::nazev];
    });
    const QString sought = oParametry->cNaz.trimmed();
    if (!sought.isEmpty())
        magistr_.seekNearest(sought);
}

void frmMagistr::addCard()
{
    name_ = &Page2.field("Název", {magistr_, MAGISTR::nazev}).named("txtNaz").upperCase().hint("Název magistraliter.");
    name_->aplValid([this] {
        if (!isrun_uloz() && !jedin(magistr_, KeyValues(magistr_.value("nazev")), MAGISTR::tags::nazev))
            msg::vystraha("Tato receptůra již byla zapsána!", kTitle);
        return true;
    });
    Panel& procedure = Page2.column();
    const AnyField lines[] = {MAGISTR::s11, MAGISTR::s12, MAGISTR::s13, MAGISTR::s14,
                              MAGISTR::s15, MAGISTR::s16, MAGISTR::s17};
    for (int line = 0; line < 7; ++line) {
        zibtxt& box = procedure.field(line == 0 ? "Postup přípravy" : "", {magistr_, lines[line]})
                          .named(QString("txtS1%1").arg(line + 1))
                          .hint("Postup přípravy.");
        if (line == 0)
            procedure_ = &box;
    }
    route_ = &Page2.field("Cesta podání", {magistr_, MAGISTR::cesta})
                  .named("txtCesta")
                  .hint("Cesta podání (podle číselníku SUKL).")
                  .picker([this] { pickInto("Sukl_ces", MAGISTR::cesta, false); },
                          "Vyhledání cesty podání v číselníku.", "cmdCesta")
                  .aplLostFocus([this] { lookUpRoute(); });
    form_ = &Page2.field("Léková forma", {magistr_, MAGISTR::forma})
                 .named("txtForma")
                 .hint("Léková forma (podle číselníku SUKL).")
                 .picker([this] { pickInto("Sukl_for", MAGISTR::forma, false); }, "Vyhledání lékové formy v číselníku.",
                         "cmdForma")
                 .aplLostFocus([this] { lookUpForm(); });
}

void frmMagistr::addIngredient(Panel& page)
{
    page.text("Složka: *");
    page.field("Název", {magistr_, MAGISTR::slonazev}).named("txtSloNazev").hint("Složka - textový název.");
    Panel& raw = page.row("Surovina");
    raw.field("", {magistr_, MAGISTR::slosurov})
        .named("txtSloSurov")
        .mask("9999999")
        .hint("Složka - surovina (dle číselníku SÚKL).");
    raw.button("...", [this] { pickInto("Sukl_lec", MAGISTR::slosurov, true); })
        .named("cmdLec")
        .hint("Vyhledání léčivé látky.")
        .enabledIf([this] { return luloz(); });
    raw.button("...", [this] { pickInto("Sukl_klp", MAGISTR::slosurov, true); })
        .named("cmdKlp")
        .hint("Vyhledání kódu léčebného konopí.")
        .enabledIf([this] { return luloz(); });
    page.field("Množství", {magistr_, MAGISTR::slomnoz})
        .named("txtSloMnoz")
        .mask("9 999 999.99")
        .hint("Složka - množství.");
    page.combo("Jednotka", {magistr_, MAGISTR::slojedn}, {{" ", "neuvedeno"}, {"g", "gramy"}, {"ks", "kusy"}})
        .named("txtSloJedn")
        .hint("Složka - jednotka množství.")
        .aplValid([this] {
            if (magistr_[MAGISTR::slojedn].trimmed().isEmpty() && !magistr_[MAGISTR::slomnoz].isZero()) {
                msg::vystraha("Je-li zadáno množství, musí být uvedena jednotka.", "Léčebné konopí");
                return Verdict::stay();
            }
            return Verdict(true);
        });
    page.text("* Strukturovaný zápis složek je nezbytný jen u předpisů léčebného konopí a léčiv s omezením.");
    page.text("* Uvádí se pouze v elektronickém receptu.");
}

void frmMagistr::lookUpRoute()
{
    const QString route = magistr_[MAGISTR::cesta].trimmed();
    if (route.isEmpty() && !isCannabis(magistr_[MAGISTR::slosurov]))
        return;
    // The tag is blind to case, so the list's own spelling replaces the typed one.
    if (!route.isEmpty()) {
        CursorOf<SUKL_CES> routes = practiceDatabase().cursor<SUKL_CES>();
        if (routes.seek(SUKL_CES::tags::cesta, KeyValues(route))) {
            magistr_.set(MAGISTR::cesta, routes[SUKL_CES::cesta]);
            return;
        }
    }
    pickInto("Sukl_ces", MAGISTR::cesta, false);
}

void frmMagistr::lookUpForm()
{
    const QString form = magistr_[MAGISTR::forma].trimmed();
    if (form.isEmpty() && !isCannabis(magistr_[MAGISTR::slosurov]))
        return;
    if (!form.isEmpty() && practiceDatabase().rows<SUKL_FOR>().where(Expr::field("forma") == form).exists())
        return;
    pickInto("Sukl_for", MAGISTR::forma, false);
}

void frmMagistr::pickInto(const QString& picker, AnyField field, bool withName)
{
    if (!luloz())
        return;
    const auto chosen = pick(picker, magistr_.get<QString>(field));
    if (!chosen)
        return;
    magistr_.Cursor::set(field, chosen->cKod);
    if (withName && magistr_[MAGISTR::slonazev].trimmed().isEmpty())
        magistr_.set(MAGISTR::slonazev, chosen->cNaz);
    refresh();
}

bool frmMagistr::validace()
{
    const QString name = magistr_[MAGISTR::nazev].trimmed();
    if (name.isEmpty())
        return refuse("Název receptůry nemůže být prázdný!", name_);
    if (!jedin(magistr_, KeyValues(magistr_.value("nazev")), MAGISTR::tags::nazev))
        return refuse("Tato receptůra již byla zapsána!", name_);
    if (magistr_[MAGISTR::s11].trimmed().isEmpty())
        return refuse("Postup přípravy nemůže být prázdný!", procedure_);
    const bool cannabis = isCannabis(magistr_[MAGISTR::slosurov]);
    if (cannabis && magistr_[MAGISTR::cesta].trimmed().isEmpty())
        return refuse("V případě léčebného konopí musí být uvedena cesta podání!", route_);
    if (cannabis && magistr_[MAGISTR::forma].trimmed().isEmpty())
        return refuse("V případě léčebného konopí musí být uvedena léková forma!", form_);
    return true;
}

bool frmMagistr::escape()
{
    if (!isPicker() || luloz())
        return frmhlav::escape();
    msg::info("Výběr provedete stisknutím tlačítka OK nebo dvojitým kliknutím myši na zvolené položce.", windowTitle());
    return true;
}

void frmMagistr::tisk()
{
    if (activePage() == kCardPage && !magistr_.eof())
        printReport({.report = "Magistr", .title = kTitle, .condition = Expr::field("id") == magistr_[MAGISTR::id]});
    else
        printReport({.report = "Magistr", .title = kTitle});
}

} // namespace zepir
