#pragma once

#include "framework/data/vyber.h"
#include "framework/ui/base/zibform.h"

#include <QSize>

#include <algorithm>
#include <optional>

class QGridLayout;

namespace zepir {

/// How the rows of a filter dialog stand.
struct CriteriaLayout {
    int offered = 0; ///< the first fields; the others take no part in the filter
    int columns = 1;
    QSize size;           ///< of the whole dialog
    bool scrolls = false; ///< the further columns lie beyond the right edge

    int rows() const { return std::max((offered + columns - 1) / columns, 1); }
};

/// The heights, in pixels, of a row of boxes, of a heading and of the buttons.
struct RowMeasures {
    int row, label, buttons;
};

/// The filter of lines offers as many fields as fit twice over the main window's height, in one or two columns.
CriteriaLayout lineFilterLayout(int fields, int mainWindowHeight);

/// What the two filter dialogs share: a row of boxes for each field, and the four buttons.
class CriteriaDialog : public zibform {
public:
    /// The user's condition; nothing when he has left the filter as it was.
    std::optional<Expr> run();

protected:
    struct Design {
        QString heading; ///< over the check boxes
        QString headingTip = {};
        CriteriaLayout layout;
        int rowGap = 2; ///< in pixels, between rows of boxes
        bool textRanges = true;
        bool buttonsBeforeChecks = false; ///< in the Tab order, after the values; else after the check boxes
        QStringList vatFields = {};
        Panel* place = nullptr; ///< where the rows stand; the whole body without it
        int longestText = 0;    ///< the most characters typed for a text or memo; 0 the text's width, a memo's any
    };

    CriteriaDialog(const QString& name, vyber& model);

    void design_criterias(const Design& design);
    RowMeasures measures();
    virtual Expr conditionOf(const Criterion& criterion) const = 0;
    /// Whether a text typed for the field is looked for anywhere in it; its boxes are marked orange.
    virtual bool searchesWithin(const FieldDef& field) const { return field.type == FieldType::Memo; }
    /// May refuse the finished filter, saying why.
    virtual bool admits(const Expr& /*filter*/) const { return true; }
    /// What a variant asks beyond the rows, joined to them before any inversion; it stores its own choice first.
    virtual Expr extraCondition() { return {}; }
    /// Clears what a variant shows beyond the rows, or clears them its own way.
    virtual void clearExtra() {}
    /// Whether the dialog opens, with its buttons alone, when there is no field to offer.
    virtual bool opensWithoutCriteria() const { return false; }

    /// As they stand in the dialog; the model gets them at every filtering, and not at Storno.
    std::vector<Criterion> rows_;
    /// How many of them are shown.
    int PocetIdx = 0;

    /// The layout's size: rows that do not fit it scroll.
    QSize sizeHint() const override;
    void aboutToShow() override;

private:
    void filtruj(bool inverse, bool release);
    void vycisti();
    void addValueBoxes(QGridLayout& grid, int index, QPoint cell, const Design& design);
    void addCaption(QGridLayout& grid, int index, QPoint cell);

    vyber& oPar;
    std::optional<Expr> filter_;
    QSize size_;
    bool buttonsBeforeChecks_ = false;
};

/// The filter of an agenda's lines.
class dlgvyber2 : public CriteriaDialog {
public:
    explicit dlgvyber2(vyber2& model);

protected:
    Expr conditionOf(const Criterion& criterion) const override { return lineCondition(criterion); }
    bool searchesWithin(const FieldDef& field) const override { return lineSearchesWithin(field); }
    bool admits(const Expr& filter) const override;
    void clearExtra() override;

private:
    // Shown but never offered: a filter of lines keeps to the lines of the current record.
    int scope_ = 1;
    int display_ = 2;
};

} // namespace zepir
