#include "sibling/dialogs/dlgdankalk.h"

#include "framework/context/aplikace.h"
#include "framework/sys/text.h"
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
    struct Rate {
        const char* suffix;
        Decimal rate;
    };
    const Rate rates[] = {{"22", fconfig.nZibSazDph2()}, {"5", fconfig.nZibSazDph1()}, {"3", fconfig.nZibSazDph3()}};
    for (int i = 0; i < 3; ++i) {
        VatRow& row = (backward ? backward_ : forward_)[i];
        const QString stem = QString(backward ? "ZpetDph" : "Dph") + rates[i].suffix;
        const Decimal rate = rates[i].rate;
        const bool basic = i == 0;
        Panel& line = block.row();
        line.text(rateCaption(rate)).named("lbl" + stem).label()->setFixedWidth(kCaptionWidth);
        zibtxt& input = line.field("", row.input)
                            .mask(kAmountMask)
                            .named("txt" + stem + (backward ? "celkem" : "zaklad"))
                            .aplValid([this, &row, rate, backward, basic] {
                                if (backward && !basic)
                                    lPredatZadanyText = false;
                                if (row.input.isZero()) {
                                    row.tax = row.result = 0;
                                    return Verdict(true);
                                }
                                const TaxCalculation done =
                                    backward ? vatFromTotal(row.input, rate) : vatFromBase(row.input, rate);
                                row.tax = done.tax;
                                row.result = done.result;
                                nPoslKalk = done.result;
                                nPoslDan = done.tax;
                                lPredatZadanyText = !backward;
                                if (!backward)
                                    nPoslZadany = row.input;
                                return Verdict(true);
                            });
        zibtxt& tax = line.display("", row.tax).mask(kAmountMask).named("txt" + stem + "dan");
        zibtxt& result =
            line.display("", row.result).mask(kAmountMask).named("txt" + stem + (backward ? "zaklad" : "celkem"));
        line.stretch();
        if (i == 0)
            fitColumns(columns, {&input, &tax, &result});
    }
}

void dlgdankalk::addIncomeTaxBlock()
{
    Panel& block = body().group("DAŇ Z PŘÍJMŮ");
    const std::vector<ziblbl*> columns = header(block, {"Základ", "Daň", "Čistý příjem"});
    const std::pair<const char*, const char*> rows[] = {
        {"DP právnických osob", "Dpp"}, {"DP fyzických osob", "Dpf"}, {"DP fyz.osob (měsíční)", "Dpm"}};
    for (int i = 0; i < 3; ++i) {
        VatRow& row = income_[i];
        const QString stem = rows[i].second;
        Panel& line = block.row();
        line.text(rows[i].first).label()->setFixedWidth(kCaptionWidth);
        // The income tax of the year is not computed yet; the row shows zeros until it is.
        zibtxt& input =
            line.field("", row.input).mask(kAmountMask).named("txt" + stem + "zaklad").enabledIf([] { return false; });
        zibtxt& tax = line.display("", row.tax).mask(kAmountMask).named("txt" + stem + "dan");
        zibtxt& result = line.display("", row.result).mask(kAmountMask).named("txt" + stem + "cisty");
        line.stretch();
        if (i == 0)
            fitColumns(columns, {&input, &tax, &result});
    }
}

void dlgdankalk::addPenaltyBlock()
{
    Panel& block = body().group("VÝPOČET PENÁLE");
    const std::vector<ziblbl*> columns = header(block, {"Částka", "Dnů", "%", "Penále"});
    const auto compute = [this] {
        if ((pencastka.abs() + pendnu.abs() + penproc.abs()).isZero()) {
            penpenale = 0;
            return Verdict(true);
        }
        penpenale = penalty(pencastka, pendnu, penproc);
        nPoslKalk = nPoslDan = penpenale;
        lPredatZadanyText = false;
        return Verdict(true);
    };
    Panel& line = block.row();
    line.text("Penále").label()->setFixedWidth(kCaptionWidth);
    zibtxt& amount = line.field("", pencastka).mask(kAmountMask).named("txtPencastka").aplValid(compute);
    zibtxt& days = line.field("", pendnu).mask("99999").named("txtPendnu").aplValid(compute);
    zibtxt& percent = line.field("", penproc).mask("9.99").named("txtPenproc").aplValid(compute);
    zibtxt& result = line.display("", penpenale).mask(kAmountMask).named("txtPenpenale");
    line.stretch();
    fitColumns(columns, {&amount, &days, &percent, &result});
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
    if (const QString paired = pairedTaxField(control->widget()->objectName()); !paired.isEmpty()) {
        for (Control* other : control->form().controls()) {
            if (other->widget()->objectName().compare(paired, Qt::CaseInsensitive) == 0 &&
                containerOf(*other) == containerOf(*control))
                other->setValue(nPoslDan);
        }
    }
    target_.putNumber(lPredatZadanyText ? nPoslZadany : nPoslKalk);
}

} // namespace zepir::sibling
