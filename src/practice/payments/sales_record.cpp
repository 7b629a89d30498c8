#include "practice/payments/sales_record.h"

#include "framework/config/dialogs/dlgconf.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "framework/context/status.h"
#include "framework/sys/text.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/dialogs/colbugs.h"
#include "framework/ui/dialogs/dlgprubeh.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/expr/expr.h"
#include "platform/os/folders.h"
#include "platform/table/database.h"
#include "practice/core/app.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"
#include "practice/payments/eet.h"
#include "practice/payments/eet_certificates.h"
#include "tables/eet_cert.h"
#include "tables/etrzby.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>

#include <map>

namespace zepir {

namespace {

constexpr char kInternetOff[] = "Pozor, nemáte v uživatelské konfiguraci povolený přístup na Internet!";

/// Sends each waiting sale once: a row that another station is sending is left to it.
void send(const Database& database, qint64 waiting, Cursor* open)
{
    const RecNo kept = open ? open->recno() : 0;
    {
        dlgprubeh progress(dlgprubeh::Kind::MOVE, "Probíhá registrace tržeb ...");
        std::unique_ptr<eet> client = makeEet();
        client->ll_eet_evid = recordsSales();
        client->ll_zjednoduseny_rezim_trzby = false;
        std::vector<int> ids;
        for (const auto& sale : database.rows<ETRZBY>().where(waitingSales()).orderedBy(ETRZBY::tags::id))
            ids.push_back(sale[ETRZBY::id]);
        const StatusProgress bar(int(std::max<qint64>(waiting, qint64(ids.size()))));
        int position = 0;
        for (const int id : ids) {
            bar.step(++position);
            progress.setMessage("Probíhá registrace tržeb ...");
            client->resend(id);
        }
        client->statusbar_refresh();
    }
    if (open) {
        if (kept != 0 && open->goTo(kept))
            open->refresh();
    }
}

/// Asks, and sends on Ano.
void askAndSend(const Database& database, qint64 waiting, Cursor* open)
{
    dlg_reg_trzeb question(waiting);
    question.run();
    if (question.lRet)
        send(database, waiting, open);
}

QString shortDate(QDate date)
{
    return date.toString("dd.MM.yyyy");
}

} // namespace

bool recordsSales()
{
    return fconfig.lZibEetEvid() && uconfig.lZibEetEvid();
}

Expr waitingSales()
{
    Expr waiting = Expr::field("fik") == QString() && Expr::field("overeni") == false;
    if (!oApp.sys_pltf_developer && !oApp.sys_pltf_betauser)
        waiting = waiting && Expr::field("piskoviste") == false;
    return waiting;
}

qint64 pendingSales(const Database& database)
{
    return database.rows<ETRZBY>().where(waitingSales()).count();
}

void eet_test_reg_trzeb(Cursor* open)
{
    if (!recordsSales())
        return;
    if (!uconfig.lZibInternet()) {
        msg::info(kInternetOff);
        return;
    }
    const Database& database = practiceDatabase();
    if (const qint64 waiting = pendingSales(database); waiting > 0)
        askAndSend(database, waiting, open);
}

void eet_reg_trzeb(Cursor* open)
{
    if (!recordsSales()) {
        msg::info("Pozor, vždyť máte EET v konfiguraci vypnuto!");
        return;
    }
    if (!uconfig.lZibInternet()) {
        msg::info(kInternetOff);
        return;
    }
    const Database& database = practiceDatabase();
    askAndSend(database, pendingSales(database), open);
}

void eet_info_trzby()
{
    dlg_info_trzby dialog;
    dialog.run();
}

void eet_test_cert()
{
    // The certificates are the practice's, so its own switch decides, whoever is logged in.
    if (!fconfig.lZibEetEvid())
        return;
    if (uprava.iZibPlatby() < 40)
        return;
    if (fconfig.dZibCertWarning().isValid() && fconfig.dZibCertWarning() >= Clock::today())
        return;
    const auto all = listCashCertificates();
    if (!all) {
        msg::varovani("Nastala chyba při otevírání úložiště s certifikáty!");
        return;
    }
    colbugs expiring;
    expiring.pcTitulek = "Seznam expirujících pokladních certifikátů";
    std::unique_ptr<eet> client = makeEet();
    for (const CashCertificate& row : *all) {
        if (row.dic.trimmed() != fconfig.cZibDic().trimmed())
            continue;
        if (!QFileInfo::exists(cashCertificateFolder() + "/" + row.filename))
            continue;
        if (!client->is_cert(row.dic, row.provoz, row.pokl) || !client->ll_cert_ok)
            continue;
        const QString about = " Certifikát pro " + client->lc_cert_subject + " vydal " + client->lc_cert_issuer + ". " +
                              client->lc_cert_od_do;
        if (client->liDobaplatnosticert >= 1 && client->liDobaplatnosticert <= 14)
            expiring.pridej_chybu({}, "Blíží se expirace certifikátu " + client->lc_cert_serial,
                                  QString("Platnost Vašeho pokladního certifikátu vyprší již za %1 dnů!")
                                          .arg(client->liDobaplatnosticert) +
                                      about);
        else if (client->llIsCertExpired || client->lires == -75)
            expiring.pridej_chybu({}, "Pokladní certifikát " + client->lc_cert_serial + " expiroval",
                                  "Platnost Vašeho pokladního certifikátu " + client->lc_cert_serial +
                                      " již vypršela." + about);
    }
    if (expiring.count() == 0)
        return;
    expiring.zobraz_chyby();
    std::ignore = fconfig.dZibCertWarning.save(Clock::today());
}

dlg_reg_trzeb::dlg_reg_trzeb(qint64 waiting) : dlgwiz("dlg_reg_trzeb", "Registrace tržeb")
{
    body().text(QString("Počet nezaregistrovaných tržeb: %1").arg(waiting)).named("lblPocet");
    body().text("Přejete si je nyní zaregistrovat v elektronické evidenci tržeb?");
    cmdOk.text("\\<Ano");
    cmdZrus.text("\\<Ne");
}

bool dlg_reg_trzeb::accept()
{
    lRet = true;
    return true;
}

dlg_info_trzby::dlg_info_trzby() : dlgwiz("dlg_info_trzby", "Elektronická evidence tržeb")
{
    const Database& database = practiceDatabase();
    waiting_ = QString::number(pendingSales(database));
    const auto answered = database.rows<ETRZBY>()
                              .where(Expr::field("dat_prij") != DateTime() || Expr::field("dat_odmit") != DateTime())
                              .orderedBy(ETRZBY::tags::dat_odesl)
                              .last();
    if (!answered)
        answer_ = "zatím žádná";
    else if (!(*answered)[ETRZBY::fik].trimmed().isEmpty())
        answer_ = ttoc((*answered)[ETRZBY::dat_prij]) + " FIK " + (*answered)[ETRZBY::fik].trimmed();
    else
        answer_ = ttoc((*answered)[ETRZBY::dat_odmit]) + " chyba " + QString::number((*answered)[ETRZBY::kod_ch]) +
                  ": " + (*answered)[ETRZBY::chyba].trimmed();
    std::unique_ptr<eet> client = makeEet();
    if (client->is_cert(uconfig.cZibFakDic(), uconfig.iZibEetProv(), uconfig.cZibEetPokl()))
        certificate_ =
            client->lc_cert_serial + ", platí " + client->lc_cert_od_do +
            (client->llIsCertExpired ? " (prošlý)" : QString(" (zbývá %1 dnů)").arg(client->liDobaplatnosticert));
    else
        certificate_ = "pro nastavenou provozovnu a pokladní zařízení není zaveden";

    body().display("Čekající tržby", [this] { return waiting_; }).named("txtCeka").chars(10);
    body().display("Poslední odpověď", [this] { return answer_; }).named("txtOdpoved").chars(60);
    body().display("Pokladní certifikát", [this] { return certificate_; }).named("txtCertifikat").chars(60);
    addButton("Součty", [] { oApp.oSession->spustform(oApp.oMojeAplikace->cnc("DLG_EET_SOUCTY")); })
        .named("cmdSoucty")
        .hint("Součty tržeb za období.");
    cmdZrus.hidden();
}

dlg_eet_soucty::dlg_eet_soucty() : dlgwiz("dlg_eet_soucty", "Součty tržeb EET")
{
    ldOd = firstOfMonth(workingDate());
    ldDo = workingDate();
    Panel& period = body().row("Období");
    period.date("od", ldOd).named("txtOd");
    period.date("do", ldDo).named("txtDo");
    period.button("Přepočítat", [this] { fill(); }).named("cmdPrepocitat");
    zibpgf_ = &body().pages();
    std::vector<int> places;
    for (const auto& sale : practiceDatabase().rows<ETRZBY>().orderedBy(ETRZBY::tags::provozovna))
        if (places.empty() || places.back() != sale[ETRZBY::id_provoz])
            places.push_back(sale[ETRZBY::id_provoz]);
    if (places.empty())
        places.push_back(uconfig.iZibEetProv());
    for (const int place : places) {
        Panel& page = zibpgf_->page(QString("Provozovna %1").arg(place));
        auto* table = new QTableWidget(0, 4);
        table->setObjectName(QString("tblProvozovna%1").arg(place));
        table->setAccessibleName(QString("Tržby provozovny %1").arg(place));
        table->setHorizontalHeaderLabels({"Den", "Pokl.zařízení", "Počet", "Tržba Kč"});
        table->horizontalHeader()->setStretchLastSection(true);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        page.fill(table);
        pages_.emplace_back(place, table);
    }
    cmdZrus.hidden();
    fill();
}

void dlg_eet_soucty::fill()
{
    for (auto& [place, table] : pages_) {
        struct Sum {
            int count = 0;
            Decimal amount;
        };
        std::map<std::pair<QDate, QString>, Sum> sums;
        Sum all;
        for (const auto& sale : practiceDatabase().rows<ETRZBY>().matching(ETRZBY::id_provoz, place)) {
            const QDate day = sale[ETRZBY::dat_trzby].date();
            if (day < ldOd || day > ldDo || sale[ETRZBY::overeni] || sale[ETRZBY::piskoviste])
                continue;
            Sum& sum = sums[{day, sale[ETRZBY::id_pokl].trimmed()}];
            sum.count += 1;
            sum.amount += sale[ETRZBY::celk_trzba];
            all.count += 1;
            all.amount += sale[ETRZBY::celk_trzba];
        }
        table->setRowCount(int(sums.size()) + 1);
        int row = 0;
        const auto put = [&](const QString& day, const QString& device, const Sum& sum) {
            table->setItem(row, 0, new QTableWidgetItem(day));
            table->setItem(row, 1, new QTableWidgetItem(device));
            table->setItem(row, 2, new QTableWidgetItem(QString::number(sum.count)));
            table->setItem(row, 3, new QTableWidgetItem(sum.amount.toGrouped(2)));
            ++row;
        };
        for (const auto& [key, sum] : sums)
            put(shortDate(key.first), key.second, sum);
        put("Celkem", {}, all);
    }
}

dlg_eet_soucty_zepir::dlg_eet_soucty_zepir()
{
    while (zibpgf_->count() > 1) {
        QWidget* page = zibpgf_->widget(zibpgf_->count() - 1);
        zibpgf_->removeTab(zibpgf_->count() - 1);
        page->deleteLater();
    }
    pages_.resize(1);
}

namespace {

/// The settings of the record of sales, at the user's level.
class dlgCfgEet : public dlgconf {
public:
    dlgCfgEet() : dlgconf("cfg_eet", "Nastavení EET")
    {
        // Without pages, the dialog has nothing that the buttons' letters could clash with.
        cmdOk.text(cmdok);
        cmdZrus.text(cmdzrus);
        Panel& form = body();
        // The user's switch counts only where the practice allows the record; there is no box to tick in vain.
        const bool allowed = fconfig.lZibEetEvid();
        form.check("Evidovat tržby v elektronické evidenci tržeb", setting(uconfig.lZibEetEvid))
            .named("chkEvid")
            .enabledIf([allowed] { return allowed; });
        if (!allowed)
            form.text("Evidence tržeb není pro tuto ordinaci povolena.").named("lblNepovoleno");
        Panel& place = form.column().enabledIf([this, allowed] { return allowed && get(uconfig.lZibEetEvid); });
        place.check("Zjednodušený režim (tržby se neodesílají)", setting(uconfig.lZibEetSimple)).named("chkSimple");
        place.field("Provozovna", setting(uconfig.iZibEetProv))
            .named("txtProvoz")
            .mask("9999999999")
            .hint("Označení provozovny přidělené správcem daně.");
        place.field("Pokladní zařízení", setting(uconfig.cZibEetPokl))
            .named("txtPokl")
            .maxLength(20)
            .hint("Označení pokladního zařízení.");
        place.field("Certifikát (č.)", setting(uconfig.iZibEetCertId))
            .named("txtCertId")
            .mask("99999")
            .hint("Číslo certifikátu ze seznamu pokladních certifikátů; 0 vybere certifikát podle DIČ, provozovny a "
                  "pokladního zařízení.");
        place.button("Pokladní certifikáty...", [] { certsadm(); }).named("cmdCerts");
    }

protected:
    // Told now, and not only when the first sale cannot be signed.
    bool validace() override
    {
        if (get(uconfig.lZibEetEvid) && isBlank(uconfig.cZibFakDic()))
            msg::varovani("Pro evidenci tržeb chybí DIČ lékaře (Osobní konfigurace, záložka Lékař / Personál). "
                          "Dokud nebude vyplněno, tržby nebude možné odeslat.",
                          "Nastavení EET");
        return true;
    }
};

/// The cash-register certificates of the data source.
class frmCerts : public dlgwiz {
public:
    frmCerts() : dlgwiz("frm_certs", "Pokladní certifikáty"), list_(Cursor::temporary(EET_CERT::definition()))
    {
        zibgrd& grid = addGrid(body(), list_, "lstCerts");
        grid.column("DIČ", EET_CERT::dic);
        grid.column("Provozovna", EET_CERT::provoz);
        grid.column("Pokl.zařízení", EET_CERT::pokl);
        grid.column("Sériové číslo", EET_CERT::serial).chars(18);
        grid.column("Platí do", EET_CERT::platido);
        grid_ = &grid;
        Panel& add = body().group("Nový certifikát");
        Panel& device = add.row();
        device.field("DIČ", dic_).named("txtDic").maxLength(12);
        device.field("Provozovna", provoz_).named("txtProvoz").mask("9999999999");
        device.field("Pokl.zařízení", pokl_).named("txtPokl").maxLength(20);
        add.field("Heslo", password_).named("txtHeslo").password().hint("Heslo souboru s certifikátem.");
        Panel& buttons = add.row();
        // The practice's certificate signs every sale: anyone may look, only a user with the settings right changes.
        buttons.button("Přidat certifikát...", [this] { addOne(); }).named("cmdPridat").enabledIf([] {
            return uprava.lZibNastaveni();
        });
        buttons.button("Odebrat certifikát", [this] { removeOne(); }).named("cmdOdebrat").enabledIf([this] {
            return !list_.eof() && uprava.lZibNastaveni();
        });
        dic_ = uconfig.cZibFakDic().trimmed();
        provoz_ = uconfig.iZibEetProv();
        pokl_ = uconfig.cZibEetPokl().trimmed();
        cmdZrus.hidden();
        load();
    }

private:
    void load()
    {
        list_.zap();
        if (const auto all = listCashCertificates(); !all)
            msg::vystraha(all.error().text, "Pokladní certifikáty");
        else
            for (const CashCertificate& one : *all)
                list_.append(RecordOf<EET_CERT>()
                                 .set(EET_CERT::id, one.id)
                                 .set(EET_CERT::dic, one.dic)
                                 .set(EET_CERT::provoz, one.provoz)
                                 .set(EET_CERT::pokl, one.pokl)
                                 .set(EET_CERT::serial, one.serial)
                                 .set(EET_CERT::platido, one.validTo));
        list_.first();
        grid_->reload();
    }
    static bool mayChange()
    {
        if (uprava.lZibNastaveni())
            return true;
        msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!", "Pokladní certifikáty");
        return false;
    }
    void addOne()
    {
        if (!mayChange())
            return;
        const auto file = chooseFile("Vyberte soubor s certifikátem", documentsFolder(), "Certifikát (*.pfx *.p12)");
        if (!file)
            return;
        const auto added = addCashCertificate(*file, password_, dic_, provoz_, pokl_);
        password_.clear();
        if (!added) {
            msg::vystraha(added.error().text, "Pokladní certifikáty");
            return;
        }
        load();
    }
    void removeOne()
    {
        if (list_.eof() || !mayChange() ||
            !msg::lanone("Opravdu si přejete odstranit certifikát " + list_.get<QString>("serial").trimmed() + "?"))
            return;
        if (const Status removed = removeCashCertificate(list_.get<int>("id")); !removed)
            msg::vystraha(removed.error().text, "Pokladní certifikáty");
        load();
    }

