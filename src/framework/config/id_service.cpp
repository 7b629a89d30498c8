#include "framework/config/id_service.h"

#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "platform/core/text.h"
#include "platform/table/errors.h"

namespace zepir {

namespace {

constexpr std::chrono::seconds kLockWait{2};
constexpr int kBlock = 32;
constexpr Public<QString> cIncCisloDokladu_Old{"cIncCisloDokladu_Old"};
constexpr Public<QString> cIncCisloDokladu_New{"cIncCisloDokladu_New"};

Status lockOrAsk(const std::function<bool()>& lock, const QString& question)
{
    while (!lock()) {
        if (!msg::lanone(question, true))
            return Error{TableError::kRowLocked, "Nepodařilo se zjistit číslo posledního dokladu!"};
    }
    return {};
}

} // namespace

int IdService::nove_id(const QString& table, int count)
{
    // A counter set anew, or a file restored, may issue again what the blocks hold.
    if (store_->counterResets() != resets_) {
        blocks_.clear();
        resets_ = store_->counterResets();
    }
    if (count < 1)
        return store_->dejuniq(table, count);
    Block& block = blocks_[table.trimmed().toUpper()];
    if (count > block.last - block.next + 1) {
        const int drawn = std::max(count, kBlock);
        block.next = store_->dejuniq(table, drawn);
        block.last = block.next + drawn - 1;
    }
    const int first = block.next;
    block.next += count;
    return first;
}

Status IdService::drawAhead(const QMap<QString, int>& counts, const std::function<void()>& alsoStored)
{
    if (store_->counterResets() != resets_) {
        blocks_.clear();
        resets_ = store_->counterResets();
    }
    QHash<QString, Block> drawn;
    const Status stored = attempt([&] {
        store_->atomically([&] {
            for (const auto& [table, count] : counts.asKeyValueRange()) {
                const QString name = table.trimmed().toUpper();
                const Block& block = blocks_[name];
                if (count < 1 || count <= block.last - block.next + 1)
                    continue;
                const int size = std::max(count, kBlock);
                const int first = store_->dejuniq(table, size);
                drawn[name] = {first, first + size - 1};
            }
            alsoStored();
        });
        return Status();
    });
    ZEPIR_TRY(stored);
    // What is left of a block that was drawn anew is a gap, as in `nove_id`.
    for (auto block = drawn.cbegin(); block != drawn.cend(); ++block)
        blocks_[block.key()] = *block;
    return {};
}

Status IdService::nastav_id(const QString& table, int id)
{
    return store_->ulozuniq(table, id);
}

int IdService::dejlastid(const QString& table)
{
    return store_->dejlastid(table);
}

Result<IssuedNumber> IdService::IncCisloDokladu(const NumberSeries& series)
{
    const auto issued = advance(series);
    oApp.oPub.set(cIncCisloDokladu_Old, issued ? issued->previous : QString());
    oApp.oPub.set(cIncCisloDokladu_New, issued ? issued->number : QString());
    if (issued)
        oApp.oFConfig.setStored(series.last, issued->number);
    else
        msg::varovani(issued.error().text);
    return issued;
}

void IdService::giveBack(const NumberSeries& series, const QString& number)
{
    const RowKey key{"CHODNOTA", kFirConfig, series.last.storedName()};
    const auto row = store_->find(key);
    Cursor table = store_->database().cursor();
    // Without the lock another station may be drawing: the gap is then the lesser harm.
    if (!row || !table.lockRow(row->recno(), kLockWait))
        return;
    const qint64 drawn = number.trimmed().toLongLong();
    QString restored;
    store_->atomically([&] {
        Record current = store_->find(key).value();
        if (current.get<QString>("hodn_chr").trimmed() != number.trimmed() || drawn < series.step)
            return;
        restored = zeroPadded(drawn - series.step, series.width);
        table.update(current.set("hodn_chr", restored));
    });
    if (!restored.isEmpty())
        oApp.oFConfig.setStored(series.last, restored);
}

Result<IssuedNumber> IdService::advance(const NumberSeries& series)
{
    const RowKey key{"CHODNOTA", kFirConfig, series.last.storedName()};
    Cursor table = store_->database().cursor(); // its locks go with it
    if (!store_->find(key)) {
        ZEPIR_TRY(lockOrAsk([&] { return table.lockHeader(kLockWait); },
                            "Nepodařilo se založit záznam pro číslování dokladů. Zkusit znova?"));
        store_->atomically([&] {
            if (!store_->find(key))
                store_->write(key, "hodn_chr", zeroPadded(0, series.width));
        });
    }
    const RecNo recno = store_->find(key).value().recno();
    ZEPIR_TRY(lockOrAsk([&] { return table.lockRow(recno, kLockWait); },
                        "Nedaří se zjistit číslo posledního dokladu. Zkusit znova?"));
    IssuedNumber issued;
    store_->atomically([&] {
        Record row = store_->find(key).value();
        issued = advanced(row.get<QString>("hodn_chr"), series.width, series.step);
        table.update(row.set("hodn_chr", issued.number));
    });
    return issued;
}

} // namespace zepir
