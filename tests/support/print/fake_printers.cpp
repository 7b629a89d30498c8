#include "support/print/fake_printers.h"

#include <QPrinter>

namespace zepir {
namespace {

/// Notes how it was set when it goes.
class NotingPrinter : public QPrinter {
public:
    NotingPrinter(std::vector<FakePrinters::Job>& jobs, std::size_t job)
        : QPrinter(QPrinter::HighResolution), jobs_(jobs), job_(job)
    {
    }
    ~NotingPrinter() override { jobs_[job_].wholePage = fullPage(); }

private:
    std::vector<FakePrinters::Job>& jobs_;
    std::size_t job_;
};

} // namespace

std::unique_ptr<QPrinter> FakePrinters::device(const QString& name)
{
    jobs.push_back({name, folder_ / QString("job%1.pdf").arg(jobs.size() + 1)});
    auto printer = std::make_unique<NotingPrinter>(jobs, jobs.size() - 1);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(jobs.back().pdf);
    return printer;
}

} // namespace zepir
