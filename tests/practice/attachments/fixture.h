#pragma once

#include "framework/context/sezeni.h"
#include "framework/ui/kody/attachments.h"
#include "practice/attachments/module.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/surgery/surgery.h"
#include "tables/media.h"

namespace zepir {

/// A practice whose attachments folder lies in a folder of the test, and a patient to attach files to.
struct Attachments : Surgery {
    Attachments();

    QString media(const QString& name = {}) const;
    /// Opens the attachments dialog of the patient's card with the right level given.
    void openCard(int level = 90);
    /// Adds a file through the dialogs; the attachments dialog stays open.
    void addFile(const QString& path, const QString& description = "Nález");
    /// Adds a row of MEDIA.
    RecordOf<MEDIA> attach(const QString& table, int id, const QString& address, int kind = 1,
                           const QString& computer = {}) const;
    std::vector<RecordOf<MEDIA>> rowsOf(const QString& table, int id) const;

    TempFolder folder;
    Patient patient = addPatient();
    const FakeDesktop desktop;
    Driver ui;
};

} // namespace zepir
