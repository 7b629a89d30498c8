#pragma once

#include "platform/office/sheet_writer.h"

#include <QStringList>

namespace zepir::office {

/// Places in numberFormats(). Those with one decimal and more follow that of whole numbers.
inline constexpr int kDayFormat = 1;
inline constexpr int kMomentFormat = 2;
inline constexpr int kWholeFormat = 3;

/// A cell as every spreadsheet format sees it: a text or a number, and one of a fixed list of styles.
struct CellContent {
    enum class Kind { Empty, Text, Number, Day, Moment };

    Kind kind = Kind::Empty;
    QString text{};
    double number = 0; ///< for a day or moment, the days since 30 December 1899
    int format = 0;    ///< index into numberFormats()
    bool bold = false;

    /// Styles are numbered through all number formats in regular type, then through all in bold.
    int style() const;
};

CellContent contentOf(const SheetCell& cell);

/// In the spreadsheets' own notation.
const QStringList& numberFormats();
int styleCount();

Error tooLargeForFormat();

std::unique_ptr<SheetWriter> makeXlsxWriter(const QString& name, const std::vector<SheetColumn>& columns);
std::unique_ptr<SheetWriter> makeOdsWriter(const QString& name, const std::vector<SheetColumn>& columns);
std::unique_ptr<SheetWriter> makeXmlWriter(const QString& name, const std::vector<SheetColumn>& columns);
std::unique_ptr<SheetWriter> makeExcel5Writer(const QString& name, const std::vector<SheetColumn>& columns);
std::unique_ptr<SheetWriter> makeExcel2Writer(const std::vector<SheetColumn>& columns);

} // namespace zepir::office
