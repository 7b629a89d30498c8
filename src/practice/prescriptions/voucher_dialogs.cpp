#include "practice/prescriptions/voucher_dialogs.h"

#include "framework/context/msg.h"
#include "practice/accounts/field_checks.h"
#include "practice/core/practice_type.h"

namespace zepir {
namespace {

const char* const kNewVoucher = "Nový poukaz";

} // namespace

QString dlg_poukazy::kindCode(int kind)
{
    return kind == 2 ? "FON" : kind == 3 ? "OPT" : "LEC";
}

dlg_poukazy::dlg_poukazy() : dlgwiz("dlg_poukazy", kNewVoucher)
{
    Panel& form = body();
    form.radio("Zadejte typ číselníku:", lnTyp,
               {"\\<1 - Zdravotnické prostředky VZP", "\\<2 - Zdravotnické prostředky SUKL"})
        .named("Zibopg1")
        .confirmsWith(cmdOk, 2);
    const auto notDental = [] { return !LicZepir("D"); };
    form.radio("Typ poukazu:", lnTypPoukazu,
               {" LEC - Poukaz na léčebnou a ortopedickou pomůcku", " FON - Poukaz na foniatrickou pomůcku",
                " OPT - Poukaz na brýle a optické pomůcky"})
        .named("Zibopg2")
        .onChange([this] { proposeGroup(); })
        .confirmsWith(cmdOk, 2)
        .optionEnabledIf(2, notDental)
        .optionEnabledIf(3, notDental);
    form.combo("Skupina ZP:", lcSkupina,
               {{"01", "01\tZP krycí"},
                {"02", "02\tZP pro inkontinentní pacienty"},
                {"03", "03\tZP pro pacienty se stomií"},
                {"04", "04\tZP ortopedicko protetické a ortopedická obuv"},
                {"05", "05\tZP pro pacienty s diabetem a jinými poruchami metabolismu"},
                {"06", "06\tZP pro kompresivní terapii"},
                {"07", "07\tZP pro pacienty s poruchou mobility"},
                {"08", "08\tZP pro pacienty s poruchou sluchu"},
                {"09", "09\tZP pro pacienty s poruchou zraku"},
                {"10", "10\tZP respirační, inhalační a pro aplikaci enterální výživy"},
                {"11", "11\tZP nekategorizované"},
                {"24", "24\tZP ortopedicko protetické - individuálně zhotovené"},
                {"26", "26\tZP pro kompresivní terapii - individuálně zhotovené"},
                {"30", "30\tOpravy a úpravy ZP"}})
        .named("txtSkupina")
        .hint("Kód skupiny zdravotnických prostředků.");
    form.combo("Inkontinence:", degree_,
               {{" ", " \tBez inkontinence"},
                {"1", "1\tI.stupeň - mimovolní únik moči nad 50 ml do 100 ml včetně"},
                {"2", "2\tII.stupeň - mimovolní únik moči nad 100 ml do 200 ml včetně + fekální inkontinence"},
                {"3", "3\tIII.stupeň - mimovolní únik moči nad 200 ml + smíšená inkontinence"}})
        .named("txtInkont")
        .hint("Stupeň postižení inkontinence.")
        .lzeprazdne()
        .enabledIf([this] { return degreeApplies(); });
}

void dlg_poukazy::proposeGroup()
{
    // Phoniatric and optical aids have a group each; a curative aid may be of any other.
    if (lnTypPoukazu == 2)
        lcSkupina = "08";
    else if (lnTypPoukazu == 3)
        lcSkupina = "09";
    else if (lcSkupina == "08" || lcSkupina == "09")
        lcSkupina.clear();
    refresh();
}

void dlg_poukazy::aboutToShow()
{
    degree_.clear();
}

bool dlg_poukazy::accept()
{
    const auto refuse = [](const QString& warning) {
        msg::vystraha(warning, kNewVoucher);
        return false;
    };
    if (lcSkupina.trimmed().isEmpty())
        return refuse("Skupina zdravotnických prostředků musí být vyplněna!");
    if (lnTypPoukazu == 2 && lcSkupina != "08")
        return refuse("Pro poukazy na foniatrickou pomůcku je určena skupina 08.");
    if (lnTypPoukazu == 3 && lcSkupina != "09")
        return refuse("Pro poukazy na brýle a optické pomůcky je určena skupina 09.");
    if (lnTypPoukazu == 1 && (lcSkupina == "08" || lcSkupina == "09"))
        return refuse("Pro poukazy na léčebné a ortopedické pomůcky nelze použít skupiny 08 a 09.");
    // Handed back even when the kind or the group no longer takes it: the voucher keeps it only where it applies.
    lcInkont = degree_;
    return true;
}

dlg_poutisk::dlg_poutisk(VoucherEntry& entry)
    : dlgwiz("dlg_poutisk", "Předpis poukazu na zdravotnické prostředky"), entry_(entry)
{
    Panel& form = body();
    Panel& patient = form.row("Pojištěnec");
    patient.display("", entry.lcPojistovna).named("txtPojistovna").mask("999").hint("Kód pojišťovny.");
    patient.display("Č.p.", entry.lcRod_cis).named("txtRod_cis").hint("Číslo pojištěnce (rodné číslo).");
    patient.display("", entry.lcJmeno).named("txtJmeno").hint("Příjmení a jméno.");
    Panel& device = form.row("Kód");
    device.display("", entry.lcKod).named("txtKod").mask("9999999").hint("Kód zdravotnického prostředku.");
    device.display("", entry.lcNazev).named("txtNazev").hint("Název zdravotnického prostředku.");
    device.display("", entry.lnMnoz).named("txtMnoz").mask("9999.99").hint("Množství.");
    diagnosis_ = &withPicker(form.field("Diagnóza:", entry.lcDia)
                                 .named("txtDiagnoza")
                                 .mask("!9999")
                                 .hint("Diagnóza, pro kterou se prostředek předepisuje."),
                             [] { return QString(kDiagnosis.list); });
    form.field("Poznámka:", entry.lcPozn).named("txtPozn").maxLength(100).hint("Libovolná poznámka.");
    form.field("Poznámka pro zdravotní poojišťovnu:", entry.lcPozn_zp)
        .named("txtPozn_zp")
        .maxLength(100)
        .hint("Poznámka předepisujícího pro zdravotní pojjišťovnu.");
    form.check(" Poukaz odeslat do centrálního úložiště SUKL", entry.llEpoukaz)
        .named("chkEpoukaz")
        .hint("Odeslat poukaz do centrálního úložiště SUKL ?");
    const auto sending = [this] { return entry_.llEpoukaz; };
    form.radio("Notifikace:", notification_, {" žádná", " email", " sms"})
        .named("opgNotif")
        .horizontal()
        .hint("Požadovaná notifikace pacienta ze strany CÚeR.")
        .enabledIf(sending)
        .optionEnabledIf(2, [this] { return !entry_.lcEmail.trimmed().isEmpty(); })
        .optionEnabledIf(3, [this] { return !entry_.lcTelefon.trimmed().isEmpty(); });
    Panel& review = form.group("Schválení revizním lékařem");
    review
        .combo("Stav schvalování:", entry.lcStavSchv,
               {{"NEVYZADUJE_SCHVALENI", "NEVYZADUJE_SCHVALENI\tNevyžaduje schválení"},
                {"KE_SCHVALENI", "KE_SCHVALENI\tKe schválení"},
                {"PREVZATO_ZP", "PREVZATO_ZP\tPřevzato ZP"},
                {"INFORMACE_PRO_ZP", "INFORMACE_PRO_ZP\tDožádání informací ZP"},
                {"SCHVALENY", "SCHVALENY\tSchválený"},
                {"ZAMITNUTY", "ZAMITNUTY\tZamítnutý"}})
        .named("txtStavSchv")
        .lzeprazdne()
        .hint("Stav schvalování.");
    review.field("Specifikace požadavku:", entry.lcRev_spec)
        .named("txtRev_spec")
        .maxLength(100)
        .hint("Specifikace požadavku.");
    review.field("Zdůvodnění:", entry.lcRev_zduv).named("txtRev_zduv").maxLength(100).hint("Zdůvodnění.");
    Panel& request = review.row("Číslo žádanky");
    request.field("", entry.lcRev_czad).named("txtRev_czad").mask("9999999").hint("Číslo žádanky PZS.");
    request.date("Datum podání", entry.ldRev_datp).named("txtRev_datp").hint("Datum podání.");
    request.date("Signální kód *", entry.ldRev_sign).named("txtRev_sign").hint("Datum signálního kódu.");
    review.field("Anatomická lokalizace rány: *", entry.lcRev_anat)
        .named("txtRev_anat")
        .maxLength(100)
        .hint("Anatomická lokalizace rány.");
    review.field("Popis rány a jejich okrajů: *", entry.lcRev_rana)
        .named("txtRev_rana")
        .maxLength(100)
        .hint("Popis rány a jejich okrajů.");
    Panel& size = review.row("Velikost rány (délka x šířka x hloubka):");
    size.field("", entry.lnRev_del).named("txtRev_del").mask("999.9").hint("Velikost rány - délka.");
    size.field("x", entry.lnRev_sir).named("txtRev_sir").mask("999.9").hint("Velikost rány - šířka.");
    size.field("x", entry.lnRev_hlo).named("txtRev_hlo").mask("999.9").hint("Velikost rány - hloubka.").unit("cm");
    form.text("* povinnost u signálního kódu na vlhké krytí");
}

void dlg_poutisk::aboutToShow()
{
    notification_ = 1;
}

bool dlg_poutisk::accept()
{
    entry_.lcDia = entry_.lcDia.trimmed();
    if (const Status known = checkOptionalCode(practiceDatabase(), kDiagnosis, entry_.lcDia); !known)
        return refuse(known.error().text, *diagnosis_);
    const bool forApproval = QString(entry_.lcStavSchv).remove(' ') == "KE_SCHVALENI";
    if (forApproval && (entry_.lcRev_spec.trimmed().isEmpty() || entry_.lcRev_zduv.trimmed().isEmpty())) {
        msg::vystraha("Pokud předáváte poukaz ke schválení do zdavotní pojišťovny, musí být povinně vyplněna "
                      "specifikace požadavku a zdůvodnění.",
                      "ePoukaz");
        return false;
    }
    entry_.lcNotif = notification_ == 2 ? "EMAIL" : notification_ == 3 ? "SMS" : "";
    return true;
}

dlg_nactipoukaz::dlg_nactipoukaz(QString documentId, QString messageId, VoucherState state)
    : dlgwiz("dlg_nactipoukaz", "Stav poukazu na CÚeP SUKL"), lc_id_dokladu(std::move(documentId)),
      lc_id_zpravy(std::move(messageId)), state_(std::move(state))
{
    cmdZrus.hide();
    zibpgf& pages = body().pages();
    pages.setObjectName("pgfPoukaz");
    for (std::size_t index = 0; index < state_.pages.size() && index < chosen_.size(); ++index) {
        const VoucherState::Page& page = state_.pages[index];
        Panel& panel = pages.page(page.caption);
        if (index == 0) {
            panel.display("ID dokladu:", lc_id_dokladu).named("txtIdDokladu");
            panel.display("ID zprávy:", lc_id_zpravy).named("txtIdZpravy");
            panel.display("Počet příloh:", state_.attachments).named("txtPocetPriloh");
        }
        QStringList lines;
        for (const auto& [label, value] : page.lines)
            lines << (label.isEmpty() ? QString() : label + ": " + value);
        if (lines.isEmpty())
            lines << "Poukaz tyto údaje neobsahuje.";
        chosen_[index] = 1;
        panel.list("", chosen_[index], lines).lines(14).named("lst" + QString::number(index + 1)).hint(page.caption);
    }
    setOpeningSize(560, 460);
}

} // namespace zepir
