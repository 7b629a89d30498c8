#pragma once

#include "framework/context/picker.h"
#include "practice/patients/karta.h"
#include "tables/poukazy.h"
#include "tables/recepty.h"

#include <map>

namespace zepir {

/// The checks of one prescription as the card writes it: its group, its items and the widths of their prices.
/// Empty when it may be stored.
QString prescriptionFault(const Record& prescription);
/// The last day that a repeat prescription issued that day may be valid: a year on.
QDate repeatValidity(QDate issued);

/// Sends a stored prescription to the central repository; on success its row holds what the repository gave it.
bool sendPrescription(const Database& practice, const RecordOf<RECEPTY>& prescription);
/// The same for a voucher, with the notification that the patient asked for.
bool sendVoucher(const Database& practice, const RecordOf<POUKAZY>& voucher, const QString& notification);

/// The card's page "Recepty": the patient's prescriptions, written with the card, and his vouchers.
class PrescriptionsPage : public CardPage {
public:
    explicit PrescriptionsPage(frmKarta& card);

    bool keyPressed(QKeyCombination key) override;
    void pridef() override;
    bool validace() override;
    void saved() override;

private:
    void addItem(Panel& panel, int item);
    void addVouchers(Panel& panel);
    void lookUpItem(int item);
    void pickItem(int item, bool byName = false);
    void findItemByName(int item);
    void takeItem(int item, const Record& entry, const QString& list);
    void addPrescription();
    void send();
    void showState();
    void newVoucher();
    /// A device of the voucher's group from the insurer's list (1) or the agency's (2); nothing when none is picked.
    static std::optional<prenosy> pickDevice(int list, const QString& group);
    void showAttachments();
    void showVoucherState();
    bool isEditable() const;
    bool isStored() const;
    /// A repeat prescription is proposed a year's validity, and one no longer repeated the plain 14 days.
    void proposeValidity();
    /// Gives each coded item of a drug or a device the list's name; a fault when the list lacks the code.
    QString nameFromList(RecordOf<RECEPTY>& prescription) const;
    void print();
    void printCurrentVoucher();

    frmKarta& card_;
    CursorOf<RECEPTY>& recepty_;
    CursorOf<POUKAZY>& poukazy_;
    std::map<RecNo, QString> tooWide_; ///< a chosen price that the prescription cannot hold, by row
    std::vector<int> toSend_;
};

} // namespace zepir
