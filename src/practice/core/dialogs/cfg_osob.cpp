#include "framework/context/msg.h"
#include "framework/sys/passwords.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/core/text.h"
#include "practice/core/cntcerts.h"
#include "practice/core/dialogs/dialogs.h"
#include "practice/core/dialogs/practice_dialog.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

/// The CZ-NUTS codes of the regions.
const std::map<QString, QString> kRegions{
    {"CZ010", "Hlavní město Praha"}, {"CZ020", "Středočeský kraj"},     {"CZ031", "Jihočeský kraj"},
    {"CZ032", "Plzeňský kraj"},      {"CZ041", "Karlovarský kraj"},     {"CZ042", "Ústecký kraj"},
    {"CZ051", "Liberecký kraj"},     {"CZ052", "Královéhradecký kraj"}, {"CZ053", "Pardubický kraj"},
    {"CZ063", "Kraj Vysočina"},      {"CZ064", "Jihomoravský kraj"},    {"CZ071", "Olomoucký kraj"},
    {"CZ072", "Zlínský kraj"},       {"CZ080", "Moravskoslezský kraj"},
};

std::vector<Choice> regionChoices()
{
    std::vector<Choice> choices{{"", " \tKraj neuveden"}};
    for (const auto& [code, name] : kRegions)
        choices.emplace_back(code, code + u'\t' + name);
    return choices;
}

class cfg_osob : public PracticeDialog {
public:
    cfg_osob() : PracticeDialog("cfg_osob", "Nastavení osobní konfigurace", 405000, "Osobní konfigurace")
    {
        zibpgf& pages = body().pages();
        addPerson(pages.page("\\<Lékař / Personál"));
        addContacts(pages.page("\\<Spojení"));
        pages.page("\\<Faktury")
            .field("Poslední faktura", setting(uconfig.cZibPoslFakt))
            .mask("9999999999")
            .hint("Číslo poslední faktury.");
        addRates(pages.page("Sazby a úhrady"));
        addPrescribing(pages.page("\\<eRecept"));
        if (!LicZepir("D") || LicZepir("P")) {
            addCapitation(pages.page("Kapitace"));
            addTravel(pages.page("Doprava"));
        }
        addDevices(pages.page("E\\<xterní zařízení"));
    }

protected:
    bool validace() override
    {
        takeUnlessFilled(uconfig.cZibFakIco, fconfig.cZibIco);
        takeUnlessFilled(uconfig.cZibFakIcox, fconfig.cZibIcox);
        takeUnlessFilled(uconfig.cZibIcz, fconfig.cZibIcz);
        takeUnlessFilled(uconfig.cZibOdb, fconfig.cZibOdbornost);
        refresh();

        const auto isFilled = [this](const Setting<QString>& key) { return !isBlank(get(key)); };
        const auto belongs = [this](const Setting<QString>& icp) {
            return get(icp).left(5) == get(uconfig.cZibIcz).left(5);
        };
        const QString mismatch = "IČZ a IČP se musí shodovat v prvních 5 znacích!";
        const std::pair<bool, QString> checks[] = {
            {isFilled(uconfig.cZibLekar), "Jméno nemůže být prázdné!"},
            {isFilled(uconfig.cZibIcp), "IČP nemůže být prázdné!"},
            {belongs(uconfig.cZibIcp), mismatch},
            {!isFilled(uconfig.cZibIcp2) || belongs(uconfig.cZibIcp2), mismatch},
            {isFilled(uconfig.cZibIcp2) == isFilled(uconfig.cZibOdb2),
             "Druhé IČP a druhá odbornost musí být obě buď vyplněné nebo prázdné!"},
            {get(uconfig.cZibPoslFakt).trimmed().size() >= 3,
             "Číslo faktury by mělo mít apsoň 3 znaky, aby Vám pár let vydrželo."},
        };
        bool valid = true;
        for (const auto& [holds, warning] : checks)
            valid = (holds || refuse(warning)) && valid;
        return valid;
    }

private:
    cntcerts* certificates_ = nullptr;
    QString typedPassword_;

