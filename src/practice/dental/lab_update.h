#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "practice/codelists/update/list_source.h"
#include "practice/codelists/update/published_list.h"

namespace zepir {

/// The update of the laboratories' list of dental product variants, `STOMAV.<version>`, from the web, a medium or a
/// folder, as the other code lists are updated.
class AktLab : public dlgwiz {
public:
    AktLab();

    void showModal() override;

private:
    bool accept() override;
    bool load();

    ListSource::Kind kind_;
    QString cAdresar_;
    zibtxt* txtAdresar_;
    std::optional<ListSource> source_;
    QString offered_;
    QString folder_; ///< where the file lies, unless it comes from the web
};

/// How the file of the variants becomes rows of `STOMAV`.
ListLoader stomavLoader();

} // namespace zepir
