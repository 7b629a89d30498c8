#pragma once

#include "framework/ui/base/zibform.h"

#include <QTimer>

namespace zepir {

/// A tip without a title bar, which goes as soon as the mouse moves over it. Testers see `pcText2` too.
class frmbubble : public zibform {
public:
    frmbubble(const QString& pcText1, const QString& pcText2);

protected:
    void enterEvent(QEnterEvent* event) override;
};

/// The experimental switches. They change the running program and are never saved.
class frmcpanel : public zibform {
public:
    frmcpanel();
};

/// The full-screen window that hosts the designer of a report (`pcType` "R") or a label.
class dlgmodifytemplate : public zibform {
public:
    dlgmodifytemplate(const QString& pcType, const QString& pcTemplateName, const QString& pcTemplateDescription);
};

/// Shows messages in the status bar for half a second each.
class statbarmsg {
public:
    statbarmsg();

    void show(const QString& cStatBarMsg);

private:
    QTimer timer_;
};

/// The magnifier button, which flips `llDetail`.
zibcmd& cmblupa(Panel& panel, bool& llDetail);

/// One row of the cash count: the denomination, the count and their product. The count's box is named `name`, else
/// after the denomination.
zibtxt& cntminc(Panel& panel, const Decimal& denomination, int& count, const QString& name = {});

/// What the older print dialog says of its preview.
void cntprnpreview_old(Panel& panel);

} // namespace zepir
