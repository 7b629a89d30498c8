#include "practice/billing/format/batch_file.h"

namespace zepir {

BatchFile::BatchFile(Addressee addressee, const BillingSettings& settings, Numbering& numbering)
    : addressee_(std::move(addressee)), settings_(settings), numbering_(numbering)
{
}

void BatchFile::beginBatch(Batch batch)
{
    batch.number = numbering_.nextBatch();
    batches_.push_back(batch);
    records_ = batchRecords(batch.type, settings_.version);
    subject_ = QString("Dávka typu %1 pro pojišťovnu %2").arg(codeOf(batch.type), addressee_.insurer);

    QStringList descriptors;
    for (const QString& documentType : std::as_const(records_.documentTypes))
        descriptors << documentType + ":" + settings_.version;
    const BatchPeriod& period = addressee_.period;
    append(batchHeader(), {period.cDavChar(), codeOf(batch.type), settings_.icz, settings_.insurerBranch(),
                           period.cDavRok(), period.cDavMes(), batch.number, batch.documents, batch.sums.points,
                           batch.sums.inBatches(), addressee_.cTypPP(), descriptors.value(0), descriptors.value(1)});
}

void BatchFile::append(const RecordLayout& layout, std::initializer_list<Value> values)
{
    appendRecord(bytes_, layout, values, subject_);
    bytes_ += "\r\n";
}

int BatchFile::documents() const
{
    int documents = 0;
    for (const Batch& batch : batches_)
        documents += batch.documents;
    return documents;
}

CareSums BatchFile::sums() const
{
    CareSums sums;
    for (const Batch& batch : batches_)
        sums += batch.sums;
    return sums;
}

} // namespace zepir
