// The comfort settings in play on the real scene: the toggles on the settings screen, the
// clip skipped at once, reduced motion in what is drawn, the system's wish as the default,
// and the settings kept under their own key, never in the game's record.
#include <string>
#include <vector>

#include "../history/history_play.h"
#include "../menu/menu_fixture.h"
#include "comfort/comfort_script.h"
#include "comfort/comfort_settings.h"
#include "platform/animation.h"
#include "platform/key_value_store.h"
#include "view/draw_list.h"

namespace ww::testing {
namespace {

using comfort::ComfortSettings;

// Plays the real menu with the comfort script in its scene, switching settings by taps or by
// calling the script, then reading the outcome from scene objects, the draw list or the store. The
// store outlives game.restart(), which is how the tests tell a kept setting from a default.
// Settings reach the store in game.pause(), beside the game's record under "QQXD". Two tests use
// no fixture: they play whole sessions in separate games and compare the saved records as text.
class Comfort : public MenuFixture {
  protected:
    // findComfort gives null in a scene built with settings.comfort off, so this may be used only
    // with the default settings, which include the script.
    ComfortScript& comfort() { return *findComfort(game.scene()); }
    // Frames from a tap on wish 2's single pull until its result panel is up.
    int framesToResult() {
        // Enough passes for the pull whatever was spent before. The menu must already show wish 2,
        // or its button is not there to tap.
        menu().countBillets = 100;
        tap("PullOne_2");
        int frames = 0;
        // The cap ends the loop if the panel never comes; the caller then sees 1000. A panel still
        // open from an earlier pull would give 0, so closeResult() has to come between two calls.
        while (!visible("BgLoot") && frames < 1000) {
            frame();
            ++frames;
        }
        return frames;
    }
    void closeResult() {
        game.wait(1.0);
        tap("BgLootTap");
        frame(2);
    }
};

// The words expected on the settings screen for one value of menu().language. helpStart is only
// the beginning of the keyboard help, which is compared as a prefix.
struct ToggleWords {
    int language;
    const char* skipText;
    const char* on;
    const char* off;
    const char* helpStart;
};
const ToggleWords kToggleWords[] = {
    {1, "Всегда пропускать ролик призыва", "ВКЛ", "ВЫКЛ", "Клавиатура: Tab"},
    {2, "Always skip the pull clip", "ON", "OFF", "Keyboard: Tab"},
    {3, "总是跳过祈愿动画", "开", "关", "键盘：Tab"},
};

TEST_F(Comfort, TheSettingsScreenTogglesBothInEveryLanguage) {
    for (const ToggleWords& w : kToggleWords) {
        SCOPED_TRACE(w.language);
        game.restart();
        // Language 0 means the first-launch choice is still open and has to be answered before the
        // settings button can be used. On a lap that restores an earlier choice, SetLanguage below
        // does the switching.
        if (menu().language == 0) {
            chooseLanguage(w.language);
        }
        menu().SetLanguage(w.language);
        tap("SettingsButton");
        frame();
        EXPECT_EQ(text("SkipClipToggleText"), w.skipText);
        EXPECT_FALSE(text("ReducedMotionToggleText").empty());
        EXPECT_EQ(text("KeysHelpText").rfind(w.helpStart, 0), 0U) << text("KeysHelpText");
        EXPECT_EQ(text("SkipClipToggleState"), w.off);
        EXPECT_EQ(text("ReducedMotionToggleState"), w.off);
        EXPECT_EQ(spriteOf("SkipClipToggle"), "button");

        tap("SkipClipToggle");
        frame();
        EXPECT_EQ(text("SkipClipToggleState"), w.on);
        EXPECT_EQ(spriteOf("SkipClipToggle"), "button_gold");
        // The other toggle must stay off: the two settings are independent.
        EXPECT_EQ(text("ReducedMotionToggleState"), w.off);
        tap("ReducedMotionToggle");
        frame();
        EXPECT_EQ(text("ReducedMotionToggleState"), w.on);
        EXPECT_EQ(spriteOf("ReducedMotionToggle"), "button_gold");
        // Back to the defaults for the next language.
        tap("SkipClipToggle");
        tap("ReducedMotionToggle");
        frame();
        EXPECT_EQ(text("SkipClipToggleState"), w.off);
        EXPECT_EQ(text("ReducedMotionToggleState"), w.off);
    }
    // The language page has none of it.
    tap("SettingsScript.BT_Heroes");
    EXPECT_FALSE(visible("SkipClipToggle"));
}

TEST_F(Comfort, SkippingTheClipShowsTheResultAsSoonAsTheSkipButtonWould) {
    chooseLanguage(2);
    // The index counts from 0, so 1 is wish 2, the one framesToResult() pulls on.
    menu().ChangeWish(1);
    frame();
    const int watched = framesToResult();
    EXPECT_GT(watched, 60) << "the clip plays when nobody asked to skip it";
    closeResult();

    comfort().ToggleSkipClip();
    EXPECT_EQ(framesToResult(), 2) << "the frame of the tap, then the result";
    closeResult();
}

TEST(ComfortSkip, PlaysTheSameAsAPlayerWhoPressesSkipAtOnce) {
    // Single pulls and a ten-pull on two wishes, the same seed: with the setting on, and
    // with the skip button pressed in the frame of each pull instead.
    auto play = [](bool setting) {
        HeadlessGame game;
        game.frames(1);
        EXPECT_EQ(game.click("FirstLaunchEn"), ClickResult::Clicked);
        game.frames(1);
        if (setting) {
            findComfort(game.scene())->ToggleSkipClip();
        }
        for (const char* pull : {"PullOne_1", "PullTen_1", "PullOne_1", "PullOne_1"}) {
            EXPECT_EQ(game.click(pull), ClickResult::Clicked) << pull;
            game.frames(1);
            // Both ways run one frame after the pull and one more before the result, so the two
            // sessions differ in nothing but how the clip was skipped.
            if (!setting) {
                EXPECT_EQ(game.click("SkipBg"), ClickResult::Clicked);
            }
            game.frames(1);
            EXPECT_TRUE(game.object("BgLoot").isVisible()) << pull;
            // Steps through the results, and the grid after a ten-pull, until the menu is back.
            // The limit of 12 keeps a stuck panel from hanging the test.
            for (int step = 0; step < 12 && !game.object("MenuBg").isVisible(); ++step) {
                game.wait(1.0);
                game.click(game.object("GridClose").isVisible() ? "GridClose" : "BgLootTap");
            }
            game.frames(2);
        }
        game.pause();
        return game.store().getString("QQXD");
    };
    const std::string byHand = play(false);
    // Two empty records would also be equal, so this first proves that the pulls were played and
    // saved: 1 + 10 + 1 + 1 = 13.
    EXPECT_NE(byHand.find("\"countWarp_1\":13"), std::string::npos) << byHand;
    EXPECT_EQ(play(true), byHand);
}

TEST_F(Comfort, ReducedMotionHoldsTheRevealStillAndTheClipOnItsLastFrame) {
    chooseLanguage(2);
    comfort().ToggleReducedMotion();
    menu().countBillets = 100;
    tap("PullOne_1");
    frame();
    const VideoPlayer& player = *menu().BgSummon;
    ASSERT_TRUE(player.isPlaying());
    // The player itself is not yet at its last frame, though the last frame is what must be drawn:
    // reduced motion changes the picture and leaves playback, and so the timing, alone.
    ASSERT_LT(player.frame(), player.frameCount() - 1);
    DrawList list = buildDrawList(game.scene());
    bool clipSeen = false;
    for (const DrawItem& item : list.items) {
        if (item.kind == DrawKind::ClipFrame) {
            clipSeen = true;
            EXPECT_EQ(item.clipFrame, player.frameCount() - 1);
        }
    }
    // Without this the loop would pass on a list that holds no clip at all.
    EXPECT_TRUE(clipSeen);

    while (!visible("BgLoot")) {
        frame();
    }
    frame(3);
    // Both animations must still be running, otherwise the objects would be at rest anyway and the
    // check below would prove nothing.
    ASSERT_TRUE(menu().BlockNameLootAnimation->isPlaying());
    ASSERT_TRUE(menu().LightAnim2->isPlaying());
    // Every picture and text of the panel stands where the layout puts it, at its size;
    // only its opacity may still be coming up.
    list = buildDrawList(game.scene());
    for (const char* name : {"NameLoot", "LightAnim2Image", "LootBook", "StarsLoot"}) {
        const SceneObject& o = game.object(name);
        bool found = false;
        for (const DrawItem& item : list.items) {
            if (item.rect == o.rect()) {
                found = true;
            }
        }
        EXPECT_TRUE(found) << name << " moved or grew";
    }
    // The same moment without reduced motion: the name block is still flying in.
    comfort().ToggleReducedMotion();
    list = buildDrawList(game.scene());
    bool nameAtRest = false;
    for (const DrawItem& item : list.items) {
        nameAtRest = nameAtRest ||
                     (item.kind == DrawKind::Text && item.rect == game.object("NameLoot").rect());
    }
    EXPECT_FALSE(nameAtRest);
}

TEST_F(Comfort, TheSystemsWishIsTheDefaultUntilThePlayerChooses) {
    chooseLanguage(2);
    EXPECT_FALSE(comfort().reducedMotion());
    comfort().setSystemPrefersReducedMotion(true);
    EXPECT_TRUE(comfort().reducedMotion());
    EXPECT_TRUE(reducedMotionIn(game.scene()));
    game.pause();
    EXPECT_FALSE(game.store().hasKey(ComfortSettings::kStoreKey))
        << "nothing chosen, nothing saved";

    // The toggle flips the value in force, here true from the system, so the player's stored
    // choice becomes false. That makes it a choice to save, and after the restart it outweighs the
    // system's wish.
    comfort().ToggleReducedMotion();  // the player turns it off on a system that asks for it
    game.pause();
    game.restart();
    comfort().setSystemPrefersReducedMotion(true);
    EXPECT_FALSE(comfort().reducedMotion());
}

TEST_F(Comfort, SettingsAreKeptUnderTheirOwnKeyAtTheSamePauseAndNeverInTheRecord) {
    chooseLanguage(2);
    game.pause();
    const std::string record = game.store().getString("QQXD");
    auto& memory = dynamic_cast<MemoryStore&>(game.store());
    int writes = memory.writes();
    game.pause();
    // The one write is the record, which is saved at each pause even when nothing in it changed.
    EXPECT_EQ(memory.writes(), writes + 1) << "unchanged settings are not written";

    comfort().ToggleSkipClip();
    writes = memory.writes();
    game.pause();
    EXPECT_EQ(memory.writes(), writes + 2) << "the record and the settings, in one pause";
    EXPECT_EQ(game.store().getString("QQXD"), record);
    const auto saved = ComfortSettings::parse(game.store().getString(ComfortSettings::kStoreKey));
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->skipClip);
    // Empty means the player never chose, which is not the same as a chosen false: only an empty
    // value lets the system's wish decide.
    EXPECT_FALSE(saved->reducedMotion.has_value());

