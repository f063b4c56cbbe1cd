// The one way to change a stored count or currency. A stored record can hold any 32-bit
// value, and signed overflow is undefined behaviour, so every addition saturates at the
// int32 limits instead of wrapping.
#pragma once

#include <cstdint>
#include <limits>

namespace ww {

inline void addSaturating(int& field, std::int64_t delta) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    std::int64_t sum = static_cast<std::int64_t>(field) + delta;
    if (sum < kMin) {
        sum = kMin;
    } else if (sum > kMax) {
        sum = kMax;
    }
    field = static_cast<int>(sum);
}

}  // namespace ww
