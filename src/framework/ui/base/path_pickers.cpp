#include "framework/ui/base/path_pickers.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "platform/core/no_case.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/widgets/text_box.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace zepir {
namespace {

std::optional<QString> chosen(const QString& path)
{
    return path.isEmpty() ? std::nullopt : std::optional(QDir::toNativeSeparators(path));
}

/// The picture's name relative to the practice's folder.
Result<QString> takePicture(const QString& source)
{
    const QString name = "BITMAPY\\" + fileNameOf(source).toUpper();
    const QString target = joinPath(oApp.sys_datapath1, name);
    if (!samePath(source, target)) {
        ZEPIR_TRY(makeFolder(folderOf(target)));
        ZEPIR_TRY(copyFile(source, target));
    }
    return name;
}

} // namespace

std::optional<QString> chooseFolder(const QString& start, const QString& prompt)
{
    // A proposed folder that is not made yet opens the chooser at the nearest one above it, not at the working folder.
    QString folder = withoutSlash(resolvePath(start));
    while (!folder.isEmpty() && !QFileInfo(folder).isDir() && folder != folderOf(folder))
        folder = withoutSlash(folderOf(folder));
    return chosen(QFileDialog::getExistingDirectory(topWindow(), prompt, folder));
}

std::optional<QString> chooseFile(const QString& prompt, const QString& start, const QString& filter)
{
    return chosen(QFileDialog::getOpenFileName(topWindow(), prompt, resolvePath(start), filter));
}

std::optional<QString> chooseFileToSave(const QString& prompt, const QString& start, const QString& filter,
                                        Overwriting overwriting)
{
    QFileDialog::Options options;
    options.setFlag(QFileDialog::DontConfirmOverwrite, overwriting == Overwriting::CallerAsks);
    return chosen(QFileDialog::getSaveFileName(topWindow(), prompt, resolvePath(start), filter, nullptr, options));
}

void takePath(zibtxt& box, const std::optional<QString>& path)
{
    if (path && box.holds(*path))
        box.setValue(*path);
    else if (path)
        msg::vystraha("Zvolená cesta je příliš dlouhá nebo obsahuje nepovolené znaky.");
}

zibtxt& btnvyberdir(zibtxt& box, const QString& tip, const QString& prompt)
{
    return box.picker([&box, prompt] { takePath(box, chooseFolder(as<QString>(box.value()), prompt)); }, tip);
}

zibtxt& zibgetbmp(zibtxt& box, const QString& tip)
{
    const auto click = [&box] {
        const QString source = chooseFile("Výběr obrázku", {}, "Bitmapový soubor (*.bmp *.BMP)").value_or("");
        if (!equalsNoCase(extensionOf(source), "bmp")) {
            msg::chyba("Formát loga musí být .BMP!");
            return;
        }
        if (const Result<QString> cbmpsoubor = takePicture(source))
            takePath(box, *cbmpsoubor);
        else
            msg::vystraha(cbmpsoubor.error().text);
    };
    return box.picker(click, tip).pickOnly();
}

} // namespace zepir
