#pragma once

#include "practice/patients/karta.h"
#include "tables/ockovani.h"
#include "tables/vakcin.h"

namespace zepir {

/// The card's page "Očkování": the patient's vaccinations, written with the card, and their sending to the drug
/// agency's store of vaccination records and to the registry.
class VaccinationPage : public CardPage {
public:
    explicit VaccinationPage(frmKarta& card);

    bool keyPressed(QKeyCombination key) override;
    void pridef() override;
    bool validace() override;

private:
    bool mayAdd() const;
    void addVaccination();
    void lookUpVaccine();
    /// Asks before a dose is written a second time: the same day, vaccine and batch as one the patient has.
    bool askSameDose(RecNo recno, const Record& vaccination);
    void sendToStore();
    void sendToRegistry();
    void showStoredRecord();
    bool isStored() const;

    frmKarta& card_;
    Panel* page_ = nullptr;
    CursorOf<OCKOVANI>& ockovani_;
    int newType_ = 1;
};

/// The card's page "ISIN": the patient's id in the registry and his COVID-19 vaccinations there, with their doses.
class RegistryPage : public CardPage {
public:
    explicit RegistryPage(frmKarta& card);

private:
    void newVaccination();
    void changeVaccination();
    void newDose();
    void changeDose();
    void showDose();
    void planDose();
    void changeState();
    void testResult();
    void contraindications(bool temporary);
    void registrations();
    void registryVaccinations();
    void registryDoses();

    QString patientId() const;
    bool hasCase() const { return !vakcin_.eof(); }
    /// Writes the row of the case at hand, and stands on it again.
    bool store(const std::function<void(Record&)>& change);

    frmKarta& card_;
    CursorOf<VAKCIN>& vakcin_;
    int dose_ = 1;
};

} // namespace zepir
