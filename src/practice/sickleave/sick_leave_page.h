#pragma once

#include "practice/patients/karta.h"
#include "tables/hpn.h"
#include "tables/pop.h"

namespace zepir {

class CasePicker;
class hpn;
class zibgrd;

/// The patient's sick-leave cases, the newest first, with their filings to the case register; and the decisions on the
/// need of care. A case's fields are edited in the card's edit mode; all that talks to the register is done outside
/// it, and marks a case as filed only after the register has accepted.
class SickLeavePage : public CardPage {
public:
    explicit SickLeavePage(frmKarta& card);

    void reload() override;
    bool keyPressed(QKeyCombination key) override;
    void pridef() override;
    bool validace() override;

    // The page's actions, each also a button.
    void newCase();
    void takeOver();
    void file(const QString& filing);
    void printSickNote();
    void printForm(const QString& form);
    void keepDiagnosis(const QString& typed);
    void showDetail();
    void report();
    void request();
    void requestState();
    void newCareNeed();
    void takeOverCareNeed();
    void careNeedState();
    void careNeedDetail();
    void portal();

private:
    bool mayWork(Access access = Access::Add) const;
    bool hasCase() const;
    std::optional<int> chooseOpenCase(const QString& why);
    RecordOf<HPN> newCaseRow() const;
    void store(const Record& row);
    /// Why a case may not be stored as it stands, beside the patient's other cases.
    std::optional<QString> caseFault(const Record& row) const;
    QDate patientBorn() const;
    /// The patient's cases, those being edited as they stand in the edit.
    std::vector<Record> patientsCases() const;
    /// A report or a request on a case, with the case's and the doctor's fields that both carry.
    Record filingOf(const TableDef& table, int caseId) const;
    /// Sends the filing ("Hol", "Zol") to the register and, once it is accepted, stores it with its marks.
    bool file(Record& row, const QString& kind, const std::map<QString, QString>& more = {});
    void refreshLists();
    void fillPublicValues(const Record& sickNote) const;
    QString decisionNumber() const;
    /// Fills the picker with the patient's cases that the register's action gives; false when it failed.
    bool offerRegisterCases(const QString& action, CasePicker& choice) const;

    frmKarta& card_;
    CursorOf<HPN>& cases_;
    CursorOf<POP>& careNeeds_;
    Panel* page_ = nullptr;
    zibgrd* caseList_ = nullptr;
    zibgrd* careNeedList_ = nullptr;
};

} // namespace zepir
