#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "tables/reserse.h"

namespace zepir {

struct prenosy;

/// The practice's references to articles. Given a `prenosy`, a modal picker that stands on its `cKod`.
class frmReserse : public frmhlav {
public:
    explicit frmReserse(prenosy* oParametry = nullptr);
    ~frmReserse() override;

    bool validace() override;
    void tisk() override;

private:
    void Init() override;

    CursorOf<RESERSE>& reserse_ = open<RESERSE>();
    zibtxt* naz_ = nullptr;
    prenosy* oParametry_;
};

} // namespace zepir
