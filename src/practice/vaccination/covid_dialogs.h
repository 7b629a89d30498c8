#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/core/date.h"

#include <array>

namespace zepir {

/// A fixed code list of a dialog: the codes with their names, in the order offered.
using CodeNames = std::vector<std::pair<QString, QString>>;
/// The name of a code, or nothing when the list does not hold it.
std::optional<QString> nameIn(const CodeNames& list, const QString& code);

const CodeNames& covidIndications();
/// The vaccines of the dose dialogs; `detail` names CO02 as the detail does.
const CodeNames& covidVaccines(bool detail);

/// "Vytvoření nebo změna vakcinace": the type and the indications of a registry vaccination.
class dlg_vakcin : public dlgwiz {
public:
    dlg_vakcin();

    QString lcTitulek = "Vytvoření nebo změna vakcinace";
    QDate ldOd;
    QString lcIdVakc;
    QString lcStav;
    QString lcTypOcko = "CO19";
    QString lcTypNaz;
    QString lcIndi1, lcIndi2, lcIndi3;
    QString lcIndiJina;

private:
    void aboutToShow() override;
    bool accept() override;
    void vysvit();

    QString shownName_;
};

/// "Vytvoření nebo změna vakcinační dávky": one dose of a registry vaccination.
class dlg_vakcdav : public dlgwiz {
public:
    dlg_vakcdav();

    QString lcTitulek = "Vytvoření nebo změna vakcinační dávky";
    QDate ldOd;
    QString lcIdDav;
    QString lcOckLatka = "CO01";
    QString lcOckNazev;
    QString lcCesta = "IM";
    QString lcMisto = "NP";
    QString lcSarze;
    QDate ldDatExp;
    QString lcPozn;
    bool llSmazat = false;

private:
    void aboutToShow() override;
    bool accept() override;
    void cancelled() override;
    void vysvit();

    QString vaccineName_, routeName_, siteName_;
    bool givenSmazat_ = false;
};

/// "Detail vakcinační dávky": a dose, only shown.
class dlg_vakcdetail : public dlgwiz {
public:
    dlg_vakcdetail();

    QString lcTitulek = "Detail vakcinační dávky";
    QDate ldOd;
    QString lcIdDav;
    QString lcOckLatka;
    QString lcCesta;
    QString lcMisto;
    QString lcSarze;
    QDate ldDatExp;
    QString lcPozn;
    QDate ldDatPlan;
    QString lcPrac;

private:
    void aboutToShow() override;
    QString vaccineName_, routeName_, siteName_;
};

/// "Změnit termín plánovaného očkování".
class dlg_vakcplan : public dlgwiz {
public:
    dlg_vakcplan();

    QString lcTitulek = "Změnit termín plánovaného očkování";
    DateTime ltDatPlan;

private:
    void aboutToShow() override;
    bool accept() override;

    bool withTime_ = false;
    QDate date_;
};

/// "Zmena stavu vakcinace".
class dlg_vakcstav : public dlgwiz {
public:
    dlg_vakcstav();

    QString lcTitulek = "Zmena stavu vakcinace";
    QDate ldOd;
    QString lcIdVakc;
    QString lcStav;

private:
    void aboutToShow() override;
    bool accept() override;
};

/// "Výsledek testu COVID-19".
class dlg_covid19 : public dlgwiz {
public:
    dlg_covid19();

    QDate ldVysledekPoctDatum;
    bool llZadatPoctAntigen = true;
    bool llZadatPoctProtilatky = false;
    bool llZadatPoctRNA = false;
    int lnVysledekPoctAntigen = 0;
    int lnVysledekPoctProtilatky = 0;
    int lnVysledekPoctRNA = 0;
    bool llSymptomKasel = false;
    bool llSymptomBolestSvaluKloubuZimnice = false;
    bool llSymptomPrujemZvraceni = false;
    bool llSymptomTeplota = false;
    bool llSymptomZtrataChutiCichu = false;
    bool llSymptomJine = false;
    QString lcJineSymptomyPopis;
    int lnIndikace = 0;
    QString lcRizikovePovolaniKod;

private:
    void aboutToShow() override;
    bool accept() override;
    void cancelled() override;
    std::array<bool*, 6> symptoms();

    std::array<bool, 6> givenSymptoms_{};
    QString givenDescription_;
};

} // namespace zepir
