#pragma once

namespace zepir {
class Cursor;
class frmhlav;
class Panel;
} // namespace zepir

namespace zepir::sibling {

/// What the utility object offers on a document's card: the EDI export and the print settings of issued invoices, the
/// customer display on cash receipts while the installation names its port.
void addDocumentServices(frmhlav& form, Panel& card, Cursor& header);

/// Registers the services' menu actions and windows.
void registerSiblingServices();

} // namespace zepir::sibling
