#include "sibling/dialogs/dlgdankalk.h"

#include "framework/calc/income_tax.h"
#include "framework/context/aplikace.h"
#include "framework/sys/text.h"
#include "framework/ui/grid/zibgrd.h"
#include "sibling/core/settings.h"
#include "sibling/core/vat.h"

#include <QLabel>

namespace zepir::sibling {
namespace {

/// True while "Zápis" writes, so that the target's handlers know where the value comes from.
inline constexpr Public<bool> llDanKalkOK{"llDanKalkOK"};

constexpr char kAmountMask[] = "999999999.99";
constexpr int kCaptionWidth = 150;

/// The panel that holds a control: the container in which its tax field is sought.
const QWidget* containerOf(const Control& control)
{
    for (const QWidget* parent = control.widget()->parentWidget(); parent; parent = parent->parentWidget())
        if (dynamic_cast<const Panel*>(parent))
            return parent;
    return nullptr;
}

/// The rate as the tax texts write it, with one decimal and a dot: "DPH 21.0%".
QString rateCaption(Decimal rate)
{
    return "DPH " + dph2str(rate).trimmed() + "%";
}

} // namespace

TaxCalculation vatFromBase(Decimal base, Decimal rate)
{
    const Decimal tax = Zaokrouhli(base * rate / 100);
    return {tax, base + tax};
}

TaxCalculation vatFromTotal(Decimal total, Decimal rate)
{
    const Decimal tax = Zaokrouhli(total * rate / (rate + 100));
    return {tax, total - tax};
}

Decimal penalty(Decimal amount, Decimal days, Decimal percentPerDay)
{
    return (amount * days * percentPerDay / 100).rounded(2);
}

QString pairedTaxField(const QString& baseField)
{
    const QString name = baseField.trimmed();
    if (name.size() <= 9 || !name.startsWith("TXTZAKLAD", Qt::CaseInsensitive))
        return {};
    return "txtDan" + name.mid(9);
}

int pairedTaxColumn(const QString& source, int column)
{
    const QString table = source.trimmed().toUpper();
    // Cash-desk receipt items, and the items of advance tax documents of receivables and payables.
    if (table == "POKLADR")
        return column == 17 ? 19 : column == 18 ? 20 : 0;
    if (table == "POH1DZ" || table == "ZAV1DZ")
        return column == 4 ? 6 : column == 5 ? 7 : 0;
    return 0;
}

dlgdankalk::dlgdankalk(CapturedField target) : zibdlg("dlgdankalk", "Daňová kalkulačka"), target_(std::move(target))
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    cmdOk.text("\\<Zápis");
    cmdZrus.text("\\<Konec");
    addVatBlock(false);
    addVatBlock(true);
    addIncomeTaxBlock();
    addPenaltyBlock();
}

std::vector<ziblbl*> dlgdankalk::header(Panel& block, const QStringList& captions)
{
    Panel& line = block.row();
    line.text("").label()->setFixedWidth(kCaptionWidth);
    std::vector<ziblbl*> labels;
    for (const QString& caption : captions)
        labels.push_back(&line.text(caption).bold());
    line.stretch();
    return labels;
}

void dlgdankalk::fitColumns(const std::vector<ziblbl*>& captions, const std::vector<zibtxt*>& boxes)
{
    // The column captions stand over the boxes of the first row.
    for (size_t i = 0; i < captions.size() && i < boxes.size(); ++i)
        captions[i]->label()->setFixedWidth(boxes[i]->widget()->sizeHint().width());
}

