#include "sibling/splits/split_dialog.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "platform/core/clock.h"
#include "platform/widgets/panel.h"
#include "sibling/core/appkody.h"
#include "sibling/core/settings.h"
#include "sibling/core/vat.h"
#include "sibling/dialogs/active_input.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QTimer>

namespace zepir::sibling {
namespace {

/// As many places as a line's amount holds: a shorter mask would drop what is typed beyond it.
constexpr char kAmountMask[] = "9999999999.99";
/// What the widest split, the cash desk's, fits on the screen with; a longer amount scrolls in its box. In the years
/// of a second reduced rate it shows two columns more, and its boxes are narrower.
constexpr int kAmountChars = 7;
constexpr int kAmountCharsOfThreeRates = 5;
constexpr char kCopyTip[] = "Překopírování údajů do nejbližšího volného řádku.";
/// The copy buttons' "6" of a symbol font: an arrow pointing down.
constexpr char16_t kDownArrow[] = u"\u2193";

int charsOf(CodeKind kind)
{
    switch (kind) {
    case CodeKind::Stred:
        return 5;
    case CodeKind::Zakazka:
    case CodeKind::Aktivita:
    case CodeKind::Ico:
        return 9;
    case CodeKind::Sklad:
    case CodeKind::ZmenaMd:
    case CodeKind::ZmenaD:
        return 4;
    default:
        return 6;
    }
}

std::vector<CodeKind> kindsOf(const SplitLayout& layout)
{
    std::vector<CodeKind> kinds;
    for (const CodeColumn& column : layout.codes)
        kinds.push_back(column.kind);
    return kinds;
}

/// The condition of a box that is shown and never entered.
bool never()
{
    return false;
}

/// A row's value, which Storno leaves as the user left it: a caller ignores the rows then, and reads them as they
/// stand.
template <Bindable T>
Binding kept(T& variable)
{
    return Binding([&variable] { return Value(variable); },
                   [&variable](const Value& value) { variable = as<T>(value); }, {});
}

/// A rate as the uct5 split heads its columns: a whole number in two places.
QString twoPlaces(Decimal rate)
{
    return rate.rounded(0).toCzech(0).rightJustified(2, ' ');
}

/// The code object's rate text as a Czech user reads it: "21", "10,5", never "21.0".
QString czechRate(const QString& rate)
{
    const auto value = Decimal::parse(rate.trimmed());
    return value ? value->toCzech() : rate.trimmed();
}

} // namespace

SplitDialog::SplitDialog(const SplitLayout& layout, QDate datumDph)
    : dlgwiz(layout.name, layout.title), dDatumDPH(datumDph), model_(layout),
      snapshots_(*oApp.database, kindsOf(layout))
{
    if (const QString accounting = oApp.oPub.get(publics::UcetniMena).trimmed(); !accounting.isEmpty())
        model_.UcetniMena = accounting;
    model_.toCzk = [this](Decimal amount) { return appkody().castka_cizi_kc(amount, model_.Mena, model_.Kurz, false); };
    build();
    ActiveInput::setModal(true);
}

SplitDialog::~SplitDialog()
{
    ActiveInput::setModal(false);
}

QString SplitDialog::suffix(int k) const
{
    return k == 1 && !model_.layout().arrays ? QString() : QString::number(k);
}

Control* SplitDialog::box(const QString& stem, int k) const
{
    const QString name = stem + suffix(k);
    for (Control* control : controls()) {
        if (control->widget()->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return control;
    }
    return nullptr;
}

int SplitDialog::columnOf(CodeKind kind) const
{
    const auto& codes = model_.layout().codes;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i].kind == kind)
            return int(i) + 1;
    }
    return -1;
}

int SplitDialog::amountChars() const
{
    const bool threeRates =
        std::ranges::any_of(model_.layout().amounts, [](const AmountColumn& column) { return column.thirdRate; }) &&
        IsDPH3(dDatumDPH);
    return threeRates ? kAmountCharsOfThreeRates : kAmountChars;
}

