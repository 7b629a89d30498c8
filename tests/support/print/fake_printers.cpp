#include "support/print/fake_printers.h"

#include <QPrinter>

namespace zepir {

std::unique_ptr<QPrinter> FakePrinters::device(const QString& name)
{
    jobs.push_back({name, folder_ / QString("job%1.pdf").arg(jobs.size() + 1)});
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(jobs.back().pdf);
    return printer;
}

} // namespace zepir
