#pragma once

#include "framework/firms/firm.h"

#include <vector>

namespace zepir {

/// Whether two rows are years or variants of one practice: of one product, with names equal but for case and blanks.
bool isSamePractice(const Firm& first, const Firm& second);

/// The firm list `curfirmy`: the practices that this program can open, by product, name, year and variant.
class FirmList {
public:
    FirmList() = default;
    explicit FirmList(std::vector<Firm> firms);

    const std::vector<Firm>& rows() const { return rows_; }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    bool isEmpty() const { return rows_.empty(); }

    /// Null when the practice is not listed.
    const Firm* withId(int id) const;
    /// By its network path, else by its folder, however they are spelt.
    const Firm* withNetworkPath(const QString& path) const;
    const Firm* withFolder(const QString& folder) const;

    /// How many processing years the practice has, and how many variants in this row's year.
    int poc_roku(const Firm& practice) const;
    int poc_var(const Firm& practice) const;
    /// The next free variant of a name, spelt exactly so, in a year.
    int dejvar(const QString& product, const QString& name, int year) const;

private:
    std::vector<Firm> rows_;
};

enum class FirmCache { Trust, Refresh };

/// Gives the practice in this folder, just imported or restored there, the next free variant of its name and year
/// when a listed practice in another folder already bears its own. Returns the variant it bears.
int giveFreeVariant(const QString& folder);

/// Builds the list from the register; nothing, after a message, when that cannot be read. A practice whose details
/// the register holds costs no access to its folder. In starter mode it lists the practices of every product and
/// version.
std::optional<FirmList> dejfirmy(FirmCache cache = FirmCache::Trust);

} // namespace zepir
