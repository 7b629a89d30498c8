#pragma once

#include "framework/ui/base/zibdlg.h"
#include "sibling/posting/zibuct.h"

namespace zepir {
class zibchk;
}

namespace zepir::sibling {

/// "Speciální operace" on the current document of a double-entry register: marks it as one of an earlier accounting
/// period, moving its posting to the journal's archive or deleting it, or deletes the posting of a current document.
/// It works on the caller's open tables and writes them itself.
class dlgstary : public zibdlg {
public:
    dlgstary(zibfrm& caller, const QString& pcAlias, bool archivData);

    void Init(const QString& alias, bool archivData);
    /// The register's own archive table, empty when it has none; sets `SamostatnyArchiv`.
    QString dejsamostatnyarchiv();

    QString pcAlias;
    bool ArchivData = false;
    QString lcSamArch;
    bool SamostatnyArchiv = false;
    int liID = 0;
    int liUct2ID = 0;
    bool lNeUctujeSe = false;

protected:
    bool accept() override;

private:
    /// The event date of the document's posting; empty when it has none.
    QDate datpripad() const;
    /// Copies into the archive, then deletes; false, with nothing deleted, when the archive did not take the id.
    bool presun_do_arch(int id, const QString& evidence = "UCT2", const QString& archive = "UCT2C");
    /// Writes what the operation changed, all of it or nothing.
    bool zapis();
    /// Takes the document's posting out of the journal; it is gone once zapis() has written it.
    void deletesPosting();
    void closeArchives();

    zibfrm& caller_;
    Cursor& register_;
    zibuct Zibuct;
    QString stary_, udoklad_;
    bool Zibchkstary = false;
    bool Zibchkvymaz = false;
    bool puvodneStara_ = false;
    bool vymazEnabled_ = true;
    int deletedPosting_ = 0;
    zibchk* vymaz_ = nullptr;
};

/// "Speciální operace" of the tax records: switches the document's mark `starDE` of an older period.
class dlgstarde : public zibdlg {
public:
    dlgstarde(zibfrm& caller, const QString& pcalias);

    QString pcalias;

protected:
    bool accept() override;

private:
    zibfrm& caller_;
    Cursor& table_;
    QString stav_;
    bool stary_ = false;
};

/// Makes both dialogs known by name, for the agenda form's Ctrl+F8.
void registerOldDocumentDialogs();

} // namespace zepir::sibling
