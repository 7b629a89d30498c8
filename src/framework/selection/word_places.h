#pragma once

#include <cstddef>
#include <vector>

namespace zepir {

/// Words by their field's slot and their text, as positions in a list of them that the caller keeps: an open table
/// that keeps each word's hash, so that a hash made once where a word was met serves every table that looks it up.
/// The word index's build looks up millions of words, most of them met before.
class WordPlaces {
public:
    /// The position of the word of this slot and hash for which `same(position)` is true; a word not there yet is
    /// given the next position, and `added` is true.
    template <class Same>
    int placeOf(int slot, size_t hash, bool& added, Same&& same)
    {
        if (2 * (entries_.size() + 1) > places_.size())
            grow();
        const size_t mask = places_.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const int place = places_[at];
            if (place < 0) {
                places_[at] = int(entries_.size());
                entries_.push_back({hash, slot});
                added = true;
                return places_[at];
            }
            const Entry& entry = entries_[size_t(place)];
            if (entry.hash == hash && entry.slot == slot && same(place)) {
                added = false;
                return place;
            }
        }
    }
    void clear();

private:
    struct Entry {
        size_t hash;
        int slot;
    };
    void grow();

    std::vector<int> places_; ///< -1 where empty; as many as a power of two
    std::vector<Entry> entries_;
};

} // namespace zepir
