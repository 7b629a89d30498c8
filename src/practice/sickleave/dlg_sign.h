#pragma once

#include "framework/ui/dialogs/dlgwiz.h"

namespace zepir {

class X509Certificate;

/// The result of a signature check, with the signer's certificate; the caller has checked it.
class dlg_sign : public dlgwiz {
public:
    dlg_sign();

    QString lcTitulek = "Elektronický podpis";
    int lnErrorCode = 1;
    QString lcSubjekt;
    QString lcVydavatel;
    QString lcSerial;
    /// 1: the certificate is sought in the user's certificate file (`cZibCertSoubor`); else `lcCertSoubor` shows.
    int lnCertTyp = 1;
    QString lcCertSoubor;

protected:
    void aboutToShow() override;

private:
    void showCertificate();
    void showFromStore();
    void showFromFile();

    QString result_;
};

/// A certificate's subject, issuer, serial number and validity, in a small window.
void showCertificateWindow(const X509Certificate& certificate);

} // namespace zepir
