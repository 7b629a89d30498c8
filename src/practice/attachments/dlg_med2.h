#pragma once

#include "framework/ui/dialogs/dlgwiz.h"

#include <QStringList>

namespace zepir {

/// Where a new attachment comes from: a file, an internet address, a scanner or the clipboard. It prepares the
/// source as files, or names an existing one, and hands them back; the attachments dialog files them.
class dlg_med2 : public dlgwiz {
public:
    explicit dlg_med2(const QString& proposal);
    /// Erases what it wrote in the temporary folder, which the attachments dialog has copied by now.
    ~dlg_med2() override;

    // The choice.
    int opgTyp = 1;
    QString path;
    bool shortcut = false;
    QString address;
    int linkKind = 1; ///< 1 the link, 2 the whole page
    QString description;

    // What OK hands back.
    QString location; ///< one path, or several each ended by CR LF
    int kind = 0;

    /// Erases the files written so far.
    void cleanUp();

protected:
    bool accept() override;

private:
    void choosePath();
    QString newBase();
    bool prepareFile(const QString& base);
    bool prepareAddress(const QString& base);
    bool save_twain(const QString& base);
    bool prepareClipboard(const QString& base);

    QStringList written_;
};

} // namespace zepir
