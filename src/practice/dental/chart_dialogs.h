#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "practice/accounts/tooth_chart.h"

namespace zepir {

/// What the chart entry hands back: which entries to make, and their values.
struct ChartEntry {
    bool lZapisChorob = true;
    bool lZapisVykony = false;
    bool lZapisPlatby = false;
    QString cText;
    QString cKod;
    Decimal nPocet = 1;
    QString cOdborn;
    QString cDiag;
    QString cLok1;
    QString cKodCen;
    QString cPopis1;
    Decimal nPocet1 = 1;
    QString cVar1 = "1";
    Decimal nCena1;
    bool lTisknout = false;
    /// The questions about the tooth that the dentist has answered Yes to.
    QStringList confirmed;
};

/// The code that a mark proposes for a tooth: for a patient under 18 the mark's code for those under 18, else its
/// basic code, each only when it is for the tooth's kind, permanent or primary. With none that is, no code and the
/// word that says why.
struct MarkProcedure {
    QString code;
    QString note;
};
MarkProcedure proposedProcedure(const QString& basic, const QString& young, bool underEighteen,
                                const QString& lokalita);

/// Proposes from a chart mark a line of the medical record, a procedure and a paid item, and lets the user change
/// them. It writes nothing. A patient under 18 on the working date is proposed the mark's code for those under 18,
/// where the marks list gives one.
class dlg_kriz : public dlgwiz {
public:
    dlg_kriz(const QString& cRod_cis, const QString& cJmeno, const QString& cZnacka, const QString& cLok1,
             const QString& cOdborn = {}, QDate born = {});

    ChartEntry entry;
    /// The patient and his chart as the dentist sees it, with the tooth's kind as chosen: a procedure or a payment
    /// for a tooth that is gone, or a procedure that the day holds on it already, is entered only when he says so.
    int patientId = 0;
    std::optional<Chart> chart;

private:
    bool accept() override;
    /// Whether the localisation names the tooth of the mark, or a quadrant, jaw or dentition that holds it.
    bool fitsTheTooth();
    void procedureLeft();
    void recomputePrice();
    bool localisationFits();
    /// Asks what the accounts and the payments would ask of the entry, once each.
    bool confirmTooth();

    QString cRod_cis_;
    QString cJmeno_;
    /// The tooth that the mark is put on.
    QString tooth_;
    QDate datum_;
    /// Why no code is proposed for the tooth, shown while none is typed.
    QString kindNote_;
    /// The price of one performance, of which the price field shows count times as much.
    Decimal unit_;
};

/// How a new cross starts: 1 a copy of the previous, 2 empty, 3 a child's.
class dlg_krizw : public dlgwiz {
public:
    dlg_krizw();

    int lnLtyp = 1;
    int lnPocDni = 0;        ///< the patient's age in days
    bool llPredchozi = true; ///< the patient has a cross to copy

private:
    void aboutToShow() override;
    bool accept() override;
};

/// Where on the page a cross is printed, and whether with the treatment proposal.
class dlg_kriz1 : public dlgwiz {
public:
    dlg_kriz1();

    int lnOdrad = 0;
    bool llTiskNav = false;

protected:
    explicit dlg_kriz1(const QString& name);
    void addPlacing();

private:
    QString centimetres_;
};

/// The same, for a print of the crosses of a period.
class dlg_krizt : public dlg_kriz1 {
public:
    dlg_krizt();

    QDate ldOd;
    QDate ldDo;
    QString lcText = "Zadejte období pro tisk kříže:";
    QString lcTitulek = "Tisk kříže chrupu";
    QString lcOd = "od";
    QString lcDo = "do";
    bool ljedenrok = false;

private:
    void aboutToShow() override;
    bool accept() override;
};

/// How the paid items of a new treatment sheet are gathered: 1 from the dental products issued in the period, 2 by
/// hand from the price list.
class dlg_stomag : public dlgwiz {
public:
    dlg_stomag();

    int lnTypStomag = 1;
    QDate ldStomagOd;
    QDate ldStomagDo;

private:
    bool accept() override;
};

/// Whether the laboratories' list of dental products is to be updated to a newer version.
class dlg_aktlab : public dlgwiz {
public:
    /// `newVersion` is what the update source holds, "000" when it holds none.
    explicit dlg_aktlab(const QString& newVersion);

    bool llAktStomav = false;

private:
    bool accept() override;

    QString inUse_;
    QString new_;
};

/// One entry of the queue of prosthetic work, for a patient whose name and address it shows.
class dlg_poradnik : public dlgwiz {
public:
    dlg_poradnik();

    QString lcJmeno;
    QString lcAdresa;
    QString lcText;
    QDate ldDatum;
    QDate ldDatum2;
};

} // namespace zepir
