// Seeding the game's generator, and the scripted source's queued and answered draws.
#include "platform/random.h"

namespace ww {
namespace {

std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    plain_ = this;
    for (auto& word : s_) {
        word = splitMix(seed);
    }
}

int ScriptedRandom::scriptedRange(int minInclusive, int maxExclusive) {
    int value = 0;
    if (!queued_.empty()) {
        value = queued_.front();
        queued_.pop_front();
        plain_ = queued_.empty() && !answer_ ? &seeded_ : nullptr;
    } else if (answer_) {
        // Checked as a queued value is: the pools index pictures by what a draw returns.
        value = answer_(minInclusive, maxExclusive);
    } else {
        return seeded_.range(minInclusive, maxExclusive);
    }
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
