#include "sibling/accounting/frmspardokl.h"

#include "framework/ui/grid/grid_column.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/core/error.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

namespace zepir::sibling {
namespace {

constexpr int kTallest = 110;
constexpr int kHeader = 25;
constexpr int kRow = 18;

Cursor& resultSet(DataSession& owner, const QString& alias)
{
    Cursor* const found = owner.find(alias);
    if (!found)
        throw Failure(0, "Tabulka " + alias + " není otevřena.");
    return *found;
}

qint64 wanted(qint64 count)
{
    return kHeader + kRow * count;
}

} // namespace

int frmspardoklHeight(qint64 count)
{
    return int(std::min<qint64>(kTallest, wanted(count)));
}

bool frmspardoklScrolls(qint64 count)
{
    return wanted(count) > kTallest;
}

frmspardokl::frmspardokl(DataSession& owner, const QString& alias)
    : zibfrm("frmspardokl"), lcalias(alias), owner_(owner), shown_(resultSet(owner, alias).clone())
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    body().setContentsMargins({});
    grdfields_ = &addGrid(body(), shown_, "grdfields");
    grdfields_->column("", "sparevid").unsorted();
    grdfields_->column("Částka", "zaplatit").unsorted();
    grdfields_->column("Firma", "organ").chars(30).unsorted();
    grdfields_->lsavecolumns = false;
    grdfields_->onActivate([this] { choose(); });
    for (GridColumn* column : grdfields_->columns())
        column->onClick([this] { choose(); });
    QHeaderView& header = *grdfields_->view().horizontalHeader();
    header.setSectionResizeMode(QHeaderView::Fixed);
    header.setSectionsMovable(false);
    // The rows are as high as the window's height reckons with.
    grdfields_->zoom(grdfields_->font().pointSize(), kRow);
    grdfields_->setMinimumHeight(1);
}

void frmspardokl::place(QPoint where, qint64 count)
{
    const int height = frmspardoklHeight(count);
    grdfields_->scrollBar(frmspardoklScrolls(count));
    setMinimumHeight(height);
    setGeometry(QRect(where, QSize(grdfields_->sizeHint().width(), height)));
}

void frmspardokl::choose()
{
    resultSet(owner_, lcalias).goTo(shown_.recno());
    hide();
}

void frmspardokl::cancel()
{
    owner_.close(lcalias);
    hide();
}

bool frmspardokl::escape()
{
    cancel();
    return true;
}

void frmspardokl::keyPressEvent(QKeyEvent* event)
{
    if (!event->modifiers() && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
        guard([this] { cancel(); });
        return;
    }
    if (!event->modifiers() && event->key() == Qt::Key_Space) {
        guard([this] { choose(); });
        return;
    }
    zibfrm::keyPressEvent(event);
}

} // namespace zepir::sibling
