#include "framework/ui/dialogs/dlgexdat.h"

#include "framework/context/form_host.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/dialogs/ravarodi.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"

namespace zepir {

dlgexdat::dlgexdat(const QString& table) : dlgwiz("dlgexdat", "Export dat"), table_(table)
{
    if (const QWidget* caller = activeForm())
        lcTeplo = caller->windowTitle();

    Panel& form = body();
    content_ = &form.column();
    zibopg& formats =
        form.radio("Formát dat:", lnFormat,
                   {" Microsoft Excel 5.0", " Microsoft Excel 2.0", "Microsoft Excel (XML)", "Microsoft Excel (CSV)"});
    for (int format = 1; format <= std::ssize(llFormat); ++format)
        formats.optionEnabledIf(format, [this, format] { return llFormat[format - 1]; });

    const auto choose = [this] {
        lcSoubXls =
            chooseFileToSave("Zadejte název souboru:", lcSoubXls, "Microsoft Excel (*.xls)").value_or(lcSoubXls);
    };
    file_ = &form.field("Data uložit do souboru:", lcSoubXls)
                 .tip("Cesta a jméno souboru, do něhož se mají data exportovat.")
                 .picker(choose, "Zadání cesty a jména souboru, do něhož se mají data exportovat.");
    form.check(" po vytvoření ihned spustit vhodnou aplikaci", llSpustExcel)
        .tip("Příznak \"po vytvoření výstupního souboru ihned automaticky spustit Microsoft Excel\".");
    setOpeningSize(640, 0);
}

std::vector<Choice> dlgexdat::contentOptions() const
{
    std::vector<Choice> options;
    for (int variant = 1; variant <= std::ssize(lcOption); ++variant) {
        if (!lcOption[variant - 1].isEmpty())
            options.emplace_back(variant, ' ' + lcOption[variant - 1]);
    }
    return options;
}

void dlgexdat::aboutToShow()
{
    setWindowTitle(lcTitulek);
    if (Panel* content = std::exchange(content_, nullptr))
        content->radio("Vyexportovat:", lnTyp, contentOptions());
    const QString folder = firconfig.cZibPrenosAdr().trimmed();
    if (lcSoubXls.isEmpty())
        lcSoubXls = joinPath(folder.isEmpty() ? documentsFolder() : folder, table_);
}

bool dlgexdat::accept()
{
    lcSoubXls = lcSoubXls.trimmed();
    const char* fault = nullptr;
    if (baseNameOf(lcSoubXls).isEmpty())
        fault = "Nebyl zadán název souboru, do něhož mají být data uložena.";
    else if (!isAbsolutePath(lcSoubXls) || !folderExists(folderOf(lcSoubXls)))
        fault = "Neexistuje složka, do které mají být exportována data.";
    if (fault) {
        msg::varovani(fault, "Export dat");
        file_->focus();
        return false;
    }

    if (extensionOf(lcSoubXls).isEmpty())
        lcSoubXls = withExtension(lcSoubXls, std::array{"XLS", "XLS", "XLSX", "ODS"}.at(lnFormat - 1));
    zapisakci(lcTeplo + " - export do excelu");
    return true;
}

} // namespace zepir
