#pragma once

#include "framework/ui/agenda/frmhlav.h"

#include <QStringList>

namespace zepir::sibling {

/// A journal as it was posted: its documents, each with the page of its lines. Nothing is typed here: a journal
/// changes only by the posting of its documents and on their posting page.
class JournalForm : public frmhlav {
public:
    struct Definition {
        QString name;
        QString caption;
        QString header;
        QString lines;
        QStringList list;      ///< the documents' columns
        QStringList card;      ///< what the card shows of a document
        QStringList lineItems; ///< the lines' columns
        QString order;
    };

    explicit JournalForm(const Definition& definition);

    bool pridejh() override;
    bool zmena() override;
    bool vymazh(bool llDefault = false) override;

private:
    void refuse();

    const Definition& definition_;
};

/// The double-entry journal `Uct2` and the tax records' money journal `Uct8`.
const std::vector<JournalForm::Definition>& journalDefinitions();

void registerJournalForms();

} // namespace zepir::sibling