void dlgdankalk::addVatBlock(bool backward)
{
    Panel& block = body().group("DAŇ Z PŘIDANÉ HODNOTY");
    const std::vector<ziblbl*> columns =
        header(block, backward ? QStringList{"Celkem", "Daň", "Základ"} : QStringList{"Základ", "Daň", "Celkem"});
    struct Line {
        const char* label;
        const char* input;
        const char* tax;
        const char* result;
        Decimal rate;
        Verdict (dlgdankalk::*compute)();
    };
    const Line forward[] = {
        {"lblDph22", "txtDph22zaklad", "txtDph22dan", "txtDph22celkem", fconfig.nZibSazDph2(), &dlgdankalk::vypdph22},
        {"lblDph5", "txtDph5zaklad", "txtDph5dan", "txtDph5celkem", fconfig.nZibSazDph1(), &dlgdankalk::vypdph5},
        {"lblDph3", "txtDph3zaklad", "txtDph3dan", "txtDph3celkem", fconfig.nZibSazDph3(), &dlgdankalk::vypdph3}};
    const Line back[] = {{"lblZpetDph22", "txtZpetDph22celkem", "txtZpetDph22dan", "txtZpetDph22zaklad",
                          fconfig.nZibSazDph2(), &dlgdankalk::zpetdph22},
                         {"lblZpetDph5", "txtZpetDph5celkem", "txtZpetDph5dan", "txtZpetDph5zaklad",
                          fconfig.nZibSazDph1(), &dlgdankalk::zpetdph5},
                         {"lblZpetDph3", "txtZpetDph3celkem", "txtZpetDph3dan", "txtZpetDph3zaklad",
                          fconfig.nZibSazDph3(), &dlgdankalk::zpetdph3}};
    for (int i = 0; i < 3; ++i) {
        const Line& line = (backward ? back : forward)[i];
        VatRow& row = (backward ? backward_ : forward_)[i];
        row.rate = line.rate;
        Panel& cells = block.row();
        cells.text(rateCaption(line.rate)).named(line.label).label()->setFixedWidth(kCaptionWidth);
        zibtxt& input =
            cells.field("", row.input).mask(kAmountMask).named(line.input).aplValid([this, compute = line.compute] {
                return (this->*compute)();
            });
        zibtxt& tax = cells.display("", row.tax).mask(kAmountMask).named(line.tax);
        zibtxt& result = cells.display("", row.result).mask(kAmountMask).named(line.result);
        cells.stretch();
        if (i == 0)
            fitColumns(columns, {&input, &tax, &result});
    }
}

Verdict dlgdankalk::vat(VatRow& row, bool backward)
{
    if (row.input.isZero()) {
        row.tax = row.result = 0;
        return true;
    }
    const TaxCalculation done = backward ? vatFromTotal(row.input, row.rate) : vatFromBase(row.input, row.rate);
    row.tax = done.tax;
    row.result = done.result;
    nPoslKalk = done.result;
    nPoslDan = done.tax;
    lPredatZadanyText = !backward;
    if (!backward)
        nPoslZadany = row.input;
    return true;
}

Verdict dlgdankalk::vypdph22()
{
    return vat(forward_[0], false);
}

Verdict dlgdankalk::vypdph5()
{
    return vat(forward_[1], false);
}

Verdict dlgdankalk::vypdph3()
{
    return vat(forward_[2], false);
}

Verdict dlgdankalk::zpetdph22()
{
    return vat(backward_[0], true);
}

// The reduced rates forget a forward base even when their total is 0.
Verdict dlgdankalk::zpetdph5()
{
    lPredatZadanyText = false;
    return vat(backward_[1], true);
}

Verdict dlgdankalk::zpetdph3()
{
    lPredatZadanyText = false;
    return vat(backward_[2], true);
}

namespace {

// The rows' taxes: of legal persons, of natural persons for the year, and monthly.
Decimal legalPersons(Decimal base, const QString& year)
{
    return as<Decimal>(danprav(base, year));
}

Decimal naturalPersons(Decimal base, const QString& year)
{
    return as<Decimal>(danfyzo(base, year));
}

constexpr Decimal (*kIncomeTaxes[])(Decimal, const QString&) = {legalPersons, naturalPersons, danmes};

} // namespace

void dlgdankalk::addIncomeTaxBlock()
{
    Panel& block = body().group("DAŇ Z PŘÍJMŮ");
    const std::vector<ziblbl*> columns = header(block, {"Základ", "Daň", "Čistý příjem"});
    struct Line {
        const char* caption;
        const char* input;
        const char* tax;
        const char* net;
    };
    const Line lines[] = {{"DP právnických osob", "txtDppzaklad", "txtDppdan", "txtDppcisty"},
                          {"DP fyzických osob", "txtDpfzaklad", "txtDpfdan", "txtDpfcisty"},
                          {"DP fyz.osob (měsíční)", "txtDpmzaklad", "txtDpmdan", "txtDpmcisty"}};
    for (int i = 0; i < 3; ++i) {
        VatRow& row = income_[i];
        Panel& cells = block.row();
        cells.text(lines[i].caption).label()->setFixedWidth(kCaptionWidth);
        zibtxt& input = cells.field("", row.input).mask(kAmountMask).named(lines[i].input).aplValid([this, i] {
            return incomeTax(income_[i], kIncomeTaxes[i]);
        });
        zibtxt& tax = cells.display("", row.tax).mask(kAmountMask).named(lines[i].tax);
        zibtxt& result = cells.display("", row.result).mask(kAmountMask).named(lines[i].net);
        cells.stretch();
        if (i == 0)
            fitColumns(columns, {&input, &tax, &result});
    }
}