int SplitDialog::columnOf(Amount amount) const
{
    const SplitLayout& layout = model_.layout();
    const int first = int(layout.codes.size()) + 1 + (layout.textLast ? 0 : 1);
    for (size_t i = 0; i < layout.amounts.size(); ++i) {
        if (layout.amounts[i].amount == amount)
            return first + int(i);
    }
    return -1;
}

zibtxt& SplitDialog::makeBox(QGridLayout& grid, int line, int column, Binding binding, const QString& name, int chars)
{
    auto* box = new zibtxt(*this, grid_, std::move(binding));
    box->named(name).chars(chars);
    box->widget()->setAccessibleName(name);
    grid.addWidget(box->widget()->parentWidget(), line, column);
    return *box;
}

ziblbl& SplitDialog::makeLabel(QGridLayout& grid, int line, int column, const QString& text, const QString& name,
                               int span)
{
    auto* label = new ziblbl(*this, grid_, Binding::holding(text));
    if (!name.isEmpty())
        label->named(name);
    grid.addWidget(label->widget()->parentWidget(), line, column, 1, span);
    return *label;
}

void SplitDialog::build()
{
    const SplitLayout& layout = model_.layout();
    if (layout.currency) {
        Panel& currency = body().row();
        currency.text("Měna:").named("lblMena");
        currency.display({}, model_.Mena).named("txtMena").chars(4);
        currency.text("Kurz:").named("lblKurz");
        currency.display({}, model_.Kurz).named("txtKurz").mask("999.999").chars(8);
        currency.stretch();
    }
    grid_ = &body().fill(new QWidget);
    auto* grid = new QGridLayout(grid_);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);

    // Headings: one set for the source line and the rows.
    for (size_t i = 0; i < layout.codes.size(); ++i) {
        const CodeColumn& column = layout.codes[i];
        if (column.caption.isEmpty())
            continue;
        const bool pair = i + 1 < layout.codes.size() && layout.codes[i + 1].caption.isEmpty();
        ziblbl& label = makeLabel(*grid, 0, int(i) + 1, column.caption, column.label, pair ? 2 : 1);
        codeWidgets_.emplace_back(label.widget()->parentWidget(), column.kind);
        if (pair)
            makeLabel(*grid, 1, int(i) + 1, "MD     D", "lblPuvTypZmenyMdD", 2);
    }
    const int textColumn = layout.textLast ? columnOf(layout.amounts.back().amount) + 1 : int(layout.codes.size()) + 1;
    makeLabel(*grid, 0, textColumn, "Text", "lblPuvtext");
    for (const AmountColumn& column : layout.amounts) {
        if (column.label.isEmpty())
            continue;
        const bool pair = column.amount == Amount::Castka && layout.style == SplitStyle::CashDesk;
        amountCaptions_[size_t(column.amount)] = column.caption;
        auto* label =
            new ziblbl(*this, grid_, [this, amount = column.amount] { return amountCaptions_[size_t(amount)]; });
        label->named(column.label);
        grid->addWidget(label->widget()->parentWidget(), 0, columnOf(column.amount), 1, pair ? 2 : 1);
        if (column.thirdRate)
            label->widget()->parentWidget()->setProperty("ldph3", true);
    }

    addSourceLine(*grid, 2);
    ziblbl& rows = makeLabel(*grid, 3, 0, layout.rowsCaption, "lblNov");
    rows.bold();
    for (int k = 1; k <= layout.rows; ++k)
        addRow(*grid, 3 + k, k);
    addRemainders(*grid, 4 + layout.rows);
    grid->setColumnStretch(textColumn, 1);

    // The pickers of all rows: never shown, run by the code checks.
    for (const CodeColumn& column : layout.codes) {
        auto* picker = new zibcmd(*this, grid_, "...", [this, kind = column.kind] { pick(1, kind); });
        picker->named(pickerName(column.kind));
        picker->widget()->parentWidget()->hide();
    }
}

