// The portable float text (used where the standard library lacks float to_chars) against
// std::to_chars and std::from_chars, which the saved record's bytes were always made with.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/float_text.h"

namespace ww {
namespace {

// to_chars writes no terminating zero, so the string is built from the two ends. Without a format
// or precision it gives the shortest text that reads back as the same float, which fits easily in
// 64 bytes.
std::string viaToChars(float v) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
}

// A null end means the text did not fit. It becomes a text no float has, so the caller sees an
// ordinary mismatch instead of a string built from a null pointer.
std::string viaDigits(float v) {
    char buf[64];
    char* end = writeShortestFromDigits(buf, buf + sizeof buf, v);
    return end == nullptr ? "<no room>" : std::string(buf, end);
}

// The listed values sit where the text changes form or rounding is delicate: both zeros, powers of
// ten on either side of the switch to an exponent, 2^24, the largest float, the smallest normal
// one and the smallest subnormal one.
TEST(FloatText, SameTextAsToCharsForEdgeValuesAndRandomBitPatterns) {
    std::vector<float> values{0.0F,
                              -0.0F,
                              1.0F,
                              0.5F,
                              0.75F,
                              0.1F,
                              0.3F,
                              1e-4F,
                              1e-5F,
                              123456.0F,
                              1e7F,
                              1e8F,
                              16777216.0F,
                              3.4028235e38F,
                              1e-45F,
                              1.17549435e-38F,
                              0.001F,
                              0.0001F,
                              100.0F,
                              1000.0F,
                              1e21F,
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity()};
    for (int i = 0; i <= 1000; ++i) {
        values.push_back(static_cast<float>(i) / 1000.0F);  // every volume a slider gives
    }
    // The start value is fixed, so each run tests the same patterns and a failure can be repeated.
    // Unsigned overflow wraps by definition, and the upper half of the state is taken because the
    // low bits of such a generator repeat after short periods.
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < 300000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const float v = std::bit_cast<float>(static_cast<std::uint32_t>(state >> 32U));
        // Random bits can form a NaN; those are left out, while infinities and subnormals stay in.
        if (!std::isnan(v)) {
            values.push_back(v);
        }
    }
    int mismatches = 0;
    for (float v : values) {
        const std::string want = viaToChars(v);
        const std::string got = viaDigits(v);
        // The count goes up only when the texts differ, and goes on past the ten that are printed,
        // so a broad failure shows its size without flooding the log.
        if (want != got && ++mismatches <= 10) {
            ADD_FAILURE() << "bits " << std::bit_cast<std::uint32_t>(v) << ": to_chars " << want
                          << ", portable " << got;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(FloatText, WriteReportsTooSmallBuffer) {
    char buf[3];
    // "0.125" needs five characters and the buffer has three, so both writers must return null.
    EXPECT_EQ(writeShortestFromDigits(buf, buf + sizeof buf, 0.125F), nullptr);
    EXPECT_EQ(writeShortest(buf, buf + sizeof buf, 0.125F), nullptr);
}

// strtod takes more than from_chars does: leading spaces, a plus sign and hexadecimal. So " 1" and
// "+1" must fail here, and "0x10" must read as 0 and stop at the x. "1e" reads as 1 and stops
// before the e.
TEST(FloatText, ReadingMatchesFromChars) {
    const char* texts[] = {"0",
                           "-0",
                           "0.5",
                           "1e3",
                           "1E-3",
                           "12.",
                           ".5",
                           "-.5",
                           "1e",
                           "1e+",
                           "1e+2x",
                           "+1",
                           " 1",
                           "0x10",
                           "abc",
                           "",
                           "-",
                           ".",
                           "1e400",
                           "1e-400",
                           "3.4028236e38",
                           "7e-46",
                           "0.30000000000000004",
                           "123456789012345678901234567890",
                           "1.5e-7"};
    for (const char* t : texts) {
        const std::string s(t);
        const char* first = s.data();
        const char* last = s.data() + s.size();
        // Both types are needed because the range differs: 3.4028236e38 and 7e-46 are ordinary
        // doubles, but as floats the first rounds past the largest value and the second, just
        // under half the smallest subnormal, rounds to zero.
        for (int asFloat = 0; asFloat < 2; ++asFloat) {
            SCOPED_TRACE("'" + s + "' as " + (asFloat != 0 ? "float" : "double"));
            if (asFloat != 0) {
                // None of the texts reads as -7, so a reader that reports success without storing
                // a number is caught.
                float want = -7.0F;
                float got = -7.0F;
                const auto w = std::from_chars(first, last, want);
                const auto g = readNumberWithStrtod(first, last, got);
                EXPECT_EQ(g.ec, w.ec);
                // After an error only the error code is compared; the end position and the value
                // count only on success.
                if (w.ec == std::errc()) {
                    EXPECT_EQ(g.ptr - first, w.ptr - first);
                    // Comparing bits tells -0 from 0, which == would treat as equal.
                    EXPECT_EQ(std::bit_cast<std::uint32_t>(got),
                              std::bit_cast<std::uint32_t>(want));
                }
            } else {
                double want = -7.0;
                double got = -7.0;
                const auto w = std::from_chars(first, last, want);
                const auto g = readNumberWithStrtod(first, last, got);
                EXPECT_EQ(g.ec, w.ec);
                if (w.ec == std::errc()) {
                    EXPECT_EQ(g.ptr - first, w.ptr - first);
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(got),
                              std::bit_cast<std::uint64_t>(want));
                }
            }
        }
    }
}

}  // namespace
}  // namespace ww
