#include "sibling/services/depreciation.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/status.h"
#include "platform/table/database.h"
#include "platform/widgets/panel.h"
#include "sibling/core/fiscal.h"
#include "sibling/core/settings.h"
#include "tables/maj1.h"
#include "tables/majsku.h"

namespace zepir::sibling {
namespace {

constexpr char kTitle[] = "Odpisová kalkulačka";
constexpr char kAmount[] = "99 999 999 999.99";

const TableDef& planDefinition()
{
    static const TableDef definition{
        "c_planodp",
        {{"id", FieldType::Integer},
         {"invent", FieldType::Character, 10},
         {"nazev", FieldType::Character, 40},
         {"skupina", FieldType::Character, 6},
         {"datuved", FieldType::Date},
         {"rokuved", FieldType::Character, 4},
         {"odpislet", FieldType::Numeric, 2},
         {"rok", FieldType::Character, 4},
         {"hrod", FieldType::Date},
         {"hrdo", FieldType::Date},
         {"porizov", FieldType::Numeric, 12, 2},
         {"zhod_kcs", FieldType::Numeric, 12, 2},
         {"opravky", FieldType::Numeric, 12, 2},
         {"odpis", FieldType::Numeric, 12, 2},
         {"bezodpis", FieldType::Numeric, 12, 2},
         {"limodpis", FieldType::Numeric, 12, 2},
         {"limit", FieldType::Numeric, 14, 2},
         {"pomerlimpc", FieldType::Numeric, 10, 6},
         {"bezopravky", FieldType::Numeric, 12, 2}},
        {{"id"}, {"rok", {{"rok"}, {"invent"}}}, {"hroddo", {{"hrod"}, {"hrdo"}, {"invent"}}}}};
    return definition;
}

YearBounds yearAfter(const FiscalYear& year, QDate end)
{
    const QDate start = year.containing(end.addDays(1)).first;
    return {start, year.containing(start).second};
}

} // namespace

bool OdpisyMajetku::JeZhodnoceni(QDate from, QDate to) const
{
    return ldDatZhod.isValid() && ldDatZhod >= from && ldDatZhod <= to;
}

Decimal OdpisyMajetku::Vypocet(const QString& group, QDate /*from*/, QDate to)
{
    const auto found = firm_.rows<MAJSKU>().matching(MAJSKU::skupina, group.trimmed()).first();
    const int years = found ? (*found)[MAJSKU::roky].toInt() : 0;
    lnOdpisBezny = lnOdpisLimit = 0;
    if (years <= 0)
        return 0;
    // The improvement raises the base from the period that holds its date on.
    const Decimal improvement = !ldDatZhod.isValid() || ldDatZhod <= to ? tnTechZhod : Decimal(0);
    const Decimal limited = tnlimit != 0 && tnlimit < tnPorizov ? tnlimit : tnPorizov;
    lnOdpisBezny = ((tnPorizov + improvement) / years).rounded(2);
    lnOdpisLimit = (limited / years).rounded(2);
    return tnlimit != 0 ? lnOdpisLimit : lnOdpisBezny;
}

Cursor vypocet(OdpisyMajetku& engine, const AssetValues& asset)
{
    statusText("Sestavuji plán odpisů. Čekejte...");
    Cursor plan = Cursor::temporary(planDefinition());
    const FiscalYear year = fiscalYear();
    const Decimal P = asset.porizov, Z = asset.techZhod, A = asset.opravky, B = asset.opravkyBezne, L = asset.limit;
    YearBounds period = year.current();
    if (asset.datUved.isValid() && asset.datUved > period.second)
        period = year.containing(asset.datUved);
    else if (asset.prerus)
        period = yearAfter(year, period.second);

    const Decimal ratio = P == 0 ? Decimal(0) : (L / P).rounded(6);
    const auto append = [&](int id, int count) {
        Record row = plan.blank();
        row.set("id", id)
            .set("invent", asset.invent)
            .set("nazev", asset.nazev)
            .set("skupina", asset.skupina)
            .set("datuved", asset.datUved)
            .set("rokuved", asset.datUved.isValid() ? QString::number(asset.datUved.year()) : QString())
            .set("odpislet", Decimal(count))
            .set("hrod", period.first)
            .set("hrdo", period.second)
            .set("porizov", P)
            .set("zhod_kcs", Z)
            .set("opravky", A)
            .set("bezopravky", B)
            .set("limit", L)
            .set("pomerlimpc", ratio);
        return row;
    };

    Record first = append(1, asset.odpisLet);
    engine.tnlimit = L;
    engine.tnpomerlimpc = ratio;
    engine.ldDatZhod = asset.datumTz;
    engine.lnSumOdpisBezny = engine.lnsumodpisbeznyTZ = B;
    engine.lnSumOdpisLimit = engine.lnsumodpislimitTZ = A;
    engine.tcInvent = asset.invent;
    engine.tcNazev = asset.nazev;
    engine.tcSkupina = asset.skupina;
    engine.tdDatUved = asset.datUved;
    engine.tnPorizov = P;
    engine.tnTechZhod = Z;
    engine.tdTechZhod = asset.datumTz;
    engine.tnOpravky = A;
    engine.tnOpravkyBezne = B;
    engine.tnodpislet = asset.odpisLet;
    first.set("odpis", engine.Vypocet(asset.skupina, period.first, period.second))
        .set("bezodpis", engine.lnOdpisBezny)
        .set("limodpis", engine.lnOdpisLimit);
    plan.append(first);

    Decimal S = (L != 0 ? A : B) + first.get<Decimal>("odpis");
    Decimal SB = B + first.get<Decimal>("bezodpis");
    Decimal SL = A + first.get<Decimal>("limodpis");
    int n = engine.JeZhodnoceni(period.first, period.second) ? 1 : asset.odpisLet + 1;
    const Decimal limitedPrice = L != 0 && L < P ? L : P;
    for (int id = 2; limitedPrice + Z - S > 0; ++id) {
        period = yearAfter(year, period.second);
        Record row = append(id, n);
        engine.tnodpislet = n;
        engine.lnSumOdpisBezny = SB;
        engine.lnSumOdpisLimit = SL;
        Decimal odpis = engine.Vypocet(asset.skupina, period.first, period.second);
        Decimal bezny = engine.lnOdpisBezny;
        Decimal limitovany = engine.lnOdpisLimit;
        if ((P + Z) - SB < bezny) {
            bezny = (P + Z) - SB;
            odpis = bezny;
        }
        // Without a limit price the limited amount only stays within the price: were it to decide, an improvement
        // would never be written off.
        if (limitedPrice - SL < limitovany) {
            limitovany = limitedPrice - SL;
            if (L != 0)
                odpis = limitovany;
        }
        row.set("odpis", odpis).set("bezodpis", bezny).set("limodpis", limitovany);
        plan.append(row);
        S += odpis;
        SB += bezny;
        SL += limitovany;
        n = engine.JeZhodnoceni(period.first, period.second) ? 1 : n + 1;
        const bool disposed = asset.datVyr.isValid() && asset.datVyr < period.first;
        if (disposed || ((!asset.datUved.isValid() || asset.datUved <= period.first) && odpis == 0))
            break;
    }
    plan.setOrder("id");
    plan.first();
    statusText({});
    return plan;
}

dlgodpiskalk::dlgodpiskalk()
    : zibdlg("dlgodpiskalk", kTitle),
      cMajSku(Cursor::temporary(oApp.database->rows<MAJSKU>().orderedBy(MAJSKU::tags::skupina))),
      engine_(*oApp.database)
{
    crokuved = fconfig.cZibRok();
    ddatuved = QDate(crokuved.toInt(), 1, 1);
    cmdOk.text("\\<OK");
    cmdZrus.text("\\<Storno");
    const auto residual = [this] { return porizov_ + techZhod_ - opravky_; };
    Panel& asset = body().group("Majetek");
    asset.field("Inventární číslo", invent_).maxLength(10).named("txtInvent").aplValid([this] {
        lookUp();
        return Verdict(true);
    });
    asset.field("Název", nazev_).maxLength(40).named("txtNazev");
    asset
        .combo("Odpisová skupina", skupina_,
               [this] {
                   std::vector<Choice> list;
                   for (const Record& row : cMajSku)
                       list.push_back({row.get<QString>("skupina"),
                                       row.get<QString>("skupina") + '\t' + row.get<QString>("nazev")});
                   return list;
               })
        .lzeprazdne()
        .named("txtSkupina");
    Panel& values = body().group("Ceny");
    values.field("Pořizovací cena", porizov_).mask(kAmount).named("txtPorizov");
    Panel& improvement = values.row("Tech.zhodnocení");
    improvement.field("", techZhod_).mask(kAmount).named("txtTechZhod");
    improvement.date("Dne", datumTz_).named("txtTechZhodDatum");
    values.field("Oprávky", opravky_).mask(kAmount).named("txtOpravky");
    values.field("Oprávky (běžné)", opravkyBezne_).mask(kAmount).named("txtOpravkyBezne");
    values.display("Zůstatková cena", residual).mask(kAmount).named("txtZustatk");
    values.display("Limitní cena", limit_).mask(kAmount).named("txtLimit");
    values.display("Poměr (lim./poř.c.)", pomer_).mask("9999.999999").named("txtpomerlimpc");
    Panel& years = body().group("Odepisování");
    years.date("Datum uvedení do provozu", datUved_).named("txtDatUved");
    years.field("Počet let odepisování", odpisLet_).mask("99").named("txtOdpisLet");
    years.text("(odepisování ze ZVC)");
    years.check(" přerušit odepisování v aktuálním roce", prerus_).named("chkPrerus");
}

void dlgodpiskalk::prevzeti_hodnot()
{
    invent_ = cinvent;
    nazev_ = cnazev;
    skupina_ = cskupina;
    porizov_ = nporizov;
    techZhod_ = ntechzhod;
    opravky_ = nopravky;
    datUved_ = ddatuved;
    odpisLet_ = nodpislet;
    prerus_ = lprerus;
    limit_ = nlimit;
    pomer_ = npomer;
    opravkyBezne_ = nnezkrodpis;
    datumTz_ = ddatumtz;
}

void dlgodpiskalk::aboutToShow()
{
    prevzeti_hodnot();
    refresh();
}

void dlgodpiskalk::lookUp()
{
    // An empty number would agree with every asset and overwrite what was typed with the first one.
    const QString typed = invent_.trimmed();
    if (typed.isEmpty())
        return;
    std::optional<RecordOf<MAJ1>> found;
    for (const auto& row : oApp.database->rows<MAJ1>().inStoredOrder()) {
        const QString number = row[MAJ1::invent].trimmed();
        const qsizetype shorter = std::min(number.size(), typed.size());
        if (number.left(shorter) == typed.left(shorter)) {
            found = row;
            break;
        }
    }
    if (!found)
        return;
    const auto& a = *found;
    iid = a[MAJ1::id];
    cinvent = a[MAJ1::invent];
    cnazev = a[MAJ1::nazev];
    cskupina = a[MAJ1::skupina];
    nporizov = a[MAJ1::porizov];
    ntechzhod = a[MAJ1::zhod_kcs];
    nopravky = a[MAJ1::opravky];
    ddatuved = a[MAJ1::datuved];
    crokuved = ddatuved.isValid() ? QString::number(ddatuved.year()) : QString();
    ddatzhod = ddatumtz = a[MAJ1::zhod_dat];
    lprerus = a[MAJ1::prerusodp];
    nlimit = a[MAJ1::limit];
    nopravkybezne = nnezkrodpis = a[MAJ1::nezkrodpis];
    nodpislet = a[MAJ1::odpislet].toInt();
    datVyr_ = a[MAJ1::datvyr];
    prevzeti_hodnot();
    refresh();
}

QStringList dlgodpiskalk::checks() const
{
    QStringList warnings;
    const bool firstYear = datUved_.isValid() && QString::number(datUved_.year()) == fconfig.cZibRok().trimmed();
    if (porizov_ == 0)
        warnings << "Pořizovací cena je nulová, není co odepisovat.";
    if (skupina_.trimmed().isEmpty())
        warnings << "Odpisová skupina nemůže být prázdná.";
    if (!datUved_.isValid())
        warnings << "Datum uvedení do provozu nemůže být prázdné.";
    if (techZhod_ != 0 && !datumTz_.isValid())
        warnings << "Datum tech. zhodnocení nemůže být prázdné.";
    if (firstYear && opravky_ != 0)
        warnings << "V prvním roce odepisování nemohou být ještě žádné oprávky.";
    if (firstYear && prerus_)
        warnings << "V prvním roce odepisování nemá smysl provádět přerušení.";
    return warnings;
}

AssetValues dlgodpiskalk::fields() const
{
    return {invent_, nazev_,   skupina_, porizov_,          techZhod_, opravky_, opravkyBezne_,
            limit_,  datUved_, datumTz_, odpisLet_.toInt(), prerus_,   datVyr_};
}

bool dlgodpiskalk::accept()
{
    const QStringList warnings = checks();
    for (const QString& warning : warnings)
        msg::vystraha(warning, kTitle);
    if (!warnings.isEmpty())
        return false;
    cinvent = invent_;
    cnazev = nazev_;
    cskupina = skupina_;
    nporizov = porizov_;
    ntechzhod = techZhod_;
    nopravky = opravky_;
    ddatuved = datUved_;
    ddatzhod = datumTz_;
    crokuved = QString::number(datUved_.year());
    lprerus = prerus_;
    nlimit = limit_;
    nopravkybezne = opravkyBezne_;
    const Cursor plan = vypocet(engine_, fields());
    lRetVal = true;
    hide();
    printReport({.report = "OdpisKal", .title = "Plán odpisů", .cursor = &plan});
    return true;
}

} // namespace zepir::sibling
