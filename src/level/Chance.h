// The dice of level play.
#pragma once

#include "grid/Chance.h"

#include <iterator>

// Both arguments are evaluated, whichever is returned.
template <class T>
T Either(T first, T second)
{
    return OneIn(2) ? first : second;
}

// Returns a reference into the table, which must not be empty.
template <class Table>
const auto& AnyOf(const Table& table)
{
    return table[Rand(static_cast<int>(std::size(table)))];
}