    game.restart();
    EXPECT_TRUE(comfort().skipClip());
}

TEST_F(Comfort, AnUnreadableTextLeavesTheDefaultsAndIsNotOverwrittenUnasked) {
    const std::string damaged = "{\"version\":7}";
    // Valid JSON with an unknown version. It is stored before the restart because the settings are
    // read when the game starts.
    game.store().setString(ComfortSettings::kStoreKey, damaged);
    game.restart();
    EXPECT_FALSE(comfort().skipClip());
    EXPECT_TRUE(game.log().contains(
        "Comfort settings: the comfort settings have a version this game does not read; the "
        "defaults are used"));
    // The defaults now in use were not chosen by the player, so the pause leaves the stored text
    // alone.
    game.pause();
    EXPECT_EQ(game.store().getString(ComfortSettings::kStoreKey), damaged);
}

TEST(ComfortRecord, TheRecordSavedAtEveryPauseIsByteForByteTheSameWithoutComfort) {
    std::vector<std::string> with;
    std::vector<std::string> without;
    HeadlessOptions off;
    off.settings.comfort = false;
    HeadlessGame plain(off);
    ASSERT_EQ(findComfort(plain.scene()), nullptr);
    // Both sessions get the same arguments and collect the record through the callback, so the two
    // lists can be compared save by save.
    playLongSession(plain, 400, 5, [&] { without.push_back(plain.store().getString("QQXD")); });

    HeadlessGame kept;
    ASSERT_NE(findComfort(kept.scene()), nullptr);
    playLongSession(kept, 400, 5, [&] { with.push_back(kept.store().getString("QQXD")); });

    // Guards against a session that saved little or nothing, where equal lists would mean nothing.
    ASSERT_GT(with.size(), 30U);
    ASSERT_EQ(with, without);
    EXPECT_FALSE(kept.store().hasKey(ComfortSettings::kStoreKey));
}

}  // namespace
}  // namespace ww::testing
