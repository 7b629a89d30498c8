#pragma once

#include "framework/sys/updates.h"
#include "framework/ui/base/zibdlg.h"

namespace zepir {

/// Asks whether to look for newer releases in the makers' product list, and tells the user what it found.
class dlgdejnews : public zibpdlg {
public:
    dlgdejnews();

private:
    bool accept() override;
};

/// The details of the newer releases, of which there must be at least one.
class dlginfonews : public zibdlg {
public:
    explicit dlginfonews(std::vector<Release> releases);

private:
    const Release& shown() const { return releases_[position_ - 1]; }

    std::vector<Release> releases_;
    int position_ = 1;
};

} // namespace zepir
