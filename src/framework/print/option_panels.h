#pragma once

#include "framework/print/frmreportpreviewer.h"

namespace zepir {

/// The print dialog's options for the preview, which are remembered from one use to the next.
class cntprnpreview {
public:
    /// `lcTemplate` is the key under which they are remembered.
    cntprnpreview(Panel& panel, QString lcTemplate, bool llBackground);

    void remember() const;
    PreviewOptions options(const QString& caption) const;
    /// The control that pointing at the panel's button leads to; null for the old panel, which has none.
    Control* firstControl() const { return firstControl_; }

private:
    QString lcTemplate;
    bool background_ = false;
    QString pagesPerSheet_;
    QString zoom_;
    Control* firstControl_ = nullptr;
};

/// The print dialog's options for the printer.
class cntprnprint {
public:
    explicit cntprnprint(Panel& panel);

    Control* firstControl() const { return firstControl_; }

    int spnPocet = 1;
    enum class Range { All = 1, Interval = 2 } Zibopgrange = Range::All;
    int spn_Od = 1;
    int spn_Do = 1;
    bool Zibchkprompt = false;

private:
    Control* firstControl_;
};

} // namespace zepir