    void takeUnlessFilled(const Setting<QString>& own, const Setting<QString>& ofPractice)
    {
        if (isBlank(get(own)))
            set(own, ofPractice());
    }

    /// The outside devices that the user works with, and where the programs of four of them lie.
    void addDevices(Panel& page)
    {
        const std::pair<const char*, const Setting<bool>&> switches[] = {
            {"EKG SEIVA 2 / 3", uconfig.lZibExtSeiva2},
            {"EKG SEIVA", uconfig.lZibExtSeiva3},
            {"EKG BeautyLine", uconfig.lZibExtBTL},
            {"RVG Dr.SUNI", uconfig.lZibExtDrSuni},
            {"RVG KODAK / CARESTREAM", uconfig.lZibExtKodak},
            {"RTG DIGORA", uconfig.lZibExtDigora},
            {"RVG DBSWIN", uconfig.lZibExtDbsWin},
            {"RVG Planmeca", uconfig.lZibExtPlanmeca},
            {"RVG EzDent-i", uconfig.lZibExtEzDent},
            {"RVG MyRay iRYS", uconfig.lZibExtMyray},
            {"RVG Vista Soft", uconfig.lZibExtVistaSoft},
            {"RVG Sopro Imaging", uconfig.lZibExtSopro},
        };
        Panel& columns = page.group("Používaná zařízení").row();
        Panel* column = nullptr;
        for (int i = 0; i < int(std::size(switches)); ++i) {
            if (i % 6 == 0)
                column = &columns.column();
            column->check(switches[i].first, setting(switches[i].second)).named(switches[i].second.name());
        }
        const std::pair<const char*, const Setting<QString>&> programs[] = {
            {"EKG SEIVA", uconfig.cZibDevSeiva},
            {"RVG KODAK / CARESTREAM", uconfig.cZibDevKodak},
            {"RVG EzDent-i", uconfig.cZibDevEzdent},
            {"RVG Sopro Imaging", uconfig.cZibDevSopro},
        };
        Panel& paths = page.group("Programy zařízení");
        for (const auto& [caption, key] : programs) {
            paths.field(caption, setting(key))
                .named(key.name())
                .wide()
                .hint("Úplná cesta k programu zařízení.")
                .picker(
                    [this, &key] {
                        if (const auto file =
                                chooseFile("Vyberte program zařízení:", get(key), "Programy (*.exe *.bat)"))
                            set(key, *file);
                    },
                    "Vyhledání programu zařízení.");
        }
        page.stretch();
    }

    void addPerson(Panel& page)
    {
        page.field("Jméno", setting(uconfig.cZibLekar)).hint("Jméno lékaře, sestry nebo zaměstnance.").aplValid([this] {
            const bool filled = !isBlank(get(uconfig.cZibLekar));
            if (!filled)
                msg::vystraha("Jméno lékaře nemůže být prázdné!", "Nastavení základní konfigurace");
            else if (certificates_)
                certificates_->setJmeno(get(uconfig.cZibLekar));
            return filled;
        });
        Panel& company = page.row();
        addIco(company, "IČO", uconfig.cZibFakIco, uconfig.cZibFakIcox);
        company.text("*");
        page.field("DIČ", setting(uconfig.cZibFakDic)).mask("!!9999999999").hint("DIČ lékaře.");
        digits(page.field("IČZ", setting(uconfig.cZibIcz)), 8, "IČZ musí mít 8 míst!")
            .unit("*")
            .hint("Identifikační šíslo smluvního zdravotnického zařízení,.");
        // The electronic sick note needs both, and sends the doctor here to fill them in.
        Panel& sickNotes = page.row();
        digits(sickNotes.field("IČPE", setting(uconfig.cZibIcpe)), 8, "IČPE musí mít 8 míst!")
            .hint("IČ pracoviště pro elektronickou komunikaci (eNeschopenka).");
        digits(sickNotes.field("SSZ", setting(uconfig.cZibSSZ)), 3, "SSZ musí mít 3 místa!")
            .hint("Kód okresní správy sociálního zabezpečení (eNeschopenka).");

        Panel& first = page.row();
        addWorkplace(first, "IČP", uconfig.cZibIcp, uconfig.cZibOdb)
            .rule([this] { return !isBlank(get(uconfig.cZibIcp)); }, "IČP nemůže být prázdné!");
        first.text("*");
        addWorkplace(page.row(), "Druhé IČP", uconfig.cZibIcp2, uconfig.cZibOdb2);

        Panel& region = page.row();
        region.combo("Kraj", setting(uconfig.cZibKrajKod), regionChoices())
            .lzeprazdne()
            .hint("Kód kraje.")
            .aplValid([this] { return takeRegionName(); });
        region.display("", setting(uconfig.cZibKraj)).chars(22).wide().hint("Název kraje.");
        page.field("Reg.číslo", setting(uconfig.cZibRegCis)).hint("Registrační číslo.");
        Panel& certificates = page.group("Certifikáty pro CÚ SUKL");
        certificates_ = &addCertificatePanel(certificates);
        certificates_->cstate = "USR";
        certificates_->pouziti = "SUKL";
        page.stretch();
        page.text("* ponecháte-li tyto údaje prázdné, převezmou se z nastavení ZZ").note();
    }

