#pragma once

#include "framework/ui/base/zibdlg.h"

namespace zepir {

/// Asks what to import, and where to.
class dlgimport : public zibdlg {
public:
    enum class Kind { Archive = 1, Folder, UpgradeAll };

    dlgimport();

    Kind ZibTypImportu = Kind::Archive;
    QString txtAdresar;
    QString ZibtxtCilAdr;

private:
    bool accept() override;
    void pickSource();
    void pickTarget();
    void proposeTarget();

    bool Zibchkponechat = false;
    Control* archive_ = nullptr;
    Control* folder_ = nullptr;
};

} // namespace zepir