void SplitDialog::addSourceLine(QGridLayout& grid, int line)
{
    const SplitLayout& layout = model_.layout();
    auto* caption = new QWidget(grid_);
    auto* captions = new QHBoxLayout(caption);
    captions->setContentsMargins({});
    if (layout.style == SplitStyle::Document || layout.style == SplitStyle::CashDesk) {
        // Two labels, as the source line of these splits has always been headed.
        captions->addWidget(makeLabel(grid, line, 0, "Z původního", "lblPuv").bold().widget()->parentWidget());
        captions->addWidget(makeLabel(grid, line, 0, "řádku:", "Ziblbl2").bold().widget()->parentWidget());
        captions->addStretch();
        grid.addWidget(caption, line, 0);
    } else {
        delete caption;
        makeLabel(grid, line, 0, layout.sourceCaption, "lblPuv").bold();
    }
    for (const CodeColumn& column : layout.codes) {
        const QString stem = boxStem(column.kind);
        zibtxt& box = makeBox(grid, line, columnOf(column.kind), model_.source.code(column.kind),
                              "txtPuv" + stem.mid(6), charsOf(column.kind));
        box.readOnly().enabledIf(never);
        codeWidgets_.emplace_back(box.widget()->parentWidget(), column.kind);
    }
    const int textColumn = layout.textLast ? columnOf(layout.amounts.back().amount) + 1 : int(layout.codes.size()) + 1;
    makeBox(grid, line, textColumn, model_.source.text, "txtPuvText", 10).readOnly().enabledIf(never);
    for (const AmountColumn& column : layout.amounts) {
        zibtxt& box = makeBox(grid, line, columnOf(column.amount), model_.source.amount(column.amount),
                              "txtPuv" + nameOf(column.amount), amountChars());
        box.mask(kAmountMask).readOnly();
        // The VAT amounts of the uct5 and cash-desk splits can be entered to be read; the rest is disabled.
        if (!isVatAmount(column.amount))
            box.enabledIf(never);
        if (column.thirdRate)
            box.widget()->parentWidget()->setProperty("ldph3", true);
    }
}

void SplitDialog::addRow(QGridLayout& grid, int line, int k)
{
    const SplitLayout& layout = model_.layout();
    SplitLine& row = model_.row(k);
    for (const CodeColumn& column : layout.codes) {
        zibtxt& box = makeBox(grid, line, columnOf(column.kind), kept(row.code(column.kind)),
                              boxStem(column.kind) + suffix(k), charsOf(column.kind));
        if (column.kind == CodeKind::Sloupec)
            box.mask("9.99.");
        box.aplLostFocus([this, k, kind = column.kind] { codeLeft(k, kind); });
        codeWidgets_.emplace_back(box.widget()->parentWidget(), column.kind);
    }
    const int textColumn = layout.textLast ? columnOf(layout.amounts.back().amount) + 1 : int(layout.codes.size()) + 1;
    makeBox(grid, line, textColumn, kept(row.text), "txtNovText" + suffix(k), 10);
    for (const AmountColumn& column : layout.amounts) {
        zibtxt& box = makeBox(grid, line, columnOf(column.amount), kept(row.amount(column.amount)),
                              "txtNov" + nameOf(column.amount) + suffix(k), amountChars());
        box.mask(kAmountMask);
        if (column.thirdRate)
            box.widget()->parentWidget()->setProperty("ldph3", true);
        if (!column.typed) {
            box.readOnly();
            continue;
        }
        box.widget()->installEventFilter(this);
        // A tool that writes into the box commits it without leaving it, so a change recomputes as well.
        if (layout.style == SplitStyle::TaxRecords || layout.style == SplitStyle::Accounting)
            box.aplLostFocus([this] { vypzustatk(); }).onChange([this] { vypzustatk(); });
        else
            box.onChange([this, k, amount = column.amount] {
                model_.vypradek(k, amount);
                refresh();
            });
    }
    const QString copy = layout.copyButton(k);
    if (!copy.isEmpty()) {
        auto* button = new zibcmd(*this, grid_, QString::fromUtf16(kDownArrow), [this, k] { novyradek(k); });
        button->named(copy).tip(kCopyTip);
        button->widget()->setAccessibleName(kCopyTip);
        button->widget()->setFixedWidth(28);
        grid.addWidget(button->widget()->parentWidget(), line,
                       columnOf(layout.amounts.back().amount) + (layout.textLast ? 2 : 1));
    }
}

