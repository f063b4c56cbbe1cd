// The cache folder follows the desktop's rules, and its files are read whole or not at all
// and replaced whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "os/cache_file.h"
#include "temp_folder.h"

namespace ww {
namespace {

TEST(CacheFolder, FollowsXdgCacheHomeThenHomeAndIgnoresRelativeOnes) {
    struct Case {
        std::map<std::string, std::string> env;
        std::optional<std::filesystem::path> folder;
    };
    const Case cases[] = {
        {{{"XDG_CACHE_HOME", "/c"}, {"HOME", "/h"}}, "/c/wishwell"},
        {{{"HOME", "/h"}}, "/h/.cache/wishwell"},
        {{{"XDG_CACHE_HOME", "relative"}, {"HOME", "/h"}}, "/h/.cache/wishwell"},
        {{{"HOME", "relative"}}, std::nullopt},
        {{{"XDG_CACHE_HOME", ""}, {"HOME", ""}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto folder = cacheFolder([&](const char* name) -> std::optional<std::string> {
            const auto it = c.env.find(name);
            return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
        EXPECT_EQ(folder, c.folder);
    }
}

TEST(CacheFile, IsReadWholeWithinItsLimitAndReplacedWhole) {
    testing::TempFolder folder;
    const auto file = folder / "made" / "on" / "demand";
    ASSERT_TRUE(writeCacheFile(file, "first"));
    ASSERT_TRUE(writeCacheFile(file, "second, longer"));
    EXPECT_EQ(readCacheFile(file, 100), "second, longer");
    EXPECT_FALSE(readCacheFile(file, 5));               // above the limit
    EXPECT_FALSE(readCacheFile(folder / "made", 100));  // a folder
    EXPECT_FALSE(readCacheFile(folder / "missing", 100));
    // Nothing of the writing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()),
                            std::filesystem::directory_iterator()),
              1);

    // Small and big files (the latter into pages made at once) come back the same.
    for (const std::size_t size : {std::size_t{1}, std::size_t{3U << 20U}}) {
        std::string bytes(size, 'x');
        bytes.back() = 'y';
        ASSERT_TRUE(writeCacheFile(file, bytes));
        const auto loaded = LoadedFile::read(file, size);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->bytes(), bytes);
        EXPECT_FALSE(LoadedFile::read(file, size - 1));
    }
    EXPECT_FALSE(LoadedFile::read(folder / "made", 1U << 30U));
}

}  // namespace
}  // namespace ww
