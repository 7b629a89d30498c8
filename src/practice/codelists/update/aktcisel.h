#pragma once

#include "framework/db/dbcontrol.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "practice/codelists/update/aktcis_1.h"
#include "practice/codelists/update/list_source.h"

namespace zepir {

/// The wizard of the code-list update. It stays up until it has a source with something to offer, and then leads
/// through the choices and the loading.
class AktCisel : public dlgwiz {
public:
    explicit AktCisel(const std::vector<PublishedList>& lists = publishedLists(), const QString& name = "AktCisel",
                      const QString& title = kUpdateTitle);

    void showModal() override;

protected:
    bool accept() override;

private:
    /// What is held from OK to the end of the loading.
    struct Run {
        Run(ListSource::Kind kind, const QString& folder, const std::vector<PublishedList>& lists)
            : source(kind, folder, lists)
        {
        }

        ListSource source;
        ExclusiveAccess alone;
        OfferedVersions cNov;
    };

    void pickFolder();
    bool update(std::unique_ptr<Run> run);

    const std::vector<PublishedList>& lists_;
    ListSource::Kind kind_;
    QString cAdresar_;
    zibtxt* txtAdresar_;
    std::unique_ptr<Run> run_;
};

} // namespace zepir
