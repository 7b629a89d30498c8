#include "sibling/posting/pg_zauctde.h"

#include "framework/context/msg.h"
#include "framework/context/uniq.h"
#include "framework/ui/grid/grid_column.h"
#include "framework/ui/grid/zibgrd.h"
#include "framework/ui/kody/cursors.h"
#include "platform/expr/expr.h"
#include "platform/expr/functions.h"
#include "platform/table/database.h"

namespace zepir::sibling {
namespace {

constexpr char kAmount[] = "9 999 999 999.99";

/// The line's amount as the header's totals count it: a deduction with a minus sign.
Expr signedAmount(const char* field)
{
    return Expr::call(Fn::Iif,
                      {Expr::field("odecist"), Expr::unary(Op::Negate, Expr::field(field)), Expr::field(field)});
}

} // namespace

MoneyPostingPage::MoneyPostingPage(Form& form, QWidget* parent, Cursor& header, Cursor& lines, MoneyPageHost host,
                                   Kind kind)
    : PostingPage(form, parent, header, lines, host.editing), host_(std::move(host)), kind_(kind)
{
    // The member by which the agenda form finds the page, whichever of the three it is.
    setObjectName("pg_zauctDE");
    if (kind_ == Kind::Expected && host_.mainTable)
        iniselali = host_.mainTable->alias();
    addHeader();
    addLines();
    if (expected())
        addPayments();
}

void MoneyPostingPage::addHeader()
{
    Panel& sides = row();
    Panel& left = sides.column();
    zibtxt& content = left.field("Obsah dokladu", bindingOf(header_, "obsah")).named("txtObsah").tip("Obsah dokladu.");
    if (kind_ != Kind::Copy)
        linkSource(
            content, [this] { return header_.get<QString>("zdroj"); }, [this] { return header_.value("id"); });
    Panel& when = left.row();
    zibtxtdis(when, "Datum", bindingOf(header_, "datum")).named("txtDatum").tip("Datum zápisu.");
    zibtxtdis(when, "Druh", bindingOf(header_, "druh")).named("txtDruh").tip("Druh dokladu (dle Dokladové řady).");
    const Binding number = bindingOf(header_, "doklad");
    (kind_ == Kind::Copy ? zibtxtdis(left, "Číslo dokladu", number) : zibtxtrea(left, "Číslo dokladu", number))
        .named("txtDoklad")
        .tip("Číslo dokladu.");
    left.field("Poznámka", bindingOf(header_, "poznamka"))
        .named("txtPoznamka")
        .tip("Poznámka (předmět fakturace, účel platby, ...).");
    left.field("Variabilní symbol", bindingOf(header_, "variabil")).named("txtVariabil").tip("Variabilní symbol.");
    left.check("Schváleno", bindingOf(header_, "schvaleno")).named("chkSchvaleno").tip("Příznak \"schváleno\".");

    Panel& right = sides.column();
    right.date("Datum případu", bindingOf(header_, "datpripad"))
        .named("txtPripad")
        .tip("Datum účetního případu.")
        .aplValid([this]() -> Verdict {
            if (header_.get<QDate>("datpripad").isValid())
                return true;
            msg::vystraha("Datum Peněžního případu nemůže být prázdné!", "Peněžní deník");
            return Verdict::stay();
        });
    right.field("Firma", bindingOf(header_, "firma")).named("txtFirma").tip("Název firmy.");
    zibtxtdis(right, kind_ == Kind::Cash ? "Celkem uplatněno" : "Celkem k uplatnění", bindingOf(header_, "kcs"))
        .named("txtKcs")
        .mask(kAmount)
        .tip("Součet částek účetních zápisů.");
    // On the cash book it shows what the placing form puts into it.
    zibtxt& document =
        zibtxtdis(right, "Částka za doklad", kind_ == Kind::Cash ? Binding::holding(Value()) : host_.celkDoklad)
            .named("txtCelkDoklad")
            .mask("9 999 999 999.9999");
    if (kind_ == Kind::Cash)
        document.tip("Částka za doklad.");
    if (expected()) {
        zibtxtdis(right, "Uplatněno", bindingOf(header_, "real_kcs"))
            .named("txtReal_kcs")
            .mask(kAmount)
            .tip("Zaúčtovaná částka dokladu");
        zibtxtdis(right, "Čeká", ceka_).named("txtCeka").mask(kAmount).tip("Nezaúčtovaná částka dokladu");
    }
}

std::optional<Record> MoneyPostingPage::columnOf(Cursor* names, const QString& code)
{
    if (!names || code.isEmpty())
        return std::nullopt;
    return names->allRows()
        .where([&](const Record& row) { return row.get<QString>("ucet").trimmed() == code; })
        .first();
}

QString MoneyPostingPage::columnName(Cursor* names, const QString& code)
{
    const std::optional<Record> column = columnOf(names, code);
    return column ? column->get<QString>("nazev").trimmed() : QString();
}

void MoneyPostingPage::addLines()
{
    // The copy offers every captioned field as a column to add.
    addLinesGrid(kind_ == Kind::Copy ? QStringList{} : withheldFields());
    // On the expected journal a line is locked by its claimed amount, when the form moves among the lines too.
    grid_->onMove([this] { form_.refresh(); });
    const auto locked = [this] { return isLineLocked(); };
    textColumn("Sloupec", "sloupec", 5).tip("Sloupec.").readOnlyIf(locked).aplLostFocus([this] { checkColumn(); });
    grid_
        ->computed("Název",
                   [this](const Record& line) {
                       return Value(columnName(host_.columnNames, line.get<QString>("sloupec").trimmed()));
                   })
        .hint("Název sloupce");
    grid_->column("Kč", "kcs")
        .mask(kAmount)
        .editor()
        .tip(kind_ == Kind::Cash ? "Částka Kč" : "Částka Kč.")
        .readOnlyIf(locked)
        .aplLostFocus([this] {
            if (notifies())
                hook("kcs", "KCS");
            obnov();
        });
    if (kind_ == Kind::Expected)
        grid_->column("Uplatněno", "real_kcs")
            .mask(kAmount)
            .editor()
            .readOnlyIf([this] { return isLineLocked() || isClaimLocked(); })
            .aplLostFocus([this] { obnov(); });
    if (expected())
        grid_
            ->computed(
                "Čeká",
                [](const Record& line) { return Value(line.get<Decimal>("kcs") - line.get<Decimal>("real_kcs")); })
            .mask(kAmount);
    textColumn("Text", "text", 40).tip("Text.").readOnlyIf(locked);
    const auto coded = [&](const QString& caption, CellCheck check, int chars, const QString& tip) {
        if (!notifies())
            check.hooked.clear();
        textColumn(caption, check.field, chars).tip(tip).readOnlyIf(locked).aplLostFocus([this, check] {
            checkCode(check);
            obnov();
        });
    };
    const bool cash = kind_ == Kind::Cash;
    coded("Středisko", centreCheck(), 5, cash ? "Středisko." : "Středisko");
    coded("Zakázka", orderCheck(), 10, cash ? "Číslo zakázky." : "Zakázka.");
    coded("Aktivita", activityCheck(), 10, "Aktivita");
    Panel& under = row();
    addSplitButton(under, [this] { rozuct(); });
    under.stretch();
}

void MoneyPostingPage::addPayments()
{
    if (!host_.payments)
        return;
    Cursor& paid = *host_.payments;
    payments_ = &addGrid(*this, paid, "zibgrdradky8");
    payments_->zib_savedesign().laddcolumns(kind_ == Kind::Copy ? QStringList{} : withheldFields());
    // Each payment line shows the cash-book entry that it belongs to.
    const auto entry = [&paid](const char* field) {
        return [&paid, field](const Record& line) -> Value {
            const std::optional<Record> header =
                paid.database().rows("UCT8").matching("id", line.get<int>("id_hlava")).first();
            return header ? header->value(field) : Value();
        };
    };
    payments_->computed("Dat.případu", entry("datpripad")).hint("Datum případu.");
    payments_->computed("Zdroj", entry("zdroj")).hint("Zdroj");
    payments_->computed("Druh", entry("druh")).hint("Druh dokladu");
    payments_->computed("Č. dokladu", entry("doklad")).hint("Číslo dokladu.");
    payments_->computed("Obsah", entry("obsah")).hint("Obsah dokladu");
    payments_->column("Sloupec", "sloupec").hint("Sloupec.");
    payments_
        ->computed("Název",
                   [this](const Record& line) {
                       return Value(columnName(host_.paymentColumnNames, line.get<QString>("sloupec").trimmed()));
                   })
        .hint("Název sloupce");
    GridColumn& amount = payments_->column("Částka Kč", "kcs").hint("Částka Kč");
    if (kind_ != Kind::Copy)
        amount.mask(kAmount);
    payments_->column("Text", "text");
    payments_->column("Středisko", "stred");
    payments_->column("Zakázka", "zakazka").hint("Zakázka.");
    payments_->column("Aktivita", "aktivita");
}

bool MoneyPostingPage::checkColumn()
{
    bool valid = true;
    const QString pv = header_.get<QString>("pv").trimmed();
    QString code = lines_.get<QString>("sloupec").trimmed();
    if (!code.isEmpty()) {
        const std::optional<Record> column =
            lines_.database()
                .rows("UCTOSN")
                .where([&](const Record& row) { return row.get<QString>("ucet").trimmed() == code; })
                .first();
        if (!column || column->get<QString>("pv").trimmed() != pv) {
            pick("sloupec", "sloupec", pv);
            code = lines_.get<QString>("sloupec").trimmed();
            // After the picker any column of the list will do, of either kind.
            valid = columnOf(host_.columnNames, code).has_value();
        }
        if (!valid && !inAccountFile(code)) {
            if (!lines_.get<QString>("stred").trimmed().isEmpty())
                msg::info("Sloupec " + code + " nebyl nalezen ani na daném středisku ani samostatně.",
                          "Soubor sloupců");
            lines_.set("sloupec", QString());
        }
    }
    if (notifies())
        hook("sloupec", "SLOUPEC");
    obnov();
    return valid;
}

bool MoneyPostingPage::isTakenOver() const
{
    return kind_ == Kind::Expected && host_.mainTable && host_.mainTable->definition().hasField("starde") &&
           !host_.mainTable->eof() && host_.mainTable->get<bool>("starde");
}

bool MoneyPostingPage::isLineLocked() const
{
    return expected() && !lines_.eof() && !lines_.get<Decimal>("real_kcs").isZero() && !isTakenOver();
}

bool MoneyPostingPage::isClaimLocked() const
{
    if (kind_ != Kind::Expected || isTakenOver())
        return false;
    return !host_.lnLzeUplatnitUct9 || host_.lnLzeUplatnitUct9() != 0;
}

void MoneyPostingPage::ukaz(int idDenik)
{
    // Not found, the header stands at the end and the page shows nothing.
    header_.seek("id", KeyValues(idDenik));
    lines_.setFilter(Expr::field("id_hlava") == Expr::constant(Value(idDenik))).orThrow();
    lines_.first();
    if (host_.payments) {
        // The cash-book lines that paid the document are paired with it by its kind and id.
        const int document = header_.eof() ? 0 : header_.get<int>("id_evid");
        const QString kind = header_.eof() ? QString() : header_.get<QString>("sparevid").trimmed();
        const Expr paired = document == 0 ? Expr::constant(Value(false))
                                          : Expr::field("id_evid") == Expr::constant(Value(document)) &&
                                                Expr::field("sparevid") == Expr::constant(Value(kind));
        host_.payments->setFilter(paired).orThrow();
        host_.payments->first();
        payments_->refresh();
    }
    grid_->refresh();
}

void MoneyPostingPage::obnov()
{
    grid_->refresh();
    if (!editing_() || header_.eof())
        return;
    const RecNo line = lines_.eof() ? 0 : lines_.recno();
    if (kind_ == Kind::Cash) {
        // The cash book adds every visible line, deductions too.
        header_.set("kcs", secti(lines_.rows(), Expr::field("kcs")));
    } else {
        // Under the header's own lines, whatever filter the form has put in force.
        const Expr filter = lines_.filter();
        lines_.setFilter(Expr::field("id_hlava") == Expr::constant(Value(header_.get<int>("id")))).orThrow();
        header_.set("kcs", secti(lines_.rows(), signedAmount("kcs")));
        header_.set("real_kcs", secti(lines_.rows(), signedAmount("real_kcs")));
        ceka_ = header_.get<Decimal>("kcs") - header_.get<Decimal>("real_kcs");
        lines_.setFilter(filter).orThrow();
    }
    if (line != 0)
        lines_.goTo(line);
    grid_->refresh();
    form_.refresh();
}

void MoneyPostingPage::rozuct()
{
    if (!split_->widget()->isEnabled() || llnedociselniku || lines_.eof())
        return;
    const auto text = [&](const char* field) { return QVariant(lines_.get<QString>(field)); };
    const Decimal claimed = kind_ == Kind::Cash ? Decimal() : header_.get<Decimal>("real_kcs");
    const std::optional<Split> split = runSplit("dlg_uctde",
                                                {{"lcPuvSloupec", text("sloupec")},
                                                 {"lcPuvStred", text("stred")},
                                                 {"lcPuvZakaz", text("zakazka")},
                                                 {"lcPuvAkt", text("aktivita")},
                                                 {"lnPuvKcs", lines_.get<Decimal>("kcs").toString()},
                                                 {"lcPuvText", text("text")},
                                                 {"lnPuvReal_Kcs", claimed.toString()},
                                                 {"lcPuvPV", text("pv")}},
                                                {{"sloupec", "lcNovSloupec"},
                                                 {"stred", "lcNovStred"},
                                                 {"zakazka", "lcNovZakaz"},
                                                 {"aktivita", "lcNovAkt"},
                                                 {"text", "lcNovText"}});
    // The new lines pair with what the split one pairs with; the grid shows them at its next refresh.
    if (split)
        takeSplit(*split, {"id_hlava", "pv", "sparevid", "id_evid", "odecist"}, notifies());
}

} // namespace zepir::sibling
