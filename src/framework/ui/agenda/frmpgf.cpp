#include "framework/ui/agenda/frmpgf.h"

#include <QAbstractItemView>

namespace zepir {
namespace {

bool takesInput(const QWidget& widget)
{
    if (!(widget.focusPolicy() & Qt::TabFocus) || !widget.isEnabled() || widget.focusProxy())
        return false;
    const Control* control = Control::of(&widget);
    return control ? control->isEditable() : qobject_cast<const QAbstractItemView*>(&widget) != nullptr;
}

} // namespace

frmpgf::frmpgf(const QString& name, const QString& caption) : frmapp(name, caption), Zibpgf1(body().pages())
{
    Zibpgf1.setObjectName("Zibpgf1");
    body().setContentsMargins(8, 8, 8, 8);
}

void frmpgf::Init()
{
    if (!Setenvironment)
        Setenvironment = std::make_unique<setenvironment_>(this);
    frmapp::Init();
    Zibpgf1.onPageChange([this](int) { pageActivated(); });
}

Panel& frmpgf::addPage(const QString& caption)
{
    return Zibpgf1.page(caption);
}

Panel& frmpgf::addLinePage(const QString& caption, Cursor& lines, AnyField key, AnyField link, bool follow)
{
    const LinePage page{&lines, mainTable().definition().field(key).name, lines.definition().field(link).name};
    if (follow)
        lines.setRelation(mainTable(), page.key, page.link);
    linePages_[Zibpgf1.count()] = page;
    return addPage(caption);
}

void frmpgf::pageActivated()
{
    const auto page = linePages_.find(activePage());
    setdbe(page == linePages_.end() ? nullptr : page->second.lines);
    pohyb();
    set_focus();
}

void frmpgf::set_focus()
{
    QWidget* page = Zibpgf1.currentWidget();
    for (QWidget* next = page->nextInFocusChain(); next != page; next = next->nextInFocusChain()) {
        if (page->isAncestorOf(next) && next->isVisibleTo(page) && takesInput(*next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    Zibpgf1.setFocus();
}

void frmpgf::linkLine()
{
    const LinePage& page = linePages_.at(activePage());
    page.lines->set(page.link, mainTable().value(page.key));
}

} // namespace zepir
