#include "practice/dental/chart_dialogs.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/db/dbcontrol.h"
#include "framework/ui/dialogs/period_dialogs.h"
#include "platform/core/date.h"
#include "platform/core/no_case.h"
#include "platform/core/text.h"
#include "platform/widgets/look.h"
#include "practice/accounts/accounts.h"
#include "practice/codelists/lookup.h"
#include "practice/core/settings.h"
#include "practice/core/tooth_kind.h"
#include "practice/core/tooth_rules.h"
#include "practice/dental/marks.h"
#include "tables/cenikvyk.h"
#include "tables/jdg4.h"
#include "tables/odborn.h"
#include "tables/vykony.h"
#include "tables/vykonydg.h"
#include "tables/znackyw.h"

#include <QLabel>

namespace zepir {

namespace {

constexpr char kNewEntry[] = "Nový zápis";

struct MarkRow {
    QString text;
    QString basic;
    QString young;
};

/// The mark's text for the record and its two codes; empty for a mark that the table lacks, or without the table.
MarkRow markRowOf(const QString& mark)
{
    try {
        const Database common = commonDatabase();
        if (common.hasTable("ZNACKYW"))
            if (const auto row = common.find(ZNACKYW::znacka, mark))
                return {(*row)[ZNACKYW::text].trimmed(), (*row)[ZNACKYW::kod1].trimmed(),
                        (*row)[ZNACKYW::kod18].trimmed()};
    } catch (const Failure&) {
    }
    return {};
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

Decimal variantPrice(const Record& entry, const QString& variant)
{
    if (variant == "2")
        return entry.get<Decimal>(CENIKVYK::mfc2.index);
    if (variant == "3")
        return entry.get<Decimal>(CENIKVYK::mfc3.index);
    return entry.get<Decimal>(CENIKVYK::mfc.index);
}

} // namespace

MarkProcedure proposedProcedure(const QString& basic, const QString& young, bool underEighteen, const QString& lokalita)
{
    QStringList codes;
    if (underEighteen && !young.isEmpty())
        codes << young;
    if (!basic.isEmpty())
        codes << basic;
    for (const QString& code : codes)
        if (toothKindFault(code, lokalita).isEmpty())
            return {code, {}};
    if (codes.isEmpty())
        return {};
    const bool primary = isPrimaryTooth(lokalita);
    QString note = QString("Výkon %1 značky je určen pro %2 zub. Zadejte kód výkonu pro %3 zub.")
                       .arg(codes.first(), primary ? "stálý" : "dočasný", primary ? "dočasný" : "stálý");
    if (underEighteen && young.isEmpty())
        note += " Značce jej lze zadat v číselníku Stomatologické značky jako Kód výkonu do 18 let.";
    return {{}, note};
}

dlg_kriz::dlg_kriz(const QString& cRod_cis, const QString& cJmeno, const QString& cZnacka, const QString& cLok1,
                   const QString& cOdborn, QDate born)
    : dlgwiz("dlg_kriz", "Zápis do chorobopisu, výkonů a plateb"), cRod_cis_(cRod_cis), cJmeno_(cJmeno),
      tooth_(cLok1.trimmed()), datum_(workingDate())
{
    setHelpContextId(590300);
    const bool underEighteen = born.isValid() && yearsBetween(born, datum_) < 18;
    const MarkRow mark = markRowOf(padr(cZnacka, 2));
    const auto [procedure, note] = proposedProcedure(mark.basic, mark.young, underEighteen, cLok1);
    kindNote_ = note;
    entry.cText = (cLok1.trimmed().isEmpty() ? QString() : "Zub." + cLok1.trimmed() + " ") + mark.text;
    entry.cKod = procedure;
    // A mark whose code is for the other kind of tooth still asks for a procedure: only its code is left to the user.
    entry.lZapisVykony = !procedure.isEmpty() || !note.isEmpty();
    entry.cOdborn = cOdborn;
    entry.cLok1 = cLok1;
    const Database database = practiceDatabase();
    if (!procedure.isEmpty()) {
        if (const auto diagnosis = database.find(VYKONYDG::kod, procedure))
            entry.cDiag = (*diagnosis)[VYKONYDG::dia];
        if (const auto paid = database.find(CENIKVYK::kodvyk, procedure)) {
            entry.cKodCen = (*paid)[CENIKVYK::kod];
            entry.cPopis1 = (*paid)[CENIKVYK::naz];
            entry.nCena1 = unit_ = (*paid)[CENIKVYK::mfc];
        }
    }

    Panel& who = body().row("Rodné číslo");
    who.display("", cRod_cis_).named("txtRod_cis");
    who.display("Jméno", cJmeno_).named("txtJmeno").chars(30);
    who.display("Datum", datum_).named("txtDatum");
    auto* image = new QLabel(&who);
    image->setObjectName("imgZnacka");
    image->setAccessibleName("Značka " + cZnacka.trimmed());
    image->setPixmap(markPicture(pictureName(cZnacka), 32));
    who.add(image);

    Panel& record = body().group("");
    record.check(" ZAPSAT DO CHOROBOPISU", entry.lZapisChorob).named("chkZapisChorob");
    record.field("Text ošetření", entry.cText).named("txtText").maxLength(60).wide().enabledIf([this] {
        return entry.lZapisChorob;
    });

    Panel& procedures = body().group("");
    procedures.check(" ZAPSAT DO PROVEDENÝCH VÝKONŮ", entry.lZapisVykony).named("chkZapisVykony");
    Panel& line = procedures.row().enabledIf([this] { return entry.lZapisVykony; });
    withLookup(line.field("Kód", entry.cKod).named("txtKod").mask("99999"), {VYKONY::definition(), "Vyhledání výkonu."})
        .aplLostFocus([this] { procedureLeft(); });
    line.field("Počet", entry.nPocet).named("txtPocet").mask("9");
    withLookup(line.field("Odbornost", entry.cOdborn).named("txtOdborn").mask("!!!"),
               {ODBORN::definition(), "Vyhledání odbornosti."});
    withLookup(line.field("Diagnóza", entry.cDiag).named("txtDiag").mask("!9999"),
               {JDG4::definition(), "Vyhledání diagnózy."});
    line.field("Lok.", entry.cLok1).named("txtLok1").mask("!!").aplValid([this]() -> Verdict {
        return fitsTheTooth() && localisationFits() ? Verdict(true) : Verdict::stay();
    });
    procedures
        .textOf([this, tooth = cLok1] {
            return entry.cKod.trimmed().isEmpty() && entry.cLok1 == tooth ? kindNote_ : QString();
        })
        .named("lblKodZubu")
        .alarm();

    Panel& payments = body().group("");
    payments.check(" ZAPSAT DO PLATEB PACIENTA", entry.lZapisPlatby).named("chkZapisPlatby");
    Panel& paid = payments.column().enabledIf([this] { return entry.lZapisPlatby; });
    Panel& item = paid.row();
    // The practice's own price list holds codes of letters too, such as KOMP.
    withLookup(item.field("Kód", entry.cKodCen).named("txtKodCen").mask("!!!!!"),
               {CENIKVYK::definition(), "Vyhledání v ceníku.", true,
                [this](const prenosy& chosen) { entry.cPopis1 = chosen.cNaz; }})
        .aplLostFocus([this] { recomputePrice(); });
    item.display("", entry.cPopis1).named("txtPopis1").chars(40);
    Panel& price = paid.row();
    price.field("Počet", entry.nPocet1).named("txtPocet1").mask("9").aplLostFocus([this] { recomputePrice(); });
    price
        .combo("Varianta", entry.cVar1,
               {{" ", "Přímé zadání ceny"},
                {"1", "Varianta 1 z ceníku"},
                {"2", "Varianta 2 z ceníku"},
                {"3", "Varianta 3 z ceníku"}})
        .named("txtVar1")
        .aplLostFocus([this] { recomputePrice(); });
    price.field("Cena", entry.nCena1).named("txtCena1").mask("99 999.99").onChange([this] {
        // A typed price is the price of one performance. Over a list variant it stands as typed: only leaving the
        // code, the count or the variant prices the entry again.
        unit_ = entry.nCena1;
        if (entry.cVar1.trimmed().isEmpty())
            recomputePrice();
    });
    paid.check("vytisknout doklad", entry.lTisknout)
        .named("chkTisknout")
        .tip("Vytisknout platební doklad (zaškrtněte po ošetření posledního zubu).");

    for (const char* box : {"txtKod", "txtOdborn", "txtDiag", "txtKodCen"})
        if (auto* button = findChild<QWidget*>(QString(box) + "_pick"))
            button->hide();
}

void dlg_kriz::procedureLeft()
{
    if (entry.cKod.trimmed().isEmpty())
        return;
    if (const auto diagnosis = practiceDatabase().find(VYKONYDG::kod, entry.cKod))
        entry.cDiag = (*diagnosis)[VYKONYDG::dia];
    refresh();
}

void dlg_kriz::recomputePrice()
{
    if (entry.cKodCen.trimmed().isEmpty())
        return;
    const auto found = entryOf(CENIKVYK::definition(), entry.cKodCen);
    if (!found) {
        entry.cPopis1.clear();
        entry.nCena1 = unit_ = 0;
        refresh();
        return;
    }
    entry.cPopis1 = (*found)[CENIKVYK::naz];
    if (!entry.cVar1.trimmed().isEmpty())
        unit_ = variantPrice(*found, entry.cVar1.trimmed());
    const int count = entry.nPocet1.toInt();
    entry.nCena1 = count >= 1 && count <= 9 ? unit_ * count : Decimal();
    refresh();
}

bool dlg_kriz::fitsTheTooth()
{
    const QString lokalita = entry.cLok1.trimmed();
    if (tooth_.size() != 2 || lokalita.isEmpty() || lokalita == tooth_)
        return true;
    // A line may name the tooth's quadrant, its jaw or the whole dentition, which hold it, or an implant in its
    // place, but no other tooth.
    const int quadrant = tooth_.left(1).toInt();
    const bool upperJaw = quadrant == 1 || quadrant == 2 || quadrant == 5 || quadrant == 6;
    if (lokalita == tooth_.left(1) + "0" || lokalita == "00" || lokalita == (upperJaw ? "01" : "02") ||
        lokalita == "9" + tooth_.right(1))
        return true;
    msg::varovani(QString("Lokalizace %1 neodpovídá zubu %2, na který se značka zapisuje. Značka, zápis do chorobopisu "
                          "i výkon patří k jednomu zubu; jiný zub zapište z jeho místa v kříži.")
                      .arg(lokalita, tooth_),
                  "Lokalizace");
    return false;
}

bool dlg_kriz::localisationFits()
{
    // A code of the other kind of tooth is said, but keeps no focus here: the code may be the wrong part, and OK
    // refuses the entry until the two agree.
    if (const QString kindFault = toothKindFault(entry.cKod, entry.cLok1); !kindFault.isEmpty())
        msg::varovani(kindFault, "Lokalizace");
    const auto rules = procedureToothRules(practiceDatabase(), entry.cKod);
    if (!rules)
        return true;
    const QString code = padr(entry.cLok1, 2);
    const QChar quadrant = code[0];
    const QChar tooth = code[1];
    const std::tuple<const QString&, const char*, bool, const char*> checks[] = {
        {rules->pvk, "Z", quadrant != u' ', "Zakázané vyplnění kvadrantu!"},
        {rules->pvz, "Z", tooth != u' ', "Zakázané vyplnění zubu!"},
        {rules->pvk, "N", quadrant != u' ' && !isDigit(quadrant), "Nepovinné vyplnění kvadrantu. Může být 0123456789!"},
        {rules->pvz, "N", tooth != u' ' && !isDigit(tooth), "Nepovinné vyplnění zubu. Může být 0123456789!"},
        {rules->pvk, "A", !isDigit(quadrant), "Povinné vyplnění kvadrantu. Musí být 0123456789!"},
        {rules->pvz, "A", !isDigit(tooth), "Povinné vyplnění zubu. Musí být 0123456789!"},
    };
    bool fits = true;
    for (const auto& [rule, letter, fails, warning] : checks) {
        if (equalsNoCase(rule, letter) && fails) {
            msg::varovani(warning, "Lokalizace");
            fits = false;
        }
    }
    return fits;
}

bool dlg_kriz::accept()
{
    if (entry.lZapisVykony && entry.lZapisPlatby &&
        !msg::lanone("Označili jste zápis výkonů na účet pojišťovny i do plateb pacienta. Opravdu si přejete provést "
                     "obojí?",
                     false, kNewEntry))
        return false;
    if (entry.lZapisChorob && entry.cText.trimmed().isEmpty()) {
        msg::info("Text ošetření je prázdný.", kNewEntry);
        return false;
    }
    if (entry.lZapisVykony && entry.cKod.trimmed().isEmpty()) {
        msg::varovani("Kód výkonu nemůže být prázdný!", kNewEntry);
        return false;
    }
    if (entry.lZapisPlatby && entry.cKodCen.trimmed().isEmpty()) {
        msg::varovani("Kód výkonu dle ceníku nemůže být prázdný!", kNewEntry);
        return false;
    }
    if (entry.lZapisVykony && !fitsTheTooth()) {
        if (auto* box = findChild<QWidget*>("txtLok1"))
            box->setFocus();
        return false;
    }
    // The code may have changed since the tooth was checked, and the account takes no code for another kind of tooth.
    if (const QString fault = toothKindFault(entry.cKod, entry.cLok1); entry.lZapisVykony && !fault.isEmpty()) {
        msg::varovani(fault, "Lokalizace");
        if (auto* box = findChild<QWidget*>("txtKod"))
            box->setFocus();
        return false;
    }
    // Asked last, once nothing else keeps the entry open.
    return confirmTooth();
}

bool dlg_kriz::confirmTooth()
{
    QStringList questions;
    if (entry.lZapisVykony)
        questions = toothQuestions(practiceDatabase(), patientId,
                                   {.vdat = datum_, .vkod = entry.cKod, .lokalita = entry.cLok1}, chart);
    if (const QString paid = paymentToothQuestion(chart, tooth_, entry.cKodCen); entry.lZapisPlatby && !paid.isEmpty())
        questions << paid;
    entry.confirmed.clear();
    for (const QString& question : questions) {
        if (!msg::lanone(question, false, kNewEntry))
            return false;
        entry.confirmed << question;
    }
    return true;
}

dlg_krizw::dlg_krizw() : dlgwiz("dlg_krizw", "Nový zubní kříž")
{
    body()
        .radio("Zadejte způsob založení kříže:", lnLtyp,
               {" \\<překopírovat předchozí kříž do nového", " \\<založit prázdný kříž", " založit \\<dětský kříž"})
        .named("opgTyp")
        .confirmsWith(cmdOk, 2)
        .optionEnabledIf(1, [this] { return llPredchozi; });
}

void dlg_krizw::aboutToShow()
{
    // Nothing to copy: the empty cross is what is left to propose.
    if (!llPredchozi && lnLtyp == 1)
        lnLtyp = 2;
    dlgwiz::aboutToShow();
}

bool dlg_krizw::accept()
{
    if (lnLtyp != 3 || lnPocDni < 3652)
        return true;
    const int years = int(lnPocDni / 365.2);
    return msg::lanone(
        QString("Jste si jisti, že chcete založit dětský zubní kříž, když pacientovi je %1 let?").arg(years), false,
        windowTitle());
}

dlg_kriz1::dlg_kriz1() : dlg_kriz1("dlg_kriz1")
{
    addPlacing();
}

dlg_kriz1::dlg_kriz1(const QString& name) : dlgwiz(name, "Tisk kříže chrupu") {}

void dlg_kriz1::addPlacing()
{
    Panel& placing = body().group("Umístění na stránce:").row("Před tiskem odřádkovat");
    placing.spin("", lnOdrad, 0, 70)
        .named("txtOdrad")
        .mask("99")
        .unit("řádků")
        .tip("Před tiskem odřádkovat.")
        .onChange([this] {
            centimetres_ = "(cca " + (Decimal(lnOdrad) * "0.4"_d).toCzech(1) + " cm)";
            refresh();
        });
    placing.textOf([this] { return centimetres_; }).named("lblCm");
    body().check(" Tisknout návrh ošetření", llTiskNav).named("chkTiskNav").tip("Tisknout také návrh ošetření?");
}

dlg_krizt::dlg_krizt() : dlg_kriz1("dlg_krizt"), ldOd(firstOfMonth(workingDate())), ldDo(workingDate())
{
    body().textOf([this] { return lcText; }).named("lblText");
    Panel& period = body().row();
    period.textOf([this] { return lcOd; }).named("lblOd");
    period.date("", ldOd).named("txtOd");
    period.textOf([this] { return lcDo; }).named("lblDo");
    period.date("", ldDo).named("txtDo");
    addPlacing();
}

void dlg_krizt::aboutToShow()
{
    dlg_kriz1::aboutToShow();
    setWindowTitle(lcTitulek);
    if (auto* from = findChild<QWidget*>("txtOd"))
        from->setAccessibleName(lcOd);
    if (auto* to = findChild<QWidget*>("txtDo"))
        to->setAccessibleName(lcDo);
    refresh();
}

bool dlg_krizt::accept()
{
    if (ldOd > ldDo) {
        msg::varovani("Nesmyslně zadané rozmezí!", "Zadání období");
        return false;
    }
    if (ljedenrok && ldOd.year() != ldDo.year()) {
        msg::varovani("Nesmyslně zadané rozmezí! Zadejte údaje v rámci kalendářního roku.", "Zadání období");
        return false;
    }
    // The print's header reads the period from the public values, as after every period dialog.
    oApp.oPub.set(publics::cOdDo, periodText(ldOd, ldDo));
    return true;
}

dlg_stomag::dlg_stomag()
    : dlgwiz("dlg_stomag", "Příprava listu ošetření"), ldStomagOd(workingDate()), ldStomagDo(workingDate())
{
    body()
        .radio("Placené výkony a materiál:", lnTypStomag,
               {" \\<načíst z vydaných stomatologických výrobků", " \\<zadám sám dle ceníku"})
        .named("Zibopg1")
        .confirmsWith(cmdOk);
    Panel& period = body().row().enabledIf([this] { return lnTypStomag == 1; });
    period.date("od", ldStomagOd).named("txtStomagOd");
    period.date("do", ldStomagDo).named("txtStomagDo");
}

bool dlg_stomag::accept()
{
    if (lnTypStomag == 1 && ldStomagOd > ldStomagDo) {
        msg::varovani("Nesmyslně zadané období!", windowTitle());
        return false;
    }
    return true;
}

dlg_aktlab::dlg_aktlab(const QString& newVersion)
    : dlgwiz("dlg_aktlab", "Aktualizace číselníků laboratoří"), inUse_(fconfig.cZibVerStomav()), new_(newVersion)
{
    const bool newer = new_.toInt() > inUse_.toInt();
    llAktStomav = newer;
    body().text("Vyberte číselníky:");
    Panel& row = body().row();
    row.check(" Stomatologické výrobky", llAktStomav)
        .named("chkStomav")
        .tip("Aktualizovat číselník stomatologických výrobků podle laboratoří ?")
        .enabledIf([this] { return new_ != "000"; });
    row.display("Použ.verze", inUse_).named("txtStomav").mask("99999");
    zibtxt& fresh = row.display("Nová", new_).named("txtNovStomav").mask("99999");
    if (newer)
        setTextColour(fresh.lineEdit(), QColor(255, 0, 0));
}

bool dlg_aktlab::accept()
{
    if (!llAktStomav) {
        msg::varovani("Nevybrali jste ani jeden číselník!", "Aktualizace číselníků");
        return false;
    }
    return true;
}

dlg_poradnik::dlg_poradnik() : dlgwiz("dlg_poradnik", "Zápis do pořadníku protetických prací")
{
    body().display("Jméno", lcJmeno).named("txtJmeno").chars(30).tip("Jméno pacienta.");
    body().display("Adresa", lcAdresa).named("txtAdresa").chars(30).tip("Adresa pacienta.");
    body().field("Text", lcText).named("txtText").maxLength(30).tip("Text (požadovaná práce apod.).");
    body().date("Zadáno", ldDatum).named("txtDatum").tip("Datum zadání.");
    body().date("Hotovo", ldDatum2).named("txtDatum2").tip("Datum zhotovení.");
}

} // namespace zepir
