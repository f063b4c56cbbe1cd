// The comfort settings and the keyboard's focus ring as the game's own renderer draws them:
// the toggles in three languages, and the ring around what the keys have focused.
// WISHWELL_SHOTS_DIR keeps the pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/snapshot.h"
#include "headless/headless_game.h"
#include "shots_folder.h"
#include "state/menu_script.h"
#include "view/input_mapper.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

// Channel averages on the 0 to 255 scale. The fields start at zero because meanOf uses them as
// running sums before dividing.
struct Mean {
    double r = 0, g = 0, b = 0;
};

// Averages each row but only every second column, which is enough for flat areas. The area has to
// lie inside the frame and cover at least one pixel, since the sums are divided by the number of
// samples.
Mean meanOf(const FramePixels& f, Rect area) {
    Mean m;
    long n = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); x += 2) {
            // The row stride is fixed at 1080 pixels of four bytes, so this suits only frames of
            // that width: x 10, y 2 starts at byte (2 * 1080 + 10) * 4 = 8680.
            const std::size_t i =
                (static_cast<std::size_t>(y) * 1080U + static_cast<std::size_t>(x)) * 4;
            m.r += f.rgba[i];
            m.g += f.rgba[i + 1];
            m.b += f.rgba[i + 2];
            ++n;
        }
    }
    m.r /= static_cast<double>(n);
    m.g /= static_cast<double>(n);
    m.b /= static_cast<double>(n);
    return m;
}

// Member order matters: out refers into shots, and mapper is built from game's scene and engine,
// so shots and game must be declared before them.
class ComfortScreens : public ::testing::Test {
  protected:
    void SetUp() override { game.frames(1); }
    // The ring depends on the pointer passed here, not on what the mapper has focused; with null
    // the scene is drawn without it.
    FramePixels shot(const std::string& name, const SceneObject* focus = nullptr) {
        snapshot.render(game.scene(), focus);
        snapshot.savePng(out / (name + ".png"));
        EXPECT_EQ(snapshot.stats().missingGlyphs, 0) << name << " shows missing-glyph boxes";
        return snapshot.pixels();
    }
    // Steps the focus forward until the named control has it. The limit of 40 presses turns an
    // unreachable name into a failure instead of an endless loop.
    void tabTo(const std::string& name) {
        for (int i = 0; i < 40 && (mapper.focused() == nullptr || mapper.focused()->name() != name);
             ++i) {
            key(DriverKey::Next);
        }
        ASSERT_NE(mapper.focused(), nullptr);
        ASSERT_EQ(mapper.focused()->name(), name);
    }
    void key(DriverKey k) {
        DriverEvent e;
        e.type = DriverEvent::Type::Key;
        e.key = k;
        mapper.handle(e);
    }

    testing::ShotsFolder shots{"comfort"};
    const fs::path& out = shots.path();
    Snapshot snapshot;
    HeadlessGame game;
    InputMapper mapper{game.scene(), game.engine()};
};

TEST_F(ComfortScreens, TheTogglesShowTheirStateInColourAndWordsInEveryLanguage) {
    ASSERT_EQ(game.click("FirstLaunchRu"), ClickResult::Clicked);
    game.frames(1);
    ASSERT_EQ(game.click("SettingsButton"), ClickResult::Clicked);
    ASSERT_EQ(game.click("SkipClipToggle"), ClickResult::Clicked);
    const char* suffix[3] = {"ru", "en", "zh"};
    // Languages count from 1, so the suffix index is l - 1. The one click above leaves the first
    // toggle on for all three passes, while the second is never touched.
    for (int l = 1; l <= 3; ++l) {
        game.menu().SetLanguage(l);
        game.frames(2);
        const FramePixels f = shot(std::string("settings_comfort_") + suffix[l - 1]);
        const Rect on = game.object("SkipClipToggle").rect();
        const Rect off = game.object("ReducedMotionToggle").rect();
        // The plates away from their words: gold when on, blue when off.
        const Mean gold = meanOf(f, {on.x + on.w * 0.6F, on.y + 20.0F, 80.0F, on.h - 40.0F});
        const Mean blue = meanOf(f, {off.x + off.w * 0.6F, off.y + 20.0F, 80.0F, off.h - 40.0F});
        EXPECT_GT(gold.r, gold.b + 60.0) << suffix[l - 1];
        EXPECT_GT(blue.b, blue.r + 60.0) << suffix[l - 1];
    }
}

TEST_F(ComfortScreens, TheFocusRingIsDrawnAroundTheFocusedControl) {
    ASSERT_EQ(game.click("FirstLaunchEn"), ClickResult::Clicked);
    game.frames(1);
    tabTo("PullOne_1");
    // Above the button's top edge: the bright band, and the dark line outside it that
    // keeps it readable on the bright sky behind these buttons.
    const Rect r = mapper.focused()->rect();
    // For a button whose top is at y 500, the band samples rows 491 to 493 and the rim rows 486
    // and 487, both over the middle half of the width, clear of the corners.
    const Rect band{r.x + r.w * 0.25F, r.y - 9.0F, r.w * 0.5F, 3.0F};
    const Rect rim{r.x + r.w * 0.25F, r.y - 14.0F, r.w * 0.5F, 2.0F};
    const FramePixels ringed = shot("focus_ring_menu", mapper.focused());
    // The same scene without the focus pointer, so a dark rim in the other picture can only come
    // from the ring.
    const FramePixels bare = shot("no_focus_ring_menu");
    const Mean bright = meanOf(ringed, band);
    EXPECT_GT(bright.r, 230.0);
    EXPECT_GT(bright.g, 210.0);
    EXPECT_LT(bright.b, 150.0);
    EXPECT_LT(meanOf(ringed, rim).r, 60.0);
    EXPECT_GT(meanOf(bare, rim).r, 120.0) << "the sky there is bright without the ring";

    ASSERT_EQ(game.click("SettingsButton"), ClickResult::Clicked);
    game.frames(1);
    tabTo("SkipClipToggle");
    const Rect t = mapper.focused()->rect();
    const Mean onToggle = meanOf(shot("focus_ring_settings", mapper.focused()),
                                 {t.x + t.w * 0.25F, t.y - 9.0F, t.w * 0.5F, 3.0F});
    EXPECT_GT(onToggle.r, 230.0);
    EXPECT_LT(onToggle.b, 150.0);
}

}  // namespace
}  // namespace ww
