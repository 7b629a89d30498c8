#include "sibling/accounting/dlgexpdat.h"

#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/dialogs/ravarodi.h"

#include <QDir>
#include <QFileInfo>

namespace zepir::sibling {
namespace {

constexpr char kExportTitle[] = "Export dat";

/// The folder part and the file part of a path typed with either separator.
std::pair<QString, QString> split(const QString& path)
{
    const QString plain = QDir::fromNativeSeparators(path);
    const qsizetype slash = plain.lastIndexOf('/');
    return {slash < 0 ? QString() : plain.left(slash + 1), slash < 0 ? plain : plain.mid(slash + 1)};
}

QString transferFolder()
{
    const QString folder = firconfig.cZibPrenosAdr().trimmed();
    if (folder.isEmpty())
        return QDir::currentPath() + '/';
    return folder.endsWith('/') || folder.endsWith('\\') ? folder : folder + '/';
}

} // namespace

QString normalisedXlsName(const QString& typed)
{
    auto [folder, file] = split(typed.trimmed());
    file = file.toUpper();
    if (!file.endsWith(".XLS"))
        file += ".XLS";
    return QDir::toNativeSeparators(folder + file);
}

dlgexpdat::dlgexpdat() : dlgwiz("dlgexpdat", "Vyhodnocení zakázek")
{
    Panel& form = body();
    Panel& format = form.row();
    format.text("Formát dat:").named("lblFormat");
    format.radio("", format_, {" Tisk sestavy", " Microsoft Excel 5.0", " Microsoft Excel 2.0"}).named("Zibopg2");
    const auto spreadsheet = [this] { return format_ != 1; };
    form.text("Data uložit do souboru:").named("lblSoubXls");
    Panel& file = form.row();
    txtSoubXls_ = &file.field("", soubor_)
                       .named("txtSoubXls")
                       .chars(50)
                       .hint("Cesta a jméno souboru, do něhož se mají data exportovat.")
                       .enabledIf(spreadsheet);
    cmdSoubXls_ = &file.button("...", [this] { cmdSoubXls(); })
                       .named("cmdSoubXls")
                       .hint("Zadání cesty a jména souboru, do něhož se mají data exportovat.")
                       .enabledIf(spreadsheet);
    form.check(" po vytvoření ihned spustit MS Excel", spust_)
        .named("chkSpustExcel")
        .hint("Příznak \"po vytvoření výstupního souboru ihned automaticky spustit Microsoft Excel\".")
        .enabledIf(spreadsheet);
    Panel& jobs = form.row();
    jobs.text("Datum vzniku zakázky:").named("Ziblbl1");
    jobs.text("Od").named("Ziblbl2");
    jobs.date("", zakOd_).named("txtDatumZakOd");
    jobs.text("Do").named("Ziblbl3");
    jobs.date("", zakDo_).named("txtDatumZakDo");
    Panel& documents = form.row();
    documents.text("Doklady zapsané k zakázce:").named("Ziblbl4");
    documents.text("Od").named("Ziblbl5");
    documents.date("", od_).named("txtDatumOd");
    documents.text("Do").named("Ziblbl6");
    documents.date("", do_).named("txtDatumDo");
}

void dlgexpdat::aboutToShow()
{
    setWindowTitle(lcTitulek);
    format_ = lnFormat;
    if (lcSoubXls.isEmpty())
        lcSoubXls = QDir::toNativeSeparators(transferFolder() + lcAlias.trimmed());
    soubor_ = lcSoubXls;
    spust_ = llSpustExcel;
    zakOd_ = lDatumZakOd;
    zakDo_ = lDatumZakDo;
    od_ = lDatumOd;
    do_ = lDatumDo;
    refresh();
}

void dlgexpdat::cmdSoubXls()
{
    const QString folder = firconfig.cZibPrenosAdr().trimmed();
    const QString start = !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : split(soubor_).first;
    if (const std::optional<QString> chosen =
            chooseFileToSave("Zadejte název souboru:", start, "Soubor XLS (*.xls *.XLS)")) {
        soubor_ = QDir::toNativeSeparators(*chosen);
        refresh();
    }
}

bool dlgexpdat::accept()
{
    lnFormat = format_;
    llSpustExcel = spust_;
    QString warning;
    if (lnFormat != 1) {
        const auto [folder, file] = split(soubor_.trimmed());
        if (file.trimmed().isEmpty())
            warning = "Nebyl zadán název souboru, do něhož mají být data uložena.";
        else if (!folder.isEmpty() && !QFileInfo(folder).isDir())
            warning = "Neexistuje složka, do které mají být exportována data.";
        lcSoubXls = soubor_ = normalisedXlsName(soubor_);
        refresh();
    }
    lDatumZakOd = zakOd_;
    lDatumZakDo = zakDo_;
    lDatumOd = od_;
    lDatumDo = do_;
    if (!warning.isEmpty()) {
        msg::vystraha(warning, kExportTitle);
        cmdSoubXls_->focus();
        return false;
    }
    zapisakci(windowTitle() + (lnFormat == 1 ? " - tisk sestavy" : " - export do excelu"));
    return true;
}

} // namespace zepir::sibling
