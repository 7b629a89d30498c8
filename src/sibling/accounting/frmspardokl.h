#pragma once

#include "framework/ui/base/zibfrm.h"

namespace zepir {
class zibgrd;
}

namespace zepir::sibling {

/// The small list of the documents that a payment line may pay, under its variable-symbol box. It ends with the
/// result set on the chosen document, or, cancelled, with the result set closed.
class frmspardokl : public zibfrm {
public:
    /// `owner` holds the result set under the alias `lcalias`.
    frmspardokl(DataSession& owner, const QString& lcalias);

    const QString lcalias;

    zibgrd& grdfields() const { return *grdfields_; }

    /// Puts the window's top left corner at `where`, as high as `count` documents need.
    void place(QPoint where, qint64 count);

protected:
    bool escape() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose();
    void cancel();

    DataSession& owner_;
    /// The grid's own view of the result set, which outlives the result set's closing.
    Cursor shown_;
    zibgrd* grdfields_ = nullptr;
};

/// The popup's height for `count` documents, in pixels: at most 110, beyond which the list scrolls.
int frmspardoklHeight(qint64 count);
bool frmspardoklScrolls(qint64 count);

} // namespace zepir::sibling
