#pragma once

#include "practice/billing/billing_settings.h"
#include "practice/billing/format/layouts.h"
#include "practice/billing/options.h"
#include "practice/billing/sums.h"

#include <vector>

namespace zepir {

/// Issues the numbers that batch files carry.
class Numbering {
public:
    virtual ~Numbering() = default;

    virtual int nextBatch() = 0;
    /// For a document that is no account; it shares the accounts' series.
    virtual QString nextDocument() = 0;
};

struct Batch {
    BatchType type;
    int documents = 0;
    CareSums sums = {};
    int number = 0;
};

/// Whom a pair of files bills, and for what.
struct Addressee {
    QString insurer;
    BatchPeriod period;
    bool eu = false; ///< for the persons insured in another state of the EU

    QString cTypPP() const { return eu ? "4" : "1"; }
};

/// The contents of one KDAVKA, put together batch by batch. A number too wide for its field throws a `Failure`.
class BatchFile {
public:
    BatchFile(Addressee addressee, const BillingSettings& settings, Numbering& numbering);

    const Addressee& addressee() const { return addressee_; }
    const BillingSettings& settings() const { return settings_; }
    Numbering& numbering() const { return numbering_; }

    /// Gives the batch its number and writes its header.
    void beginBatch(Batch batch);
    /// Names the records that follow, should one of them fail.
    void beginDocument(const QString& subject) { subject_ = subject; }
    void write(char mark, std::initializer_list<Value> values) { append(records_[mark], values); }

    const QByteArray& bytes() const { return bytes_; }
    const std::vector<Batch>& batches() const { return batches_; }
    int documents() const;
    CareSums sums() const;

private:
    void append(const RecordLayout& layout, std::initializer_list<Value> values);

    Addressee addressee_;
    const BillingSettings& settings_;
    Numbering& numbering_;
    RecordSet records_;
    QString subject_;
    QByteArray bytes_;
    std::vector<Batch> batches_;
};

} // namespace zepir
