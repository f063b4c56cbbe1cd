// The pity line and the odds screen as the real renderer draws them, in every language,
// through a script's `screenshot FILE`: the pictures are written, not blank, free of
// missing-glyph boxes, and show the words on the menu's plate and the chart's columns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "desktop/snapshot.h"
#include "headless/headless_game.h"
#include "headless/script_runner.h"
#include "platform/scene.h"
#include "shots_folder.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

// Pixels of the area that are near the given colour, as a share of the area.
double shareNear(const FramePixels& f, const Rect& area, int r, int g, int b) {
    long near = 0;
    long all = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x) {
            const std::size_t i =
                (static_cast<std::size_t>(y) * 1080U + static_cast<std::size_t>(x)) * 4;
            const int d =
                std::abs(f.rgba[i] - r) + std::abs(f.rgba[i + 1] - g) + std::abs(f.rgba[i + 2] - b);
            near += d < 90 ? 1 : 0;
            ++all;
        }
    }
    return static_cast<double>(near) / static_cast<double>(all);
}

class OddsScreenshots : public ::testing::Test {
  protected:
    void SetUp() override { installDesktopCommands(runner, game, snapshot, false); }

    void play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream errors;
        ASSERT_EQ(runner.run(in, "odds shots", errors), 0) << errors.str();
    }
    // The script's own command takes the picture; it is then checked as a player looks.
    FramePixels shot(const std::string& name) {
        const fs::path file = out / (name + ".png");
        play("screenshot " + file.string() + "\n");
        EXPECT_GT(fs::file_size(file), 5000U) << name;
        FramePixels f = snapshot.pixels();
        std::set<std::uint32_t> colours;
        for (std::size_t i = 0; i + 3 < f.rgba.size(); i += 4 * 997) {
            colours.insert(static_cast<std::uint32_t>(f.rgba[i]) << 16 |
                           static_cast<std::uint32_t>(f.rgba[i + 1]) << 8 | f.rgba[i + 2]);
        }
        EXPECT_GT(colours.size(), 40U) << name << " is (nearly) blank";
        EXPECT_EQ(snapshot.stats().missingGlyphs, 0) << name << " shows missing-glyph boxes";
        return f;
    }

    testing::ShotsFolder shots{"odds"};
    const fs::path& out = shots.path();
    Snapshot snapshot;
    HeadlessGame game;
    std::ostringstream log;
    ScriptRunner runner{game, log};
};

TEST_F(OddsScreenshots, TheMenuLineAndTheOddsScreenInEveryLanguage) {
    const char* buttons[3] = {"FirstLaunchRu", "FirstLaunchEn", "FirstLaunchZh"};
    const char* languages[3] = {"SettingsRu", "SettingsEn", "SettingsZh"};
    const char* suffix[3] = {"ru", "en", "zh"};
    play(std::string("frames 1\nclick ") + buttons[0] + "\nframes 2\n");
    const Rect words = game.object("PityText").rect();
    const Rect chart{150.0F, 720.0F, 840.0F, 320.0F};
    for (int l = 0; l < 3; ++l) {
        SCOPED_TRACE(suffix[l]);
        play(std::string("click SettingsButton\nclick SettingsScript.BT_Heroes\nclick ") +
             languages[l] + "\nclick SettingsClose\nframes 2\n");
        // Wish 1, with its guarantee, then wish 5, with a featured item and rate-ups.
        const FramePixels menu = shot(std::string("pity_line_wish1_") + suffix[l]);
        EXPECT_GT(shareNear(menu, words, 255, 255, 255), 0.03) << "no words on the plate";
        play("click OddsButton\nframes 2\n");
        const FramePixels wishOne = shot(std::string("odds_wish1_") + suffix[l]);
        EXPECT_GT(shareNear(wishOne, chart, 255, 199, 82), 0.05) << "no five-star columns";
        play("click OddsClose\nclick nextPage\nframes 2\n");
        shot(std::string("pity_line_wish5_") + suffix[l]);
        play("click OddsButton\nclick OddsTenTab\nclick OddsUnitPasses\nframes 2\n");
        const FramePixels five = shot(std::string("odds_wish5_ten_") + suffix[l]);
        EXPECT_GT(shareNear(five, chart, 173, 128, 255), 0.05) << "no featured columns";
        play(
            "click OddsSingleTab\nclick OddsUnitPulls\nclick OddsClose\nclick prevPage\nframes "
            "2\n");
    }
}

}  // namespace
}  // namespace ww
