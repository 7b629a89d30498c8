#include "sibling/services/dlg_danzal.h"

#include "framework/context/aplikace.h"
#include "framework/context/pub.h"
#include "platform/table/database.h"
#include "platform/widgets/panel.h"
#include "sibling/core/settings.h"
#include "sibling/services/text_panels.h"
#include "tables/banucty.h"

#include <QRadioButton>

namespace zepir::sibling {
namespace {

/// Where a check box starts and what OK writes.
enum class From { Public, Firm };

struct Box {
    const char* name;
    const char* caption;
    const char* value;                      ///< the public value written, and read unless `from` is Firm
    const char* tip = nullptr;              ///< the name in the tooltip when it is not the caption
    const Setting<bool>* setting = nullptr; ///< read instead of the public value
};

const std::vector<Box>& boxes()
{
    static const std::vector<Box> list = {
        {"chkTiskFvy", "Tisknout fakturu i výdejku", "lZibTiskFvy"},
        {"chkHlava", "Tisk hlavičky firmy", "lZibHlava"},
        {"chkTiskPozn", "Tisknout poznámky u položek / kód PDP", "lZibTiskPozn", "Tisknout poznámky u položek"},
        {"chkTiskKdo", "Uvádět na fakturu vystavitele", "lZibTiskKdo", "Tisknout na doklad vystavitele"},
        {"chkTiskKont", "Tisknout kontakt v adrese odběratele", "lZibTiskKont"},
        {"chkTiskNenu", "Tisknout pouze nenulové položky", "lZibTiskNenu"},
        {"chkEuroPrepo", "Uvádět přepočet na EURO", "lZibEuroPrepo", "Uvádět na fakturu přepočet na EURO"},
        {"chkTiskKumul", "Kumulovat řádky faktury", "lZibTiskKumul"},
        {"chkTiskKc", "Uvádět ve VF v cizí měně položky v souhrnu i v Kč", "lTiskKc"},
        {"chkTiskZemePuvodu", "Tisknout zemi původu:", "lZibTiskZemePuvodu"},
        {"chkTiskSuMJ", "Tisknout součet měr.jedn. (pouze u stejných měr.jedn.)", "lTiskSuMJ", nullptr,
         &fconfig.lZibTiskSuMJ},
        {"chkStatOdb", "Tisknout stát v adrese firmy i odběratele", "lStatOdb",
         "Tisknout stát v adrese odběratele i u necizojazyčného tisku"},
        {"chkTiskDopl", "Tisknout doplnění názvu skladové karty", "lZibTiskDopl"},
        {"chkTiskSlevy", "Tisknout cenu prodejní jednotky před slevou a slevu", "lZibTiskFakSleva", nullptr,
         &fconfig.lZibTiskFakSleva},
        {"chkTiskPoznDokl", "Tisknout poznámku dokladu", "lZibFaTiskPoznDokl"},
        {"chkTiskSN", "Tisknout sériové číslo", "lZibFaTiskSN"},
        {"chkTiskZaruka", "Tisknout záruční dobu", "lZibFaTiskZaruka"},
        {"chkTiskHmot", "Tisknout hmotnost", "lZibFaTiskHmot"},
        {"chkTiskSpotDan", "Tisknout spotřební daň", "lZibFaTiskSpotDan"},
        {"chkTiskRazitko", "Tisknout razítko", "lZibFaTiskRazitko"},
        {"chkTiskRozpad", "Tisknout kusovník složených karet", "lZibTiskRozpad", nullptr, &fconfig.lZibTiskRozpad},
        {"chkTiskSlevyR", "Tisknout slevu u ručně přepsaných cen", "lZibTiskFakSlevaR", nullptr,
         &fconfig.lZibTiskFakSlevaR},
        {"chkTiskZcisICO", "Tisknout šarži, expiraci a umístění", "lZibTiskZcisICO"},
        {"chkTiskFakOdber", "Tisknout číslo objednávky odběratele", "lZibTiskFakOdber"},
        {"chkTiskZnakovy", "Znakový tisk", "lZibTiskZnakovy"},
        {"chkTiskFakDL", "Tisknout číslo dodacího listu", "lZibTiskFakDL", "Tisknout číslo dodacího listu (výdejky)"},
        {"chkTiskOznac", "Seřadit podle názvu", "lZibTiskFakOznac", "Seřadit řádky podle názvu"},
        {"chkTiskQR", "Tisknout QR-kód pro platbu mobilem", "lZibTiskQR"},
    };
    return list;
}

Value publicValue(const QString& name)
{
    return oApp.oPub.find(name).value_or(Value());
}

bool publicFlag(const QString& name)
{
    const Value value = publicValue(name);
    return std::holds_alternative<bool>(value) && std::get<bool>(value);
}

void createMissing(const QString& name, const Value& value)
{
    if (!oApp.oPub.find(name))
        oApp.oPub.AddProperty(name, value);
}

} // namespace

void preparePrintPublics()
{
    // An invoice is printed under the firm's letterhead until the user says that the paper has it.
    createMissing("lZibHlava", true);
    for (const Box& box : boxes())
        createMissing(box.value, false);
    createMissing("nZibTiskFakt", 2);
    createMissing("nZibMutace", 1);
    createMissing("cZibZemePuvodu", QString());
    createMissing("cZibBankUct", QString());
}

dlg_danzal::dlg_danzal()
    : dlgwiz("dlg_danzal", "Zadání tisku zálohy"),
      cBanUcty(Cursor::temporary(oApp.database->rows<BANUCTY>().orderedBy(BANUCTY::tags::uct)))
{
    // Those that the caller does not create.
    createMissing("PocPriloh", Decimal(0));
    createMissing("lTiskKc", false);
    createMissing("lZibTiskZnakovy", false);
    createMissing("lZibTiskQR", fconfig.lZibTiskQR());
    createMissing("lNelzeTiskKc", true);
    createMissing("lTiskSuMJ", fconfig.lZibTiskSuMJ());

    const auto box = [this](Panel& panel, const char* name) -> zibchk& {
        for (const Box& row : boxes()) {
            if (QString(name) != row.name)
                continue;
            zibchk& check = panel.check(row.caption, boxes_[row.name]).named(row.name);
            const QString shown = row.tip ? row.tip : row.caption;
            if (QString(name) == "chkTiskZemePuvodu")
                check.tip("Tisknout zemi původu");
            else if (QString(name) != "chkTiskQR")
                check.tip("Příznak \"" + shown + "\".");
            return check;
        }
        throw Failure(0, QString("Neznámý přepínač %1").arg(name));
    };
    const auto advanceOrText = [this] { return isAdvance() || ltextova; };

    Panel& columns = body().row();
    Panel& left = columns.column();
    box(left, "chkTiskFvy").enabledIf([advanceOrText] { return !advanceOrText(); });
    box(left, "chkHlava");
    left.radio("Typ faktury:", variant_,
               {{1, "\\<úsporný"}, {2, "\\<základní"}, {3, "včetně rozpisu \\<DPH u položek"}, {4, "zúž\\<ený"}})
        .named("Zibopg1")
        .enabledIf([] { return fconfig.lZibPlatceDph(); })
        .optionEnabledIf(4, [this] { return ndruhtisku <= 1; })
        .confirmsWith(cmdOk, 3);
    box(left, "chkTiskPozn");
    box(left, "chkTiskKdo");
    box(left, "chkTiskKont");
    box(left, "chkTiskNenu").enabledIf([] { return false; });
    Panel& origin = left.row();
    box(origin, "chkTiskZemePuvodu");
    origin.field("", origin_).maxLength(30).named("txtZemePuvodu");
    left.combo("Bankovní účet", account_,
               [this] {
                   std::vector<Choice> list;
                   for (const Record& row : cBanUcty)
                       list.push_back(
                           {row.get<QString>("uct"), row.get<QString>("uct") + '\t' + row.get<QString>("nazev")});
                   return list;
               })
        .opensWhenEmpty()
        .named("txtBankUct")
        .enabledIf([] { return false; });
    left.button("Úprava textů", [this] { texts(); }).named("cmdTexty").tip("Úprava textů do záhlaví a paty faktury.");
    left.radio("Jazyk:", language_, {{1, "\\<česky"}, {2, "\\<anglicky"}, {3, "\\<německy"}, {4, "\\<slovensky"}})
        .named("Zibopg2")
        .confirmsWith(cmdOk)
        .onChange([this] { vysvit(); });
    left.field("Počet příloh", attachments_).mask("999").named("txtPocPriloh");

    Panel& right = columns.column();
    box(right, "chkEuroPrepo").enabledIf([this] { return llzeprepoc; });
    box(right, "chkTiskKumul").enabledIf([advanceOrText] { return !advanceOrText(); }).onChange([this] { vysvit(); });
    box(right, "chkTiskKc").enabledIf([] { return !publicFlag("lNelzeTiskKc"); });
    box(right, "chkTiskSuMJ");
    box(right, "chkStatOdb").enabledIf([this] { return language_ == 1; });
    for (const char* name : {"chkTiskDopl", "chkTiskSlevy", "chkTiskPoznDokl"})
        box(right, name);
    box(right, "chkTiskSN").enabledIf([advanceOrText] { return !advanceOrText(); });
    for (const char* name : {"chkTiskZaruka", "chkTiskHmot", "chkTiskSpotDan", "chkTiskRazitko"})
        box(right, name);
    box(right, "chkTiskRozpad").onChange([this] { vysvit(); });
    for (const char* name : {"chkTiskSlevyR", "chkTiskZcisICO", "chkTiskFakOdber"})
        box(right, name);
    box(right, "chkTiskZnakovy").enabledIf([advanceOrText] { return !advanceOrText(); });
    for (const char* name : {"chkTiskFakDL", "chkTiskOznac", "chkTiskQR"})
        box(right, name);
}

void dlg_danzal::aboutToShow()
{
    setWindowTitle(ctitulek);
    for (const Box& row : boxes())
        boxes_[row.name] = row.setting ? (*row.setting)() : publicFlag(row.value);
    boxes_["chkEuroPrepo"] = boxes_["chkEuroPrepo"] && llzeprepoc;
    boxes_["chkTiskKc"] = boxes_["chkTiskKc"] && !publicFlag("lNelzeTiskKc");
    variant_ = as<int>(publicValue("nZibTiskFakt"));
    language_ = std::max(1, as<int>(publicValue("nZibMutace")));
    origin_ = toDisplay(publicValue("cZibZemePuvodu"));
    account_ = toDisplay(publicValue("cZibBankUct"));
    attachments_ = as<Decimal>(publicValue("PocPriloh"));
    vysvit();
}

void dlg_danzal::vysvit()
{
    if (isAdvance() || ltextova) {
        boxes_["chkTiskSN"] = false;
        boxes_["chkTiskZnakovy"] = false;
    }
    if (isAdvance() && variant_ == 4)
        variant_ = 3;
    // Accumulation and the bill of materials exclude each other, and accumulation wins.
    if (boxes_["chkTiskKumul"])
        boxes_["chkTiskRozpad"] = false;
    if (boxes_["chkTiskRozpad"])
        boxes_["chkTiskKumul"] = false;
    if (language_ != 1)
        boxes_["chkStatOdb"] = true;
    // The fourth variant is no advance invoice's.
    if (auto* variants = findChild<QWidget*>("Zibopg1")) {
        const QList<QRadioButton*> options = variants->findChildren<QRadioButton*>();
        if (options.size() == 4)
            options[3]->setVisible(!isAdvance());
    }
    refresh();
}

void dlg_danzal::texts()
{
    QString title = "Úprava textů faktury";
    if (ntypfakt == 2)
        title = "Úprava textů zálohové faktury";
    else if (ntypfakt == 3)
        title = "Úprava textů zahraniční faktury";
    else if (ntypfakt == 4)
        title = "Úprava textů zahraniční zálohové faktury";
    Dlg_Fakx(ndruhtisku == 1 ? "Dlg_Fakx" : "Dlg_Fakxx", title, ntypfakt, ctypdd).run();
}

bool dlg_danzal::accept()
{
    for (const Box& row : boxes())
        oApp.oPub.AddProperty(row.value, boxes_[row.name]);
    oApp.oPub.AddProperty("nZibTiskFakt", variant_);
    oApp.oPub.AddProperty("nZibMutace", language_);
    oApp.oPub.AddProperty("cZibZemePuvodu", origin_);
    oApp.oPub.AddProperty("cZibBankUct", account_);
    oApp.oPub.AddProperty("PocPriloh", attachments_);
    return true;
}

} // namespace zepir::sibling
