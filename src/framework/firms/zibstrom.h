#pragma once

#include "framework/firms/firm_list.h"

#include <QTreeWidget>

namespace zepir {

/// The tree of practices. Years and variants get nodes of their own only where a practice has several, and in starter
/// mode each product has a root.
class zibstrom : public QTreeWidget {
public:
    zibstrom();

    /// Fills the tree anew and selects its first node.
    void init_faze2(FirmList firms);
    /// Selects a practice, if it is listed, opening the nodes above it.
    void select(int id);

    const FirmList& firms() const { return firms_; }
    /// The practice of the selected node; null on a node that only groups others.
    const Firm* selectedFirm() const;

private:
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& text, const QString& picture);

    FirmList firms_;
};

} // namespace zepir
