#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "sibling/forms/form_definition.h"

namespace zepir::sibling {

/// The agenda of one declaration: its list on the first page, its card on the second.
class HostForm : public frmhlav {
public:
    /// `aboveList` puts controls on the list page above the list.
    explicit HostForm(const FormDefinition& definition, const std::function<void(Panel&)>& aboveList = {});

protected:
    /// A new stock card is material, as most goods are: its movements are posted as such.
    void pridef() override;
    void faze3_save() override;

private:
    const FormDefinition& definition_;
};

} // namespace zepir::sibling
