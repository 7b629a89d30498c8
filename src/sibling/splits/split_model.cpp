#include "sibling/splits/split_model.h"

#include "platform/expr/expr.h"
#include "tables/papzmeny.h"

namespace zepir::sibling {
namespace {

constexpr Amount kVat[] = {Amount::ZakladOsv, Amount::Zaklad0, Amount::Zaklad5, Amount::Zaklad3,
                           Amount::Zaklad22,  Amount::Dan5,    Amount::Dan3,    Amount::Dan22};

QString propertyStem(CodeKind kind)
{
    return codeKindInfo(kind).property;
}

QString arrayName(CodeKind kind)
{
    return codeKindInfo(kind).array;
}

QString usualSource(CodeKind kind)
{
    return "lcPuv" + propertyStem(kind);
}

QString warehouseShort(CodeKind kind)
{
    return kind == CodeKind::Sklad ? "lcPuvSkl" : usualSource(kind);
}

QString numberedButtons(int row)
{
    if (row == 1)
        return "cmdPrekop1";
    return row <= 9 ? QString("Zibcmd%1").arg(row) : QString();
}

AmountColumn typed(Amount amount, const QString& caption, const QString& label, bool third = false)
{
    return {amount, caption, label, true, true, third};
}

AmountColumn computed(Amount amount, const QString& caption, const QString& label)
{
    return {amount, caption, label, false, true, false};
}

} // namespace

Amount czkOf(Amount vatAmount)
{
    return Amount(int(vatAmount) + 8);
}

bool isVatAmount(Amount amount)
{
    return int(amount) < 8;
}

QString nameOf(Amount amount)
{
    static const char* const names[] = {"ZakladOsv", "Zaklad0",   "Zaklad5",    "Zaklad3",     "Zaklad22",
                                        "Dan5",      "Dan3",      "Dan22",      "ZakladOsvKc", "Zaklad0Kc",
                                        "Zaklad5Kc", "Zaklad3Kc", "Zaklad22Kc", "Dan5Kc",      "Dan3Kc",
                                        "Dan22Kc",   "Castka",    "Kcs",        "pCastka"};
    return names[int(amount)];
}

const CodeKindInfo& codeKindInfo(CodeKind kind)
{
    static const CodeKindInfo kinds[kCodeKinds] = {
        {"Sloupec", "Sloupec", "txtNovSloupec", "cmdUcetSloupec", "UCTOSN", "ucet", "UctOsnS", "cDejUcet",
         "cZapisUcet"},
        {"Md", "MD", "txtNovMd", "cmdUcetMd", "UCTOSN", "ucet", "UctOsn", "cDejUcet", "cZapisUcet"},
        {"D", "D", "txtNovD", "cmdUcetD", "UCTOSN", "ucet", "UctOsn", "cDejUcet", "cZapisUcet"},
        {"Stred", "Stred", "txtNovStred", "cmdStred", "CISSTRED", "stred", "CisStred", "cDejStred", "cZapisStred"},
        {"Zakaz", "Zakazka", "txtNovZakaz", "cmdZakazka", "ZAK1", "zakazka", "Zak1", "cDejZak", "cZapisZak"},
        {"Akt", "Aktivita", "txtNovAktivita", "cmdAktivita", "CISAKT", "aktivita", "CisAkt", "cDejAkt", "cZapisAkt"},
        {"Sklad", "Sklad", "txtNovSklad", "cmdSklad", "CISSKL", "sklad", "CisSkl1", "cDejSklad", "cZapisSklad"},
        {"TypZmenyMD", "TypZmenyMD", "txtNovTypZmenyMD", "cmdTypZmenyMD", PAPZMENY::kod.table, PAPZMENY::kod.name,
         "PapZmeny", "cDejZmena", "cZapisZmena"},
        {"TypZmenyD", "TypZmenyD", "txtNovTypZmenyD", "cmdTypZmenyD", PAPZMENY::kod.table, PAPZMENY::kod.name,
         "PapZmeny", "cDejZmena", "cZapisZmena"},
        {"ICO", "ICO", "txtNovICO", "cmdICO", "CISICO", "ico", "CisIco", "cDejIco", "cZapisIco"},
    };
    return kinds[int(kind)];
}

QString boxStem(CodeKind kind)
{
    return codeKindInfo(kind).box;
}

QString pickerName(CodeKind kind)
{
    return codeKindInfo(kind).picker;
}

Expr columnFilter(const QString& pv)
{
    const Expr analytic =
        Expr::call(Fn::Len, {Expr::call(Fn::AllTrim, {Expr::field("ucet")})}) > Expr::constant(Value(3));
    if (pv.trimmed().isEmpty())
        return analytic;
    return Expr::binary(Op::And, analytic, Expr::field("pv") == Expr::constant(pv.trimmed()));
}

const SplitLayout& dlgUctdeLayout()
{
    static const SplitLayout layout = [] {
        SplitLayout split;
        split.name = "dlg_uctde";
        split.title = "Rozúčtování řádku";
        split.style = SplitStyle::TaxRecords;
        split.codes = {{CodeKind::Sloupec, "Sloupec", "lblPuvMd", "txtNovStred"},
                       {CodeKind::Stred, "Středisko", "lblPuvStred", "txtNovZakaz"},
                       {CodeKind::Zakazka, "Zakázka", "lblPuvZakaz", "txtNovAktivita"},
                       {CodeKind::Aktivita, "Aktivita", "lblPuvAktivita", "txtNovKcs"}};
        split.amounts = {typed(Amount::Kcs, "Kč", "lblPuvKcs")};
        split.summed = {Amount::Kcs};
        split.freeCodes = {CodeKind::Sloupec};
        split.freeAmounts = {Amount::Kcs};
        split.copied = {CodeKind::Sloupec, CodeKind::Stred, CodeKind::Zakazka, CodeKind::Aktivita};
        split.copyZeroes = {Amount::Kcs};
        split.copyFocus = "txtNovSloupec";
        split.required = {{CodeKind::Sloupec, "Sloupec nemůže být prázdný!"}};
        split.copyButton = numberedButtons;
        split.sourceProperty = usualSource;
        return split;
    }();
    return layout;
}

const SplitLayout& dlgUctLayout()
{
    static const SplitLayout layout = [] {
        SplitLayout split;
        split.name = "dlg_uct";
        split.title = "Rozúčtování řádku";
        split.style = SplitStyle::Accounting;
        split.codes = {{CodeKind::Md, "Má dáti", "lblPuvMd", "txtNovD"},
                       {CodeKind::D, "Dal", "lblPuvD", "txtNovStred"},
                       {CodeKind::Stred, "Středisko", "lblPuvStred", "txtNovZakaz"},
                       {CodeKind::Zakazka, "Zakázka", "lblPuvZakaz", "txtNovAktivita"},
                       {CodeKind::Aktivita, "Aktivita", "lblPuvAktivita", "txtNovSklad"},
                       {CodeKind::Sklad, "Sklad", "lblPuvSklad", "txtNovKcs"}};
        split.amounts = {typed(Amount::Kcs, "Kč", "lblPuvKcs")};
        split.summed = {Amount::Kcs};
        split.freeCodes = {CodeKind::Md, CodeKind::D};
        split.freeAmounts = {Amount::Kcs};
        split.copied = {CodeKind::Md,      CodeKind::D,        CodeKind::Stred,
                        CodeKind::Zakazka, CodeKind::Aktivita, CodeKind::Sklad};
        split.copyZeroes = {Amount::Kcs};
        split.copyFocus = "txtNovMd";
        split.required = {{CodeKind::Md, "Účet MD nemůže být prázdný!"}, {CodeKind::D, "Účet D nemůže být prázdný!"}};
        split.copyButton = numberedButtons;
        split.sourceProperty = usualSource;
        return split;
    }();
    return layout;
}

const SplitLayout& dlgUctpapLayout()
{
    static const SplitLayout layout = [] {
        SplitLayout split = dlgUctLayout();
        split.name = "dlg_uctpap";
        split.codes.back().pickFocus = "txtNovTypZmenyMD";
        split.codes.push_back({CodeKind::ZmenaMd, "Typ změny", "lblPuvTypZmeny", "txtNovTypZmenyD"});
        split.codes.push_back({CodeKind::ZmenaD, "", "", "txtNovKcs"});
        split.codes.push_back({CodeKind::Ico, "IČ", "lblPuvICO", "txtNovSklad"});
        split.copied.push_back(CodeKind::ZmenaMd);
        split.copied.push_back(CodeKind::ZmenaD);
        split.copied.push_back(CodeKind::Ico);
        return split;
    }();
    return layout;
}

namespace {

/// What the three splits of documents in a currency share.
SplitLayout documentSplit(const QString& name, SplitStyle style, int rows)
{
    SplitLayout split;
    split.name = name;
    split.title = "Rozepsání řádku";
    split.style = style;
    split.rows = rows;
    split.arrays = true;
    split.currency = true;
    split.rowsCaption = "rozepsat na:";
    split.restCaption = "Zůstává:";
    split.freeCodes = {CodeKind::Md,    CodeKind::D,       CodeKind::Sloupec,
                       CodeKind::Stred, CodeKind::Zakazka, CodeKind::Aktivita};
    split.freeAmounts = {Amount::Castka, Amount::Kcs};
    split.copied = {CodeKind::Sloupec, CodeKind::Md,      CodeKind::D,
                    CodeKind::Stred,   CodeKind::Zakazka, CodeKind::Aktivita};
    split.copyZeroes = {Amount::Castka, Amount::Kcs};
    split.copySkipsItself = true;
    split.sourceProperty = warehouseShort;
    return split;
}

} // namespace

const SplitLayout& dlgRadkybanLayout()
{
    static const SplitLayout layout = [] {
        SplitLayout split = documentSplit("dlg_radkyban", SplitStyle::Bank, 10);
        split.codes = {{CodeKind::Md, "Má dáti", "lblPuvMd", "txtNovD"},
                       {CodeKind::D, "Dal", "lblPuvD", "txtNovStred"},
                       {CodeKind::Sloupec, "Sloupec", "lblPuvSloupec", "txtNovStred"},
                       {CodeKind::Stred, "Středisko", "lblPuvStred", "txtNovZakaz"},
                       {CodeKind::Zakazka, "Zakázka", "lblPuvZakaz", "txtNovAktivita"},
                       {CodeKind::Aktivita, "Aktivita", "lblPuvAktivita", "txtNovCastka"}};
        split.textLast = true;
        split.amounts = {typed(Amount::Castka, "Částka", "lblPuvCastka"), computed(Amount::Kcs, "Kč", "lblPuvKcs")};
        split.summed = {Amount::Castka, Amount::Kcs, Amount::pCastka};
        split.copyFocus = "txtNovCastka";
        split.copyButton = [](int row) { return row <= 9 ? QString("cmdPrekop%1").arg(row) : QString(); };
        split.sourceProperty = usualSource;
        return split;
    }();
    return layout;
}

namespace {

std::vector<CodeColumn> documentCodes(bool columnFirst)
{
    std::vector<CodeColumn> codes = {{CodeKind::Md, "Má dáti", "lblPuvMd", ""},
                                     {CodeKind::D, "Dal", "lblPuvD", ""},
                                     {CodeKind::Stred, "Středisko", "lblPuvStred", ""},
                                     {CodeKind::Zakazka, "Zakázka", "lblPuvZakaz", ""},
                                     {CodeKind::Aktivita, "Aktivita", "lblPuvAktivita", ""},
                                     {CodeKind::Sklad, "Sklad", "lblPuvSklad", ""}};
    codes.insert(columnFirst ? codes.begin() : codes.begin() + 2, {CodeKind::Sloupec, "Sloupec", "lblPuvSloupec", ""});
    return codes;
}

} // namespace

const SplitLayout& dlgRadkyuct5Layout()
{
    static const SplitLayout layout = [] {
        SplitLayout split = documentSplit("dlg_radkyuct5", SplitStyle::Document, 5);
        split.codes = documentCodes(true);
        split.sourceCaption = "Z původního řádku:";
        // The captions of the rates come from the firm's settings when the dialog is made.
        split.amounts = {computed(Amount::Castka, "Částka", "lblPuvCastka"),
                         computed(Amount::Kcs, "Kč", "lblPuvKcs"),
                         typed(Amount::ZakladOsv, "Osvobozeno", "lblOsvC"),
                         typed(Amount::Zaklad0, "0 %", "lblNulaC"),
                         typed(Amount::Zaklad5, "", "lbl5C"),
                         typed(Amount::Zaklad22, "", "lbl22C"),
                         typed(Amount::Dan5, "", "Ziblbl1"),
                         typed(Amount::Dan22, "", "Ziblbl3")};
        split.summed = {Amount::ZakladOsv, Amount::Zaklad0, Amount::Zaklad5, Amount::Zaklad22, Amount::Dan5,
                        Amount::Dan22,     Amount::Castka,  Amount::Kcs,     Amount::pCastka};
        split.copyFocus = "txtNovCastka";
        split.copyButton = [](int row) { return row <= 4 ? QString("cmdPrekop%1").arg(row) : QString("Zibcmd5"); };
        return split;
    }();
    return layout;
}

const SplitLayout& dlgRadkypokLayout()
{
    static const SplitLayout layout = [] {
        SplitLayout split = documentSplit("dlg_radkypok", SplitStyle::CashDesk, 5);
        split.codes = documentCodes(false);
        split.amounts = {typed(Amount::ZakladOsv, "Osvobozeno", "lblOsvC"),
                         typed(Amount::Zaklad0, "0 %", "lblNulaC"),
                         typed(Amount::Zaklad5, "", "lbl22C"),
                         typed(Amount::Zaklad3, "", "lbl3C", true),
                         typed(Amount::Zaklad22, "", "Ziblbl1"),
                         typed(Amount::Dan5, "", "Ziblbl5"),
                         typed(Amount::Dan3, "", "Ziblbl3", true),
                         typed(Amount::Dan22, "", "Ziblbl4"),
                         computed(Amount::Castka, "Částka / Kč", "lblPuvCastka"),
                         computed(Amount::Kcs, "", "")};
        for (int i = 0; i < kAmounts; ++i)
            split.summed.push_back(Amount(i));
        split.copyFocus = "txtNovZakladOsv";
        split.copyButton = [](int row) { return QString("cmdPrekop%1").arg(row); };
        return split;
    }();
    return layout;
}

SplitModel::SplitModel(const SplitLayout& layout) : layout_(layout), rows_(size_t(layout.rows)) {}

void SplitModel::open()
{
    for (SplitLine& line : rows_)
        line = {};
    SplitLine& first = rows_.front();
    for (const CodeColumn& column : layout_.codes)
        first.code(column.kind) = source.code(column.kind);
    // The accounts of a hidden column travel with row 1 as well.
    for (CodeKind kind : layout_.copied)
        first.code(kind) = source.code(kind);
    first.text = source.text;
    // A split that is not touched leaves the whole line as its remainder.
    vypzustatk();
}

void SplitModel::vypradek(int k, Amount changed)
{
    SplitLine& line = row(k);
    const auto share = [&] {
        const Decimal whole = source.amount(Amount::Castka);
        line.amount(Amount::pCastka) =
            whole.isZero() ? Decimal() : source.amount(Amount::pCastka) * line.amount(Amount::Castka) / whole;
    };
    const auto convert = [this](Decimal amount) { return toCzk ? toCzk(amount) : amount; };
    switch (layout_.style) {
    case SplitStyle::TaxRecords:
    case SplitStyle::Accounting:
        break;
    case SplitStyle::Bank:
        line.amount(Amount::Kcs) = convert(line.amount(Amount::Castka));
        share();
        break;
    case SplitStyle::Document: {
        // The row's VAT is typed as the document has it, never derived from its base.
        Decimal sum;
        for (Amount amount : kVat)
            sum += line.amount(amount);
        line.amount(Amount::Castka) = sum;
        line.amount(Amount::Kcs) = sum;
        share();
        break;
    }
    case SplitStyle::CashDesk: {
        // A row stands as typed: the user gives its VAT as well.
        Decimal sum;
        for (Amount amount : kVat)
            sum += line.amount(amount);
        line.amount(Amount::Castka) = sum;
        const bool home = Mena.trimmed().compare(UcetniMena.trimmed(), Qt::CaseInsensitive) == 0;
        if (isVatAmount(changed))
            line.amount(czkOf(changed)) = home ? line.amount(changed) : convert(line.amount(changed));
        line.amount(Amount::Kcs) = home ? sum : convert(sum);
        share();
        break;
    }
    }
    vypzustatk();
}

void SplitModel::vypzustatk()
{
    for (Amount amount : layout_.summed) {
        Decimal sum;
        for (const SplitLine& line : rows_)
            sum += line.amount(amount);
        rest.amount(amount) = source.amount(amount) - sum;
    }
}

bool SplitModel::isFree(int k) const
{
    const SplitLine& line = row(k);
    for (CodeKind kind : layout_.freeCodes) {
        if (!line.code(kind).trimmed().isEmpty())
            return false;
    }
    for (Amount amount : layout_.freeAmounts) {
        if (!line.amount(amount).isZero())
            return false;
    }
    return true;
}

std::optional<int> SplitModel::novyradek(int k)
{
    if (k < 1 || k > rowCount())
        return std::nullopt;
    for (int target = 1; target <= rowCount(); ++target) {
        if ((layout_.copySkipsItself && target == k) || !isFree(target))
            continue;
        const SplitLine copied = row(k);
        SplitLine& into = row(target);
        for (CodeKind kind : layout_.copied)
            into.code(kind) = copied.code(kind);
        into.text = copied.text;
        for (Amount amount : layout_.copyZeroes)
            into.amount(amount) = {};
        return target;
    }
    return std::nullopt;
}

QString SplitModel::excess() const
{
    const auto exceeds = [](const Decimal& whole, const Decimal& taken) {
        return !taken.isZero() && (taken.abs() > whole.abs() || (taken < Decimal()) != (whole < Decimal()));
    };
    const auto exceedsAmount = [&] {
        Decimal rows;
        for (const SplitLine& line : rows_)
            rows += line.amount(Amount::Castka);
        const Decimal whole = source.amount(Amount::Castka);
        return !whole.isZero() && exceeds(whole, rows)
                   ? "Rozepsané částky přesahují částku původního řádku " + whole.toCzech(2) + "."
                   : QString();
    };
    const auto taken = [](std::initializer_list<Amount> amounts, const SplitLine& line) {
        Decimal sum;
        for (Amount amount : amounts)
            sum += line.amount(amount);
        return sum;
    };
    if (layout_.style == SplitStyle::Document || layout_.style == SplitStyle::CashDesk) {
        const std::initializer_list<Amount> bases = {Amount::ZakladOsv, Amount::Zaklad0, Amount::Zaklad5,
                                                     Amount::Zaklad3, Amount::Zaklad22};
        const std::initializer_list<Amount> vat = {Amount::Dan5, Amount::Dan3, Amount::Dan22};
        Decimal rowBases, rowVat;
        for (const SplitLine& line : rows_) {
            rowBases += taken(bases, line);
            rowVat += taken(vat, line);
        }
        // A line typed as its amount alone is shared out by its amount.
        if (taken(bases, source).isZero() && taken(vat, source).isZero())
            return exceedsAmount();
        if (exceeds(taken(bases, source), rowBases))
            return "Rozepsané základy přesahují základ původního řádku " + taken(bases, source).toCzech(2) + ".";
        if (exceeds(taken(vat, source), rowVat))
            return "Rozepsaná DPH přesahuje DPH původního řádku " + taken(vat, source).toCzech(2) + ".";
        return {};
    }
    return layout_.style == SplitStyle::Bank ? exceedsAmount() : QString();
}

QStringList SplitModel::okWarnings() const
{
    QStringList warnings;
    for (const SplitLine& line : rows_) {
        if (line.amount(Amount::Kcs).isZero())
            continue;
        for (const auto& [kind, warning] : layout_.required) {
            if (line.code(kind).trimmed().isEmpty())
                warnings.append(warning);
        }
    }
    return warnings;
}

QString SplitModel::rowSuffix(int k) const
{
    return k == 1 && !layout_.arrays ? QString() : QString::number(k);
}

std::optional<Value> SplitModel::property(const QString& name) const
{
    const auto is = [&name](const QString& candidate) { return name.compare(candidate, Qt::CaseInsensitive) == 0; };
    if (is("PocetRadku"))
        return Value(rowCount());
    if (is("Mena"))
        return Value(Mena);
    if (is("Kurz"))
        return Value(Kurz);
    if (is("lcPuvPV"))
        return Value(lcPuvPV);
    if (is("lnPuvReal_Kcs"))
        return Value(lnPuvReal_Kcs);
    if (is("lcPuvText"))
        return Value(source.text);
    for (int kind = 0; kind < kCodeKinds; ++kind) {
        if (is(layout_.sourceProperty(CodeKind(kind))) || is(usualSource(CodeKind(kind))))
            return Value(source.codes[size_t(kind)]);
    }
    for (int amount = 0; amount < kAmounts; ++amount) {
        if (is("lnPuv" + nameOf(Amount(amount))))
            return Value(source.amounts[size_t(amount)]);
        if (is("Zust" + nameOf(Amount(amount))))
            return Value(rest.amounts[size_t(amount)]);
    }
    for (int k = 1; k <= rowCount(); ++k) {
        const QString suffix = rowSuffix(k);
        const SplitLine& line = row(k);
        if (is("lcNovText" + suffix))
            return Value(line.text);
        if (is("lnNovKcs" + suffix))
            return Value(line.amount(Amount::Kcs));
        for (int kind = 0; kind < kCodeKinds; ++kind) {
            if (is("lcNov" + propertyStem(CodeKind(kind)) + suffix))
                return Value(line.codes[size_t(kind)]);
        }
    }
    return std::nullopt;
}

bool SplitModel::setProperty(const QString& name, const Value& value)
{
    const auto is = [&name](const QString& candidate) { return name.compare(candidate, Qt::CaseInsensitive) == 0; };
    if (is("Mena"))
        Mena = as<QString>(value);
    else if (is("Kurz"))
        Kurz = as<Decimal>(value);
    else if (is("lcPuvPV"))
        lcPuvPV = as<QString>(value);
    else if (is("lnPuvReal_Kcs"))
        lnPuvReal_Kcs = as<Decimal>(value);
    else if (is("lcPuvText"))
        source.text = as<QString>(value);
    else {
        for (int kind = 0; kind < kCodeKinds; ++kind) {
            if (is(layout_.sourceProperty(CodeKind(kind)))) {
                source.codes[size_t(kind)] = as<QString>(value);
                return true;
            }
        }
        for (int amount = 0; amount < kAmounts; ++amount) {
            if (is("lnPuv" + nameOf(Amount(amount)))) {
                source.amounts[size_t(amount)] = as<Decimal>(value);
                return true;
            }
        }
        return false;
    }
    return true;
}

std::optional<Value> SplitModel::element(const QString& array, int k) const
{
    if (k < 1 || k > rowCount())
        return std::nullopt;
    const SplitLine& line = row(k);
    if (array.compare("Poznamka", Qt::CaseInsensitive) == 0)
        return Value(line.text);
    for (int kind = 0; kind < kCodeKinds; ++kind) {
        if (array.compare(arrayName(CodeKind(kind)), Qt::CaseInsensitive) == 0)
            return Value(line.codes[size_t(kind)]);
    }
    for (int amount = 0; amount < kAmounts; ++amount) {
        if (array.compare(nameOf(Amount(amount)), Qt::CaseInsensitive) == 0)
            return Value(line.amounts[size_t(amount)]);
    }
    return std::nullopt;
}

} // namespace zepir::sibling
