#pragma once

#include "framework/ui/edit/formedit.h"

#include <QLabel>

class QMenu;

namespace zepir {

/// The marker that design mode puts at the top right corner of a managed control. It shows the control's place in
/// the tab order and holds the settings being edited until the editor saves or drops them. Clicks set the tab order
/// (a double click on the one to come first, then clicks on the others in turn), and its shortcut menu the rest.
/// The markers of one page work together.
class editlabel : public QLabel {
public:
    editlabel(QWidget* page, const QString& name);

    void Initialize(QWidget* control, const std::optional<Value>& defaultValue, const std::optional<Value>& mandatory,
                    int tabOrder, const std::optional<Value>& gridParam, const std::optional<Value>& accessRights,
                    const std::optional<Value>& subItems, const QStringList& groups, const std::optional<Value>& group,
                    formedit_* editor);

    /// 1 a click, 2 a double click; `forced` renumbers the others after this one left the order.
    void TabIndexAction(int action, bool forced = false);
    void TabStopAction();
    void DefaultValueAction();
    void MandatoryAction();
    void SaveColumns() { SaveColumn = !SaveColumn; }
    void SubItemsAction();
    void AccessRightAction();
    void NewGroupAction();
    void ChooseGroupAction(const QString& name);
    void DelGroupAction();
    void ChangeInGroupAction();
    void HelpAction();
    /// Builds the shortcut menu afresh; the caller shows it.
    void fillMenu(QMenu& menu);

    void setMandatory(int value);
    void setTabOrder(int value);

    QPointer<QWidget> ObjectRef;
    formedit_* MasterObject = nullptr;
    QString DefaultValue;
    int Mandatory = 0;
    int TabOrder = 0;
    int TablIndexValue = 1;
    bool SaveColumn = false;
    int AccessRights = 1;
    bool SubItems = false;
    QString ActualGroup;
    QStringList Groups;
    int HelpId = 0;
    QColor MandatoryBackColor;
    QColor MandatoryDisableColor{255, 255, 255};

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// The markers of this marker's page, in the page's order.
    std::vector<editlabel*> siblings() const;
    int number() const { return text().toInt(); }
    void setBackground(const QColor& colour);
    void setInk(const QColor& colour);
    /// Pale yellow when mandatory, else white, as the tab actions paint.
    void repaintByMandatory();
    void paintControl();
    bool isGrid() const;
    bool isButton() const;
    void place();

    bool afterDoubleClick_ = false;
};

/// "Access rights": a slider of the levels 1 to 10. Closing the window in any way hands back the slider's place.
class accessrights_ {
public:
    explicit accessrights_(int level) : level_(level) {}
    /// Shows the window and returns the level that it was left at.
    int run();

private:
    int level_;
};

} // namespace zepir
