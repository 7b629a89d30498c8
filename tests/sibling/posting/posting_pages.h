#pragma once

#include <QTabWidget>
#include <QWidget>

namespace zepir::sibling::standin {

/// Stand-ins for the posting pages, which the engine knows by their class names alone.
class pg_zauct : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class pg_zauctde : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

/// A page frame as the agenda forms have it: a list page, a page with the posting page on it, a page that holds a
/// posting page only inside a container, and one with the tax records' posting page.
inline QTabWidget& addPageFrame(QWidget& form)
{
    auto* frame = new QTabWidget(&form);
    frame->setObjectName("Zibpgf1");
    frame->addTab(new QWidget, "Seznam");
    auto* posting = new QWidget;
    new pg_zauct(posting);
    frame->addTab(posting, "Zaúčtování");
    auto* nested = new QWidget;
    new pg_zauct(new QWidget(nested));
    frame->addTab(nested, "Vnořená");
    auto* taxRecords = new QWidget;
    new pg_zauctde(taxRecords);
    frame->addTab(taxRecords, "Peněžní deník");
    return *frame;
}

} // namespace zepir::sibling::standin

namespace zepir::sibling {
using standin::addPageFrame;
} // namespace zepir::sibling
