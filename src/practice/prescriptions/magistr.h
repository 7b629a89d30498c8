#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "tables/magistr.h"

namespace zepir {

struct prenosy;

/// Whether a recipe's raw material is medical cannabis.
bool isCannabis(const QString& rawMaterial);

/// The practice's magistraliter recipes; given a `prenosy`, the picker of a recipe by its name.
class frmMagistr : public frmhlav {
public:
    explicit frmMagistr(prenosy* oParametry = nullptr);

    bool validace() override;
    void tisk() override;

private:
    void addCard();
    void addIngredient(Panel& page);
    void lookUpRoute();
    void lookUpForm();
    void pickInto(const QString& picker, AnyField field, bool withName);

    bool escape() override;

    CursorOf<MAGISTR>& magistr_ = open<MAGISTR>();
    zibtxt* name_ = nullptr;
    zibtxt* procedure_ = nullptr;
    zibtxt* route_ = nullptr;
    zibtxt* form_ = nullptr;
};

} // namespace zepir
