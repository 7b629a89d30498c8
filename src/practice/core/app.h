#pragma once

#include "framework/context/product.h"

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
    void initkonfig(config& settings, const QString& type, const QString& year) const override;
    QString cnc(const QString& name) const override;
};

} // namespace zepir
