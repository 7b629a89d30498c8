#pragma once

#include "framework/ui/base/zibdlg.h"

namespace zepir {

/// Runs one of the console's few commands on a practice's folder and returns what it has to say.
Result<QString> runServiceCommand(const QString& folder, const QString& line);

/// The service console of one practice.
class servis : public zibdlg {
public:
    explicit servis(const QString& folder);

private:
    void execute();

    QString folder_;
    QString command_;
    QStringList history_;
    QString output_;
};

} // namespace zepir
