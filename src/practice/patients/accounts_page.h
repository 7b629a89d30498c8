#pragma once

#include "practice/patients/line_pane.h"

namespace zepir {

/// The patient's accounts beside the lines of the current one. It needs no edit mode: every line is stored at once.
class AccountsPage : public CardPage {
public:
    explicit AccountsPage(frmKarta& card);

    void showProcedures() { showPane(0); }
    void showDrugs() { showPane(1); }

    void reload() override;
    void activated() override { frontPane().focusEntry(); }
    bool keyPressed(QKeyCombination key) override { return frontPane().keyPressed(key); }

private:
    void addAccountList(Panel& side);
    void addAccountButtons(Panel& row);
    void addLines(Panel& side);
    LinePane& frontPane() const { return *panes_.at(tabs_->currentIndex()); }
    void showPane(int index);
    void startNewLines();
    QString heading();
    QString warning();

    void openAccount();
    void editHeader();
    void printAccount();
    void removeAccount();

    frmKarta& card_;
    PatientAccounts accounts_;
    zibpgf* tabs_ = nullptr;
    std::vector<std::unique_ptr<LinePane>> panes_;
};

} // namespace zepir
