#pragma once

#include "framework/ui/base/zibdlg.h"

#include <functional>

namespace zepir {

class zibtxt;

/// Asks for the name of a user's own template: not empty, and not yet used for the same report.
class dlggettemplatename : public zibdlg {
public:
    /// Whether a name is still free for the report of `lcTemplate` ("CISEL.FRX").
    using IsUnique = std::function<bool(const QString& lcTemplate, const QString& name)>;

    /// `current` is empty when a new name is asked for.
    dlggettemplatename(IsUnique loRepoConfig, QString lcTemplate, const QString& current);

    /// After OK, without leading and trailing blanks.
    QString ZibtxtNazev;

protected:
    bool accept() override;

private:
    IsUnique loRepoConfig_;
    QString lcTemplate_;
    zibtxt* box_ = nullptr;
};

} // namespace zepir
