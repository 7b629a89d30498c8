#include "platform/core/text.h"
#include "practice/billing/format/documents.h"

#include <functional>

namespace zepir {
namespace {

/// An account can add two documents, and the header counts to 999.
constexpr int kFullBatch = 998;

/// Writes the accounts of one batch.
class AccountWriter {
public:
    AccountWriter(BatchFile& file, BatchType type) : file_(file), type_(type) {}

    void write(const BilledAccount& account);

private:
    QString workplaceOf(const RecordOf<UCTY>& head) const;
    void writeDocument(const BilledAccount& account);
    void writeProcedure(const RecordOf<UCTYVYK>& line);
    void writeCodes(char mark, const RecordOf<UCTY>& head, const auto& fields);
    void writeDrugDocument(const BilledAccount& account);
    void writeDrug(const RecordOf<UCTYLEKY>& line);

    BatchFile& file_;
    BatchType type_;
    int documents_ = 0;
};

void AccountWriter::write(const BilledAccount& account)
{
    file_.beginDocument("Účet " + account.head[UCTY::hciv]);
    writeDocument(account);
    for (const auto& line : account.procedures)
        writeProcedure(line);
    writeCodes('N', account.head, kCompensations);
    writeCodes('G', account.head, kOtherDiagnoses);
    if (!account.drugs.empty())
        writeDrugDocument(account);
    for (const auto& line : account.drugs)
        writeDrug(line);
}

QString AccountWriter::workplaceOf(const RecordOf<UCTY>& head) const
{
    // The account's own workplace was chosen by its insurer and specialty when it was opened; without one it is
    // billed under the doctor's own.
    return head[UCTY::hico].isEmpty() ? file_.settings().icp : head[UCTY::hico];
}

void AccountWriter::writeDocument(const BilledAccount& account)
{
    const RecordOf<UCTY>& head = account.head;
    const Addressee& to = file_.addressee();
    if (type_ == BatchType::Vouchers) {
        file_.write('E', {head[UCTY::hciv], ++documents_, to.insurer, to.cTypPP(), workplaceOf(head), head[UCTY::hvar],
                          head[UCTY::hodb], head[UCTY::hrod], head[UCTY::hpridg], head[UCTY::eico], head[UCTY::edat],
                          account.sums.material, account.sums.points, head[UCTY::eodb]});
    } else {
        file_.write('A', {head[UCTY::hciv], ++documents_, to.insurer, to.cTypPP(), workplaceOf(head), head[UCTY::hvar],
                          head[UCTY::hodb], head[UCTY::hrod], head[UCTY::hpridg], account.sums.material,
                          account.sums.points});
    }
}

void AccountWriter::writeProcedure(const RecordOf<UCTYVYK>& line)
{
    using V = UCTYVYK;
    if (type_ == BatchType::Vouchers) {
        file_.write('V', {line[V::vdat], line[V::vkod], line[V::vpoc]});
    } else if (type_ == BatchType::DentalCare) {
        file_.write('V', {line[V::vdat], line[V::vkod], line[V::vpoc], line[V::vodb], line[V::vdia], line[V::vbod],
                          line[V::lokalita]});
    } else {
        file_.write('V', {line[V::vdat], line[V::vkod], line[V::vpoc], line[V::vodb], line[V::vdia], line[V::vbod]});
    }
}

void AccountWriter::writeCodes(char mark, const RecordOf<UCTY>& head, const auto& fields)
{
    for (const auto field : fields) {
        if (!head[field].isEmpty())
            file_.write(mark, {head[field]});
    }
}

void AccountWriter::writeDrugDocument(const BilledAccount& account)
{
    const RecordOf<UCTY>& head = account.head;
    // Accounts are numbered in steps of two, which keeps the next number free for their drugs.
    const QString number = zeroPadded(head[UCTY::hciv].toInt() + 1, 7).right(7);
    file_.write('Z', {number, ++documents_, workplaceOf(head), head[UCTY::hvar], head[UCTY::hodb], head[UCTY::hrod],
                      account.sums.drugs});
}

void AccountWriter::writeDrug(const RecordOf<UCTYLEKY>& line)
{
    using L = UCTYLEKY;
    if (type_ == BatchType::DentalCare) {
        file_.write('L',
                    {line[L::ldat], line[L::ltyp], line[L::lkod], line[L::lmnoz], line[L::lcena], line[L::lokalita]});
        return;
    }
    const QString payment = line[L::lzvl];
    const bool needsDiagnosis = !payment.isEmpty() && QString("ZTXDCBEFGHIJK").contains(payment);
    file_.write('L', {line[L::ldat], line[L::ltyp], payment, line[L::lkod], line[L::lmnoz], line[L::lcena],
                      needsDiagnosis ? line[L::ldia] : QString()});
}

using Part = std::vector<const BilledAccount*>;

/// Cuts the accounts into batches, and hands each with its accounts to `take`.
void forEachBatch(const Part& chosen, BatchType type,
                  const std::function<void(const Batch&, Part::const_iterator, Part::const_iterator)>& take)
{
    for (auto next = chosen.begin(); next != chosen.end();) {
        Batch batch{type};
        auto end = next;
        for (; end != chosen.end() && batch.documents < kFullBatch; ++end) {
            batch.documents += (*end)->drugs.empty() ? 1 : 2;
            batch.sums += (*end)->sums;
        }
        take(batch, next, end);
        next = end;
    }
}

void writeAccounts(BatchFile& file, const AccountsByAddressee& accounts, BatchType type)
{
    const Addressee& to = file.addressee();
    forEachBatch(accounts.of(to.insurer, to.eu, type == BatchType::Vouchers), type,
                 [&](const Batch& batch, Part::const_iterator next, Part::const_iterator end) {
                     file.beginBatch(batch);
                     for (AccountWriter writer(file, type); next != end; ++next)
                         writer.write(**next);
                 });
}

} // namespace

AccountsByAddressee::AccountsByAddressee(const BilledAccounts& accounts)
{
    for (const BilledAccount& account : accounts) {
        const QString insurer = account.head[UCTY::hpoj];
        const bool eu = account.isFromEu();
        if (eu)
            withEu_.insert(insurer);
        if (!account.procedures.empty())
            parts_[{insurer, eu, account.isOnVoucher()}].push_back(&account);
    }
}

int AccountsByAddressee::batches() const
{
    int count = 0;
    for (const auto& [addressee, part] : parts_)
        forEachBatch(part, BatchType::AmbulatoryCare, [&](const Batch&, auto, auto) { ++count; });
    return count;
}

int AccountsByAddressee::documents() const
{
    int count = 0;
    for (const auto& [addressee, part] : parts_) {
        for (const BilledAccount* account : part)
            count += account->drugs.empty() ? 1 : 2;
    }
    return count;
}

const std::vector<const BilledAccount*>& AccountsByAddressee::of(const QString& insurer, bool eu, bool onVoucher) const
{
    static const std::vector<const BilledAccount*> kNone;
    const auto found = parts_.find({insurer, eu, onVoucher});
    return found == parts_.end() ? kNone : found->second;
}

void davkaau(BatchFile& file, const AccountsByAddressee& accounts)
{
    writeAccounts(file, accounts, file.settings().dental ? BatchType::DentalCare : BatchType::AmbulatoryCare);
}

void davkapvo(BatchFile& file, const AccountsByAddressee& accounts)
{
    writeAccounts(file, accounts, BatchType::Vouchers);
}

} // namespace zepir
