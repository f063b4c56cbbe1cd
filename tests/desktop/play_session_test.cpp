// A whole session played through the window's input path and drawn by the real
// renderer: first launch, a five-star single pull, a ten-pull to its grid, the
// collection and the settings in all three languages. Each frame is checked for what a
// broken renderer gets wrong.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "desktop/snapshot.h"
#include "headless/headless_game.h"
#include "platform/image.h"
#include "platform/sprite.h"
#include "shots_folder.h"
#include "state/menu_script.h"
#include "view/input_mapper.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

struct Average {
    double r = 0, g = 0, b = 0;
};

Average averageOf(const FramePixels& f, const Rect& area) {
    Average a;
    long n = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); y += 3) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); x += 3) {
            const std::size_t i =
                (static_cast<std::size_t>(y) * 1080U + static_cast<std::size_t>(x)) * 4;
            a.r += f.rgba[i];
            a.g += f.rgba[i + 1];
            a.b += f.rgba[i + 2];
            ++n;
        }
    }
    a.r /= static_cast<double>(n);
    a.g /= static_cast<double>(n);
    a.b /= static_cast<double>(n);
    return a;
}

std::ostream& operator<<(std::ostream& o, const Average& a) {
    return o << "(" << a.r << ", " << a.g << ", " << a.b << ")";
}

bool isGold(const Average& a) {
    return a.r > a.b * 1.4 && a.g > a.b * 1.1 && a.r > 90.0;
}

class PlaySession : public ::testing::Test {
  protected:
    void SetUp() override { game.frames(1); }

    void tap(const std::string& name) {
        SceneObject& o = game.object(name);
        ASSERT_TRUE(o.isVisible()) << name << " is not on screen";
        // A player taps the part of the control that can be seen (the banner may cover
        // some of it).
        const Rect& r = o.rect();
        float px = -1;
        float py = -1;
        for (float fy = 0.5F; fy > 0.0F && px < 0; fy -= 0.1F) {
            for (float fx = 0.5F; fx > 0.0F; fx -= 0.1F) {
                for (float sx : {fx, 1.0F - fx}) {
                    if (pressTarget(game.scene(), r.x + r.w * sx, r.y + r.h * fy) == &o) {
                        px = r.x + r.w * sx;
                        py = r.y + r.h * fy;
                    }
                }
            }
        }
        ASSERT_GE(px, 0.0F) << name << " is covered everywhere";
        int clicks = 0;
        Button* b = o.get<Button>();
        ASSERT_NE(b, nullptr) << name;
        const auto id = b->addBinding([&clicks] { ++clicks; });
        game.engine().frame(game.now(), [&] {
            mapper.handle({DriverEvent::Type::PointerDown, px, py});
            mapper.handle({DriverEvent::Type::PointerUp, px, py});
        });
        b->removeBinding(id);
        EXPECT_EQ(clicks, 1) << "the tap on " << name << " did not reach it";
        game.frames(2);
    }
    void press(DriverKey key) {
        game.engine().frame(game.now(), [&] {
            DriverEvent e;
            e.type = DriverEvent::Type::Key;
            e.key = key;
            mapper.handle(e);
        });
        game.frames(2);
    }

    // Draws the frame, writes it, and checks it as a player would look at it.
    FramePixels shot(const std::string& name) {
        snapshot.render(game.scene());
        const fs::path file = out / (name + ".png");
        snapshot.savePng(file);
        EXPECT_GT(fs::file_size(file), 5000U) << name;
        FramePixels f = snapshot.pixels();
        EXPECT_EQ(f.width, 1080) << name;
        EXPECT_EQ(f.height, 1920) << name;
        std::set<std::uint32_t> colours;
        for (std::size_t i = 0; i + 3 < f.rgba.size(); i += 4 * 997) {
            colours.insert(static_cast<std::uint32_t>(f.rgba[i]) << 16 |
                           static_cast<std::uint32_t>(f.rgba[i + 1]) << 8 | f.rgba[i + 2]);
        }
        EXPECT_GT(colours.size(), 40U) << name << " is (nearly) blank";
        EXPECT_EQ(snapshot.stats().missingGlyphs, 0) << name << " shows missing-glyph boxes";
        return f;
    }

    void waitForReveal() { game.wait(6.0); }

    testing::ShotsFolder shots{"play"};
    const fs::path& out = shots.path();
    Snapshot snapshot;
    HeadlessGame game;
    InputMapper mapper{game.scene(), game.engine()};
};

