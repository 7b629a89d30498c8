#include "framework/menu/formbtn.h"

#include "framework/context/settings.h"

#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

namespace zepir {

QString tipWithKey(const QString& tip, const QString& hotkey)
{
    return hotkey.isEmpty() ? tip : tip + " [" + hotkey + ']';
}

QWidget& addButton(QToolBar& bar, QAction& action, const ToolbarRow& row)
{
    action.setObjectName(row.nazev);
    action.setText(row.caption.isEmpty() ? row.tooltip : row.caption);
    action.setToolTip(tipWithKey(row.tooltip, row.hotkey));
    action.setIcon(preload_images(row.ikona));
    bar.addAction(&action);

    auto& button = *static_cast<QToolButton*>(bar.widgetForAction(&action));
    button.setObjectName(row.nazev);
    button.setAccessibleName(row.tooltip);
    button.setAutoRaise(!uziconfig.lZib3DToolbar());
    if (!row.caption.isEmpty() && aplconfig.lZibMultiTB())
        button.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

formbtn::formbtn(ToolbarRow row, Client client, QToolBar& bar, QWidget& keyOwner)
    : QAction(&bar), row_(std::move(row)), client_(std::move(client)), key_(new QShortcut(&keyOwner)), icon_(row_.ikona)
{
    QWidget& button = addButton(bar, *this, row_);
    button.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QAction::triggered, this, [this] { press(Gesture::Click); });
    connect(key_, &QShortcut::activated, this, [this] { press(Gesture::HotKey); });
    connect(&button, &QWidget::customContextMenuRequested, this, [this] { press(Gesture::RightClick); });
}

formbtn::~formbtn()
{
    delete key_;
}

void formbtn::press(Gesture gesture)
{
    if (ToolbarClient* form = client_())
        form->pressButton(row_.nazev, gesture);
}

void formbtn::refresh()
{
    const ToolbarClient* form = client_();
    const ButtonState state = form && allowed ? form->buttonState(row_.nazev) : ButtonState();
    setVisible(state.visible);
    setEnabled(state.isAvailable());
    key_->setEnabled(state.isAvailable());
    if (!state.visible)
        return;

    const QString tip = state.tip.isEmpty() ? row_.tooltip : state.tip;
    const QString hotkey = state.hotKey.isEmpty() ? row_.hotkey : state.hotKey;
    setToolTip(tipWithKey(tip, hotkey));
    setText(row_.caption.isEmpty() ? tip : row_.caption);
    if (hotkey != hotkey_)
        key_->setKey(QKeySequence(*(hotkey_ = hotkey)));
    prompt_ = QString(tip).replace('&', "&&") + '\t' + hotkey;
    if (const QString picture = state.icon.isEmpty() ? row_.ikona : state.icon;
        picture != std::exchange(icon_, picture))
        setIcon(preload_images(picture));
}

} // namespace zepir
