#pragma once

#include "framework/context/product.h"

namespace zepir::sibling {

/// The product object of the host, which makes the sibling products' agendas reachable for their development and
/// tests. It is no practice.
class app : public zib2000 {
public:
    app();

    /// Refuses a firm of another product or another data version.
    bool pre_test_firm() override;
    /// Keeps the print dialog on the direct path, which the practice never takes, and the working date that the
    /// user chose in the firm left before.
    void po_startu_firmy() override;
    void pred_odhlasenim_z_firmy() override;

private:
    QDate keptDate_;
};

} // namespace zepir::sibling
