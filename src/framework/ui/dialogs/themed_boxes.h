#pragma once

#include "framework/ui/base/zibdlg.h"

namespace zepir {

/// The picture of a themed box's title bar by its number: 0 information, 1 attention, 2 close, 3 comment, 4 help,
/// any other a magnifying glass.
QString themedBoxPicture(int icon);

/// A short information in a themed box; every part has its default. The box grows with its message.
class dlgt_infomsg : public zibtdlg {
public:
    explicit dlgt_infomsg(const QString& message = {}, const QString& title = {}, const QString& description = {},
                          int icon = 0);
};

/// What a module tells of a problem that it detected.
struct DetailRecord {
    QString cTitleBarText;
    QString cSubtitleBarText;
    int iIcon = 0;
    QString cErrorRaisedBy;
    int iErrorNumber = 0;
    QString cErrorType;
    QString cErrorText;
};

/// The details of a problem in a themed box, all read-only.
class dlgt_detailmsg : public zibtdlg {
public:
    explicit dlgt_detailmsg(const DetailRecord& detail = {});

private:
    DetailRecord detail_;
};

} // namespace zepir
