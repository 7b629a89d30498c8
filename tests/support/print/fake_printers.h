#pragma once

#include "framework/print/printers.h"
#include "support/base/temp_folder.h"

#include <QStringList>

namespace zepir {

/// While it lives these are the workstation's printers, the first being the default. They print to PDF files.
class FakePrinters : public Printers {
public:
    struct Job {
        QString printer;
        QString pdf;
        bool wholePage = false; ///< as the printer was set when it was done with
    };

    explicit FakePrinters(QStringList names = {"Ordinace"}) : names_(std::move(names)) {}

    std::vector<Job> jobs;

private:
    QStringList names() const override { return names_; }
    std::unique_ptr<QPrinter> device(const QString& name) override;

    QStringList names_;
    TempFolder folder_;
};

} // namespace zepir
