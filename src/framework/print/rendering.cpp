#include "framework/print/rendering.h"

#include "framework/context/aplikace.h"
#include "framework/context/application_scope.h"
#include "framework/ui/base/zibfrm.h"
#include "platform/core/clock.h"
#include "platform/report/layout.h"
#include "platform/table/cursor.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace zepir {
namespace {

using namespace std::chrono_literals;

/// Lets a template leave out the owner of a public value or a setting.
class ProgramNames : public ApplicationScope {
public:
    Reader readerOf(const QString& alias, const QString& name) const override
    {
        if (!alias.isEmpty())
            return ApplicationScope::readerOf(alias, name);
        for (const char* owner : {"oPub", "oApp", "oMojeAplikace", "oFConfig", "oUConfig", "oAConfig"}) {
            if (Reader reader = ApplicationScope::readerOf(owner, name))
                return reader;
        }
        return {};
    }
};

/// Appears only when the run takes long enough to be noticed.
class Progress {
public:
    bool goesOn(int pages)
    {
        const auto elapsed = Clock::ticks() - start_;
        if (elapsed < nextUpdate_)
            return true;
        nextUpdate_ = elapsed + 100ms;
        if (!window_) {
            window_.emplace("Inicializace ...", "Storno", 0, 0, topWindow());
            window_->setWindowTitle("Průběh tvorby sestavy (Esc)");
            window_->setWindowModality(Qt::ApplicationModal);
            window_->show();
        }
        window_->setLabelText(QString("Příprava ... strana %1 (%2 sek.)").arg(pages).arg(elapsed / 1s));
        QCoreApplication::processEvents();
        return window_->isVisible();
    }

    /// A run that was shown ends with its bar full.
    void finish(int pages)
    {
        if (!window_ || !window_->isVisible())
            return;
        window_->setAutoReset(false);
        window_->setRange(0, 1);
        window_->setValue(1);
        window_->setLabelText(QString("Hotovo ... stran %1").arg(pages));
        QCoreApplication::processEvents();
    }

private:
    std::chrono::milliseconds start_ = Clock::ticks();
    std::chrono::milliseconds nextUpdate_ = 700ms;
    std::optional<QProgressDialog> window_;
};

NoCaseMap<ReportPreparation>& preparations()
{
    static NoCaseMap<ReportPreparation> all;
    return all;
}

/// The prepared tables live as long as the rendering.
Result<std::vector<Cursor>> prepare(const ReportTemplate& report, const ReportData& data)
{
    const auto line = report.properties.find("Priprava");
    if (line == report.properties.end() || line->second.trimmed().isEmpty())
        return std::vector<Cursor>();
    QStringList words = line->second.split(' ', Qt::SkipEmptyParts);
    const QString name = words.takeFirst();
    const auto found = preparations().find(name);
    if (found == preparations().end())
        return Error{0, QString("Příprava sestavy %1 neexistuje.").arg(name)};
    return found->second(words, data);
}

} // namespace

void addReportPreparation(const QString& name, ReportPreparation preparation)
{
    preparations().try_emplace(name, std::move(preparation));
}

Result<Document> renderReport(const ReportTemplate& report, const ReportData& given, const QString& title,
                              const ReportAudience& audience, const QString& refusalTitle)
{
    const QString refusedUnder = !refusalTitle.isEmpty() ? refusalTitle
                                 : !title.isEmpty()      ? title
                                                         : QString("Tisková sestava");
    if (tellsRefusal(personalDataRefusal(&report, given, audience), refusedUnder))
        return Error{.text = "Vaše přístupová práva nepovolují provádět tisky a exporty.", .answered = true};
    Result<std::vector<Cursor>> prepared = prepare(report, given);
    ZEPIR_TRY(prepared);
    ReportData data = given;
    for (const Cursor& cursor : *prepared)
        data.cursors.push_back(&cursor);
    const ProgramNames names;
    Progress progress;
    Result<Document> document =
        layOut(report, data,
               {.title = title,
                .names = &names,
                .openTable = [](const QString& table) { return practiceDatabase().cursor(table); },
                .progress = [&](int pages) { return progress.goesOn(pages); }});
    if (document)
        progress.finish(int(document->pages.size()));
    return document;
}

} // namespace zepir
