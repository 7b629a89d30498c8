#include "framework/firms/zibstrom.h"

#include "framework/context/aplikace.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/look.h"

namespace zepir {
namespace {

// A node carries its practice's id, which, unlike the position in the register, outlives the removal of another.
constexpr int kIdRole = Qt::UserRole;

QString productCaption(const QString& code)
{
    return code.left(1) + code.mid(1).toLower();
}

} // namespace

zibstrom::zibstrom()
{
    setObjectName("strom");
    setAccessibleName("Seznam firem");
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIconSize({22, 22});
    // The pictures are dark lines, which the usual selection colour would swallow.
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, look::kAccentLight.darker(108));
    colours.setColor(QPalette::HighlightedText, look::kText);
    setPalette(colours);
}

void zibstrom::init_faze2(FirmList firms)
{
    clear();
    firms_ = std::move(firms);
    QTreeWidgetItem* root = invisibleRootItem();
    QTreeWidgetItem* practice = nullptr;
    QTreeWidgetItem* year = nullptr;
    const Firm* previous = nullptr;
    for (const Firm& firm : firms_) {
        if (oApp.llParLoader && (!previous || previous->aplikace != firm.aplikace))
            root = addNode(invisibleRootItem(), productCaption(firm.aplikace), "lib1");
        const bool newPractice = !previous || !isSamePractice(*previous, firm);
        if (newPractice)
            year = practice = addNode(root,
                                      firm.nazev.trimmed() + (firm.missing             ? " (chybí)"
                                                              : firm.awaitingUpgrade   ? " (čeká na upgrade)"
                                                              : firm.needsNewerProgram ? " (novější verze dat)"
                                                              : firm.damage.isEmpty()  ? ""
                                                                                       : " (poškozená)"),
                                      "kntmod");
        if (firms_.poc_roku(firm) > 1 && (newPractice || previous->zpracrok != firm.zpracrok))
            year = addNode(practice, QString("rok %1").arg(firm.zpracrok), "knmodr");
        QTreeWidgetItem* openable =
            firms_.poc_var(firm) > 1 ? addNode(year, QString("varianta %1").arg(firm.varianta), "knzlna") : year;
        openable->setData(0, kIdRole, firm.id);
        previous = &firm;
    }
    setCurrentItem(topLevelItem(0));
}

void zibstrom::select(int id)
{
    const QModelIndexList found =
        model()->match(model()->index(0, 0), kIdRole, id, 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return;
    setCurrentIndex(found.first());
    scrollTo(found.first());
}

const Firm* zibstrom::selectedFirm() const
{
    return currentItem() ? firms_.withId(currentItem()->data(0, kIdRole).toInt()) : nullptr;
}

QTreeWidgetItem* zibstrom::addNode(QTreeWidgetItem* parent, const QString& text, const QString& picture)
{
    auto* node = new QTreeWidgetItem(parent, {text});
    node->setIcon(0, icon(picture));
    return node;
}

} // namespace zepir