void SplitDialog::addRemainders(QGridLayout& grid, int line)
{
    const SplitLayout& layout = model_.layout();
    makeLabel(grid, line, 0, layout.restCaption, "lblZustKcs").bold();
    for (const AmountColumn& column : layout.amounts) {
        zibtxt& box = makeBox(grid, line, columnOf(column.amount), model_.rest.amount(column.amount),
                              "txtZust" + nameOf(column.amount), amountChars());
        box.mask(kAmountMask).readOnly();
        if (!isVatAmount(column.amount))
            box.enabledIf(never);
        if (column.thirdRate)
            box.widget()->parentWidget()->setProperty("ldph3", true);
    }
    if (layout.style == SplitStyle::CashDesk) {
        // The CZK remainders of the VAT columns are kept, not shown.
        const Amount hidden[] = {Amount::Zaklad0Kc,   Amount::Zaklad5Kc, Amount::Zaklad22Kc,
                                 Amount::ZakladOsvKc, Amount::Dan5Kc,    Amount::Dan22Kc};
        int number = 6;
        for (Amount amount : hidden) {
            zibtxt& box = makeBox(grid, line, 0, model_.rest.amount(amount), QString("Zibtxt%1").arg(number++), 10);
            box.readOnly().enabledIf(never);
            box.widget()->parentWidget()->hide();
        }
    }
}

bool SplitDialog::Show()
{
    model_.open();
    showAccountColumns();
    refresh();
    showRates();
    return run();
}

void SplitDialog::showAccountColumns()
{
    const SplitLayout& layout = model_.layout();
    if (!layout.currency)
        return;
    const bool taxRecords = fconfig.lZibDanEvid();
    for (const auto& [widget, kind] : codeWidgets_) {
        const bool account = kind == CodeKind::Md || kind == CodeKind::D;
        const bool column = kind == CodeKind::Sloupec;
        if ((taxRecords && account) || (!taxRecords && column))
            widget->hide();
    }
}

void SplitDialog::showRates()
{
    const SplitLayout& layout = model_.layout();
    QString reduced, third, basic;
    if (layout.style == SplitStyle::Document) {
        reduced = twoPlaces(fconfig.nZibSazDph1());
        basic = twoPlaces(fconfig.nZibSazDph2());
    } else if (layout.style == SplitStyle::CashDesk) {
        const appkody oAppkody;
        oAppkody.vysvit_dph3(*this, dDatumDPH);
        reduced = czechRate(oAppkody.cDejSazbuSnizenou(dDatumDPH));
        third = czechRate(oAppkody.cDejSazbuZvlastni(dDatumDPH));
        basic = czechRate(oAppkody.cDejSazbuZakladni(dDatumDPH));
        if (Decimal::parse(third).value_or(Decimal()).isZero())
            third.clear();
    } else {
        return;
    }
    const auto rate = [](const QString& value, bool tax) {
        return value.isEmpty() ? QString() : (tax ? "DPH " : "") + value + " %";
    };
    amountCaptions_[size_t(Amount::Zaklad5)] = rate(reduced, false);
    amountCaptions_[size_t(Amount::Zaklad3)] = rate(third, false);
    amountCaptions_[size_t(Amount::Zaklad22)] = rate(basic, false);
    amountCaptions_[size_t(Amount::Dan5)] = rate(reduced, true);
    amountCaptions_[size_t(Amount::Dan3)] = rate(third, true);
    amountCaptions_[size_t(Amount::Dan22)] = rate(basic, true);
    refresh();
}

Value SplitDialog::get(const QString& name) const
{
    if (name.compare("lRetVal", Qt::CaseInsensitive) == 0)
        return lRetVal;
    if (const auto value = model_.property(name))
        return *value;
    throw Failure(0, QString("Vlastnost %1 neexistuje.").arg(name));
}

