#include "platform/report/report_context.h"

namespace zepir {
namespace {

thread_local const ReportContext* running = nullptr;

} // namespace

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
