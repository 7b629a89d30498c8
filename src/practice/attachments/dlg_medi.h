#pragma once

#include "framework/ui/base/zibdlg.h"
#include "practice/attachments/filing.h"

namespace zepir {

class zibgrd;

/// The attachments of one record: the list and what may be done with it. Every change is stored at once.
class dlg_medi : public zibdlg {
public:
    explicit dlg_medi(const AttachmentsRequest& request);

    // What the adding dialog hands back.
    QString pp_location;
    QString pp_descript;
    int pp_loctype = 0;

    const QString origin_form;
    const QString origin_table;
    const int origin_id;
    /// The attachments folder, fixed as the dialog opens.
    const QString destin;
    const int npravo;

private:
    void add();
    void remove();
    void open();
    void locate();
    void describe();
    bool onRow() const;
    QString currentFile() const;
    /// What taking the record's files out of the program asks.
    int levelToTakeOut() const;
    void reread();

    const AttachmentOwner owner_;
    Cursor& media_;
    zibgrd* list_ = nullptr;
};

} // namespace zepir
