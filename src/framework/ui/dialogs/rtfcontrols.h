#pragma once

#include "platform/widgets/choice.h"

#include <QWidget>

class QTextEdit;

namespace zepir {

class Panel;

/// The drop-down list of the installed fonts.
class cbofontname {
public:
    static QStringList fonts();
};

/// The drop-down list of the sizes that a font offers.
class cbofontsize {
public:
    static constexpr int nsmallestfont = 6;
    static constexpr int nlargestfont = 24;
    /// The sizes of the font between the smallest and the largest.
    static QStringList filllist(const QString& font);
};

/// The bar that formats the selection of a rich-text box: font, size, bold, italic, colour and underline.
class rtfcontrols {
public:
    /// Places the bar on the panel and ties it to the box, which must outlive the panel's form.
    rtfcontrols(Panel& panel, QTextEdit& editor);

    zibcmb& Cbofontname1() const { return *font_; }
    zibcmb& Cbofontsize1() const { return *size_; }

private:
    void fontPicked();
    void sizePicked();
    void toggle(int property);
    void pickColour();

    QTextEdit& editor_;
    QString fontName_;
    QString fontSize_;
    QStringList sizes_;
    zibcmb* font_;
    zibcmb* size_;
};

} // namespace zepir
