#pragma once

#include <QString>

#include <optional>

namespace zepir {

class zibtxt;

/// The system's choosers. `filter` is "Bitmapový soubor (*.bmp)"; nothing when the user cancels.
std::optional<QString> chooseFolder(const QString& start, const QString& prompt = "Vyberte složku");
std::optional<QString> chooseFile(const QString& prompt, const QString& start, const QString& filter);
enum class Overwriting { ChooserAsks, CallerAsks };
std::optional<QString> chooseFileToSave(const QString& prompt, const QString& start, const QString& filter,
                                        Overwriting overwriting = Overwriting::ChooserAsks);

/// Gives the box a "..." button that chooses a folder into it.
zibtxt& btnvyberdir(zibtxt& box, const QString& tip = "Výběr adresáře", const QString& prompt = "Vyberte složku");

/// Puts a chosen path into the box, or says why it does not fit.
void takePath(zibtxt& box, const std::optional<QString>& path);

/// Gives the box a "..." button that copies a chosen bitmap into the practice's folder and puts its name into the box:
/// "BITMAPY\LOGO.BMP".
zibtxt& zibgetbmp(zibtxt& box, const QString& tip);

} // namespace zepir
