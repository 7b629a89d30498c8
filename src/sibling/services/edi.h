#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/table/cursor.h"

namespace zepir {
class Database;
}

namespace zepir::sibling {

/// The EDI ids, location numbers and switches of one EDI invoice, confirmed or edited by the user.
class Dlg_EDI : public dlgwiz {
public:
    Dlg_EDI();

    QString lcEdiidto, lcEdiidfrom, lcEanOdb, lcEanDel, lcEanFakM, lcEanDod, lcUserDocid, lcDocumName, lcDocumDesc;
    bool llBezTagu = false;
    bool llUsekDes = false;
    bool lRetVal = false;

protected:
    bool accept() override;
};

/// A row per line of the issued invoice, each carrying the invoice's header fields too.
Cursor cExport(const Database& firm, int invoice);

/// The XML document of one issued invoice for the converter of EDI messages, in Windows-1250, with the ids and switches
/// that the user confirmed in `parties`.
QByteArray edi_xml(const Database& firm, const Cursor& lines, const Dlg_EDI& parties);

/// Writes the invoice of `poh1doklad` (its number) into `file` after the user confirmed the dialog. False without a
/// file name, after Storno, or when the file could not be written, each told to the user.
bool vytvorxml_edi(const Database& firm, const QString& file, const QString& poh1doklad, const Cursor& lines);

/// Asks where to save the issued invoice of this id as an EDI file, and writes it.
void exportInvoiceEdi(const Database& firm, int invoice);

} // namespace zepir::sibling
