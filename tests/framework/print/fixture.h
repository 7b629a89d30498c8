#pragma once

#include "framework/print/catalogue.h"
#include "platform/os/files.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/station/station.h"
#include "tables/jdg4.h"

namespace zepir {

inline const QString kCzech = "Příliš žluťoučký kůň";

/// A practice with two printers and three pages of diagnoses.
class PrintTest : public testing::Test {
protected:
    PrintTest()
    {
        registerPrint();
        const auto fill = [this] {
            for (int i = 0; i < 120; ++i)
                diagnoses.append(diagnoses.blank()
                                     .set(JDG4::id, i + 1)
                                     .set(JDG4::kod, QString("A%1").arg(100 + i))
                                     .set(JDG4::naz, kCzech));
        };
        diagnoses.database().transact(fill).orThrow();
    }

    void open(const PrintRequest& request)
    {
        ui.start([request] { printReport(request); });
    }
    void openDiagnoses() { open({"cisel", "Výpis diagnóz", &diagnoses}); }

    /// Shows a button's options, as pointing at it does.
    void turnTo(Qt::Key button) { ui.key(button, Qt::ControlModifier); }

    /// Presses "Tisk" and reads what came out.
    QString print()
    {
        ui.press("cmdTisk");
        return pdfText(printers->jobs.back().pdf);
    }

    /// Replaces the shipped templates by these files.
    void ship(std::initializer_list<std::pair<QString, QByteArray>> files)
    {
        for (const auto& [name, text] : files)
            folder.write("reports/" + name, text);
        shippedTemplates() = TemplateContainer(folder / "reports");
    }

    FakeClock clock;
    Station station;
    TempFolder folder;
    FakeDesktop desktop;
    std::optional<FakePrinters> printers{std::in_place, QStringList{"Ordinace", "Sesterna@server"}};
    CursorOf<JDG4> diagnoses = CursorOf<JDG4>::temporary();
    Driver ui;

    void TearDown() override { shippedTemplates() = TemplateContainer(":/data/reports"); }
};

} // namespace zepir
