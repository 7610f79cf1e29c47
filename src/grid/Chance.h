#pragma once

#include "platform/Utilities.h"

#include <vector>

inline bool OneIn(int n)
{
    return Rand(n) == 0;
}

// `choices` must not be empty.
template <class T>
const T& PickOne(const std::vector<T>& choices)
{
    return choices[Rand(static_cast<int>(choices.size()))];
}
