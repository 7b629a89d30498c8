#pragma once

#include "framework/context/product.h"

#include <functional>

namespace zepir {

/// The product object of the practice application.
class app : public zib2000 {
public:
    app();

    /// Applies the installed edition.
    void zmena_nazvu(bool lZibDanEvid = false) override;
    /// Refuses a practice of another product or another data version.
    bool pre_test_firm() override;
    void po_startu_firmy() override;
    void pred_odhlasenim_z_firmy() override;
    /// Fills the panel of unregistered sales as a practice starts, and hides it as it is left.
    void statusbar_customize(Phase phase) override;
    void StatusBarClick(StatusPanel panel) override;
    void StatusBarRightClick(StatusPanel panel) override;

    /// What the record of sales shows in its panel; its module, which lies above this one, sets it.
    static inline std::function<void()> salesPanel;
    void initkonfig(config& settings, const QString& type, const QString& year) const override;
    QString cnc(const QString& name) const override;
    QString firmContents(const QString& folder) const override;
};

} // namespace zepir
