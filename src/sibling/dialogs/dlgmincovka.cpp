#include "sibling/dialogs/dlgmincovka.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "platform/core/clock.h"
#include "platform/table/database.h"
#include "sibling/core/settings.h"
#include "tables/kurzy.h"
#include "tables/pokladny.h"

namespace zepir::sibling {
namespace {

constexpr char kKoruny[] = "CZK";

const TableDef& mincovkaDefinition()
{
    static const TableDef definition{"mincovka",
                                     {{"id", FieldType::Integer},
                                      {"typ", FieldType::Logical},
                                      {"hodnota", FieldType::Numeric, 7, 2},
                                      {"pocet", FieldType::Numeric, 5},
                                      {"castka", FieldType::Numeric, 13, 2}},
                                     {{"id"}}};
    return definition;
}

} // namespace

const std::array<Denomination, pocradku>& denominations()
{
    static const std::array<Denomination, pocradku> rows = {{
        {5000, true, true},       {2000, true, true},       {1000, true, true},      {500, true, true},
        {200, true, true},        {100, true, true},        {50, true, false},       {20, true, false},
        {10, true, false},        {5, true, false},         {50, false, true},       {20, false, true},
        {10, false, true},        {5, false, true},         {2, false, true},        {1, false, true},
        {"0.5"_d, false, false},  {"0.2"_d, false, false},  {"0.1"_d, false, false}, {"0.05"_d, false, false},
        {"0.02"_d, false, false}, {"0.01"_d, false, false},
    }};
    return rows;
}

Cursor mincovkaCursor(const std::array<int, pocradku>& counts, bool koruny)
{
    Cursor mincovka = Cursor::temporary(mincovkaDefinition());
    for (int i = 0; i < pocradku; ++i) {
        const Denomination& row = denominations()[size_t(i)];
        if (koruny && !row.inKoruny)
            continue;
        mincovka.append(mincovka.blank()
                            .set("id", i + 1)
                            .set("typ", row.banknote)
                            .set("hodnota", row.hodnota)
                            .set("pocet", Decimal(counts[size_t(i)]))
                            .set("castka", row.hodnota * counts[size_t(i)]));
    }
    mincovka.setOrder("id");
    return mincovka;
}

dlgmincovka::dlgmincovka(CapturedField target)
    : zibdlg("dlgmincovka", "Mincovka"), target_(std::move(target)),
      cKurzy(Cursor::temporary(oApp.database->rows<KURZY>().orderedBy(KURZY::mena))),
      txtMena(oApp.oPub.has(zepir::publics::UcetniMena) ? oApp.oPub.get(zepir::publics::UcetniMena) : kKoruny)
{
    const bool printable = oApp.database->hasTable("BANUCTY");
    cmdOk.text("\\<Tisk").hint("Vytiskne mincovku").enabledIf([printable] { return printable; });
    cmdZrus.text("\\<Konec");
    addButton("\\<Zápis", [this] {
        hide();
        write();
    }).named("cmdZapis");

    const auto currencies = [this] {
        std::vector<Choice> list;
        for (const Record& row : cKurzy)
            list.push_back({row.get<QString>("mena"), row.get<QString>("mena") + '\t' + row.get<QString>("nazev")});
        return list;
    };
    body()
        .combo("Měna", txtMena, currencies)
        .editable()
        .opensWhenEmpty()
        .named("txtMena")
        .hint("Měna.")
        .aplValid([this] {
            if (txtMena.trimmed().isEmpty()) {
                msg::vystraha("Měna musí být vyplněna!", "Mincovka");
                return Verdict::stay();
            }
            if (!cKurzy.matching(KURZY::mena, txtMena.trimmed().toUpper()).exists()) {
                msg::info("Daná měna neexistuje.", "Kurzovní lístek");
                return Verdict::stay();
            }
            txtMena = txtMena.trimmed().toUpper();
            return Verdict(true);
        })
        .onChange([this] { currencyChanged(); });

    Panel& counts = body().row();
    for (int group = 0; group < 2; ++group) {
        Panel& column = counts.group(group == 0 ? "Papírové peníze" : "Mince");
        for (int i = 0; i < pocradku; ++i) {
            const Denomination& row = denominations()[size_t(i)];
            if (row.banknote != (group == 0))
                continue;
            cntminc(column, row.hodnota, counts_[size_t(i)], QString("pocet%1").arg(i + 1)).enabledIf([this, &row] {
                return row.inKoruny || !isKoruny();
            });
        }
    }
    Panel& total = body().row("Celkem");
    total.display("", [this] { return soucet().first; }).mask("99999").named("pocet23").hint("Počet kusů");
    total.display("", [this] { return soucet().second; }).mask("999 999 999.99").named("castka23").hint("Celkem");
}

std::pair<int, Decimal> dlgmincovka::soucet() const
{
    std::pair<int, Decimal> total;
    for (int i = 0; i < pocradku; ++i) {
        total.first += counts_[size_t(i)];
        total.second += denominations()[size_t(i)].hodnota * counts_[size_t(i)];
    }
    return total;
}

bool dlgmincovka::isKoruny() const
{
    return txtMena.trimmed().compare(kKoruny, Qt::CaseInsensitive) == 0;
}

void dlgmincovka::currencyChanged()
{
    if (!isKoruny())
        return;
    for (int i = 0; i < pocradku; ++i) {
        if (!denominations()[size_t(i)].inKoruny)
            counts_[size_t(i)] = 0;
    }
}

void dlgmincovka::write()
{
    Control* control = target_.control();
    if (!control)
        return;
    const Decimal total = soucet().second;
    const ValueType type = typeOf(control->value());
    if (type == ValueType::Text)
        target_.putPhrase(target_.isMemo() ? 2 : 1, total.toCzech(2));
    else if (isNumeric(type))
        target_.putNumber(total);
}

bool dlgmincovka::accept()
{
    using namespace publics;
    oApp.oPub.set(lZibTiskUcet, fconfig.lZibTiskUcet());
    oApp.oPub.set(cZibBankUct, fconfig.cZibBankUct());
    oApp.oPub.set(lZibTiskDatum, fconfig.lZibTiskDatum());
    oApp.oPub.set(dZibMincDatum, Clock::today());
    if (!dlg_tiskminc().run())
        return false;
    const Cursor mincovka = mincovkaCursor(counts_, isKoruny());
    oApp.oPub.set(cMenaDH, txtMena.trimmed());
    const auto desk = oApp.database->rows<POKLADNY>().matching(POKLADNY::uct, oApp.oPub.get(cZibBankUct)).first();
    printReport({.report = "Mincovka",
                 .title = "Mincovka",
                 .cursor = &mincovka,
                 .values = {{"cNazevPokladny", desk ? (*desk)[POKLADNY::nazev] : QString()}}});
    // The counts stay for another print or for the total.
    return false;
}

dlg_tiskminc::dlg_tiskminc()
    : dlgwiz("dlg_tiskminc", "Zadání tisku mincovky"),
      cPokladny(Cursor::temporary(oApp.database->rows<POKLADNY>().orderedBy(POKLADNY::uct)))
{
    const auto desks = [this] {
        std::vector<Choice> list;
        for (const Record& row : cPokladny)
            list.push_back({row.get<QString>("uct"), row.get<QString>("uct") + '\t' + row.get<QString>("nazev")});
        return list;
    };
    body().check("Tisknout název pokladny", tiskUcet_).named("chkTiskUcet");
    body().combo("Pokladna", bankUct_, desks).lzeprazdne().opensWhenEmpty().named("txtBankUct").enabledIf([this] {
        return tiskUcet_;
    });
    body().check("Tisknout datum", tiskDatum_).named("chkTiskDatum");
    body().date("Datum", mincDatum_).named("txtMincDatum").enabledIf([this] { return tiskDatum_; });
}

void dlg_tiskminc::aboutToShow()
{
    using namespace publics;
    tiskUcet_ = oApp.oPub.get(lZibTiskUcet);
    bankUct_ = oApp.oPub.get(cZibBankUct);
    tiskDatum_ = oApp.oPub.get(lZibTiskDatum);
    mincDatum_ = oApp.oPub.get(dZibMincDatum);
}

bool dlg_tiskminc::accept()
{
    using namespace publics;
    oApp.oPub.set(lZibTiskUcet, tiskUcet_);
    oApp.oPub.set(cZibBankUct, bankUct_);
    oApp.oPub.set(lZibTiskDatum, tiskDatum_);
    oApp.oPub.set(dZibMincDatum, mincDatum_);
    return true;
}

} // namespace zepir::sibling
