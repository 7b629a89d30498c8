#include "sibling/lookup/openings.h"

#include "framework/context/product.h"
#include "platform/core/date.h"
#include "sibling/accounting/payment_candidates.h"
#include "sibling/core/settings.h"
#include "sibling/lookup/pedal.h"

#include <cstdlib>
#include <initializer_list>

namespace zepir::sibling {
namespace {

// Conditions. A value of the transfer object enters a condition only as a value.

Expr f(const char* name)
{
    return Expr::field(QString(name).toLower());
}

Expr c(const Value& value)
{
    return Expr::constant(value);
}

/// The lists' plain comparison of a text: the field begins with the value, over the value's length.
Expr equal(const char* field, const QString& value)
{
    return Expr::call(Fn::Left, {f(field), c(int(value.size()))}) == c(value);
}

/// Both texts agree in full.
Expr exactly(const Expr& subject, const QString& value)
{
    return subject == c(value);
}

Expr exactly(const char* field, const QString& value)
{
    return exactly(f(field), value);
}

Expr alltrim(const Expr& subject)
{
    return Expr::call(Fn::AllTrim, {subject});
}

Expr rtrimmed(const Expr& subject)
{
    return Expr::call(Fn::Trim, {subject});
}

Expr upper(const Expr& subject)
{
    return Expr::call(Fn::Upper, {subject});
}

Expr isFalse(const char* field)
{
    return !f(field);
}

/// The part, when it is not blank, stands somewhere in the whole; letter case counts.
Expr occursWithin(const Expr& part, const Expr& whole)
{
    return !isBlank(part) && Expr::call(Fn::At, {part, whole}) > 0;
}

Expr oneOf(const Expr& subject, const std::vector<Value>& values)
{
    return inList(subject, values);
}

/// A store code as the cards keep it: cut or filled with blanks to three characters.
QString storeCode(const QString& code)
{
    return code.leftJustified(3, ' ', true);
}

/// The types of `nDejTyp`, one a digit of the whole number: every digit, or as the order lists count them, the n-th
/// only when the number exceeds 10 to the power n-1, up to five.
std::vector<Value> typesOf(const Decimal& number, bool everyDigit)
{
    const QString digits = QString::number(std::abs(number.truncated().toInt()));
    std::vector<Value> types;
    Decimal threshold(1);
    for (qsizetype i = 0; i < digits.size(); ++i, threshold = threshold * 10) {
        if (!everyDigit && (i >= 5 || (i > 0 && number <= threshold)))
            break;
        types.emplace_back(QString(digits[i]));
    }
    return types;
}

Expr packaging(const PickValues& in)
{
    const bool obal = in.flag("lDejObal");
    const bool finp = in.flag("lDejFinP");
    if (obal && finp)
        return f("lobal") || f("lfinp");
    if (obal)
        return f("lobal");
    if (finp)
        return f("lfinp");
    return {};
}

bool given(const PickValues& in, const char* name)
{
    return !in.text(name).trimmed().isEmpty();
}

// Positioning.

struct Seek {
    const char* parameter;
    const char* tag;
};

void orderBy(pedal& p, const char* tag)
{
    p.table().setOrder(QString(tag).toLower());
}

void seekValue(pedal& p, const QString& value)
{
    p.table().seekNearest(value);
}

void orderSeek(pedal& p, const char* tag, const char* parameter)
{
    orderBy(p, tag);
    seekValue(p, p.values().text(parameter));
}

/// The first parameter that is not empty decides; when all are empty, the last pair, whatever its value.
void cascade(pedal& p, std::initializer_list<Seek> steps)
{
    const Seek* chosen = std::prev(steps.end());
    for (const Seek& step : steps) {
        if (given(p.values(), step.parameter)) {
            chosen = &step;
            break;
        }
    }
    orderSeek(p, chosen->tag, chosen->parameter);
}

/// Stands on the value through a tag without changing the order, then sorts by the column of `sortBy` if it can.
void searchThrough(pedal& p, const char* tag, const QString& value, const char* sortBy = nullptr)
{
    Cursor probe = p.table().clone();
    probe.setOrder(QString(tag).toLower());
    probe.seekNearest(value);
    p.table().goTo(probe.recno());
    if (sortBy)
        p.setordercolumn(sortBy);
}

void searchCascade(pedal& p, std::initializer_list<Seek> steps)
{
    const Seek* chosen = std::prev(steps.end());
    for (const Seek& step : steps) {
        if (given(p.values(), step.parameter)) {
            chosen = &step;
            break;
        }
    }
    searchThrough(p, chosen->tag, p.values().text(chosen->parameter));
}

// The rules of the lists.

Expr cashCondition(const PickValues& in)
{
    return f("danzal") && isBlank(f("dokladdz")) && equal("pv", beginsWith(in.text("cDejDruh"), "P") ? "P" : "V");
}

void banka(pedal& p)
{
    p.tableFilter(cashCondition(p.values()));
    orderBy(p, "doklad");
}

void poklad(pedal& p)
{
    p.formFilter(cashCondition(p.values()));
    orderSeek(p, "doklad", "cDejDoklad");
}

void poklad_z(pedal& p)
{
    p.tableFilter(cashCondition(p.values()));
    orderSeek(p, "doklad", "cDejDoklad");
}

void cisdokl(pedal& p)
{
    PickValues& in = p.values();
    const QString group = in.text("cDejSkupina");
    bool grouped = false;
    Expr condition;
    if (!group.trimmed().isEmpty()) {
        condition = beginsWith(group, "XP") ? equal("skupina", "FP") || equal("skupina", "OP")
                                            : occursWithin(rtrimmed(f("skupina")), c(group.trimmed()));
        p.tableFilter(condition);
        grouped = true;
    }
    // A caller that names no branch asks for none.
    if (in.has("nDejPobocka")) {
        if (in.number("nDejPobocka") == -99 && fconfig.nZibPobocka() == 0 && !fconfig.lZib_nepobocky())
            in.write("nDejPobocka", 0);
        if (const Decimal branch = in.number("nDejPobocka"); branch != -99)
            p.tableFilter((grouped ? condition : p.tableCondition()) && f("pobocka") == c(branch));
    }
    searchThrough(p, "druh", in.text("cDejDruh"), "cisdokl.druh");
}

void cisico(pedal& p)
{
    PickValues& in = p.values();
    if (const std::optional<Expr> own = in.condition("cFilter")) {
        // The caller's condition is applied as it stands, in place of the name pattern.
        p.tableFilter(*own);
    } else if (beginsWith(in.text("cDejNazev"), "*")) {
        const QString part = in.text("cDejNazev").mid(1).trimmed();
        in.write("cDejNazev", part);
        p.tableFilter(contains(f("nazev"), part));
    }
    if (given(in, "cDejIco"))
        searchThrough(p, "ico", in.text("cDejIco"), "cisico.ico");
    else if (given(in, "cDejUcet"))
        searchThrough(p, "ucet", in.text("cDejUcet"), "cisico.ucet");
    else if (given(in, "cDejIBAN"))
        searchThrough(p, "iban", in.text("cDejIBAN"), "cisico.iban");
    else
        searchThrough(p, "nazev", in.text("cDejNazev"), "cisico.nazev");
}

void cisrady(pedal& p)
{
    PickValues& in = p.values();
    Expr condition;
    if (in.number("nDejPobocka") != 0)
        condition = condition && f("pobocka") == c(in.number("nDejPobocka"));
    if (given(in, "cDejSkupina"))
        condition = condition && matches(c(in.text("cDejSkupina")), f("skupina"), '.');
    p.tableFilter(condition);
}

void cissklprv(pedal& p)
{
    if (p.table().order())
        seekValue(p, p.values().text("cDejPrvek"));
}

void cissklsl(pedal& p)
{
    PickValues& in = p.values();
    const Value date = in.value("dzapisdatum");
    if (!isEmpty(date)) {
        if (typeOf(date) == ValueType::Text)
            in.write("dzapisdatum", parseDate(as<QString>(date)).value_or(QDate()));
        // The date is read from the transfer object whenever the filter is evaluated.
        const Expr day = Expr::field("oparametry", "dzapisdatum");
        p.filtrh = p.filtrh && day >= Expr::call(Fn::Ttod, {f("termod")}) && day <= Expr::call(Fn::Ttod, {f("termdo")});
        p.tableFilter(p.filtrh);
    }
    if (given(in, "cDejNazev")) {
        orderBy(p, "nazcit");
        seekValue(p, in.text("cDejNazev") + in.text("cDejKod"));
    }
}

void obj4(pedal& p)
{
    PickValues& in = p.values();
    Expr condition = isFalse("nenabizet");
    if (given(in, "cDejSklad"))
        condition = condition && f("sklad") == c(storeCode(in.text("cDejSklad")));
    if (in.number("nDejTyp") > 0)
        condition = condition && oneOf(f("typ"), typesOf(in.number("nDejTyp"), false));
    condition = condition && packaging(in);
    p.filtrh = p.puvfiltrh = condition;
    p.tableFilter(condition);
    searchCascade(
        p, {{"cDejOznaceni", "oznaceni"}, {"cDejZkrNazev", "nazevz"}, {"cDejEAN", "ean"}, {"cDejNazev", "nazev"}});
}

/// "OBJPRI" and "OBJVYD": the open orders of the partner.
void openOrders(pedal& p, bool received)
{
    PickValues& in = p.values();
    const char* partner = received ? "icoodb" : "icodod";
    const Expr open = oneOf(f("stavobj"), {QString(pedal::mNevyrizena), QString(pedal::mCastecne)});
    const std::optional<Expr> own = in.condition("cFilter");
    const bool partnerGiven = given(in, "cDejIco");
    const bool summary = in.flag("lDejSouhrnna");
    Expr condition;
    if (own) {
        condition = *own;
    } else if (!summary) {
        condition = partnerGiven ? exactly(partner, in.text("cDejIco")) && open : open;
    } else {
        condition = partnerGiven ? exactly(partner, in.text("cDejIco")) : isBlank(f(partner));
        if (received)
            condition = condition && exactly(alltrim(f("prijemce")), in.text("cDejPrijemce")) &&
                        exactly(alltrim(f("foruhr")), in.text("cDejForUhr"));
        condition = condition && open;
    }
    if (received && !own && given(in, "cDejMena"))
        condition = condition && equal("mena", in.text("cDejMena"));
    if (!fconfig.lZibSklSD1() && given(in, "cDejSklad") && !own)
        condition = condition && equal("sklad", in.text("cDejSklad"));
    p.formFilter(condition);
}

void objpri(pedal& p)
{
    openOrders(p, true);
    cascade(p, {{"cDejDoklad", "doklad"}, {"cDejIco", "icoodb"}, {"cDejNazev", "nazodb"}});
}

void objvyd(pedal& p)
{
    openOrders(p, false);
    cascade(p, {{"cDejDoklad", "doklad"}, {"cDejIco", "icodod"}, {"cDejJmeno", "nazdod"}});
}

void poh1(pedal& p)
{
    PickValues& in = p.values();
    Expr condition;
    if (given(in, "cDejMena"))
        condition = equal("mena", in.text("cDejMena"));
    else if (const std::optional<Expr> own = in.condition("cDejFilter"))
        condition = *own;
    if (given(in, "cDejIco"))
        condition = condition && equal("icoodb", in.text("cDejIco"));
    if (in.flag("lDejNezapl"))
        condition = condition && unpaidDocument();
    if (in.flag("lDejNezaplpo"))
        condition = condition && unpaidDocument() && f("splatnost") < c(workingDate());
    if (in.flag("lDejNeDoUhr"))
        condition = condition && isFalse("odeslano");
    if (in.flag("lDejNenulZbyva"))
        condition = condition && f("zbyvac") != c(Decimal());
    p.filters().lcinitialfilter = {};
    p.formFilter(condition);
    orderSeek(p, "variabil", "cDejVariabil");
}

/// "POH2", "POH4", "ZAV2", "ZAV4" and "ZAV_JCD".
void unpaidOrAll(pedal& p)
{
    p.tableFilter(p.values().flag("lDejNezapl") ? unpaidDocument() : Expr());
    orderSeek(p, "variabil", "cDejVariabil");
}

/// Where the user may issue from some warehouses only and issues follow the invoice's.
Expr invoiceStores()
{
    if (uprava.nZibSklady().toInt() != 2 || !fconfig.lZibOdpDleFak())
        return {};
    return occursWithin(upper(rtrimmed(f("sklad"))), c(uprava.cZibSklady().trimmed().toUpper()));
}

void poh3(pedal& p)
{
    PickValues& in = p.values();
    const Value textual = in.value("lFiltrujText");
    Expr condition;
    if (in.flag("lFiltrujIco")) {
        condition = exactly("icoodb", in.text("cDejIco")) && exactly("mena", in.text("cDejMena")) &&
                    f("radkycizi") == c(in.flag("lDejRadkyCizi")) && invoiceStores();
    } else if (typeOf(textual) == ValueType::Text && !as<QString>(textual).trimmed().isEmpty()) {
        std::vector<Value> kinds;
        for (const QString& kind : as<QString>(textual).split(',')) {
            if (!kind.trimmed().isEmpty())
                kinds.emplace_back(kind.trimmed().toInt());
        }
        condition = oneOf(f("typfa"), kinds);
    } else if (in.flag("lFiltrujText")) {
        condition = oneOf(f("typfa"), {2, 7});
    } else if (in.flag("lFiltrujNeText")) {
        condition = !oneOf(f("typfa"), {2, 7}) && invoiceStores();
    } else if (given(in, "cDejMena")) {
        condition = exactly("mena", in.text("cDejMena"));
    }
    if (in.flag("lFiltrujZrusena"))
        condition = condition && isFalse("zrusena");
    if (in.flag("lDejNezapl"))
        condition = condition && unpaidDocument();
    if (const std::optional<Expr> own = in.condition("cFilter"))
        condition = condition && *own;
    p.formFilter(condition);
    if (!in.flag("lKonecna"))
        orderSeek(p, "variabil", "cDejVariabil");
    else if (given(in, "cDejDoklad"))
        orderSeek(p, "doklad", "cDejDoklad");
    else if (in.flag("lFiltrujIco") && given(in, "cDejIco"))
        orderSeek(p, "icoodb", "cDejIco");
    else
        orderSeek(p, "nazodb", "cDejNazev");
}

void sklkarta(pedal& p)
{
    PickValues& in = p.values();
    p.puvfiltrh = p.tableCondition();
    Expr condition = isFalse("nenabizet");
    const QString store = in.text("cDejSklad");
    if (!store.trimmed().isEmpty()) {
        condition = condition && (beginsWith(store, "@@") ? occursWithin(f("sklad"), c(store.mid(2)))
                                                          : f("sklad") == c(storeCode(store)));
    }
    if (in.number("nDejTyp") > 0)
        condition = condition && oneOf(f("typ"), typesOf(in.number("nDejTyp"), true));
    if (given(in, "cDejRadu"))
        condition = condition && equal("rada", in.text("cDejRadu"));
    if (given(in, "cDejSkupina"))
        condition = condition && equal("skuzbo", in.text("cDejSkupina"));
    if (beginsWith(in.text("cDejNazev"), "*")) {
        condition = condition && occursWithin(c(in.text("cDejNazev").mid(1).trimmed().toUpper()), upper(f("nazev")));
        in.write("cDejNazev", in.text("cDejNazev").mid(1));
    }
    if (beginsWith(in.text("cDejZkrNazev"), "*"))
        condition = condition && occursWithin(c(in.text("cDejZkrNazev").mid(1).trimmed().toUpper()), upper(f("nazev")));
    condition = condition && packaging(in);
    if (given(in, "cDejIcoDod")) {
        const QString supplier = in.text("cDejIcoDod").trimmed();
        condition = condition && (exactly(alltrim(f("icdod1")), supplier) || exactly(alltrim(f("icdod2")), supplier) ||
                                  exactly(alltrim(f("icdod3")), supplier));
    }
    p.formFilter(condition);

    if (given(in, "cDejZkrNazev") && !given(in, "cDejNazev"))
        in.write("cDejNazev", in.text("cDejZkrNazev"));
    if (given(in, "cDejOznaceni"))
        searchThrough(p, "oznaceni", in.text("cDejOznaceni"), "sklkarta.oznaceni");
    else
        searchThrough(p, "nazev", in.text("cDejNazev"), "sklkarta.nazev");

    // The selling prices of the customer's price group.
    const Value wantsPrices = in.value("lDejCenu");
    const QString currency = in.text("cDejMena").trimmed().toUpper();
    if (typeOf(wantsPrices) == ValueType::Logical && as<bool>(wantsPrices) &&
        (currency.isEmpty() || currency == "CZK")) {
        const int group = in.number("cDejCsk").truncated().toInt();
        const bool ofGroup = group >= 1 && group <= 6;
        if (ofGroup) {
            const QString n = QString::number(group);
            if (const int column = p.dejcolumn("sklkarta.cenapj1"))
                p.showSource(column, "sklkarta.cenapj" + n);
            if (const int column = p.dejcolumn("sklkarta.cenapj1d"))
                p.showSource(column, "sklkarta.cenapj" + n + "d");
        }
        if (const int column = p.dejcolumn("sklkarta.cenapj0"))
            p.setColumnShown(column, !ofGroup);
    }
    p.utajenicen();
}

void sklmk(pedal& p)
{
    PickValues& in = p.values();
    Expr condition;
    if (const std::optional<Expr> own = in.condition("cDejFilter")) {
        condition = *own;
    } else {
        condition = isFalse("nenabizet");
        const Expr single = oneOf(f("typ"), {QString("1"), QString("2")}) && f("nsn") == c(1) && isFalse("lse") &&
                            isFalse("lum") && f("mjp") == f("mjn");
        const Expr wrapping = packaging(in);
        if (!wrapping.isAlwaysTrue())
            condition = condition && wrapping && single;
        else if (in.number("nZapisTyp") == 5)
            condition = condition && f("typ") == c(QString("5"));
        else if (in.number("nZapisTyp") == 56)
            condition = condition && oneOf(f("typ"), {QString("5"), QString("6")});
        if (in.flag("lDejSoucast"))
            condition = condition && !oneOf(f("typ"), {QString("3"), QString("4")}) && isFalse("lse") && isFalse("lum");
        if (given(in, "cDejDan"))
            condition = condition && upper(alltrim(f("dph"))) == c(in.text("cDejDan").trimmed().toUpper());
    }
    p.filtrh = condition;
    p.tableFilter(condition);
}

void sklpri(pedal& p)
{
    PickValues& in = p.values();
    Expr condition = exactly("pv", "P");
    if (given(in, "cDejIco"))
        condition = condition && exactly("ico", in.text("cDejIco"));
    const QString store = in.text("cDejSklad");
    if (!store.trimmed().isEmpty()) {
        condition = condition && (beginsWith(store, "@@") ? occursWithin(f("sklad"), c(store.mid(2)))
                                                          : f("sklad") == c(storeCode(store)));
    }
    p.puvfiltrh = condition;
    p.formFilter(condition);
    cascade(p, {{"cDejDoklad", "doklad"}, {"cDejIco", "ico"}, {"cDejNazev", "firma"}});
}

void sklvyd(pedal& p)
{
    if (const std::optional<Expr> own = p.values().condition("cFilter"))
        p.formFilter(*own);
    cascade(p, {{"cDejDoklad", "doklad"}, {"cDejIco", "ico"}, {"cDejNazev", "firma"}});
}

void zav1n(pedal& p)
{
    PickValues& in = p.values();
    Expr condition;
    p.filters().lcinitialfilter = {};
    if (in.text("lcOdkud") == "SKLPRI") {
        if (given(in, "cDejIco"))
            condition = equal("icodod", in.text("cDejIco"));
        p.formFilter(condition);
        if (given(in, "cDejDoklad"))
            orderSeek(p, "doklad", "cDejDoklad");
        else
            orderSeek(p, "nazdod", "cDejJmeno");
        return;
    }
    if (given(in, "cDejMena"))
        condition = equal("mena", in.text("cDejMena"));
    else if (beginsWith(in.text("cDejDruh"), "ODNA"))
        condition = f("dph") && isBlank(f("dph_odna"));
    if (given(in, "cDejIco"))
        condition = condition && equal("icodod", in.text("cDejIco"));
    if (in.flag("lDejNezapl"))
        condition = condition && unpaidDocument();
    if (in.flag("lDejNezaplpo"))
        condition = condition && unpaidDocument() && f("splatnost") < c(workingDate());
    if (in.flag("lDejNeDoUhr"))
        condition = condition && isFalse("odeslano");
    if (in.flag("lDejNenulZbyva"))
        condition = condition && f("castka") - f("zaplcastka") != c(Decimal());
    p.formFilter(condition);
    orderSeek(p, "variabil", "cDejVariabil");
}

void zav3Order(pedal& p)
{
    if (!p.values().flag("lKonecna"))
        orderSeek(p, "variabil", "cDejVariabil");
    else
        cascade(p, {{"cDejIco", "icodod"}, {"cDejVariabil", "variabil"}, {"cDejNazev", "nazdod"}});
}

void zav3(pedal& p)
{
    PickValues& in = p.values();
    Expr condition;
    if (given(in, "cDejMena"))
        condition = equal("mena", in.text("cDejMena"));
    if (in.flag("lFiltrujZrusena"))
        condition = condition && isFalse("zrusena");
    if (in.flag("lDejNezapl"))
        condition = condition && unpaidDocument();
    if (const std::optional<Expr> own = in.condition("cFilter"))
        condition = condition && *own;
    p.formFilter(condition);
    zav3Order(p);
}

void nabpop(pedal& p)
{
    if (const std::optional<Expr> own = p.values().condition("cFilter"))
        p.formFilter(*own);
    if (given(p.values(), "cDejDoklad"))
        orderSeek(p, "doklad", "cDejDoklad");
}

void obj2(pedal& p)
{
    PickValues& in = p.values();
    if (given(in, "cDejSklad")) {
        const Expr condition = equal("sklad", in.text("cDejSklad").trimmed());
        p.puvfiltrh = condition;
        p.tableFilter(condition);
    } else {
        p.puvfiltrh = {};
    }
    cascade(p, {{"cDejDoklad", "doklad"}, {"cDejIco", "icodod"}, {"cDejNazev", "nazdod"}});
}

void uctosns(pedal& p)
{
    const Expr condition = p.values().condition("cDejFilter").value_or(Expr());
    p.tableFilter(condition);
    p.filtrh = condition;
    orderSeek(p, "ucet", "cDejUcet");
}

void vyk2(pedal& p)
{
    PickValues& in = p.values();
    cascade(p, {{"cDejDoklad", "doklad"}, {"cDejIco", "icoodb"}, {"cDejNazev", "nazodb"}});
    if (in.flag("lFiltrujIco")) {
        const RecNo found = p.table().recno();
        p.tableFilter(exactly("icoodb", in.text("cDejIco")));
        if (found != 0)
            p.table().goTo(found);
    }
}

void zak1(pedal& p)
{
    PickValues& in = p.values();
    if (const std::optional<Expr> own = in.condition("cDejFilter")) {
        p.filtrh = *own;
        p.tableFilter(*own);
    } else {
        p.tableFilter(p.filtrh);
    }
    cascade(p, {{"cDejZak", "zakazka"}, {"cDejPredmet", "popis"}, {"cDejNazev", "zakaznik"}});
}

void zav1_z(pedal& p)
{
    if (beginsWith(p.values().text("cDejDruh"), "ODNA"))
        p.tableFilter(f("dph") && isBlank(f("dph_odna")));
    orderSeek(p, "variabil", "cDejVariabil");
}

void perzon(pedal& p)
{
    if (!given(p.values(), "cDejOsCislo"))
        p.requirePick();
    cascade(p, {{"cDejOsCislo", "oscislo"}, {"cDejPrijmeni", "prijmeni"}});
}

void vyk1(pedal& p)
{
    if (!given(p.values(), "cDejMaterial"))
        p.requirePick();
}

void nothing(pedal&) {}

// clang-format off
const std::vector<ListOpening> kOpenings = {
    {{"BANKA"}, "banka", banka},
    {{"CENIK"}, "cenik", [](pedal& p) {
        cascade(p, {{"cDejOznaceni", "oznaceni"}, {"cDejZkrNazev", "nazevz"}, {"cDejNazev", "nazev"}}); }},
    {{"CES2"}, "ces2", [](pedal& p) { orderSeek(p, "spz", "cDejSpz"); }},
    {{"CISAKT"}, "cisakt", [](pedal& p) { orderSeek(p, "aktivita", "cDejAkt"); }},
    {{"CISBAREV"}, "cisbarev", [](pedal& p) { orderSeek(p, "barva", "cDejBarvu"); }},
    {{"CISDOKL"}, "cisdokl", cisdokl},
    {{"CISDOPR"}, "cisdopr", [](pedal& p) { orderSeek(p, "doprava", "cDejDoprava"); }},
    {{"CISFU"}, "cisfu", [](pedal& p) { orderSeek(p, "finurad", "cDejMisto"); }},
    {{"CISGRUP"}, "cisgrup", [](pedal& p) { orderSeek(p, "grupa", "cDejGrupa"); }},
    {{"CISICO"}, "cisico", cisico},
    {{"CISMJ"}, "cismj", [](pedal& p) { orderSeek(p, "mer_jed", "cDejMj"); }},
    {{"CISPHE"}, "cisphe", [](pedal& p) { orderSeek(p, "kod", "cDejKod"); }},
    {{"CISPSC"}, "cispsc", [](pedal& p) { orderSeek(p, "misto", "cDejMisto"); }},
    {{"CISRADY"}, "cisrady", cisrady},
    {{"CISSAZ"}, "cissaz", [](pedal& p) { orderSeek(p, "jkpov", "cDejJkpov"); }},
    {{"CISSKLPRV"}, "cissklprv", cissklprv},
    {{"CISSKLRAD"}, "cissklrad", [](pedal& p) { orderBy(p, "rada"); }},
    {{"CISSKLSL"}, "cissklsl", cissklsl},
    {{"CISSKLUM"}, "cissklum", [](pedal& p) { orderSeek(p, "umisteni", "cDejUmisteni"); }},
    {{"CISSTRED"}, "cisstred", [](pedal& p) { orderSeek(p, "stred", "cDejStred"); }},
    {{"CISZBO1"}, "ciszbo", [](pedal& p) { orderSeek(p, "skuzbo", "cDejSkupina"); }},
    {{"CISZDRPO"}, "ciszdrpo", [](pedal& p) { orderSeek(p, "zdrpoj", "cDejZdrPoj"); }},
    {{"CISZEMI"}, "ciszemi", [](pedal& p) { cascade(p, {{"cDejKod2", "kod2"}, {"cDejStat", "stat"}}); }},
    {{"NABPRIJ", "NABVYS"}, "nab", nabpop},
    {{"OBJ1"}, "obj1", [](pedal& p) {
        cascade(p, {{"cDejDoklad", "doklad"}, {"cDejIco", "icoodb"}, {"cDejNazev", "nazodb"}}); }},
    {{"OBJ2"}, "obj2", obj2},
    {{"OBJ4"}, "sklkarta", obj4},
    {{"OBJPRI"}, "objpri", objpri},
    {{"OBJVYD"}, "objvyd", objvyd},
    {{"PERZON"}, "perzon", perzon},
    {{"POH1"}, "poh1", poh1},
    {{"POH2"}, "poh2", unpaidOrAll},
    {{"POH4"}, "poh4", unpaidOrAll},
    {{"ZAV2"}, "zav2", unpaidOrAll},
    {{"ZAV4"}, "zav4", unpaidOrAll},
    {{"ZAV_JCD"}, "zav_jcd", unpaidOrAll},
    {{"POH3"}, "poh3", poh3},
    {{"POKLAD"}, "poklad", poklad},
    {{"POKLAD_Z"}, "poklad_z", poklad_z},
    {{"POPPRIJ", "POPVYS"}, "pop", nabpop},
    {{"SKL2", "SKL2B"}, "skl2", [](pedal& p) {
        cascade(p, {{"cDejDoklad", "doklad"}, {"cDejIco", "ico"}, {"cDejNazev", "firma"}}); }},
    {{"SKLKARTA"}, "sklkarta", sklkarta},
    {{"SKLMK"}, "sklmk", sklmk},
    {{"SKLPRI"}, "sklpoh", sklpri},
    {{"SKLVYD"}, "sklpoh", sklvyd},
    {{"UCT1"}, "uct1", [](pedal& p) { orderSeek(p, "ucet", "cDejUcet"); }},
    {{"UCT6"}, "uct6", [](pedal& p) { orderSeek(p, "ucet", "cDejUcet"); }},
    {{"UCTOSN"}, "uctosn", [](pedal& p) { orderSeek(p, "ucet", "cDejUcet"); }},
    {{"UCT1S"}, "uct10", [](pedal& p) { orderSeek(p, "sloupec", "cDejUcet"); }},
    {{"UCT1S2"}, "uct11", [](pedal& p) { orderSeek(p, "radek", "cDejUcet"); }},
    {{"UCTOSNS", "UCTOSNS2"}, "uctosn", uctosns},
    {{"VYK1"}, "vyk1", vyk1},
    {{"VYK2"}, "vyk2", vyk2},
    {{"ZAK1"}, "zak1", zak1},
    {{"ZAV1N"}, "zav1", zav1n},
    {{"ZAV1_Z"}, "zav1_z", zav1_z},
    {{"ZAV3"}, "zav3", zav3},
    {{"ZAV3_Z"}, "zav3_z", zav3Order},
    {{"CISPOBO"}, "cispobo", nothing},
    {{"DANZAL"}, "danzal", nothing},
    {{"DLG_ZCG"}, "dlg_zcg", nothing},
    {{"SKL1"}, "skl1", nothing},
    {{"SKL3", "SKL3B"}, "skl2", nothing},
    {{"SKLINV"}, "cisrady", nothing},
    {{"SKLKARTAV"}, "sklkarta", nothing},
    {{"UKOLY2"}, "ukoly", nothing},
    {{"ZAP2"}, "zav1", nothing},
};
// clang-format on

} // namespace

const std::vector<ListOpening>& listOpenings()
{
    return kOpenings;
}

const ListOpening* listOpening(const QString& list)
{
    return rowOfList(kOpenings, list);
}

void init_form(pedal& lookup, const QString& list)
{
    if (const ListOpening* opening = listOpening(list))
        opening->open(lookup);
}

} // namespace zepir::sibling
