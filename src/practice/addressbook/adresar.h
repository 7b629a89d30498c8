#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "practice/codelists/dlg_stitky.h"
#include "tables/adresar.h"
#include "tables/ciszemi.h"

#include <memory>

class QTextEdit;

namespace zepir {

struct prenosy;
class rtfcontrols;

/// The firms with which the practice deals. Given a `prenosy`, a modal picker that stands on the firm whose name
/// begins with its `cJmeno` and hands back the chosen firm's name and address.
class frmAdresar : public frmhlav {
public:
    explicit frmAdresar(prenosy* oParametry = nullptr);
    ~frmAdresar() override;

    bool validace() override;
    bool uloz(bool lBezValidace = false) override;
    bool zmena() override;
    void tisk() override;
    void pohyb() override;

    /// Labels and envelopes with the addresses of the list, or of the firm on the card.
    void buton1();
    /// Those of the list from its page, in its order and filter; of the current firm from the others.
    std::vector<PostalAddress> labelAddresses() const;
    /// Appends the typed text to the evaluation as its last paragraph.
    void pridejRtf();
    /// Writes the business card to an RTF file of the user's choice.
    void exportRtf();

    QTextEdit& oleRTF() const { return *rtf_; }

private:
    void Init() override;
    void pridef() override;
    void pageActivated() override;
    void addCard();
    void addEvaluation();
    void countryLeft(AnyField field, AnyTag tag);
    void pickCountry();
    void takeCountry(const QString& stat, const QString& kod2, const QString& prefix);
    void findInRegisters();
    void openWeb();
    void startMail();
    void loadEvaluation();
    void styleLinks();
    bool mayExportCard() const;

    CursorOf<ADRESAR>& adresar_ = open<ADRESAR>();
    CursorOf<CISZEMI>& ciszemi_ = open<CISZEMI>(CursorUse::ReadOnly);
    prenosy* oParametry_;
    zibtxt* txtJmeno_ = nullptr;
    zibtxt* txtIco_ = nullptr;
    zibtxt* txtInternet_ = nullptr;
    zibtxt* txtEmail_ = nullptr;
    QTextEdit* rtf_ = nullptr;
    std::unique_ptr<rtfcontrols> rtfBar_;
    QString lcPridej_;
    /// The evaluation has been changed on page 3 since the record was read.
    bool evaluationChanged_ = false;
};

} // namespace zepir
