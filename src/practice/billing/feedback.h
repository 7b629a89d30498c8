#pragma once

#include <QString>

namespace zepir {

/// Where a step of a billing run reports to while it works. This base tells nobody.
class Feedback {
public:
    virtual ~Feedback() = default;

    /// The upper bar, for the whole step.
    virtual void showStep(const QString& /*text*/, int /*percent*/) {}
    /// The lower bar, for the pass under way.
    virtual void showPass(const QString& /*text*/, int /*percent*/) {}
    /// Never called inside a transaction, so it may wait for the user.
    virtual void warnUser(const QString& /*text*/, const QString& /*title*/) {}
    /// Likewise. It asks leave to destroy something, so without a user the answer is no.
    virtual bool askUser(const QString& /*question*/, const QString& /*title*/) { return false; }
};

/// One pass over rows, which fills the lower bar and its own stretch of the upper one.
class Pass {
public:
    struct Plan {
        QString stepText;
        int from;
        int to;
        QString passText;
    };

    Pass(Feedback& feedback, Plan plan, qint64 rows);

    /// One more row is done.
    void advance();

private:
    void show() const;

    Feedback& feedback_;
    Plan plan_;
    qint64 rows_;
    qint64 done_ = 0;
    int percent_;
};

} // namespace zepir
