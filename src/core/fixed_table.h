#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

// A table of fixed length whose entries are numbered from 1, as every table of
// the calendar is. Reaching outside the table is a programming error: it stops
// the program at once instead of reading a neighbour's memory.
template <typename T, std::size_t N> class FixedTable {
public:
    static constexpr int length = static_cast<int>(N);

    T& at(int entry) { return entries_[checked(entry)]; }
    const T& at(int entry) const { return entries_[checked(entry)]; }

    void clear() { entries_.fill(T{}); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    static std::size_t checked(int entry)
    {
        if (entry < 1 || entry > length) {
            std::fprintf(stderr, "table entry %d outside 1..%d\n", entry, length);
            std::abort();
        }
        return static_cast<std::size_t>(entry - 1);
    }

    std::array<T, N> entries_{};
};
