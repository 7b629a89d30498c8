#pragma once

#include "framework/data/criteria_dialog.h"
#include "platform/core/no_case.h"

namespace zepir {

/// How a single typed text is looked for in a field, by the settings and by the field's modes in `ext_search`
/// ("LEFT", "INSI", "EXAC").
TextTest textTestOf(const FieldDef& field, const QStringList& modes);

/// The filter of an agenda's records.
class dlgvyber : public CriteriaDialog {
public:
    /// `plNG` asks for the layout in many columns whatever the setting says.
    explicit dlgvyber(vyber& model, bool plNG = false);

protected:
    Expr conditionOf(const Criterion& criterion) const override;

private:
    NoCaseMap<QStringList> modes_; ///< by field
};

} // namespace zepir
