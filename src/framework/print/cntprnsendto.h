#pragma once

#include "framework/print/delivery.h"
#include "framework/print/export_formats.h"
#include "platform/os/shell.h"
#include "platform/widgets/panel.h"

namespace zepir {

/// The print dialog's options for an export: its format, and where it goes.
class cntprnsendto {
public:
    /// Offers the formats of the mask `liExport`, the user's last one first; a file goes into `folder` unless the user
    /// picks another, and into the practice's folder of exports when it is empty.
    cntprnsendto(Panel& panel, int liExport, QString folder = {});

    bool offersAny() const { return !formats_.empty(); }
    /// Nothing, after a warning, when none is chosen.
    std::optional<ExportFormat> requireFormat() const;
    /// Nothing, after a word to the user, when none is chosen.
    std::optional<Destination> requireDestination() const;
    Control* firstControl() const { return formatList_; }

private:
    std::optional<ExportFormat> format() const;
    void choose(Destination::Kind kind);
    void pickFile();
    void addTargets(Panel& panel);

    std::vector<ExportFormat> formats_;
    int formatNumber_ = 0;
    Destination::Kind kind_ = Destination::Kind::None;
    QString folder_;
    QString file_;
    FileAssociation association_;
    QString address_;
    bool addressEditable_ = false;

    Control* formatList_;
    Control* fileOption_ = nullptr;
    Control* addressBox_ = nullptr;
};

} // namespace zepir
