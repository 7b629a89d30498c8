#include "practice/billing/windows/davky.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/sezeni.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "practice/billing/batch_folder.h"
#include "practice/billing/davky_fields.h"
#include "practice/billing/filed_batches.h"
#include "practice/core/practice_type.h"

#include <QDir>
#include <QFileInfo>

namespace zepir {
namespace {

const char* const kCaption = "Přehled vytvořených dávek";

/// Tells the invoice and the cover letter to print the row's part for the EU.
constexpr Public<bool> lFakEU{"lFakEU"};

constexpr BatchFileViewer kBatchViewer{"cmdKdavka", "Cti_kd", "Zobrazení souboru KDAVKA.", "Zobrazení souboru KDAVKA"};
constexpr BatchFileViewer kInvoiceViewer{"cmdFdavka", "Cti_fd", "Zobrazení souboru FDAVKA.",
                                         "Zobrazení souboru FDAVKA"};

Expr trimmedCapitals(const Expr& text)
{
    return Expr::call(Fn::Upper, {Expr::call(Fn::AllTrim, {text})});
}

} // namespace

frmDavky::frmDavky()
    : BatchOverview("frmDavky", kCaption,
                    "Do přehledu nelze ručně zapisovat nové dávky ani je opravovat. Soubory dávek a faktur musí být "
                    "vytvořeny programem.")
{
    setHelpContextId(503200);
    filter.lcinitialfilter = trimmedCapitals(DAVKY::lekar) == trimmedCapitals(Expr::constant(ownDoctor()));
    addList();
    addCard(Page2, false);
    addCard(addPage("Karta \\<EU"), true);
    addBreakdown();
}

void frmDavky::addList()
{
    zibgrd& list = Zibgrd1();
    list.column("Rok", DAVKY::rok);
    list.column("Měsíc", DAVKY::mes);
    list.column("Poj.", DAVKY::poj);
    list.column("Char.", DAVKY::char_);
    // A later run of a period lies in a folder of its own, and has an invoice of its own.
    list.computed("Složka",
                  [](const Record& row) -> Value {
                      for (const auto& field : {DAVKY::kdavka, DAVKY::fdavka, DAVKY::kdavka_eu, DAVKY::fdavka_eu}) {
                          if (const QString path = row.get<QString>(field.name); !path.trimmed().isEmpty())
                              return QFileInfo(QDir::fromNativeSeparators(path.trimmed())).dir().dirName();
                      }
                      return QString();
                  })
        .chars(14);
    list.column("Faktura", DAVKY::fakcislo).chars(10);
    list.column("Dávek", DAVKY::pocdav).chars(5);
    list.column("Body", DAVKY::sumbody).mask(kPointsMask).chars(9);
    list.column("Celkem Kč", DAVKY::celkemkc).mask(kAmountMask).chars(12);
    list.column("Dávek EU", DAVKY::pocdav_eu).chars(5);
    list.column("Body EU", DAVKY::sumbody_eu).mask(kPointsMask).chars(7);
    list.column("Celkem EU", DAVKY::celkem_eu).mask(kAmountMask).chars(10);
    list.column("Lékař", DAVKY::lekar).chars(14);
}

void frmDavky::addCard(Panel& page, bool eu)
{
    const DavkyFields& fields = davkyFields(eu);
    showIdentity(page);
    addSums(page, eu);
    addFile(page, eu ? "Soubor s dávkami EU" : "Soubor s dávkami", fields.kdavka, kBatchViewer);
    addFile(page, eu ? "Soubor s fakturami EU" : "Soubor s fakturami", fields.fdavka, kInvoiceViewer);
    show(page, "Poznámka", fields.poznamka).chars(40).wide();

    Panel& invoice = page.group("FAKTURA:");
    Panel& line = invoice.row();
    show(line, "Číslo", fields.fakcislo);
    show(line, "Dávky/období", fields.fakdavobd);
    show(line, "Vystavena", fields.fakvystav);
    show(line, "Splatnost", fields.faksplat);
    invoice.date("Předána", {davky_, fields.odeslana});
    addCommands(page, eu);
}

void frmDavky::addSums(Panel& page, bool eu)
{
    const DavkyFields& fields = davkyFields(eu);
    const bool withCapitation = !eu && !LicZepir("D");
    Panel& both = page.row();
    Panel& care = both.column();
    showAmount(care, "Počet dávek", fields.pocdav, kCountMask);
    Panel& points = care.row();
    showAmount(points, "Body", fields.sumbody, kPointsMask);
    showAmount(points, "", fields.sumcenbod).hint("Cena bodů.");
    showAmount(care, "Přímý materiál", fields.summatkc);
    showAmount(care, "Léčiva", fields.sumcena);
    // Not the recapitulation's "Kč celkem za dávky", which adds the price of the points.
    showAmount(care, "Celkem Kč v dávkách", fields.vdavkachkc)
        .hint("Přímý materiál a léčiva, jak je uvádějí soubory dávek; cenu bodů k nim připočítává faktura (Celkem Kč "
              "k vyúčtování).");

    Panel& agreed = both.column();
    if (withCapitation) {
        showAmount(agreed, "PJP", DAVKY::pocjedpoj, "9 999 999.99").hint("Počet jednicových pojištěnců.");
        showAmount(agreed, "Kapitační platba", DAVKY::kapcena);
    }
    if (!eu) {
        showAmount(agreed, "Paušál na výkony", DAVKY::pauscena);
        showAmount(agreed, "Maximální úhrada", DAVKY::maxuhrada);
    }
    showAmount(agreed, "Celkem Kč k vyúčtování", fields.celkemkc);
}

void frmDavky::addFile(Panel& page, const QString& caption, Field<DAVKY, QString> path, const BatchFileViewer& viewer)
{
    Panel& line = page.row();
    line.display(caption,
                 [this, path] {
                     const QString file = runFilePath(davky_[path]);
                     // Taken away by hand: what it billed can no longer be read.
                     return isBlank(file) || fileExists(file) ? file : file + "  (soubor chybí)";
                 })
        .named(path.name)
        .chars(60)
        .wide();
    line.button("",
                [this, path, &viewer] {
                    // A batch without this file has none to show, rather than one to look for.
                    if (davky_[path].trimmed().isEmpty())
                        msg::vystraha("Tento soubor nebyl vytvořen.", viewer.title);
                    else
                        oApp.oSession->spustform(viewer.form, runFilePath(davky_[path]));
                })
        .named(viewer.button)
        .icon("117A")
        .hint(viewer.hint);
}

void frmDavky::addCommands(Panel& page, bool eu)
{
    const DavkyFields& fields = davkyFields(eu);
    const auto printInvoice = [this, &fields, eu] {
        if (davky_[fields.fakdavobd] == "O")
            printForRow("Fakt_obd", "Faktura za období", eu);
        else
            printForRow("Fakt_dav", "Faktura za dávky", eu);
    };
    const auto consignment = [this, &fields, eu] {
        return Consignment{eu ? Consignment::Kind::CareOfEu : Consignment::Kind::Care, davky_[DAVKY::poj],
                           runFilePath(davky_[fields.kdavka]), runFilePath(davky_[fields.fdavka])};
    };

    page.separator();
    Panel& line = page.row();
    addPrintButton(line, "cmdFaktur", "Tisk faktury", printInvoice).hint("Tisk faktury.");
    addPrintButton(line, "cmdPruvList", "Tisk průvodního listu", [this, eu] {
        printForRow("PruvList", "Průvodní list média", eu);
    }).hint("Tisk průvodního listu média.");
    const char* const medium = "Uložení souboru dávek a faktury na médium (USB flash-disk, disketu apod.).";
    if (eu)
        addHandOverButtons(page, line,
                           {consignment,
                            fields.odeslana.name,
                            medium,
                            {"Odeslání souboru dávek a fakur za pojištěnce EU na portál VZP.",
                             "Odeslání souboru dávek a faktur za pojištěnce EU na portál zdravotních pojišťoven.",
                             "Odeslání souboru dávek a faktur za pojištěnce EU na portál ZP Ministerstva vnitra ČR."}});
    else
        addHandOverButtons(page, line,
                           {consignment,
                            fields.odeslana.name,
                            medium,
                            {"Odeslání souboru dávek a fakur na portál VZP.",
                             "Odeslání souboru dávek a faktur na portál zdravotních pojišťoven.",
                             "Odeslání souboru dávek a faktur na portál ZP Ministerstva vnitra ČR."}});
}

void frmDavky::addBreakdown()
{
    Panel& page = addLinePage("\\<Rozpis", davkyr_);
    Panel& strip = page.row();
    showPeriod(strip);
    show(strip, "Pojišťovna", DAVKY::poj);
    show(strip, "Char.dávky", DAVKY::char_);
    showAmount(strip, "K vyúčtování", DAVKY::celkemkc);
    showAmount(strip, "+", DAVKY::celkem_eu);

    const QString amount = "999 999 999.99";
    zibgrd& batches = addLineGrid(page, davkyr_);
    batches.column("Č.dávky", DAVKYR::posldavka);
    batches.column("EU", DAVKYR::eu);
    batches.column("Typ", DAVKYR::typdav);
    batches.column("Poč.dokladů", DAVKYR::pocdokl).mask("9999");
    batches.column("Body", DAVKYR::body).mask("999 999 999");
    batches.column("PMA", DAVKYR::matkc).mask(amount);
    batches.column("Léčiva", DAVKYR::cena).mask(amount);
    batches.column("Kč za body", DAVKYR::cenbod).mask(amount);
}

void frmDavky::printForRow(const QString& report, const QString& title, bool eu) const
{
    oApp.oPub.set(lFakEU, eu);
    printReport({.report = report, .title = title, .condition = DAVKY::id == davky_[DAVKY::id]});
}

void frmDavky::tisk()
{
    printReport({"Davky", kCaption, &davky_});
}

bool frmDavky::vymazh(bool llDefault)
{
    if (mainTable().eof())
        return frmhlav::vymazh(llDefault);
    QStringList handed;
    for (const bool eu : {false, true}) {
        const DavkyFields& fields = davkyFields(eu);
        if (davky_[fields.odeslana].isValid())
            handed << QString("%1faktura č. %2, předána %3")
                          .arg(eu ? "EU: " : "", davky_[fields.fakcislo].trimmed(),
                               davky_[fields.odeslana].toString("dd.MM.yyyy"));
    }
    if (!handed.isEmpty()) {
        const QString question =
            QString("Dávka pojišťovny %1 za %2/%3 byla pojišťovně předána (%4).\n\nVymazáním záznamu se dávka "
                    "pojišťovně nevrací: její soubory zůstanou v adresáři pro dávky a účty, které vyúčtovala, "
                    "zůstanou vyúčtované. Opravu vyúčtujte opravnou dávkou.\n\nPřejete si záznam přesto vymazat?")
                .arg(davky_[DAVKY::poj].trimmed(), davky_[DAVKY::mes], davky_[DAVKY::rok], handed.join("; "));
        if (!msg::lanone(question, false, kCaption))
            return false;
    }
    return frmhlav::vymazh(llDefault);
}

void frmDavky::vymazpod()
{
    davkyr_.rows().remove();
}

void frmDavky::vymaz_mm(const Record& record)
{
    frmhlav::vymaz_mm(record);
    QStringList kept;
    for (const bool eu : {false, true}) {
        const DavkyFields& fields = davkyFields(eu);
        if (record.get<QDate>(fields.odeslana.name).isValid())
            continue;
        for (const auto& field : {fields.kdavka, fields.fdavka}) {
            const QString path = runFilePath(record.get<QString>(field.name));
            // Renamed rather than erased: its numbers stay spent, and nothing the doctor may need is lost.
            if (!isBlank(path) && fileExists(path) && !renameFile(path, path + kSetAsideSuffix))
                kept << QDir::toNativeSeparators(path);
        }
    }
    if (!kept.isEmpty())
        msg::vystraha("Tyto soubory vymazané dávky se nepodařilo přejmenovat, a účty, které vyúčtovaly, proto "
                      "zůstávají vyúčtované:\n\n" +
                          kept.join('\n'),
                      kCaption);
}

} // namespace zepir
