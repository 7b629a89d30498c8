#include "practice/billing/feedback.h"

namespace zepir {

Pass::Pass(Feedback& feedback, Plan plan, qint64 rows)
    : feedback_(feedback), plan_(std::move(plan)), rows_(rows), percent_(rows == 0 ? 100 : 0)
{
    show();
}

void Pass::advance()
{
    const int percent = ++done_ >= rows_ ? 100 : int(done_ * 100 / rows_);
    if (percent == percent_)
        return;
    percent_ = percent;
    show();
}

void Pass::show() const
{
    feedback_.showStep(plan_.stepText, plan_.from + (plan_.to - plan_.from) * percent_ / 100);
    feedback_.showPass(plan_.passText, percent_);
}

} // namespace zepir
