#pragma once

#include "practice/billing/format/record_layout.h"

// Every record of the batch file KDAVKA and the invoice file FDAVKA, for the writers and the viewers alike.

namespace zepir {

/// The numbers are those that the headers carry.
enum class BatchType {
    IrregularCare = 5,
    Transport = 36,
    Registrations = 80,
    DentalCare = 81,
    Vouchers = 90,
    AmbulatoryCare = 98,
};

/// "05"
QString codeOf(BatchType type);

/// The kinds of record that may stand together in a batch, or in an invoice file.
struct RecordSet {
    QList<RecordLayout> layouts = {};
    QStringList documentTypes = {}; ///< what a batch's header announces, each with the version of the interface

    /// Null for a letter that does not belong here.
    const RecordLayout* find(char mark) const;
    const RecordLayout& operator[](char mark) const;
};

/// The record "D" that opens every batch.
const RecordLayout& batchHeader();

/// The records that follow the header; none for a type that we do not write.
RecordSet batchRecords(BatchType type, const QString& version);

const RecordSet& invoiceRecords();

} // namespace zepir