    Cursor list_;
    zibgrd* grid_ = nullptr;
    QString dic_;
    int provoz_ = 0;
    QString pokl_;
    QString password_;
};

} // namespace

void cfg_eet()
{
    oApp.oSession->spustform("cfg_eet");
}

void certsadm()
{
    oApp.oSession->spustform("frm_certs");
}

void registerSalesRecord()
{
    forms().add<dlgCfgEet>("cfg_eet");
    forms().add<frmCerts>("frm_certs");
    forms().add<dlg_eet_soucty>("DLG_EET_SOUCTY");
    forms().add<dlg_eet_soucty_zepir>("DLG_EET_SOUCTY_ZEPIR");
    menuActions().add("eet_reg_trzeb", [] { eet_reg_trzeb(); });
    menuActions().add("eet_test_reg_trzeb", [] { eet_test_reg_trzeb(); });
    menuActions().add("eet_info_trzby", eet_info_trzby);
    menuActions().add("eet_test_cert", eet_test_cert);
    menuActions().add("cfg_eet", cfg_eet);
    menuActions().add("certsadm", certsadm);
    app::salesPanel = [] {
        if (!recordsSales())
            return;
        std::unique_ptr<eet> client = makeEet();
        client->ll_eet_evid = true;
        client->ll_zjednoduseny_rezim_trzby = fconfig.lZibEetSimple();
        client->statusbar_refresh();
    };
}

} // namespace zepir
