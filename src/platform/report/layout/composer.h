#pragma once

#include "platform/report/fonts.h"
#include "platform/report/layout/block.h"
#include "platform/report/layout/report_values.h"

namespace zepir::report {

/// Fills the rows of a template with the present values.
class Composer {
public:
    /// The looks of the texts are collected in `looks`.
    Composer(const ReportValues& values, std::vector<TextLook>& looks);

    /// Adds the row's block, unless the row is not to be printed now.
    void compose(const ReportRow& row, Blocks& blocks);

private:
    /// An object with its content.
    struct Filled {
        const ReportObject* object = nullptr;
        PageText text;
        QImage image;
        QSizeF size; ///< of the content
        bool hasValue = false;
    };

    Filled fill(const ReportObject& object);
    void readText(Filled& filled) const;
    void fitText(Filled& filled);
    void fitImage(Filled& filled);
    int lookOf(const TextLook& look);
    static void place(Filled filled, Block& block);

    const ReportValues& values_;
    std::vector<TextLook>& looks_;
    ReportFonts fonts_;
    std::map<QString, QImage> pictures_;
};

} // namespace zepir::report
