#pragma once

#include "platform/core/codepage.h"
#include "platform/core/decimal.h"

#include <QMap>
#include <QStringList>

#include <variant>

namespace zepir {

/// One line of a published code list: its values by their place in the line, counted from 1. The places between them
/// stay empty. `{{1, "09543"}, {5, "Klinické vyšetření"}, {13, 200}}`
using ListLine = QMap<int, std::variant<QString, Decimal>>;

/// Writes a file as the insurers do: texts in quotes, commas between the values, CR LF after each line. Each line has
/// at least `values` values, as many as the list's layout.
void writeCodeList(const QString& path, const QList<ListLine>& lines, int values, CodePage codePage = CodePage::Ibm852);

/// A file of invented drugs with all their 80 values, numbered from "0000001".
void writeDrugList(const QString& path, int count);

/// Small files of all fourteen lists, in the version 913 and each in its own format. They hold the sample practice's
/// diagnoses, procedures, specialties, compensations and groups, 20 drugs, and a few dental entries.
void writeSampleCodeLists(const QString& folder);

} // namespace zepir