void SplitDialog::set(const QString& name, const Value& value)
{
    if (!model_.setProperty(name, value))
        throw Failure(0, QString("Vlastnost %1 neexistuje.").arg(name));
}

Value SplitDialog::element(const QString& array, int k) const
{
    if (const auto value = model_.element(array, k))
        return *value;
    throw Failure(0, QString("Pole %1(%2) neexistuje.").arg(array).arg(k));
}

void SplitDialog::vypzustatk()
{
    model_.vypzustatk();
    refresh();
}

void SplitDialog::novyradek(int k)
{
    const auto target = model_.novyradek(k);
    if (!target)
        return;
    refresh();
    if (Control* focused = box(model_.layout().copyFocus, *target))
        focused->focus();
}

bool SplitDialog::accept()
{
    const QStringList warnings = model_.okWarnings();
    for (const QString& warning : warnings)
        msg::vystraha(warning, "Rozúčtování řádku");
    if (!warnings.isEmpty())
        return false;
    // What remains is handed back as it stands now, also when no amount was touched.
    model_.vypzustatk();
    // An excess is refused while the rows are still there to be mended.
    if (const QString excess = model_.excess(); !excess.isEmpty()) {
        msg::vystraha(excess, windowTitle());
        return false;
    }
    return true;
}

void SplitDialog::codeLeft(int k, CodeKind kind)
{
    const QString typed = model_.row(k).code(kind);
    if (typed.trimmed().isEmpty() || snapshots_.holds(kind, typed))
        return;
    // The picker waits until the focus has settled, so that a click on Storno or Esc is not caught by it.
    QTimer::singleShot(0, this, [this, k, kind] { pickWhenSettled(k, kind); });
}

void SplitDialog::pickWhenSettled(int k, CodeKind kind)
{
    if (picking_ || !isVisible())
        return;
    if (QApplication::mouseButtons() != Qt::NoButton) {
        QTimer::singleShot(20, this, [this, k, kind] { pickWhenSettled(k, kind); });
        return;
    }
    if (QApplication::focusWidget() == cmdZrus.widget())
        return;
    // The user may have corrected the code meanwhile.
    const QString typed = model_.row(k).code(kind);
    if (typed.trimmed().isEmpty() || snapshots_.holds(kind, typed))
        return;
    // Without a list to pick from, the code stays as typed and the focus goes where the user sent it.
    if (codeListForm(codeKindInfo(kind).form).isEmpty())
        return;
    runAction([this, k, kind] { pick(k, kind); });
}

void SplitDialog::pick(int k, CodeKind kind)
{
    if (picking_)
        return;
    if (k < 2 || k > model_.rowCount())
        k = 1;
    picking_ = true;
    const auto done = qScopeGuard([this] { picking_ = false; });
    Control* own = box(boxStem(kind), k);
    const bool taxRecords = model_.layout().style == SplitStyle::TaxRecords;
    const CodePick request =
        codePick(kind, model_.row(k).code(kind), taxRecords ? std::optional(model_.lcPuvPV) : std::nullopt);
    const Picked picked = openCodeList(request);
    if (!picked.code) {
        // A list that picks nothing leaves the focus where the user sent it.
        if (own && picked.picker)
            own->focus();
        return;
    }
    Clock::pause(std::chrono::milliseconds(100));
    if (own)
        own->setValue(*picked.code);
    else
        model_.row(k).code(kind) = *picked.code;
    refresh();
    const auto column = std::ranges::find(model_.layout().codes, kind, &CodeColumn::kind);
    if (column != model_.layout().codes.end() && !column->pickFocus.isEmpty()) {
        if (Control* next = box(column->pickFocus, k))
            next->focus();
    }
}

bool SplitDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (Control* control = Control::of(qobject_cast<QWidget*>(watched)))
            amountEntered(*control);
    }
    return dlgwiz::eventFilter(watched, event);
}

void SplitDialog::amountEntered(Control& box)
{
    ActiveInput::registerBox(box, model_.layout().name + '.' + box.widget()->objectName());
}

} // namespace zepir::sibling
