#pragma once

#include "platform/table/database.h"
#include "tables/vykony.h"

namespace zepir {

/// What an insurer pays for a line of procedures.
struct ProcedurePrice {
    Decimal vbod;   ///< points
    Decimal pma;    ///< direct material, Kč
    Decimal cenbod; ///< price of the points, Kč

    /// Sets a line's fields of these names where they differ: all of them, or none when one is too large.
    Status storeIn(Record& line) const;
    bool operator==(const ProcedurePrice&) const = default;
};

inline constexpr int kMaxCount = 9;

/// The dental practice's line of handing over a dental product. It carries no points, material or point value, so the
/// practice bills it whether or not its tariff lists the code.
inline constexpr char kHandingOver[] = "00974";
inline constexpr char kHandingOverName[] = "ODEVZDÁNÍ STOMATOLOGICKÉHO VÝROBKU";

/// A procedure's own rate goes before `pointRate`. A count outside 1 to 9 is worth nothing.
ProcedurePrice priceOf(const RecordOf<VYKONY>& procedure, Decimal count, Decimal pointRate);

/// The code lists of drugs, devices and dental products.
enum class ItemList { Leky, Ivlp, Szm, Stomagdo };

/// By the group `ltyp` of a line.
ItemList itemListOf(const QString& ltyp);
/// The name of the list's table, and of its window.
QString nameOf(ItemList list);

/// The reimbursement code of a price that the insurer's reviewing doctor approved; it stays as it was entered.
inline constexpr char kApprovedPrice[] = "X";

/// What the insurer pays for one piece of an item of `list` under the reimbursement code `lzvl`.
Decimal reimbursementOf(const Record& item, ItemList list, const QString& lzvl);

/// Finds in the code lists what care is worth. An insurer's own row of a code goes before the common one.
class Tariff {
public:
    explicit Tariff(Database database) : database_(std::move(database)) {}

    /// Kč for a point: the doctor's own rate for the insurer, else the insurer's. Nothing for an unknown insurer.
    std::optional<Decimal> pointRate(const QString& insurer) const;
    std::optional<RecordOf<VYKONY>> procedure(const QString& code, const QString& insurer) const;
    std::optional<Record> item(ItemList list, const QString& code, const QString& insurer) const;

    // These refuse a code or an insurer that is not listed.
    Result<ProcedurePrice> priceProcedure(const QString& code, Decimal count, const QString& insurer) const;
    Result<Decimal> priceItem(const QString& ltyp, const QString& code, const QString& lzvl, Decimal quantity,
                              const QString& insurer) const;

    /// The workplace number under which an insurer is billed for a specialty; blank stands for the doctor's own.
    QString dejicozar(const QString& insurer, const QString& specialty) const;

    /// From now on keeps each row and rate that it has found, for a run that prices many lines by lists that it does
    /// not change. Copies share what is kept.
    void remember();

private:
    struct Remembered {
        QHash<QString, std::optional<Record>> rows;
        QHash<QString, std::optional<Decimal>> rates;
    };

    std::optional<Record> remembered(const QString& key, const std::function<std::optional<Record>()>& find) const;

    Database database_;
    std::shared_ptr<Remembered> remembered_;
};

} // namespace zepir
