#pragma once

#include "framework/ui/dialogs/dlgwiz.h"

namespace zepir {

/// One address of a label or an envelope.
struct PostalAddress {
    QString jmeno;
    QString adr1;
    QString psc;
    QString adr2;
    QString telefon = {};
    QString rod_cis = {};
};

/// Asks how to print addresses: on which sheet of labels and from which place on it, or on which envelopes.
///
///     if (dlg_stitky dialog; dialog.run())
///         dialog.print(addresses);
class dlg_stitky : public dlgwiz {
public:
    enum class Medium { Labels = 1, Envelopes = 2 };

    dlg_stitky();

    /// The rows that the templates read: a blank one for each used label of the sheet, then the addresses.
    Cursor cStitek(const std::vector<PostalAddress>& addresses) const;
    /// Opens the print dialog with the template of the chosen sheet or envelope.
    void print(const std::vector<PostalAddress>& addresses) const;

    int lnPocSloupcu() const;

    Medium lnMedium = Medium::Labels;
    QString lcLabel;
    QString lcObalka;
    int lnRadek = 1;
    int lnSloupec = 1;
    int lnPocStitku = 1;      ///< for each address
    bool llJenStitky = false; ///< no envelopes
    bool llJenJeden = false;  ///< one label for each address
    bool llTiskDat = false;   ///< offers to print the date

private:
    void addLabelControls(Panel& group);
    bool accept() override;

    int offset_ = 0;
    bool withSender_ = true;
    bool withDate_ = true;
};

} // namespace zepir
