#pragma once

#include "framework/net/ares.h"
#include "framework/ui/base/zibdlg.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace zepir {

/// The panel of one register's entry: the register's name, seven lines and the link to the register's page. Its form
/// fills every caption; a click on the link hands `lctype` to `web_detail`.
class cntares_detail {
public:
    cntares_detail(Panel& panel, std::function<void(const QString&)> web_detail);

    void clear();

    QString lctype;
    QString regname;
    std::array<QString, 7> lines;
    QString url;
};

/// What the company-register dialog is opened with.
struct AresRequest {
    QString ico;
    bool mayTakeOver = false;
};

/// "Výpisy z rejstříků služby ARES": what the registers hold about one company id, a register at a time. After
/// "Použít" the caller reads `oAres` and the row that `current()` shows, and then releases the dialog.
class dlg_aresinfo : public zibdlg {
public:
    explicit dlg_aresinfo(const AresRequest& request);

    /// Looks the register up and fills the panel; the empty code empties it.
    void show_detail(const QString& code);
    /// Opens the register's page for the company.
    void web_detail(const QString& code);

    /// The found entry on show, for a take-over: null for none and for the overview register.
    const AresRow* shownEntry() const;

    QString lcIco;
    std::unique_ptr<ares> oAres;
    cntares_detail* detail() { return detail_.get(); }

private:
    void focusAside();

    bool mayTakeOver_;
    QString focusDummy_;
    zibtxt* txtFocus_ = nullptr;
    std::unique_ptr<cntares_detail> detail_;
};

/// What the address book takes over from the entry on show, field by field: `jmeno`, `ulice`, `cis_pop`, `cis_ori`,
/// `misto`, `psc` without blanks, `stat` and `kod2`. The caller stamps `autoakt`, and `autozav` in a new record.
std::vector<std::pair<QString, QString>> aresTakeOver(const AresRow& row);

} // namespace zepir
