#pragma once

#include <QString>

#include <vector>

namespace zepir {

/// The errors that an operation has gathered, to be shown all at once at its end.
class colbugs {
public:
    static constexpr int kHighestLevel = 90;

    struct Item {
        QString klic;
        QString polozka; ///< the line in the list
        QString popis;
        int level = kHighestLevel;
        bool neukazovat = false; ///< its producer reports it in a way of its own
    };

    /// An empty key gets a fresh one; one that is already there throws a `Failure`.
    void pridej_chybu(const QString& pcKlic, const QString& pcPolozka, const QString& pcPopis = {}, int pnLevel = 0,
                      bool plNeukazovat = false);
    /// Shows the list, unless there is nothing to show.
    void zobraz_chyby() const;
    void reset() { items_.clear(); }

    const std::vector<Item>& items() const { return items_; }
    int count() const { return int(items_.size()); }

    QString pcTitulek;

private:
    std::vector<Item> items_;
};

} // namespace zepir
