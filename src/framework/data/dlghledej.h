#pragma once

#include "framework/ui/base/zibdlg.h"

namespace zepir {

/// A key that the search offers.
struct SearchKey {
    QString tag;
    QString label;
};

/// The table's keys that a user can type: those made of plain fields, named by their captions.
std::vector<SearchKey> searchKeysOf(const TableDef& table);

/// Orders the cursor by the key that the user picks and moves it to the value that he types. The order stays also
/// after Storno.
class dlghledej : public zibdlg {
public:
    explicit dlghledej(Cursor& cursor);

protected:
    bool accept() override;
    void aboutToShow() override { focusValue(); }

private:
    std::optional<ValueType> keyType() const;
    void reset_value();
    void focusValue();

    Cursor& cursor_;
    QString tag_;
    std::map<ValueType, zibtxt*> Polozka; ///< a box for each type of key; one is shown
};

} // namespace zepir
