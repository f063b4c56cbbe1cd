// Packing results: each number in base 32 digits, lowest first, a digit with more to come
// taken from the upper half of a 64-character alphabet; signed numbers zig-zagged.
#include "history/result_codec.h"

#include <array>
#include <limits>

#include "content/item_names.h"

namespace ww::history {
namespace {

// Turns one result into a short run of characters and back. appendPacked folds the small fields
// into one number and writes five numbers in a fixed order; readPacked takes them in that order
// and checks the ranges before it fills the result. A time is only a step from another time, so
// reading must start from the same previous time as writing did and pass through the results in
// the same order.
constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kClassCount = 5;

// The inverse of kDigits, -1 for a byte outside the alphabet. It is indexed by unsigned char,
// since a negative char would reach before the array.
constexpr std::array<std::int8_t, 256> kValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (std::size_t i = 0; i < kDigits.size(); ++i) {
        values[static_cast<unsigned char>(kDigits[i])] = static_cast<std::int8_t>(i);
    }
    return values;
}();

// 100 becomes 4 with the 32 of "more to come" added, then 3: "kD". Zero still takes one character.
std::size_t appendNumber(std::string& out, std::uint64_t v) {
    std::size_t n = 1;
    while (v >= 32) {
        out.push_back(kDigits[32 + (v & 31U)]);
        v >>= 5;
        ++n;
    }
    out.push_back(kDigits[v]);
    return n;
}

// Keeps small steps short in either direction: 0, -1, 1, -2 become 0, 1, 2, 3.
std::uint64_t zigzag(std::int64_t v) {
    return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}

std::int64_t unzigzag(std::uint64_t v) {
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1U);
}

bool readNumber(std::string_view text, std::size_t& pos, std::uint64_t& out) {
    std::uint64_t v = 0;
    for (int shift = 0; shift < 65; shift += 5) {
        if (pos >= text.size()) {
            return false;
        }
        const int d = kValues[static_cast<unsigned char>(text[pos++])];
        if (d < 0) {
            return false;
        }
        const std::uint64_t part = static_cast<std::uint64_t>(d & 31);
        // Thirteen digits carry 65 bits: the last may only fill the top one.
        if (shift == 60 && part > 15) {
            return false;
        }
        v |= part << shift;
        if (d < 32) {
            out = v;
            return true;
        }
    }
    // Reached when a thirteenth digit still announces another, more than 64 bits can need.
    return false;
}

bool readInt(std::string_view text, std::size_t& pos, int& out) {
    std::uint64_t raw = 0;
    if (!readNumber(text, pos, raw)) {
        return false;
    }
    const std::int64_t v = unzigzag(raw);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::size_t appendPacked(std::string& out, const PullResult& r, std::int64_t previousTime) {
    // Wrapping subtraction: any two times have a step, and adding it back restores them.
    const auto step = static_cast<std::int64_t>(static_cast<std::uint64_t>(r.time) -
                                                static_cast<std::uint64_t>(previousTime));
    // Bits 0 to 2 hold the wish, 3 and 4 the flags, 5 to 7 the class, the rest the item. Wish 3, a
    // single pull's start, class value 1 and item 5 give 2 + 16 + 32 + 1024 = 1074. A wish outside
    // 1..8 would spill into the other bits.
    const std::uint64_t kind =
        static_cast<std::uint64_t>(r.wish - 1) | (r.tenPull ? 8U : 0U) | (r.pullStart ? 16U : 0U) |
        static_cast<std::uint64_t>(r.itemClass) << 5 | static_cast<std::uint64_t>(r.item - 1) << 8;
    std::size_t n = appendNumber(out, zigzag(step));
    n += appendNumber(out, kind);
    n += appendNumber(out, zigzag(r.fiveStarThreshold));
    // For consecutive thresholds the difference is 1, which takes a single character.
    n += appendNumber(out,
                      zigzag(static_cast<std::int64_t>(r.fourStarThreshold) - r.fiveStarThreshold));
    n += appendNumber(out, static_cast<std::uint64_t>(r.pity));
    return n;
}

bool readPacked(std::string_view text, std::size_t& pos, std::int64_t previousTime,
                PullResult& out) {
    std::uint64_t step = 0;
    std::uint64_t kind = 0;
    std::uint64_t pity = 0;
    std::uint64_t fourStep = 0;
    int five = 0;
    if (!readNumber(text, pos, step) || !readNumber(text, pos, kind) || !readInt(text, pos, five) ||
        !readNumber(text, pos, fourStep) || !readNumber(text, pos, pity)) {
        return false;
    }
    // Three bits can also hold 5 to 7, so the range is checked before the cast to ItemClass.
    const auto itemClass = static_cast<int>((kind >> 5) & 7U);
    if (itemClass >= kClassCount) {
        return false;
    }
    const auto cls = static_cast<ItemClass>(itemClass);
    const std::uint64_t item = (kind >> 8) + 1;
    const std::int64_t step4 = unzigzag(fourStep);
    // Bounded first, so that the sum below cannot overflow 64 bits.
    if (step4 < -(std::int64_t{1} << 33) || step4 > (std::int64_t{1} << 33)) {
        return false;
    }
    const std::int64_t four = static_cast<std::int64_t>(five) + step4;
    if ((kind >> 8) > 31 || item > static_cast<std::uint64_t>(content::itemCount(cls)) ||
        four < std::numeric_limits<int>::min() || four > std::numeric_limits<int>::max() ||
        pity < 1 || pity > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        return false;
    }
    // The result is written only from here on, so a refused one leaves `out` as it was.
    out.time = static_cast<std::int64_t>(static_cast<std::uint64_t>(previousTime) +
                                         static_cast<std::uint64_t>(unzigzag(step)));
    out.wish = static_cast<int>(kind & 7U) + 1;
    out.tenPull = (kind & 8U) != 0;
    out.pullStart = (kind & 16U) != 0;
    out.itemClass = cls;
    out.item = static_cast<int>(item);
    out.fiveStarThreshold = five;
    out.fourStarThreshold = static_cast<int>(four);
    out.pity = static_cast<int>(pity);
    return true;
}

}  // namespace ww::history
