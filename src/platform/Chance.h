// The game's dice. Each throw is one draw of Rand.
#pragma once

#include "platform/Utilities.h"

#include <iterator>

inline bool OneIn(int n)
{
    return Rand(n) == 0;
}

template <class T>
T Either(T first, T second)
{
    return OneIn(2) ? first : second;
}

// The table must not be empty.
template <class Table>
const auto& AnyOf(const Table& table)
{
    return table[Rand(static_cast<int>(std::size(table)))];
}
