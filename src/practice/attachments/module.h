#pragma once

namespace zepir {

/// The attachments' dialogs, the XML reader and the menu actions of attachments, web links and task prints.
void registerAttachments();

} // namespace zepir
