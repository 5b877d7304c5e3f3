#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

/// `value + change`, stopping at the limits of the value's type instead of overflowing.
template <std::signed_integral T>
T saturatingAdd(T value, std::int64_t change) {
    T sum;
    if (!__builtin_add_overflow(value, change, &sum))
        return sum;
    return change > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}
