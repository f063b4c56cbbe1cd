#include "platform/random.h"

namespace ww {
namespace {

std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    for (auto& word : s_) {
        word = splitMix(seed);
    }
}

std::uint64_t SeededRandom::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17U;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int SeededRandom::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Lemire's multiply-and-reject: unbiased, and almost never loops.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    std::uint64_t m = (next() >> 32U) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
        while (low < threshold) {
            m = (next() >> 32U) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(m >> 32U));
}

int ScriptedRandom::range(int minInclusive, int maxExclusive) {
    if (queued_.empty()) {
        return answer_ ? answer_(minInclusive, maxExclusive)
                       : seeded_.range(minInclusive, maxExclusive);
    }
    const int value = queued_.front();
    queued_.pop_front();
    if (value < minInclusive || value >= maxExclusive) {
        if (!fault_) {
            fault_ = "rolled value " + std::to_string(value) + " is outside the draw's range " +
                     std::to_string(minInclusive) + ".." + std::to_string(maxExclusive - 1);
        }
        return minInclusive;
    }
    return value;
}

}  // namespace ww
