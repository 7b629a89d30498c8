#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/table/cursor.h"

#include <QDate>

class QTableWidget;

namespace zepir {

class Database;

/// Whether the user records his sales: he has switched the record on, and the practice allows it.
bool recordsSales();

/// Whether a sale still waits for its fiscal code: it has none, it was not sent in verification mode, and it went to
/// the test environment only where a developer or a beta tester works.
Expr waitingSales();
qint64 pendingSales(const Database& database);

/// Asks, then sends the waiting sales; silent while the record is off and when nothing waits. `open` is the caller's
/// cursor of the sales, which stays on its row.
void eet_test_reg_trzeb(Cursor* open = nullptr);
/// The same from the menu: it says why it cannot, and asks even when nothing waits.
void eet_reg_trzeb(Cursor* open = nullptr);
void eet_info_trzby();
/// Once a day: the cash-register certificates of the practice's tax id that expire within 14 days or have expired.
void eet_test_cert();

/// Asks whether to register the waiting sales now.
class dlg_reg_trzeb : public dlgwiz {
public:
    explicit dlg_reg_trzeb(qint64 waiting);

    bool lRet = false;

protected:
    bool accept() override;
};

/// What the record of sales knows: what waits, the last answer and the certificate.
class dlg_info_trzby : public dlgwiz {
public:
    dlg_info_trzby();

private:
    QString waiting_;
    QString answer_;
    QString certificate_;
};

/// The sales of a period per day and cash device, a page for each establishment.
class dlg_eet_soucty : public dlgwiz {
public:
    dlg_eet_soucty();

    QDate ldOd;
    QDate ldDo;

protected:
    /// The pages, each with its establishment.
    std::vector<std::pair<int, QTableWidget*>> pages_;
    zibpgf* zibpgf_ = nullptr;

private:
    void fill();
};

/// The practice's variant, which keeps only the first page.
class dlg_eet_soucty_zepir : public dlg_eet_soucty {
public:
    dlg_eet_soucty_zepir();
};

/// The settings of the record of sales.
void cfg_eet();
/// The window of the cash-register certificates.
void certsadm();

/// Registers the forms and menu actions of the record of sales.
void registerSalesRecord();

} // namespace zepir
