#pragma once

#include <array>
#include <cstddef>

#include "core/fixed_table.h"

// Copies a compiled-in list into a table of the state. The list and the table
// must have the same length, so that a list edited out of step with its table
// fails to compile instead of leaving entries empty.
template <typename T, std::size_t N, typename Source>
void fillTable(FixedTable<T, N>& table, const std::array<Source, N>& source)
{
    for (int entry = 1; entry <= table.length; ++entry) {
        table.at(entry) = source.at(static_cast<std::size_t>(entry - 1));
    }
}
