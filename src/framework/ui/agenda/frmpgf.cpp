#include "framework/ui/agenda/frmpgf.h"

#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/ui/agenda/posting.h"
#include "platform/widgets/caption.h"

#include <QAbstractItemView>
#include <QScopeGuard>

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
    loZauctPage = postingPage();
    Zibpgf1.onPageChange([this](int page) {
        // Away from the posting page the document may be deleted again.
        if (page != loZauctPage)
            rozsvitvymazh();
        // The card's other pages show what its list does not, so a user removed or lowered meanwhile is held to his
        // rights as they stand now.
        if (!passesWindowGate() || withdrawsPage(page))
            return;
        // A visit of a page begins, while editing or not.
        setfocusmem.clear();
        setfocusnam.clear();
        pageActivated();
    });
}

void frmpgf::pageNeeds(int page, const Right& area)
{
    pageRights_[page] = &area;
}

bool frmpgf::withdrawsWithheld()
{
    return withdrawsPage(activePage());
}

bool frmpgf::withdrawsPage(int page)
{
    const auto needed = pageRights_.find(page);
    if (needed == pageRights_.end() || muzu_tam(*needed->second))
        return false;
    if (activePage() == page)
        showPage(0);
    Zibpgf1.setTabVisible(page, false);
    msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!", windowTitle());
    return true;
}

bool frmpgf::zmena()
{
    setfocusmem.clear();
    setfocusnam.clear();
    return frmapp::zmena();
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
    if (loZauctPage >= 0 && activePage() == loZauctPage) {
        pg_zauct_acti();
        set_focus();
        return;
    }
    const auto page = linePages_.find(activePage());
    setdbe(page == linePages_.end() ? nullptr : page->second.lines);
    pohyb();
    set_focus();
}

void frmpgf::pg_zauct_acti()
{
    // The page is drawn once, when it is all set up.
    const bool drawing = updatesEnabled();
    setUpdatesEnabled(false);
    const auto unlock = qScopeGuard([this, drawing] { setUpdatesEnabled(drawing); });
    pg_zauct_acti_preset();
    Cursor* const lines = session().find(postingLines());
    if (!lines)
        return;
    // Another table in front leaves the lines without the filter it gave them.
    if (&aktalias() != lines)
        lines->clearFilter();
    linePages_[loZauctPage] = {lines, "id_denik", "id_hlava"};
    setdbe(lines);
    // Delete among the journal lines must not take the whole document.
    zhasnivymazh();
    pohyb();
    pg_zauct_acti_postset();
    refresh();
}

QString frmpgf::postingLines() const
{
    if (!firconfig.lZibDanEvid())
        return "UCT2R";
    static const QStringList cashBook = {"POKLAD", "BANKA", "ZAPOC1", "UCT5"};
    return cashBook.contains(mainTable().definition().name.toUpper()) ? "UCT8R" : "UCT9R";
}

int frmpgf::nastavpagezauctovani(bool pChciVypnout)
{
    const int last = Zibpgf1.count() - 1;
    QWidget* const page = Zibpgf1.findChild<QWidget*>("PageZauct");
    const bool taxRecords = firconfig.lZibDanEvid();
    pg_zauctDD =
        page ? page->findChild<QWidget*>(taxRecords ? "pg_zauctDE" : "pg_zauct", Qt::FindDirectChildrenOnly) : nullptr;
    JePageZauctovani = pg_zauctDD && !pChciVypnout;
    if (page && !JePageZauctovani) {
        pg_zauctDD = nullptr;
        if (Zibpgf1.indexOf(page) == last) {
            Zibpgf1.removeTab(last);
            page->deleteLater();
            loZauctPage = -1;
        }
    } else if (page && taxRecords) {
        // The tax records have no journal of double-entry books to show.
        delete page->findChild<QWidget*>("pg_zauct", Qt::FindDirectChildrenOnly);
        pg_zauctDD->show();
        Zibpgf1.setTabText(Zibpgf1.indexOf(page), accessCaption("Peněžní dení\\<k"));
        page->setAccessibleName(plainCaption("Peněžní dení\\<k"));
    }
    return Zibpgf1.count();
}

QWidget* frmpgf::set_focus(FocusCall call)
{
    // The first page is the list, where there is nothing to type.
    if (!(aplconfig.lZibSetFocus() || lZibSetFocus) || !luloz() || activePage() == 0)
        return nullptr;
    QWidget* page = Zibpgf1.currentWidget();
    if (!page)
        return nullptr;
    if (call == FocusCall::Again)
        setfocusnam.clear();
    const bool moving = call != FocusCall::LookUp;
    const QString pageName = QString::number(activePage());
    if (moving && setfocusmem == pageName && !setfocusnam.isEmpty())
        return nullptr;
    setfocusmem = pageName;
    setfocusnam.clear();
    QWidget* first = get_1st_obj(*page);
    if (first && moving) {
        setfocusnam = first->objectName().isEmpty() ? QString("?") : first->objectName();
        first->setFocus(Qt::TabFocusReason);
    }
    return first;
}

QWidget* frmpgf::get_1st_obj(QWidget& container)
{
    for (QWidget* next = container.nextInFocusChain(); next != &container; next = next->nextInFocusChain()) {
        if (container.isAncestorOf(next) && next->isVisibleTo(&container) && takesInput(*next))
            return next;
    }
    return nullptr;
}

void frmpgf::lineDeleting(Cursor& lines)
{
    static const QStringList journalLines = {"UCT2R", "UCT8R", "UCT9R"};
    if (!JePageZauctovani || !journalLines.contains(lines.definition().name, Qt::CaseInsensitive))
        return;
    if (auto* page = dynamic_cast<PostingLinesHook*>(pg_zauctDD.data()))
        page->zapocti_do_uct1("KCS", Decimal(0), lines.value("kcs"));
}

void frmpgf::linkLine()
{
    const LinePage& page = linePages_.at(activePage());
    page.lines->set(page.link, mainTable().value(page.key));
}

} // namespace zepir
