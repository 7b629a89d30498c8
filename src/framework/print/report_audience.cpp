#include "framework/print/report_audience.h"

#include "framework/context/form_host.h"
#include "framework/context/msg.h"
#include "framework/context/session_form.h"
#include "framework/ui/base/zibfrm.h"
#include "framework/ui/grid/personal_data.h"
#include "platform/table/cursor.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace zepir {

ReportAudience::ReportAudience() : userLevel_(unownedPrintLevel), callerWorksOn_([](const TableDef&) { return false; })
{
}

ReportAudience ReportAudience::ofCaller(const Right* area)
{
    ReportAudience audience;
    const QPointer<QWidget> caller = activeForm();
    const auto* agenda = dynamic_cast<const SessionForm*>(caller.data());
    if (area) {
        audience.userLevel_ = [area] { return (*area)(); };
        audience.callerWorksOn_ = [area](const TableDef& table) { return ownerOf(table) == area; };
    } else if (agenda && agenda->rightLevel() >= 0) {
        // A form closed in the meantime holds nothing any more.
        audience.userLevel_ = [caller] {
            const auto* form = dynamic_cast<const SessionForm*>(caller.data());
            return form ? form->rightLevel() : int(Access::None);
        };
        audience.callerWorksOn_ = [caller](const TableDef& table) {
            const auto* form = dynamic_cast<const SessionForm*>(caller.data());
            return form && form->worksOn(table.name);
        };
    }
    return audience;
}

int ReportAudience::levelFor(const TableDef& table) const
{
    const Right* owner = ownerOf(table);
    return owner && !callerWorksOn_(table) ? (*owner)() : userLevel_();
}

std::optional<PersonalDataRefusal> personalDataRefusal(const ReportTemplate* report, const ReportData& data,
                                                       const ReportAudience& audience, const QStringList& tables)
{
    NoCaseMap<std::optional<TableDef>> opened; // the report opens them itself
    const auto definitionOf = [&](const QString& name) -> const TableDef* {
        for (const Cursor* cursor : data.cursors) {
            if (equalsNoCase(cursor->alias(), name))
                return &cursor->definition();
        }
        if (data.cursor && equalsNoCase(data.cursor->alias(), name))
            return &data.cursor->definition();
        const bool declared = report && std::ranges::any_of(report->tables, [&](const TableUse& use) {
                                  return equalsNoCase(use.name, name);
                              });
        if (!declared)
            return nullptr;
        auto [known, isNew] = opened.try_emplace(name);
        if (isNew) {
            try {
                known->second = practiceDatabase().cursor(name).definition();
            } catch (const Failure&) {
                // The report itself tells of a table that is not there.
            }
        }
        return known->second ? &*known->second : nullptr;
    };

    // What each table's rows need, and the user's level in the area that owns them.
    struct Need {
        int needed = 0;
        int level = 0;
    };
    std::vector<Need> needs;
    const auto need = [&](const TableDef& table, int needed) { needs.push_back({needed, audience.levelFor(table)}); };
    bool showsWithheld = false;
    const auto shows = [&](const TableDef& table, const QString& field) {
        if (!table.hasField(field))
            return; // a formula, a sum or a public value
        showsWithheld = showsWithheld || withheldFieldsOf(table).contains(field, Qt::CaseInsensitive);
        if (holdsPersonalData(table) && identifiesWhose(table, field))
            need(table, printLevelOf(table));
    };
    if (report) {
        const QString main = data.cursor               ? data.cursor->alias()
                             : !report->tables.empty() ? report->tables.front().name
                                                       : QString();
        for (const ShownField& field : shownFields(*report)) {
            // As the layout reads it: the named table; else the list's when it has the field, else the main one.
            const TableDef* table = definitionOf(!field.alias.isEmpty() ? field.alias : field.list);
            if (field.alias.isEmpty() && (!table || !table->hasField(field.name)))
                table = definitionOf(main);
            if (!table)
                continue;
            if (!field.isOrder || !table->hasTag(field.name)) {
                shows(*table, field.name);
                continue;
            }
            // An order shows the fields of its key.
            for (const KeyPart& part : table->tag(field.name).keyParts()) {
                if (!part.field.isEmpty())
                    shows(*table, part.field);
            }
        }
    } else if (data.cursor) {
        for (const FieldDef& field : data.cursor->definition().fields)
            shows(data.cursor->definition(), field.name);
    }
    for (const QString& name : tables) {
        try {
            const TableDef table = practiceDatabase().cursor(name).definition();
            if (holdsPersonalData(table))
                need(table, printLevelOf(table));
        } catch (const Failure&) {
            // What cannot be looked up counts as personal.
            needs.push_back({personalDataFilesLevel(), audience.callerLevel()});
        }
    }

    if (showsWithheld)
        return PersonalDataRefusal{.withheld = true};
    std::optional<PersonalDataRefusal> missing;
    for (const Need& each : needs) {
        if (each.level < each.needed && (!missing || each.needed > missing->needed))
            missing = PersonalDataRefusal{.level = each.level, .needed = each.needed};
    }
    return missing;
}

bool tellsRefusal(const std::optional<PersonalDataRefusal>& refusal, const QString& title)
{
    if (refusal && refusal->withheld) {
        msg::varovani("Sestava ukazuje údaje, které vaše přístupová práva nezpřístupňují.", title);
        return true;
    }
    return refusal && !mayTakeOut(refusal->level, refusal->needed, title);
}

} // namespace zepir
