#pragma once

#include "framework/data/criteria_dialog.h"
#include "platform/core/no_case.h"

namespace zepir {

/// How a single typed text is looked for in a field, by the settings and by the field's modes in `ext_search`
/// ("LEFT", "INSI", "EXAC").
TextTest textTestOf(const FieldDef& field, const QStringList& modes);

/// The layout in many columns: the number of columns whose dialog, lower than the screen, is shaped most like it.
CriteriaLayout recordFilterLayout(int fields, QSize screen, RowMeasures measures);
/// The older layout: one column, or two halves when one would not fit the screen's height.
CriteriaLayout olderRecordFilterLayout(int fields, int screenHeight);

/// The filter of an agenda's records.
class dlgvyber : public CriteriaDialog {
public:
    /// `plNG` asks for the layout in many columns whatever the setting says. `tags`, from an agenda that carries
    /// record tags, adds their choice to that layout.
    explicit dlgvyber(vyber& model, bool plNG = false, FilterTags* tags = nullptr);

    /// Whether tags are offered.
    bool lStitky() const { return tags_ != nullptr; }
    QString cStitkyListId;
    int iStitkyAndOr = 1; ///< 1 "anebo", 2 "zároveň"

protected:
    Expr conditionOf(const Criterion& criterion) const override;
    bool searchesWithin(const FieldDef& field) const override;
    Expr extraCondition() override;
    void clearExtra() override;

private:
    void addTagControls();
    void showTags();
    TextTest textTestFor(const FieldDef& field) const;

    vyber& model_;
    FilterTags* tags_ = nullptr;
    class zibtxt* tagCodes_ = nullptr;
    class zibcmd* andOr_ = nullptr;
    NoCaseMap<QStringList> modes_; ///< by field
};

} // namespace zepir
