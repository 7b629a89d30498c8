#include "framework/ui/edit/editlabel.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/sys/text.h"
#include "framework/ui/dialogs/small_dialogs.h"
#include "platform/core/clock.h"
#include "platform/widgets/form.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QSlider>
#include <QVBoxLayout>

namespace zepir {
namespace {

constexpr char kInfo[] = "Informace";
const QColor kPaleYellow{255, 255, 206};
const QColor kWhite{255, 255, 255};
const QColor kRed{255, 0, 0};
const QColor kBlack{0, 0, 0};

QString textOf(const std::optional<Value>& value)
{
    const QString* text = value ? std::get_if<QString>(&*value) : nullptr;
    return text ? *text : QString();
}

int numberOf(const std::optional<Value>& value, int otherwise)
{
    if (!value || !(std::holds_alternative<int>(*value) || std::holds_alternative<Decimal>(*value)))
        return otherwise;
    return as<int>(*value);
}

} // namespace

editlabel::editlabel(QWidget* page, const QString& name) : QLabel(page)
{
    setObjectName(name);
    setAccessibleName(name);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    setMinimumWidth(fontMetrics().horizontalAdvance("000") + 6);
    MandatoryBackColor = palette().color(QPalette::Window);
}

void editlabel::Initialize(QWidget* control, const std::optional<Value>& defaultValue,
                           const std::optional<Value>& mandatory, int tabOrder, const std::optional<Value>& gridParam,
                           const std::optional<Value>& accessRights, const std::optional<Value>& subItems,
                           const QStringList& groups, const std::optional<Value>& group, formedit_* editor)
{
    ObjectRef = control;
    DefaultValue = textOf(defaultValue);
    setMandatory(numberOf(mandatory, 0));
    TabOrder = tabOrder;
    SaveColumn = gridParam.has_value() && !textOf(gridParam).isEmpty();
    AccessRights = numberOf(accessRights, 1);
    SubItems = subItems && std::holds_alternative<bool>(*subItems) && std::get<bool>(*subItems);
    Groups = groups;
    Groups.sort();
    ActualGroup = textOf(group).trimmed();
    MasterObject = editor;
    HelpId = editor ? editor->HelpId : 0;
    setTabOrder(TabOrder);
    place();
    raise();
    show();
}

void editlabel::place()
{
    if (!ObjectRef || !parentWidget())
        return;
    adjustSize();
    const QPoint corner = ObjectRef->mapTo(parentWidget(), QPoint(ObjectRef->width(), 0));
    move(corner.x() - width(), corner.y());
}

std::vector<editlabel*> editlabel::siblings() const
{
    std::vector<editlabel*> markers;
    if (parentWidget())
        for (QObject* child : parentWidget()->children())
            if (auto* marker = dynamic_cast<editlabel*>(child); marker && !marker->isHidden())
                markers.push_back(marker);
    return markers;
}

bool editlabel::isGrid() const
{
    return managedKind(ObjectRef) == ManagedKind::Grid;
}

bool editlabel::isButton() const
{
    return managedKind(ObjectRef) == ManagedKind::Button;
}

void editlabel::setBackground(const QColor& colour)
{
    QPalette shade = palette();
    shade.setColor(QPalette::Window, colour);
    setPalette(shade);
}

void editlabel::setInk(const QColor& colour)
{
    QPalette shade = palette();
    shade.setColor(QPalette::WindowText, colour);
    setPalette(shade);
}

void editlabel::repaintByMandatory()
{
    setBackground(Mandatory == 1 ? kPaleYellow : kWhite);
}

void editlabel::setMandatory(int value)
{
    Mandatory = value;
    setBackground(Mandatory == 1 ? MandatoryBackColor : MandatoryDisableColor);
}

void editlabel::setTabOrder(int value)
{
    TabOrder = value;
    setText(value == 0 ? QString() : QString::number(value));
}

void editlabel::paintControl()
{
    if (!MasterObject || !MasterObject->MandatoryColorEnabled || !ObjectRef)
        return;
    if (Control* control = Control::of(ObjectRef))
        control->setBackColor(Mandatory == 1 ? MasterObject->MandatoryColor : kWhite);
}

// The tab order.

void editlabel::TabIndexAction(int action, bool forced)
{
    if (TabOrder == 0 && !forced)
        return;
    std::vector<editlabel*> ordered;
    for (editlabel* marker : siblings())
        if (marker->TabOrder > 0)
            ordered.push_back(marker);
    const int count = int(ordered.size());
    if (count == 0)
        return;
    if (TablIndexValue == 1)
        action = 2;
    if (action == 2) {
        if (forced) {
            std::ranges::stable_sort(ordered, {}, &editlabel::number);
            int next = 0;
            for (editlabel* marker : ordered) {
                marker->setTabOrder(++next);
                marker->setInk(kBlack);
                marker->repaintByMandatory();
                marker->TablIndexValue = 2;
            }
            return;
        }
        const int own = number();
        std::ranges::stable_sort(ordered, [own](const editlabel* a, const editlabel* b) {
            if ((a->number() == own) != (b->number() == own))
                return a->number() == own;
            return a->number() < b->number();
        });
        std::erase(ordered, this);
        setTabOrder(1);
        setInk(kRed);
        int next = 1;
        for (editlabel* marker : ordered) {
            marker->setTabOrder(++next);
            marker->setInk(kBlack);
            marker->repaintByMandatory();
            marker->TablIndexValue = 2;
        }
        TablIndexValue = 2;
        return;
    }
    const int old = number();
    const int now = TablIndexValue;
    setTabOrder(now);
    setInk(kRed);
    repaintByMandatory();
    for (editlabel* marker : ordered) {
        if (marker == this)
            continue;
        marker->setInk(kBlack);
        marker->repaintByMandatory();
        if (now != old && marker->number() == now)
            marker->setTabOrder(old);
    }
    for (editlabel* marker : ordered)
        if (marker->TablIndexValue != count)
            ++marker->TablIndexValue;
}

void editlabel::TabStopAction()
{
    if (TabOrder > 0) {
        setTabOrder(0);
        TabIndexAction(2, true);
        return;
    }
    for (editlabel* marker : siblings())
        if (marker != this && marker->TabOrder > 0) {
            marker->setTabOrder(marker->number() + 1);
            marker->TablIndexValue = 2;
        }
    setTabOrder(1);
}

// The settings.

void editlabel::DefaultValueAction()
{
    if (!DefaultValue.isEmpty() && !msg::lanone("Výchozí hodnota je : " + MasterObject->MacroInterpreter(DefaultValue) +
                                                    ". Přejete si výchozí hodnotu změnit ?",
                                                false, kInfo))
        return;
    const Control* control = isGrid() || isButton() ? nullptr : Control::of(ObjectRef);
    QString example;
    ValueType type = ValueType::Bytes;
    if (control) {
        switch (type = typeOf(control->value())) {
        case ValueType::Text:
            example = "text";
            break;
        case ValueType::Integer:
        case ValueType::Number:
            example = "1";
            break;
        case ValueType::Date:
            example = dtoc(Clock::today());
            break;
        case ValueType::DateTime:
            example = ttoc(Clock::now());
            break;
        case ValueType::Logical:
            example = "1 nebo 0";
            break;
        default:
            break;
        }
    }
    if (example.isEmpty())
        return msg::info("Tento objekt neumožňuje zadat výchozí hodnotu.", kInfo);
    dlginputbox box("Zadejte výchozí hodnotu", "Např. " + example);
    if (!box.run() || box.txtValue.isEmpty())
        return;
    if (type == ValueType::Logical) {
        const Decimal value = leadingNumber(MasterObject->MacroInterpreter(box.txtValue));
        if (value > Decimal(1) || value < Decimal(0))
            return msg::info("Špatná hodnota pro výraz typu logical.", kInfo);
    }
    DefaultValue = box.txtValue;
}

void editlabel::MandatoryAction()
{
    setMandatory(Mandatory == 0 ? 1 : 0);
    paintControl();
    ChangeInGroupAction();
}

void editlabel::SubItemsAction()
{
    SubItems = !SubItems;
    ChangeInGroupAction();
}

void editlabel::AccessRightAction()
{
    AccessRights = accessrights_(AccessRights).run();
    ChangeInGroupAction();
}

// Groups.

void editlabel::NewGroupAction()
{
    dlginputbox box("Zadejte název nové skupiny", "Nová skupina");
    if (!box.run() || box.txtValue.trimmed().isEmpty())
        return;
    const QString name = box.txtValue.trimmed().left(20);
    if (Groups.contains(name, Qt::CaseSensitive))
        return msg::info("Skupina s tímto názvem již existuje", kInfo);
    ActualGroup = name;
    Groups << name;
    for (editlabel* marker : siblings())
        marker->Groups = Groups;
}

void editlabel::ChooseGroupAction(const QString& name)
{
    if (!Groups.contains(name))
        return;
    std::vector<editlabel*> members;
    for (editlabel* marker : siblings())
        if (marker->ActualGroup == name)
            members.push_back(marker);
    if (!members.empty()) {
        const editlabel* source = members.front();
        if (!isGrid() && !isButton()) {
            const auto mandatory = std::ranges::find_if(members, [](const editlabel* m) { return m->Mandatory > 0; });
            source = mandatory != members.end() ? *mandatory : members.back();
        }
        AccessRights = source->AccessRights;
        if (!isButton())
            SubItems = source->SubItems;
        if (!isGrid() && !isButton() && Mandatory != 2 && source->Mandatory != 2) {
            setMandatory(source->Mandatory);
            paintControl();
        }
    }
    ActualGroup = name;
}

void editlabel::DelGroupAction()
{
    if (ActualGroup.isEmpty())
        return;
    const QString left = std::exchange(ActualGroup, QString());
    const std::vector<editlabel*> markers = siblings();
    if (std::ranges::any_of(markers, [&](const editlabel* marker) { return marker->ActualGroup == left; }))
        return;
    Groups.removeAll(left);
    Groups.sort();
    for (editlabel* marker : markers)
        marker->Groups = Groups;
}

void editlabel::ChangeInGroupAction()
{
    if (ActualGroup.isEmpty())
        return;
    for (editlabel* marker : siblings()) {
        if (marker->ActualGroup != ActualGroup)
            continue;
        marker->AccessRights = AccessRights;
        if (!marker->isButton())
            marker->SubItems = SubItems;
        if (!isGrid() && !isButton() && !marker->isGrid() && !marker->isButton() && Mandatory != 2 &&
            marker->Mandatory != 2 && marker != this) {
            marker->setMandatory(Mandatory);
            marker->paintControl();
        }
    }
}

void editlabel::HelpAction()
{
    oApp.oMojeAplikace->nHelpId = HelpId;
    menuActions().run("hkf1");
}

// The mouse and the menu.

void editlabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !std::exchange(afterDoubleClick_, false))
        TabIndexAction(1);
}

void editlabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    afterDoubleClick_ = true;
    TabIndexAction(2);
}

void editlabel::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    try {
        fillMenu(menu);
    } catch (const std::exception& failure) {
        msg::vystraha("Při vytváření menu došlo k chybě: " + QString::fromUtf8(failure.what()), "Chyba menu");
        return;
    }
    menu.exec(event->globalPos());
}

void editlabel::fillMenu(QMenu& menu)
{
    const auto item = [](QMenu& parent, const QString& text, const QString& hint, std::function<void()> action,
                         std::optional<bool> checked = std::nullopt) {
        QAction* added = parent.addAction(text, std::move(action));
        added->setStatusTip(hint);
        if (checked) {
            added->setCheckable(true);
            added->setChecked(*checked);
        }
        return added;
    };
    const bool grid = isGrid();
    const bool button = isButton();
    if (!grid && !button) {
        item(
            menu, "&Výchozí hodnota", "Umožňuje definovat výchozí hodnotu pro prvek", [this] { DefaultValueAction(); },
            !DefaultValue.isEmpty());
        item(
            menu, "P&ole je povinné", "Výběrem pole vypnete/zapnete povinnost vyplnění.", [this] { MandatoryAction(); },
            Mandatory == 1)
            ->setEnabled(Mandatory != 2);
    }
    if (grid)
        item(
            menu, "&Uložit pořadí sloupců a jejich šířku", "Lze definovat pořadí objektu při použítí TAB.",
            [this] { SaveColumns(); }, SaveColumn);
    item(
        menu, "&Nastavit pořadí ovladače", "Výběrem pole vypnete/zapnete možnost nastavit pořadí prvků na formuláři.",
        [this] { TabStopAction(); }, TabOrder > 0);
    if (!button)
        item(
            menu, "Nepřepisovat z &podřízených položek", "Nepřepisovat z podřízených položek.",
            [this] { SubItemsAction(); }, SubItems);

    QMenu* groups = menu.addMenu("&Skupiny");
    groups->menuAction()->setStatusTip("Zařazení do skupin");
    QMenu* join = groups->addMenu("&Přidat do skupiny/ změnit");
    for (const QString& name : Groups)
        item(*join, name, {}, [this, name] { ChooseGroupAction(name); });
    if (!Groups.isEmpty())
        join->addSeparator();
    item(*join, "&Vytvořit novou skupinu", {}, [this] { NewGroupAction(); });
    item(*groups, "&Odebrat ze skupiny", {}, [this] { DelGroupAction(); });
    groups->addSeparator();
    groups->addAction(ActualGroup.isEmpty() ? "Nezařazeno do skupiny" : "Zařazeno do skupiny : " + ActualGroup)
        ->setEnabled(false);

    item(menu, "Přístupová práva (" + QString::number(AccessRights) + ")", "Nastavit úroveň přístupových práv (1-10)",
         [this] { AccessRightAction(); });
    menu.addSeparator();
    item(menu, "Nápověda", "Nápověda.", [this] { HelpAction(); });
}

// The access-rights slider.

int accessrights_::run()
{
    Form window("accessrights_");
    window.setWindowTitle("Access rights");
    window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName("sldLevel");
    slider->setAccessibleName("Úroveň přístupových práv");
    slider->setRange(1, 10);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setMinimumWidth(240);
    slider->setValue(std::clamp(level_, 1, 10));
    window.body().add(slider);
    auto* shown = new QLabel;
    shown->setObjectName("lblLevel");
    shown->setAlignment(Qt::AlignCenter);
    const auto tell = [shown](int level) { shown->setText("Úroveň " + QString::number(level)); };
    tell(slider->value());
    QObject::connect(slider, &QSlider::valueChanged, shown, tell);
    window.body().add(shown);
    window.showModal();
    return slider->value();
}

} // namespace zepir
