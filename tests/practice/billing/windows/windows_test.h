#pragma once

#include "framework/context/registry.h"
#include "practice/billing/billing_fixture.h"
#include "practice/billing/windows/module.h"
#include "support/driver/driver.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"

namespace zepir {

class BillingWindows : public BillingFixture {
protected:
    BillingWindows()
    {
        registerPrint();
        registerBilling();
    }

    void run(const QString& action)
    {
        ui.start([action] { menuActions().run(action); });
    }

    void open(const QString& form)
    {
        ui.start([form] { oApp.oSession->spustform(form); });
    }

    /// From the menu to the question which accounts to take, answered with the defaults but for the capitation.
    void startBatch()
    {
        run("davka1");
        ui.answer("Vytvoření souboru dávek");
        ui.check("chkKapAno", false);
        ui.answer("Obsah souboru dávek");
        ui.answer("Dávka ambulantních účtů");
    }

    void confirmBatch()
    {
        ui.answer("Rekapitulace ambulantních účtů");
        ui.answer("Vytvoření faktur");
    }

    void billMonth()
    {
        startBatch();
        confirmBatch();
        ui.answer("Soubory dávek a faktur byly úspěšně vytvořeny.");
    }

    /// Prints from the dialog that is in front, and reads the paper.
    QString print()
    {
        const size_t before = printers.jobs.size();
        ui.press("cmdTisk");
        ui.press("Konec");
        return printers.jobs.size() > before ? pdfText(printers.jobs.back().pdf) : QString();
    }

    FakePrinters printers;
    Driver ui;
};

} // namespace zepir
