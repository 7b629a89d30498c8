#include "practice/accounts/tariff.h"

#include "practice/accounts/code_checks.h"
#include "practice/core/settings.h"
#include "tables/ivlp.h"
#include "tables/leky.h"
#include "tables/pojistov.h"
#include "tables/szm.h"

namespace zepir {

namespace {

/// In a list whose tag `kod` is the code followed by an insurer, which is blank in the common row.
std::optional<Record> rowForInsurer(const Rows& list, const QString& code, const QString& insurer)
{
    const auto own = list.withKey("kod", {code, insurer}).first();
    return own ? own : list.withKey("kod", code).first();
}

} // namespace

Status ProcedurePrice::storeIn(Record& line) const
{
    Record priced = line;
    for (const auto& [field, value] : {std::pair("vbod", vbod), {"pma", pma}, {"cenbod", cenbod}}) {
        if (line.get<Decimal>(field) != value)
            ZEPIR_TRY(priced.trySet(field, value));
    }
    line = priced;
    return {};
}

ProcedurePrice priceOf(const RecordOf<VYKONY>& procedure, Decimal count, Decimal pointRate)
{
    if (count < 1 || count > kMaxCount)
        return {};
    const Decimal points = procedure[VYKONY::bod] * count;
    const Decimal rate = procedure[VYKONY::cenbod].isZero() ? pointRate : procedure[VYKONY::cenbod];
    return {points, procedure[VYKONY::pma] * count, (points * rate).rounded(2)};
}

ItemList itemListOf(const QString& ltyp)
{
    if (ltyp == "2")
        return ItemList::Ivlp;
    if (ltyp == "3")
        return ItemList::Szm;
    return ltyp == "4" || ltyp == "5" ? ItemList::Stomagdo : ItemList::Leky;
}

QString nameOf(ItemList list)
{
    constexpr const char* kNames[] = {"LEKY", "IVLP", "SZM", "STOMAGDO"};
    return kNames[int(list)];
}

Decimal reimbursementOf(const Record& item, ItemList list, const QString& lzvl)
{
    if (list == ItemList::Leky && lzvl == "Z" && item[LEKY::leg2] == "Z")
        return item[LEKY::max2];
    if (list == ItemList::Szm && lzvl == "Z")
        return item[SZM::uhr2];
    if (list == ItemList::Szm && lzvl == "T")
        return item[SZM::uhr3];
    if (list == ItemList::Ivlp && lzvl == "Z" && !item[IVLP::max1].isZero())
        return item[IVLP::max1];
    return item.get<Decimal>("max");
}

void Tariff::remember()
{
    if (!remembered_)
        remembered_ = std::make_shared<Remembered>();
}

std::optional<Record> Tariff::remembered(const QString& key, const std::function<std::optional<Record>()>& find) const
{
    if (!remembered_)
        return find();
    const auto found = remembered_->rows.constFind(key);
    return found != remembered_->rows.cend() ? *found : *remembered_->rows.insert(key, find());
}

std::optional<Decimal> Tariff::pointRate(const QString& insurer) const
{
    if (remembered_) {
        if (const auto found = remembered_->rates.constFind(insurer); found != remembered_->rates.cend())
            return *found;
    }
    const auto row = database_.find(POJISTOV::kod, insurer);
    const int slot = row ? slotOf(uconfig.cZibSazPoj, insurer) : 0;
    const std::optional<Decimal> rate = !row       ? std::nullopt
                                        : slot > 0 ? std::optional(uconfig.nZibSazBod[slot]())
                                                   : std::optional((*row)[POJISTOV::bod]);
    if (remembered_)
        remembered_->rates.insert(insurer, rate);
    return rate;
}

std::optional<RecordOf<VYKONY>> Tariff::procedure(const QString& code, const QString& insurer) const
{
    return std::optional<RecordOf<VYKONY>>(remembered("VYKONY\x1f" + code + "\x1f" + insurer, [&] {
        return rowForInsurer(database_.rows<VYKONY>(), code, insurer);
    }));
}

std::optional<Record> Tariff::item(ItemList list, const QString& code, const QString& insurer) const
{
    const bool byInsurer = list == ItemList::Stomagdo;
    return remembered(nameOf(list) + "\x1f" + code + "\x1f" + (byInsurer ? insurer : QString()), [&] {
        const Rows rows = database_.rows(nameOf(list));
        return byInsurer ? rowForInsurer(rows, code, insurer) : rows.matching("kod", code).first();
    });
}

Result<ProcedurePrice> Tariff::priceProcedure(const QString& code, Decimal count, const QString& insurer) const
{
    const auto row = procedure(code, insurer);
    if (!row && code.trimmed() == kHandingOver)
        return ProcedurePrice{};
    if (!row)
        return Error{0, QString(kProcedure.unknown).arg(code)};
    const auto rate = pointRate(insurer);
    if (!rate)
        return Error{0, "Pojišťovna nebyla nalezena v číselníku. Nelze zjistit sazbu za bod!"};
    return priceOf(*row, count, *rate);
}

Result<Decimal> Tariff::priceItem(const QString& ltyp, const QString& code, const QString& lzvl, Decimal quantity,
                                  const QString& insurer) const
{
    const ItemList list = itemListOf(ltyp);
    const auto row = item(list, code, insurer);
    if (!row) {
        const QString title = database_.storedDefinition(nameOf(list)).comment;
        return Error{
            0,
            QString("Kód %1%2 není v číselníku „%3“!").arg(list == ItemList::Stomagdo ? "výrobku " : "", code, title)};
    }
    return (reimbursementOf(*row, list, lzvl) * quantity).rounded(2);
}

QString Tariff::dejicozar(const QString& insurer, const QString& specialty) const
{
    const auto found = database_.find(POJISTOV::kod, insurer);
    if (!found)
        return {};
    const RecordOf<POJISTOV>& row = *found;
    if (specialty == row[POJISTOV::pojodb1])
        return row[POJISTOV::icozar];
    if (specialty == row[POJISTOV::pojodb2])
        return row[POJISTOV::icozar2];
    return row[POJISTOV::pojodb1].isEmpty() ? row[POJISTOV::icozar] : QString();
}

} // namespace zepir