    void addPrescribing(Panel& page)
    {
        page.check(" Odesílat recepty do CÚ SUKL (eRecept)", setting(uconfig.lZibErecept))
            .hint("Ukládané recepty se odešlou do centrálního úložiště SUKL.");
        page.field("ID lékaře pro eRecept", setting(uconfig.cZibLekarID)).maxLength(40).hint("ID lékaře pro eRecept.");
        // The stored password is never shown; what is typed replaces it.
        page.field("Heslo lékaře pro eRecept", Binding([this] { return Value(typedPassword_); },
                                                       [this](const Value& typed) {
                                                           typedPassword_ = as<QString>(typed);
                                                           if (!typedPassword_.isEmpty())
                                                               set(uconfig.cZibLekarPass,
                                                                   storedSecret(uconfig.cZibLekarPass, typedPassword_));
                                                       },
                                                       {.name = "cZibLekarPass", .maxLength = 30}))
            .password()
            .named("txtHeslo")
            .hint("Heslo lékaře pro eRecept; prázdné ponechá uložené heslo.");
        page.field("Kód pracoviště (PZS)", setting(uconfig.cZibKodPrac))
            .maxLength(20)
            .hint("Kód pracoviště (PZS) pro eRecept.");
    }

    void aboutToShow() override
    {
        PracticeDialog::aboutToShow();
        if (certificates_)
            certificates_->setJmeno(get(uconfig.cZibLekar));
    }

    zibtxt& addWorkplace(Panel& row, const QString& caption, const Setting<QString>& icp,
                         const Setting<QString>& specialty)
    {
        zibtxt& field = digits(row.field(caption, setting(icp)), 8, "IČP musí mít 8 míst!");
        pickFrom(row.field("pro odbornost", setting(specialty)).mask("!!!").hint("Číslo odbornosti."), "odborn",
                 "Vyhledání odbornosti.");
        return field.hint("Identifikační číslo pracoviště.");
    }

    bool takeRegionName()
    {
        const QString code = get(uconfig.cZibKrajKod).trimmed();
        if (!code.isEmpty() && !kRegions.contains(code)) {
            msg::vystraha("Kód kraje neodpovídá platnému číselníku!", "Kraj");
            return false;
        }
        set(uconfig.cZibKraj, code.isEmpty() ? QString() : kRegions.at(code));
        return true;
    }

