#include "platform/report/report_context.h"

#include <atomic>

namespace zepir {
namespace {

thread_local const ReportContext* running = nullptr;
std::atomic<quint64> runs = 0;

} // namespace

ReportContext::ReportContext() : serial_(++runs) {}

const ReportContext* ReportContext::current()
{
    return running;
}

ReportContext::Current::Current(const ReportContext* run) : outer_(running)
{
    running = run;
}

ReportContext::Current::~Current()
{
    running = outer_;
}

} // namespace zepir
