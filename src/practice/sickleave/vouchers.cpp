#include "practice/sickleave/vouchers.h"

#include "platform/core/text.h"
#include "practice/core/settings.h"
#include "practice/sickleave/rules.h"

namespace zepir {

PrintedFormDialog::PrintedFormDialog(const QString& name, const QString& title, const Setting<bool>* intoForm)
    : dlgwiz(name, title), intoFormSetting_(intoForm)
{
    setHelpContextId(514000);
}

void PrintedFormDialog::addHeader(Panel& panel, const VoucherHeader& header)
{
    Panel& patient = panel.row("Pojišťovna");
    patient.field("", fields_.both("lcPojistovna", pojistovna_)).named("txtPojistovna").mask("999").readOnly();
    patient.field("Pacient", fields_.both("lcJmeno", jmeno_)).named("txtJmeno").maxLength(35).chars(30).readOnly();
    panel.field("Č.pojištěnce", fields_.both("lcRod_cis", rodCis_)).named("txtRod_cis").maxLength(40).readOnly();
    if (header.workplace) {
        Panel& workplace = panel.row("IČP");
        workplace.field("", fields_.both("lcICZ", icz_)).named("txtICZ").mask("99999999").readOnly();
        workplace.field("Odbornost", fields_.both("lcOdbornost", odbornost_))
            .named("txtOdbornost")
            .mask("!!!")
            .readOnly();
    }
    Panel& diagnoses = panel.row(header.diagnosisLabel);
    diagnoses.field("", fields_.both("lcDiagnoza", diagnoza_)).named("txtDiagnoza").mask("!9999");
    if (header.otherDiagnoses > 0) {
        Panel& others = panel.row(header.otherDiagnoses == 2 ? "Ost.diagnózy" : "Ostatní diagnózy");
        const char* names[] = {"lcOstDiag1", "lcOstDiag2", "lcOstDiag3", "lcOstDiag4"};
        for (int at = 0; at < header.otherDiagnoses; ++at)
            others.field("", fields_.both(names[at], ostDiag_[at]))
                .named(QString("txtOstDiag%1").arg(at + 1))
                .mask("!9999");
    }
    if (header.compensations) {
        Panel& compensations = panel.row("Kód náhrady");
        compensations.field("", fields_.both("lcNahrady1", nahrady_[0])).named("txtNahrady1").mask("9");
        compensations.field("", fields_.both("lcNahrady2", nahrady_[1])).named("txtNahrady2").mask("9");
    }
    if (header.sentTo > 0)
        focusOnShow(panel.field("Odeslán ad:", fields_.both("lcOdeslanAd", odeslanAd_))
                        .named("txtOdeslanAd")
                        .maxLength(header.sentTo)
                        .chars(header.sentTo));
}

void PrintedFormDialog::addIntoFormSwitch(Panel& panel)
{
    panel.check("Tisk do předtištěného formuláře", intoForm_)
        .named("chkTiskDoForm")
        .hint("Tisknout do předtištěného formuláře nebo na bílý papír?");
}

void PrintedFormDialog::aboutToShow()
{
    fields_.load();
    if (intoFormSetting_)
        intoForm_ = (*intoFormSetting_)();
    if (firstFocus_)
        firstFocus_->focus();
}

bool PrintedFormDialog::accept()
{
    fields_.store();
    if (!intoFormSetting_)
        return true;
    oApp.oPub.AddProperty("llTiskBlank", !intoForm_);
    rememberPrintChoice(*intoFormSetting_, intoForm_);
    return true;
}

dlg_poukaz::dlg_poukaz() : PrintedFormDialog("dlg_poukaz", "Poukaz na vyšetření/ošetření", &fconfig.lZibFormPoukaz)
{
    addHeader(body(), {});
    body()
        .memo("Požadováno:", fields_.both("lcText", text_))
        .named("edtText")
        .hint("Popis vyšetření/ošetření.")
        .selectOnEntry(false);
    addIntoFormSwitch(body());
}

dlg_poukazk::dlg_poukazk()
    : PrintedFormDialog("dlg_poukazk", "Poukaz na vyšetření/ošetření K", &fconfig.lZibFormPoukazK)
{
    addHeader(body(), {});
    Panel& asked = body().group("Požadováno:");
    asked.check("Konsiliární vyšetření", fields_.written("llPozaduj1", pozaduj_[0]))
        .named("chkPozaduj1")
        .hint("Požadováno - označte příslušný požadavek.");
    const char* askedNames[][2] = {{"Vyšetření", "2"}, {"Ošetření", "3"}};
    for (int at = 0; at < 2; ++at) {
        Panel& line = asked.row();
        const QString digit = askedNames[at][1];
        line.check(askedNames[at][0], fields_.written("llPozaduj" + digit, pozaduj_[at + 1]))
            .named("chkPozaduj" + digit)
            .hint("Požadováno - označte příslušný požadavek.");
        line.field("", fields_.written("lcPozaduj" + digit, pozadujText_[at]))
            .named("txtPozaduj" + digit)
            .maxLength(30)
            .hint("Požadováno - slovní specifikace.");
    }
    Panel& advised = body().group("Doporučeno:");
    const char* advisedNames[] = {"Převzetí do péče", "Hospitalizace"};
    for (int at = 0; at < 2; ++at) {
        Panel& line = advised.row();
        const QString digit = QString::number(at + 1);
        line.check(advisedNames[at], fields_.written("llDoporuc" + digit, doporuc_[at]))
            .named("chkDoporuc" + digit)
            .hint("Doporučeno - označte příslušný požadavek.");
        line.field("", fields_.written("lcDoporuc" + digit, doporucText_[at]))
            .named("txtDoporuc" + digit)
            .maxLength(30)
            .hint("Doporučeno - slovní specifikace.");
    }
    body().memo("Důvod požadavku (doporučení):", fields_.both("lcText", text_)).named("edtText").selectOnEntry(false);
    addIntoFormSwitch(body());
}

dlg_poukazz::dlg_poukazz()
    : PrintedFormDialog("dlg_poukazz", "Poukaz na vyšetření/ošetření Z", &fconfig.lZibFormPoukazZ)
{
    addHeader(body(), {});
    Panel& asked = body().row("Požadováno:");
    const char* captions[] = {"RTG", "nukleární medicína", "CT", "US", "MR", "......"};
    const char* names[] = {"llPozaduj1", "llPozaduj2", "llPozaduj3", "llPozaduj4", "llPozaduj5", "llPozaduj6"};
    for (int at = 0; at < 6; ++at)
        asked.check(captions[at], fields_.written(names[at], pozaduj_[at])).named(QString("chkPozaduj%1").arg(at + 1));
    asked.field("", fields_.written("lcPozaduj6", pozaduj6_)).named("txtPozaduj6").maxLength(30);
    body()
        .memo("Jednoznačná specifikace požadovaného vyšetření:", fields_.written("lcJednozn", jednozn_))
        .named("edtJednozn")
        .lines(2);
    body().field("Speciál.požadavek:", fields_.written("lcSpecial", special_)).named("txtSpecial").maxLength(40);
    body()
        .field("Klinická diagnóza:", fields_.both("lcKlinDg", klinDg_))
        .named("txtKlinDg")
        .maxLength(40)
        .hint("Klinická diagnóza (slovy).");
    body().memo("Důvod požadavku, ev. užší otázka:", fields_.both("lcText", text_)).named("edtText").lines(2);
    Panel& last = body().group("Poslední obdobné vyšetření:");
    last.field("kdy", fields_.written("lcPoslkdy", poslKdy_)).named("txtPoslkdy").maxLength(70);
    last.field("kde", fields_.written("lcPoslkde", poslKde_)).named("txtPoslkde").maxLength(70);
    last.field("provedený výkon", fields_.written("lcPoslvyk", poslVyk_)).named("txtPoslvyk").maxLength(70);
    body().field("Pacient chodí/nechodí:", fields_.both("lcNechodi", nechodi_)).named("txtNechodi").maxLength(70);
    Panel& body_ = body().row("Výška:");
    body_.field("", fields_.both("lnVyska", vyska_)).named("txtVyska").mask("999").unit("cm");
    body_.field("Hmotnost:", fields_.both("lnVaha", vaha_)).named("txtVaha").mask("999").unit("kg");
    addIntoFormSwitch(body());
}

dlg_poukazft::dlg_poukazft()
    : PrintedFormDialog("dlg_poukazft", "Poukaz na vyšetření/ošetření FT", &fconfig.lZibFormPoukazFT)
{
    addHeader(body(), {.sentTo = 40});
    body().field("Stav:", fields_.written("lcStav", stav_)).named("txtStav").maxLength(80).hint("Stav vyžadující FT.");
    body()
        .field("Cíl:", fields_.written("lcCil", cil_))
        .named("txtCil")
        .maxLength(80)
        .hint("Cíl, kterého má být dosaženo.");
    body()
        .field("Rizika:", fields_.written("lcRizika", rizika_))
        .named("txtRizika")
        .maxLength(80)
        .hint("Rizika na straně pacienta, upozornění.");
    Panel& asked = body().group("Požadováno:");
    for (int at = 0; at < 3; ++at) {
        const QString n = QString::number(at + 1);
        Panel& item = asked.row(n + ".");
        item.field("", fields_.written("lcPozKod" + n, kod_[at])).named("txtPozKod" + n).maxLength(5);
        Panel& lines = item.column();
        lines.field("", fields_.written("lcPozText" + n + "1", text1_[at])).named("txtPozText" + n + "1").maxLength(80);
        lines.field("", fields_.written("lcPozText" + n + "2", text2_[at])).named("txtPozText" + n + "2").maxLength(80);
    }
    body().date("Lékařská kontrola dne:", fields_.written("ldKontrola", kontrola_)).named("txtKontrola");
    body().check("Požadovánoo poskytnutí FT v domácím prostředí", domaci_).named("chkDomaciProstredi");
    addIntoFormSwitch(body());
}

void dlg_poukazft::aboutToShow()
{
    domaci_ = false;
    kontrola_ = {};
    PrintedFormDialog::aboutToShow();
}

bool dlg_poukazft::accept()
{
    PrintedFormDialog::accept();
    // The voucher carries the patient's address only for care in the home.
    if (!domaci_) {
        oApp.oPub.AddProperty("lcAdr1", QString());
        oApp.oPub.AddProperty("lcAdr2", QString());
    }
    return true;
}

dlg_prikazt::dlg_prikazt() : PrintedFormDialog("dlg_prikazt", "Příkaz k transportu", &fconfig.lZibFormPrikazT)
{
    addHeader(body(), {.otherDiagnoses = 2, .sentTo = 0});
    Panel& when = body().row("PŘÍKAZ KE ZDRAVOTNÍMU TRANSPORTU na den");
    focusOnShow(when.date("", fields_.both("ldNaDen", naDen_)).named("txtNaDen"));
    when.field("ev.hod.", fields_.both("lcNaHod", naHod_))
        .named("txtNaHod")
        .mask("99:99")
        .hint("Příkaz k transportu na hodinu.");
    body().field("Důvod k transportu:", fields_.both("lcDuvod", duvod_)).named("txtDuvod").maxLength(90);
    addPlace(body(), "Odkud:", "Odkud", odkud_, true);
    addPlace(body(), "Nejbližší SZZ:", "Nejbl", nejbl_, false);
    addPlace(body(), "Kam:", "Kam", kam_, true);
    body().field("Důvod doprovodu:", fields_.both("lcDoprovod", doprovod_)).named("txtDoprovod").maxLength(90);
    body()
        .radio("Pro posádku:", fields_.both("lnPosadka", posadka_),
               {"dojde", "dojde s pomocí", "odnést vsedě", "odnést vleže", "dvouposádka"})
        .named("Zibopg1")
        .horizontal()
        .confirmsWith(cmdOk, 2);
    addIntoFormSwitch(body());
}

namespace {

struct PlaceTips {
    const char* street;
    const char* town;
    const char* postcode;
    const char* paid;
};

constexpr PlaceTips kFromTips{"Odkud - ulice, číslo.", "Odkud - obec, ulice, číslo.", "Odkud - PSČ.",
                              "Odkud - hradí zdravotní pojišťovna."};
constexpr PlaceTips kNearestTips{"Nejbližší SZZ - ulice, číslo.", "Nejbližší SZZ - obec, ulice, číslo.",
                                 "Nejbližší SZZ - PSČ.", "Nejbližší SZZ - hradí zdravotní pojišťovna."};
constexpr PlaceTips kToTips{"Kam - ulice, číslo.", "Kam - obec, ulice, číslo.", "Kam - PSČ.",
                            "Kam - hradí zdravotní pojišťovna."};

} // namespace

Control& dlg_prikazt::addPlace(Panel& panel, const QString& caption, const QString& code, Place& place,
                               bool patientButton)
{
    const PlaceTips& tips = code == "Odkud" ? kFromTips : code == "Kam" ? kToTips : kNearestTips;
    Panel& block = panel.row(caption);
    Panel& lines = block.column();
    const QString prefix = "lc" + code;
    Control& first = lines.field("", fields_.both(prefix + "Adr1", place.adr1))
                         .named("txt" + code + "Adr1")
                         .maxLength(90)
                         .hint(tips.street);
    lines.field("", fields_.both(prefix + "Adr2", place.adr2))
        .named("txt" + code + "Adr2")
        .maxLength(80)
        .hint(tips.town);
    Panel& side = block.column().narrow();
    side.field("PSČ", fields_.both(prefix + "Psc", place.psc))
        .named("txt" + code + "Psc")
        .mask("99999")
        .hint(tips.postcode);
    side.check("Hradí ZP", fields_.both("ll" + code + "ZP", place.paid)).named("chk" + code + "ZP").hint(tips.paid);
    Panel& buttons = block.column().narrow();
    if (patientButton)
        buttons.button("PA", [this, &place] { fillFromPatient(place); })
            .named("cmd" + code + "PA")
            .tip("Načte adresu pacienta.");
    buttons.button("ZZ", [this, &place] { fillFromPractice(place); })
        .named("cmd" + code + "ZZ")
        .tip("Načte adresu zdravotnického zařízení.");
    return first;
}

void dlg_prikazt::fillFromPatient(Place& place)
{
    const auto text = [](const char* name) { return as<QString>(oApp.oPub.find(name).value_or(QString())); };
    place.adr1 = text("lcAdr1");
    place.adr2 = text("lcAdr2");
    place.psc = text("lcPsc");
}

void dlg_prikazt::fillFromPractice(Place& place)
{
    place.adr1 = practiceStreetLine(fconfig.cZibUlice(), fconfig.cZibPopCis(), fconfig.cZibOriCis());
    place.adr2 = fconfig.cZibMesto().trimmed();
    place.psc = QString(fconfig.cZibPsc()).remove(u' ');
}

dlg_navrhlp::dlg_navrhlp() : PrintedFormDialog("dlg_navrhlp", "Návrh na lázeňskou péči", &fconfig.lZibFormNavrhLP)
{
    addHeader(body(), {.otherDiagnoses = 0, .compensations = false, .sentTo = 0});
    Panel& stay = body().row("Indikace");
    focusOnShow(stay.field("", fields_.both("lcIndikace", indikace_)).named("txtIndikace").mask("!!!!!!!!!!"));
    stay.field("Délka pobytu", fields_.both("lnDelka", delka_))
        .named("txtDelka")
        .mask("999")
        .hint("Délka léčebného pobytu.");
    const auto complex = [this] { return druh_ == 1; };
    body()
        .radio("Lázeňská péče:", fields_.both("lnDruhPece", druh_), {"\\<komplexní", "\\<příspěvková"})
        .named("Zibopg1")
        .horizontal()
        .confirmsWith(cmdOk, 2);
    body()
        .radio("Pořadí naléhavosti:", fields_.both("lnNalehavost", nalehavost_),
               {"I.pořadí (nástup do jednoho měsíce)", "II.pořadí (nástup do tří měsíců)",
                "Dětský pacient nebo dorost do 18 let (nástup do 6 měsíců)", "Bez pořadí"})
        .named("Zibopg2")
        .enabledIf(complex)
        .confirmsWith(cmdOk, 2);
    body()
        .radio("Průvodce pro pobyt:", fields_.both("lnPruvodce", pruvodce_), {"muž", "žena", "bez průvodce"})
        .named("Zibopg3")
        .horizontal()
        .enabledIf(complex)
        .confirmsWith(cmdOk, 2);
    Panel& places = body().group("Doporučené místo pro lázeňskou léčbu:");
    places.field("1.", fields_.both("lcDoporMisto1", misto1_)).named("txtDoporMisto1").maxLength(70);
    places.field("2.", fields_.both("lcDoporMisto2", misto2_)).named("txtDoporMisto2").maxLength(70);
    addIntoFormSwitch(body());
}

dlg_navrhlp2::dlg_navrhlp2() : PrintedFormDialog("dlg_navrhlp2", "Lékařská zpráva", nullptr)
{
    body().memo("Zapište text pro 3, 4 a 5.díl návrhu:", fields_.both("lcText", text_)).named("edtText").lines(8);
    body().field("IČP doporučujícího lékaře", fields_.both("lcIcpDopor", icp_)).named("txtIcpDopor").mask("99999999");
    body().field("Odbornost doporučujícího lékaře", fields_.both("lcOdbDopor", odb_)).named("txtOdbDopor").mask("!!!");
}

QStringList dlg_poukbr::refractionNames()
{
    QStringList names;
    for (const char* row : {"PD", "LD", "PB", "LB"})
        for (const char* column : {"Sf", "CylDp", "CylOsa", "PrisDp", "PrisBas"})
            names << QString("lc%1_%2").arg(row, column);
    return names;
}

dlg_poukbr::dlg_poukbr() : PrintedFormDialog("dlg_poukbr", "Poukaz na brýle a optické pomůcky", &fconfig.lZibFormPoukBR)
{
    addHeader(body(),
              {.workplace = false, .otherDiagnoses = 0, .compensations = false, .sentTo = 0, .diagnosisLabel = "Dg."});
    body().field("F:", fields_.both("lcFamilie", familie_)).named("txtFamilie").mask("!").hint("Rodina.");
    const QStringList names = refractionNames();
    // A cylinder of "-0,75" is common, so that column takes as much as the sphere.
    const int widths[] = {5, 5, 4, 4, 4};
    const char* headings[] = {"Sféra", "Cylindr", "Osa", "Prisma", "Basis"};
    const char* sections[] = {"DO DÁLKY:", "NA BLÍZKO:"};
    for (int section = 0; section < 2; ++section) {
        // Column by column, so that each heading stands above its own boxes.
        Panel& grid = body().group(sections[section]).row();
        for (int column = 0; column < 5; ++column) {
            Panel& cells = grid.column();
            // The first column's boxes have the eyes' captions beside them, and its heading a blank one.
            cells.row(" ").text(headings[column]);
            for (int eye = 0; eye < 2; ++eye) {
                const int at = (section * 2 + eye) * 5 + column;
                zibtxt& cell = cells.field(column == 0 ? (eye == 0 ? "pravé oko" : "levé oko") : "", cells_[at])
                                   .named("txt" + names[at].mid(2))
                                   .maxLength(widths[column]);
                if (at == 0)
                    focusOnShow(cell);
            }
        }
    }
    body().field("Jiná optická pomůcka:", pomucka_).named("txtPomucka").maxLength(40);
    body().text("Kódy dle metodiky VZP doplní optik.");
    addIntoFormSwitch(body());
}

void dlg_poukbr::aboutToShow()
{
    for (QString& cell : cells_)
        cell.clear();
    pomucka_.clear();
    PrintedFormDialog::aboutToShow();
}

bool dlg_poukbr::accept()
{
    PrintedFormDialog::accept();
    const QStringList names = refractionNames();
    for (int at = 0; at < 20; ++at)
        oApp.oPub.AddProperty(names[at], cells_[at]);
    oApp.oPub.AddProperty("lcPomucka", pomucka_);
    return true;
}

} // namespace zepir
