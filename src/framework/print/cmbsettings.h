#pragma once

#include "framework/print/print_job.h"

#include <QPointer>

class QWidget;

namespace zepir {

class zibcmd;

/// The template manager of the print dialog: its button's menu creates a user's own template from the chosen one,
/// edits it in the designer, deletes it, and imports or exports it as a package.
class cmbsettings {
public:
    /// `dialog` is hidden while the designer runs; `preview` gets the focus after it.
    cmbsettings(PrintJob& job, QWidget& dialog);

    /// Shows the menu at the mouse and runs the chosen item; afterwards the list is stored and shown again.
    void Click();
    void setPreviewButton(zibcmd* button) { preview_ = button; }

    bool template_create();
    bool template_modify();
    bool template_delete();
    bool template_import();
    bool template_export();

    /// Makes a new side template from `source`: the report's name for its default template, else a side stem.
    bool create_template(const QString& source, TemplateType kind) { return inherit_template(source, kind); }
    /// Copies the side template of that stem, or else the shipped default template, under a new stem.
    bool inherit_template(const QString& source, TemplateType kind);
    /// Runs the designer on a side template, with the print dialog out of sight.
    void modify_template(const QString& stem);
    /// Stores the list, shows it again and prepares what it shows.
    void ukaz_sablony(int liindex2show);

    QString lcnewtemplatename;
    QString lcfulltemplatename;
    int liindex2show = 0;

private:
    /// Every change of the templates asks for the right itself, however the user came to it.
    static bool mayModify();
    TemplateList& list() const { return *job_.templates(); }
    const TemplateVariant* selected(int* index = nullptr) const;
    /// The chosen own template, once the user has confirmed; a word on the default one.
    const TemplateVariant* chosenOwn(int& index, const char* refusal, const char* question) const;
    QString extension() const;
    QString title() const;

    PrintJob& job_;
    QPointer<QWidget> dialog_;
    zibcmd* preview_ = nullptr;
};

} // namespace zepir
