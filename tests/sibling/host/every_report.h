#pragma once

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "support/print/report_text.h"

#include <QDirIterator>

#include <gtest/gtest.h>

namespace zepir {

/// Prints every catalogued report of the host in the open firm; none may come out empty.
inline void expectEveryReportPrints()
{
    QStringList reports;
    for (QDirIterator files(oApp.oMojeAplikace->cReportAdr, {"*.report", "*.label"}, QDir::Files,
                            QDirIterator::Subdirectories);
         files.hasNext();) {
        reports << files.nextFileInfo().completeBaseName();
    }
    EXPECT_FALSE(reports.isEmpty());
    // The cash count's sheet prints the counts that its dialog hands it, as the dialog's own test shows.
    reports.removeAll("mincovka");
    // So does the depreciation plan the calculator's plan.
    reports.removeAll("OdpisKal");
    // The job evaluation prints the rows that its dialog computes, as its own test shows.
    reports.removeAll("VyhZak");
    for (const QString& report : reports)
        EXPECT_FALSE(reportText({.report = report}).isEmpty()) << oApp.cFirma << ": " << report;
}

} // namespace zepir