TEST_F(PlaySession, FromFirstLaunchToTheGridAndTheCollectionInEveryLanguage) {
    MenuScript& menu = game.menu();
    shot("first_launch");
    tap("FirstLaunchEn");
    ASSERT_EQ(menu.language, 2);
    shot("menu_en");

    // A five-star single pull on wish 2: the glow behind the result is gold.
    tap("WishButtons[1]");
    game.random().queue(0);
    tap("PullOne_2");
    game.wait(1.0);
    shot("clip");
    waitForReveal();
    ASSERT_TRUE(menu.BgLoot->isVisible());
    shot("five_star");
    // The glow sits behind the picture; the picture is lifted off for one frame to see the
    // glow's colour around the centre, where a broken tint or sprite would show.
    const Rect glow = menu.LightAnim2Image->owner().rect();
    const Rect core{glow.x + glow.w * 0.3F, glow.y + glow.h * 0.3F, glow.w * 0.4F, glow.h * 0.4F};
    auto glowOnly = [&](const std::string& name) {
        const bool hero = menu.LootHeroesObj->isShown();
        const bool card = menu.BookAnimObj->isShown();
        menu.LootHeroesObj->setShown(false);
        menu.BookAnimObj->setShown(false);
        const Average a = averageOf(shot(name), core);
        menu.LootHeroesObj->setShown(hero);
        menu.BookAnimObj->setShown(card);
        return a;
    };
    const Average five = glowOnly("five_star_glow");
    EXPECT_TRUE(isGold(five)) << five;
    press(DriverKey::Confirm);
    ASSERT_FALSE(menu.BgLoot->isVisible());

    // A three-star result's glow is not gold: the check above can tell them apart.
    game.random().queue(999);
    tap("PullOne_2");
    waitForReveal();
    ASSERT_TRUE(menu.BgLoot->isVisible());
    shot("three_star");
    const Average three = glowOnly("three_star_glow");
    EXPECT_FALSE(isGold(three)) << three;
    press(DriverKey::Confirm);

    // A ten-pull: ten results, one tap each once the name has come in, then the grid.
    tap("PullTen_2");
    waitForReveal();
    for (int i = 0; i < 9 && menu.BgLoot->isVisible(); ++i) {
        press(DriverKey::Confirm);
        game.wait(1.0);
    }
    press(DriverKey::Confirm);
    ASSERT_TRUE(menu.GetLootBgEndx10->isVisible());
    shot("grid");
    tap("GridClose");

    // The collection and the settings, in each language.
    const char* languages[3] = {"SettingsRu", "SettingsEn", "SettingsZh"};
    const char* suffix[3] = {"ru", "en", "zh"};
    for (int l = 0; l < 3; ++l) {
        tap("SettingsButton");
        tap("SettingsScript.BT_Heroes");
        tap(languages[l]);
        ASSERT_EQ(menu.language, l + 1);
        shot(std::string("settings_") + suffix[l]);
        press(DriverKey::Back);
        ASSERT_FALSE(game.object("Settings_Bg").isVisible());
        shot(std::string("menu_") + suffix[l]);
        tap("InventoryButton");
        shot(std::string("inventory_cards_") + suffix[l]);
        tap("InventoryScript.BT_Heroes");
        shot(std::string("inventory_heroes_") + suffix[l]);
        press(DriverKey::Back);
        ASSERT_FALSE(game.object("Inventory_Bg").isVisible());
    }
}

TEST(ScriptScreenshots, TheBinaryRendersEveryFrameAndWritesScreenshots) {
    const fs::path dir =
        fs::temp_directory_path() / ("wishwell_script_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path script = dir / "s.txt";
    std::ofstream(script) << "frames 1\nclick FirstLaunchEn\nframes 30\nscreenshot "
                          << (dir / "menu.png").string() << "\n";
    const std::string cmd = std::string(WISHWELL_BINARY) + " --headless --render --script " +
                            script.string() + " > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    ASSERT_TRUE(fs::exists(dir / "menu.png"));
    EXPECT_GT(fs::file_size(dir / "menu.png"), 5000U);
    // A screenshot into a folder that is not there fails the script's line.
    std::ofstream(script) << "screenshot " << (dir / "missing" / "x.png").string() << "\n";
    EXPECT_NE(std::system(cmd.c_str()), 0);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ww
