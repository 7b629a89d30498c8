#pragma once

#include "framework/ui/base/zibfrm.h"
#include "platform/report/document.h"

#include <memory>

namespace zepir {

class PageView;

struct PreviewOptions {
    bool modal = false;
    QString pagesPerSheet = "1x1"; ///< across and down
    int zoom = -1;                 ///< -1 the page's width, -2 the whole page, else a percentage
    QString caption;
    bool stamped = true; ///< the time of the preview after the caption
};

/// The choices that the print dialog and the previewer both offer.
QStringList pagesPerSheetChoices();
QStringList zoomChoices();
int zoomOf(const QString& choice);

/// The window in which the user pages through a finished document.
class frmreportpreviewer : public zibfrm {
public:
    frmreportpreviewer(std::shared_ptr<const Document> document, const PreviewOptions& options);

protected:
    bool escape() override;
    void showEvent(QShowEvent* event) override;

private:
    void addToolbar();

    PageView* view_;
};

/// Opens a previewer of its own for the document, and waits for a modal one. False when it has no page.
bool preview_xff_document(std::shared_ptr<const Document> document, PreviewOptions options);
/// The same for a document file, which is erased once it has been read. False, without a word, when it is missing.
bool preview_xff_document(const QString& path, const PreviewOptions& options);

void release_all_previewers();

} // namespace zepir
