#include "practice/patients/records_page.h"

#include "framework/context/product.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "practice/core/practice_type.h"
#include "practice/core/record_days.h"
#include "practice/core/settings.h"
#include "practice/patients/card_extensions.h"

#include <QBoxLayout>
#include <QMenu>

namespace zepir {

namespace {

constexpr int kPreviewLength = 80;

bool mayAdd()
{
    return muzu_tam(uprava.iZibOrdin, Access::Add);
}

} // namespace

RecordsPage::RecordsPage(frmKarta& card) : card_(card), entries_(card.open<CHOROB>())
{
    Panel& page = card.addLinePage("Chorobopis (F11)", entries_);
    entries_.setOrder(CHOROB::id_hlava, Direction::Descending);

    Panel& sides = page.row();
    Panel& overview = sides.column();
    zibgrd& list = card.addLineGrid(overview, entries_, "grdChorob");
    // The entries' own paper clip, as the card list has the patient's.
    if (card.vmmedia())
        card.mmediainit(list, "CHOROB", false);
    list.column(CHOROB::datum).unsorted();
    list.computed("Záznam", [](const Record& entry) { return entry[CHOROB::text].left(kPreviewLength).simplified(); })
        .chars(24);
    list.column(CHOROB::lekar).chars(18);

    Panel& entry = sides.column();
    entry.readOnlyIf([this] { return !card_.luloz() || !mayChange(); });
    entry.field({entries_, CHOROB::datum});
    text_ = &entry.memo("", {entries_, CHOROB::text}).selectOnEntry(false).wide();
    // The practice's look of the record: "LP" gives the entry's text the wider side, "HD" the list of entries.
    if (auto* across = qobject_cast<QBoxLayout*>(sides.layout())) {
        const bool widerOverview = fconfig.nZibVzhledChor() == 2;
        across->setStretchFactor(&overview, widerOverview ? 2 : 1);
        across->setStretchFactor(&entry, widerOverview ? 1 : 2);
    }

    Panel& buttons = page.row();
    buttons_ = &buttons;
    buttons.button("Nový záznam (Insert)", [this] { addEntry(); }).named("cmdNovyZaznam").icon("new").enabledIf([this] {
        return mayAdd() && !card_.patients().eof();
    });
    for (const auto& [name, extension] : cardExtensions().recordButtons) {
        const auto run = [this](const std::function<void(frmKarta&)>& press) {
            if (!card_.patients().eof() && card_.commit() && card_.finishEdit())
                press(card_);
        };
        zibcmd& button =
            buttons.button(extension.caption,
                           extension.menu.empty() ? Action([run, press = extension.press] { run(press); }) : Action());
        if (!extension.menu.empty()) {
            auto* menu = new QMenu(button.pushButton());
            for (const auto& [caption, press] : extension.menu)
                menu->addAction(caption, button.pushButton(), [run, press] { run(press); });
            button.pushButton()->setMenu(menu);
        }
        button.named(name).icon(extension.icon).tip(extension.tip).enabledIf([this] {
            return !card_.patients().eof();
        });
        if (extension.offered)
            button.visibleIf(extension.offered);
    }
    buttons.stretch();
    buttons.button("Uložit", [this] { card_.pressButton("uloz"); }).icon("save").enabledIf([this] {
        return card_.luloz();
    });

    // Every page's lines are the surgery's; only this page's line is an entry, and only its entries have a doctor.
    ActionOffer& add = card.actions[AgendaAction::pridejv];
    add.run = [this, shown = &page, others = add.run] {
        if (shown->isVisible())
            addEntry();
        else if (others)
            others();
    };
    add.enabledIf = mayAdd;
    card.actions[AgendaAction::vymazv].enabledIf = [this, shown = &page] {
        return (!shown->isVisible() || mayChange()) && muzu_tam(uprava.iZibOrdin, Access::Delete);
    };
}

bool RecordsPage::mayChange() const
{
    return entries_.recno() < 0 || (!entries_.eof() && isOwnDoctor(entries_[CHOROB::lekar]) &&
                                    muzu_tam(uprava.iZibOrdin, levelToChange(entries_[CHOROB::datvyst])));
}

void RecordsPage::addEntry()
{
    if (mayAdd() && (card_.luloz() || card_.zmena()) && card_.pridejv())
        text_->focus();
}

bool RecordsPage::keyPressed(QKeyCombination key)
{
    // While browsing, the agenda's own key would add a patient.
    if (key != QKeyCombination(Qt::Key_Insert) && key != (Qt::CTRL | Qt::Key_Insert))
        return false;
    card_.runAction([this] { addEntry(); });
    return true;
}

void RecordsPage::pridef()
{
    entries_.set(CHOROB::datum, DateTime(workingDate(), Clock::now().time()));
    entries_.set(CHOROB::lekar, ownDoctor());
}

bool RecordsPage::validace()
{
    for (const RecNo recno : entries_.pendingRows()) {
        auto entry = entries_.recordAt(recno).value();
        if (entry.isDeleted())
            continue;
        if (isBlank(entry[CHOROB::text]) || entry[CHOROB::datum].isNull()) {
            entries_.goTo(recno);
            card_.refresh();
            card_.warn("Záznam v chorobopisu musí mít datum a text!");
            text_->focus();
            return false;
        }
        const Record& patient = card_.patients().record();
        if (const auto refused = dayRefusal(
                "Datum záznamu", entry[CHOROB::datum].date(),
                birthDayOf(card_.patients().database(), patient.get<int>("id"), patient.get<QString>("rod_cis")),
                workingDate())) {
            entries_.goTo(recno);
            card_.refresh();
            card_.warn(*refused);
            return false;
        }
        entries_.update(entry.set(CHOROB::rod_cis, card_.patients()[KARTA::rod_cis]));
    }
    return true;
}

} // namespace zepir
