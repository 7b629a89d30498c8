#pragma once

#include "framework/ui/dialogs/frmteplo.h"
#include "practice/codelists/update/published_list.h"
#include "practice/codelists/update/versions.h"

namespace zepir {

/// The user's answers.
struct UpdateChoice {
    OfferedVersions lists;
    ProcedureScope lnTypVyk = ProcedureScope::All;
    DeviceScope lnTypPzt = DeviceScope::All;
};

/// Loads the chosen lists from a folder, one after another. A list that fails keeps its rows and its version, and does
/// not stop the others. The caller holds the practice exclusively.
class AktCis_1 : public frmteplo {
public:
    AktCis_1(const QString& cAdresar, UpdateChoice choice, const std::vector<PublishedList>& lists = publishedLists());

    /// The captions of the chosen lists that were not loaded.
    const QStringList& notLoaded() const { return notLoaded_; }

protected:
    void Vypocet() override;

private:
    bool load(const PublishedList& list);
    Status replace(const PublishedList& list, const QString& version, const QString& path);
    void draw(const PublishedList& list, int percent);

    QString cAdresar_;
    UpdateChoice choice_;
    const std::vector<PublishedList>& lists_;
    QStringList notLoaded_;
    int nHotoCasti_ = 0;
};

} // namespace zepir
