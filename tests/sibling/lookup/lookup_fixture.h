#pragma once

#include "framework/context/aplikace.h"
#include "framework/context/sezeni.h"
#include "framework/ui/grid/zibgrd.h"
#include "sibling/core/settings.h"
#include "sibling/lookup/pedal.h"
#include "sibling/lookup/routing.h"
#include "support/sibling/seeded_host.h"

#include <QHeaderView>
#include <QTableView>

namespace zepir::sibling {

constexpr int kPartners = 11;     ///< the number of the partners' list in the users' masks
constexpr int kInvoiceAgenda = 3; ///< the bit of the issued invoices in those masks

/// The seeded host with the fast lookup on, and an agenda in front to pick from.
class FastLookup : public SeededHost {
protected:
    FastLookup()
    {
        fconfig.lZibZrychleni.set(true);
        setScrollLockReader([this] { return scrollLock; });
    }
    ~FastLookup() override
    {
        setScrollLockReader({});
        fconfig.lZibZrychleni.set(false);
        uprava.lZibUtajeniCen.set(false);
        uprava.nZibSklady.set(1);
        uprava.cZibSklady.set("");
        setFormTakeover(fastLookupTakeover);
    }

    /// Opens an agenda of the host and leaves it in front.
    QWidget& agenda(const QString& name)
    {
        ui.start([name] { oApp.oSession->spustform(name); });
        return ui.window();
    }
    /// Picks from the list with the transfer object, from the agenda in front; the lookup, or null when none opened.
    pedal* pick(const QString& list, prenosy& transfer)
    {
        QWidget* before = &ui.window();
        ui.start([list, &transfer] { oApp.oSession->spustform(list, &transfer); });
        return &ui.window() == before ? nullptr : dynamic_cast<pedal*>(&ui.window());
    }
    /// What the lookup lists in its column of that field.
    static QStringList listed(const pedal& lookup, const char* field)
    {
        QStringList values;
        for (const Record& row : lookup.table().rows())
            values << row.get<QString>(field);
        return values;
    }
    static QStringList shownSources(pedal& lookup)
    {
        QStringList sources;
        for (const GridColumn* column : lookup.Zibgrd2().shownColumns())
            sources << column->zib_controlsource();
        return sources;
    }
    void openHeaderMenu(pedal& lookup, int column)
    {
        QHeaderView* header = lookup.Zibgrd2().view().horizontalHeader();
        ui.start([=] { Q_EMIT header->customContextMenuRequested({header->sectionViewportPosition(column) + 5, 5}); });
    }

    bool scrollLock = false;
};

} // namespace zepir::sibling