Verdict dlgdankalk::incomeTax(VatRow& row, Decimal (*tax)(Decimal, const QString&))
{
    if (row.input.isZero()) {
        row.tax = row.result = 0;
        return true;
    }
    row.tax = tax(row.input, fconfig.cZibRok());
    row.result = row.input - row.tax;
    nPoslKalk = row.result;
    nPoslDan = row.tax;
    lPredatZadanyText = false;
    return true;
}

void dlgdankalk::addPenaltyBlock()
{
    Panel& block = body().group("VÝPOČET PENÁLE");
    const std::vector<ziblbl*> columns = header(block, {"Částka", "Dnů", "%", "Penále"});
    const auto compute = [this] { return vyppen(); };
    Panel& line = block.row();
    line.text("Penále").label()->setFixedWidth(kCaptionWidth);
    zibtxt& amount = line.field("", pencastka).mask(kAmountMask).named("txtPencastka").aplValid(compute);
    zibtxt& days = line.field("", pendnu).mask("99999").named("txtPendnu").aplValid(compute);
    zibtxt& percent = line.field("", penproc).mask("9.99").named("txtPenproc").aplValid(compute);
    zibtxt& result = line.display("", penpenale).mask(kAmountMask).named("txtPenpenale");
    line.stretch();
    fitColumns(columns, {&amount, &days, &percent, &result});
}

Verdict dlgdankalk::vyppen()
{
    if ((pencastka.abs() + pendnu.abs() + penproc.abs()).isZero()) {
        penpenale = 0;
        return true;
    }
    penpenale = penalty(pencastka, pendnu, penproc);
    nPoslKalk = nPoslDan = penpenale;
    lPredatZadanyText = false;
    return true;
}

bool dlgdankalk::accept()
{
    oApp.oPub.set(llDanKalkOK, true);
    hide();
    write();
    oApp.oPub.set(llDanKalkOK, false);
    return true;
}

void dlgdankalk::cancelled()
{
    oApp.oPub.set(llDanKalkOK, false);
}

void dlgdankalk::write()
{
    Control* control = target_.control();
    if (!control)
        return;
    const QString amount = nPoslKalk.toCzech(2);
    const ValueType type = typeOf(control->value());
    if (type == ValueType::Text) {
        target_.putPhrase(target_.isMemo() ? 2 : 1, amount);
        return;
    }
    if (!isNumeric(type))
        return;
    if (zibgrd* grid = zibgrd::of(control->widget())) {
        const std::vector<GridColumn*> columns = grid->columns();
        const auto target =
            std::ranges::find_if(columns, [control](const GridColumn* column) { return column->isEditedBy(*control); });
        const QString source =
            grid->cursor().alias().isEmpty() ? grid->cursor().definition().name : grid->cursor().alias();
        const int paired = target == columns.end() ? 0 : pairedTaxColumn(source, int(target - columns.begin()) + 1);
        if (paired > 0 && size_t(paired) <= columns.size() && columns[size_t(paired - 1)]->field())
            grid->cursor().set(columns[size_t(paired - 1)]->field()->name, nPoslDan);
    } else if (const QString paired = pairedTaxField(control->widget()->objectName()); !paired.isEmpty()) {
        for (Control* other : control->form().controls()) {
            if (other->widget()->objectName().compare(paired, Qt::CaseInsensitive) == 0 &&
                containerOf(*other) == containerOf(*control))
                other->setValue(nPoslDan);
        }
    }
    target_.putNumber(lPredatZadanyText ? nPoslZadany : nPoslKalk);
}

} // namespace zepir::sibling
