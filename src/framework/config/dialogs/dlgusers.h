#pragma once

#include "framework/config/users.h"
#include "framework/ui/base/zibdlg.h"

namespace zepir {

/// Lists who is logged in to the open practice, or everybody who ever was, to any practice.
class dlgusers : public zibdlg {
public:
    /// Null, after a message, when the list cannot be had.
    static std::unique_ptr<QWidget> create();

    explicit dlgusers(const std::vector<UserLogin>& logins);

private:
    void fill(const std::vector<UserLogin>& logins);

    Cursor list_;
    bool all_ = false;
};

} // namespace zepir
