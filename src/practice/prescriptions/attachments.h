#pragma once

#include "framework/context/pub.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "tables/c_prilohy.h"

namespace zepir {

/// The kinds of file that an attachment may be; only these are opened.
bool isAttachableFile(const QString& path);

/// "Připojit přílohu": the file, name, description and type of a new attachment.
class dlg_pripojit : public dlgwiz {
public:
    dlg_pripojit();

    QString lc_typprilohy = "ZDRDOK";
    QString lc_soubor;
    QString lc_nazev;
    QString lc_popis;

protected:
    bool accept() override;

private:
    void chooseFile();
    void preview();
};

/// "Seznam příloh": the attachments that the agency's store holds for one electronic voucher.
class dlg_prilohy : public dlgwiz {
public:
    /// `attachments` is the list as the opener read it; the dialog refills it after each attachment.
    explicit dlg_prilohy(CursorOf<C_PRILOHY>& attachments);

    QString lc_id_dokladu;
    QString lc_id_zpravy;

    void attach();
    void load();

protected:
    void aboutToShow() override;

private:
    CursorOf<C_PRILOHY>& attachments_;
};

/// What the last attachment left for later steps: its id in the store and the id of the store's answer.
namespace publics {
inline constexpr Public<QString> lcId_prilohy{"lcId_prilohy"};
inline constexpr Public<QString> lcId_zpravy{"lcId_zpravy"};
} // namespace publics

/// Fills the list with what the store holds for the voucher; false, after the client's error, when it could not.
bool readAttachments(CursorOf<C_PRILOHY>& attachments, const QString& document, const QString& message);

} // namespace zepir
