#pragma once

#include <QString>

namespace zepir {

class zibgrd;
struct ReportDefinition;

/// The width of a text in screen pixels at 96 to the inch; `style` adds 1 bold, 2 italic, 4 underline, 8 strikeout.
/// -1 when it cannot be measured.
double get_text_width(const QString& text, const QString& fontName, double fontSize, int style);

struct GridPage {
    bool landscape = false;
    int paper = 9; ///< 1 Letter, 5 Legal, 9 A4
    double scale = 1;
    double leftMargin = 2.54; ///< cm
    double lineSpacing = 1;   ///< mm
};

/// A template of the grid's shown columns that fit the page, over the cursor `cSestava` of `fields`, whose value `Fn`
/// is the n-th printed column. The captions are read from the values `Hn` and the page's title from `cNadpis`, so no
/// user's text enters the template.
struct GridLayout {
    QString text;
    QList<int> columns; ///< indexes among the grid's columns, in the order printed
};
GridLayout reportmake_ng(zibgrd& grid, const GridPage& page);

/// Asks for the paper and prints the grid as a report titled by the definition; Storno ends the print.
void reportstandard(ReportDefinition& definition, zibgrd& grid);

} // namespace zepir
