// Pictures kept for the next start come back byte for byte under the same build, and a file
// of another build, cut short, damaged or claiming absurd sizes gives nothing at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "desktop/kept_pictures.h"

namespace ww {
namespace {

struct Two {
    std::vector<std::uint8_t> big = std::vector<std::uint8_t>(40 * 30 * 4);
    std::vector<std::uint8_t> small = {1, 2, 3, 255, 4, 5, 6, 255};
    std::vector<KeptPicture> pictures;
    Two() {
        for (std::size_t i = 0; i < big.size(); ++i) {
            big[i] = static_cast<std::uint8_t>(i * 7);
        }
        pictures = {{"wishbg_04", 40, 30, false, big.data()},
                    {"a text", 2, 1, true, small.data(), -3, 4, 1}};
    }
};

// Offsets of the first picture's width field, by the layout the file is written in.
std::size_t firstWidthAt(std::string_view identity) {
    return std::strlen("wishwell first frame 2\n") + 4 + identity.size() + 4 + 4 +
           std::strlen("wishbg_04");
}

TEST(KeptPictures, ComeBackAsTheyWereUnderTheSameBuildOnly) {
    const Two two;
    const std::string id = codeIdentity();
    EXPECT_NE(id.find('='), std::string::npos);  // at least the executable's own entry
    const std::string file = encodeKeptPictures(two.pictures, id);
    const auto back = decodeKeptPictures(file, id);
    ASSERT_EQ(back.size(), 2U);
    EXPECT_EQ(back[0].sprite, "wishbg_04");
    EXPECT_EQ(back[0].width, 40);
    EXPECT_EQ(back[0].height, 30);
    EXPECT_FALSE(back[0].opaque);
    EXPECT_EQ(std::memcmp(back[0].bgra, two.big.data(), two.big.size()), 0);
    EXPECT_TRUE(back[1].opaque);
    EXPECT_EQ(back[1].x, -3);
    EXPECT_EQ(back[1].y, 4);
    EXPECT_EQ(back[1].missing, 1);
    EXPECT_EQ(std::memcmp(back[1].bgra, two.small.data(), two.small.size()), 0);
    EXPECT_TRUE(decodeKeptPictures(file, id + "another build").empty());
}

TEST(KeptPictures, ADamagedOrAbsurdFileGivesNothing) {
    const Two two;
    const std::string id = "build 1\n";
    const std::string good = encodeKeptPictures(two.pictures, id);
    ASSERT_EQ(decodeKeptPictures(good, id).size(), 2U);

    std::vector<std::pair<const char*, std::string>> cases;
    for (std::size_t n = 0; n < good.size(); n += 97) {
        cases.emplace_back("cut short", good.substr(0, n));
    }
    cases.emplace_back("one byte short", good.substr(0, good.size() - 1));
    cases.emplace_back("more after the end", good + "x");
    // Pixels, sum, a text's placing, opacity, the first picture's pixels.
    for (const std::size_t fromEnd : {1, 8, 12, 20, 32, 300}) {
        std::string changed = good;
        changed[good.size() - fromEnd] = static_cast<char>(changed[good.size() - fromEnd] ^ 1);
        cases.emplace_back("a byte changed", changed);
    }
    std::string wide = good;
    wide.replace(firstWidthAt(id), 4, std::string("\xff\xff\x00\x00", 4));
    cases.emplace_back("a picture wider than any screen", wide);
    std::string zero = good;
    zero.replace(firstWidthAt(id), 4, std::string(4, '\0'));
    cases.emplace_back("a picture of no width", zero);
    std::string many = good;
    many.replace(std::strlen("wishwell first frame 2\n") + 4 + id.size(), 4,
                 std::string("\xff\xff\xff\x7f", 4));
    cases.emplace_back("more pictures than a file could hold", many);
    cases.emplace_back("the earlier format", "wishwell first frame 1\n" + good.substr(23));
    for (const auto& [what, bytes] : cases) {
        EXPECT_TRUE(decodeKeptPictures(bytes, id).empty()) << what;
    }
}

}  // namespace
}  // namespace ww