    void addContacts(Panel& page)
    {
        page.field("Poskytovatel", setting(uconfig.cZibFakPoskyt)).maxLength(40).unit("***").hint("Poskytovatel.");
        Panel& street = page.row();
        street.field("Adresa", setting(uconfig.cZibFakUlice)).maxLength(40).hint("Ulice.");
        street.field("č.p.", setting(uconfig.cZibFakCisPop)).maxLength(12).chars(6).hint("Číslo popisné.");
        street.field("č.o.", setting(uconfig.cZibFakCisOri)).maxLength(4).unit("*").hint("Číslo orientační.");
        Panel& town = page.row();
        town.field("Město", setting(uconfig.cZibFakMesto)).maxLength(40).hint("Město.");
        town.field("PSČ", setting(uconfig.cZibFakPsc)).mask("!!!!!!!!!!!").chars(8).hint("Poštovní směrovací číslo.");
        page.field("Banka", setting(uconfig.cZibFakBankNaz)).hint("Bankovní spojení.");
        Panel& account = page.row();
        addAccount(account, "Číslo účtu", uconfig.cZibFakBankUcet).hint("Číslo bankovního účtu.");
        account.field("/", setting(uconfig.cZibFakBankKod)).mask("9999").hint("Numerický kód banky.");
        addIbanAndBic(page, uconfig.cZibFakBankIban, uconfig.cZibFakBankBic);
        page.field("Telefon", setting(uconfig.cZibFakTelefon)).chars(30).unit("**").hint("Telefon lékaře.");
        page.field("Fax", setting(uconfig.cZibFakTelefax)).chars(30).hint("Fax lékaře.");
        page.field("E-mail", setting(uconfig.cZibFakEmail)).chars(30).unit("**").hint("E-mail lékaře.");
        page.text("* použije se jako fakturační adresa\n** přepisuje se do eReceptu a používá pro získání IČPE\n"
                  "*** používá se pro získání IČPE")
            .note();
    }

    /// Five lines of an insurer and its amount; `codes` adds a transport code between them.
    void addSlots(Panel& group, const SettingRow<QString>& insurers, const SettingRow<Decimal>& amounts,
                  const QString& mask, const SettingRow<QString>* codes = nullptr)
    {
        for (int slot = 1; slot <= insurers.size(); ++slot) {
            Panel& row = group.row();
            pickFrom(row.field("Pojišťovna", setting(insurers[slot])).mask("999"), "pojistov", "Vyhledání pojišťovny.");
            if (codes)
                pickFrom(row.field("kód dopravy", setting((*codes)[slot])).mask("99"), "doprava", "Vyhledání dopravy.");
            row.field("", setting(amounts[slot])).mask(mask).unit("Kč").hint("Částka pro tuto pojišťovnu.");
        }
    }

    void addRates(Panel& page)
    {
        Panel& upper = page.row();
        addSlots(upper.group("Hodnota bodu"), uconfig.cZibSazPoj, uconfig.nZibSazBod, "999.99");
        addSlots(upper.group("Paušál na výkony"), uconfig.cZibPausPoj, uconfig.nZibPausKc, "9 999 999.99");
        addSlots(page.group("Maximální úhrada"), uconfig.cZibMaxPoj, uconfig.nZibMaxKc, "9 999 999.99");
    }

    void addCapitation(Panel& page)
    {
        page.check("Počítat kapitaci", setting(uconfig.lZibKapAno));
        Panel& rates = page.column().enabledIf(isOn(uconfig.lZibKapAno));
        rates.field("Kapitační paušál", setting(uconfig.nZibKapPausal)).mask("9999.99").unit("Kč");
        addSlots(rates.group("Motivační příplatek"), uconfig.cZibMotivPoj, uconfig.nZibMotivKc, "9999.99");
    }

    void addTravel(Panel& page)
    {
        addSlots(page.group("Paušál na dopravu"), uconfig.cZibDopPoj, uconfig.nZibDopKc, "99 999.99",
                 &uconfig.cZibDopKod);
        page.text("Kód 08 znamená měsíční paušál, jiný kód sazbu za návštěvu.").note();
    }
};

} // namespace

std::unique_ptr<zibdlg> makeCfgOsob()
{
    return std::make_unique<cfg_osob>();
}

} // namespace zepir
