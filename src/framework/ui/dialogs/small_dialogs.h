#pragma once

#include "framework/ui/dialogs/dlgwiz.h"

namespace zepir {

/// Asks for a text and, when `checkCaption` is given, for one switch.
class dlginputbox : public zibdlg {
public:
    dlginputbox(const QString& title, const QString& prompt, const QString& checkCaption = {});

    QString txtValue;
    bool chkValue = false;
};

/// Changes the working date.
class dlgpracdatum : public zibdlg {
public:
    dlgpracdatum();

protected:
    bool accept() override;

private:
    QDate newDate_;
};

/// Resets the practice's settings to their defaults.
class dlgvychozi : public dlgwiz {
public:
    /// Warns that the settings will be erased, and then asks; or, with `asksFirst`, asks before that warning.
    explicit dlgvychozi(const QString& name = "dlgvychozi", bool asksFirst = false);

protected:
    /// The type of practice whose defaults are taken.
    virtual QString practiceType() const;
    bool accept() override;
};

/// Tells who is logged in, and on which working date.
class dlguziv : public dlgwiz {
public:
    dlguziv();
};

/// Tells where a report was saved and offers to erase the file.
class dlgprintfile : public zibdlg {
public:
    explicit dlgprintfile(const QString& path);
};

/// The paper and spacing of a user's grid report.
class dlg_report_props : public zibpdlg {
public:
    enum class Orientation { Portrait = 1, Landscape };
    enum class Paper { A4 = 1, Legal, Letter };

    dlg_report_props();

    Orientation orientation = Orientation::Portrait;
    Paper paper = Paper::A4;
    Decimal leftMargin = 1;        ///< cm
    Decimal lineSpacing = "0.2"_d; ///< mm
};

/// The welcome at the first start of a new version.
class dlgvitejte : public zibpdlg {
public:
    dlgvitejte();
};

} // namespace zepir
