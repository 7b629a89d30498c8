#pragma once

#include "platform/core/error.h"
#include "platform/os/media.h"

#include <QString>

namespace zepir {

class Panel;
class s_therm;
struct ZipStep;

/// Packs the files of one folder into a ZIP archive, or unpacks one into a folder, showing the progress of the file
/// and of the whole. Its controls go into a panel of the form that carries it. No archive spans media.
class zibzipovani {
public:
    explicit zibzipovani(Panel& panel);

    /// "EXPORT" or "IMPORT"; either sets the title and which controls are offered.
    void setCakce(const QString& mode);
    const QString& cakce() const { return cakce_; }
    /// The archive's full path, put into the box that the operations use.
    void setCsoubor(const QString& path);
    const QString& archiv() const { return archiv_; }

    /// The folder whose files are packed, or into which the archive is unpacked.
    QString ctempdir;

    /// Packs the files directly in `ctempdir`. An archive already there is replaced only by a whole new one.
    bool archivace();
    /// The checks of `archivace` and its questions, which a caller that packs inside a transaction asks first.
    bool mayPack();
    /// Packs, asking and telling nothing; for the caller to report. A removable medium whose wiping the user allowed
    /// is emptied first.
    Status pack();
    /// Unpacks every file of the archive into `ctempdir`.
    bool rozbaleni();
    /// Hides both progress controls.
    void reset_tepla();

private:
    struct Progress {
        QString text;
        s_therm* bar = nullptr;
    };

    void show(Progress& status, const QString& text, int percent);
    void step(const ZipStep& step, const QString& whole);
    void chooseArchive();
    void refresh();

    Panel& panel_;
    QString cakce_;
    QString archiv_;
    QString titulek_ = "Dočasný nadpis";
    bool tepla_ = false;
    bool vymazMedia_ = false;
    /// Agreed to in `mayPack`.
    std::optional<RemovableMedium> toWipe_;
    Progress soub_;
    Progress arch_;
};

/// The name of a progress item after its last "\", or after its last "/" when it has none.
QString itemName(const QString& item);

} // namespace zepir
