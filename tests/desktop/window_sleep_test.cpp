// The desktop game's own loop on a clock the test holds: the window sleeps while the screen
// stands still, and what starts as it wakes starts from its beginning and plays at its own
// speed, however long the sleep was.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../reliability/temp_folder.h"
#include "desktop/desktop_session.h"
#include "platform/animation.h"
#include "platform/image.h"
#include "platform/video_player.h"
#include "state/menu_script.h"
#include "view/window_frame.h"

namespace ww {
namespace {

// The window's loop (desktop_game.cpp) with the test's clock in place of the real one:
// it runs a frame when the pacer wants one and otherwise sleeps as long as it may.
class SleepingWindow : public ::testing::Test {
  protected:
    SleepingWindow() : session_(options()), mapper_(session_.scene(), session_.engine()) {}

    SessionOptions options() {
        SessionOptions o;
        o.dataDir = data_.path();
        return o;
    }

    void runUntil(double until) {
        while (now_ < until) {
            step();
            const int sleep = pacer_.sleepMs(now_, session_.scheduler().nextDue());
            now_ = std::min(until, now_ + std::max(1, sleep) / 1000.0);
        }
    }
    // One pass of the loop at the present time; true when a frame ran.
    bool step() {
        if (!pacer_.frameWanted(now_, session_.scheduler().nextDue(), !pending_.empty(), false)) {
            return false;
        }
        (void)runWindowFrame(session_.engine(), session_.scene(), pacer_, mapper_, pending_, now_,
                             false);
        ++frames_;
        return true;
    }
    // A click at the middle of the object, as the window delivers it.
    void tap(const std::string& name) {
        const Rect& r = session_.scene().find(name)->rect();
        for (auto type : {DriverEvent::Type::PointerDown, DriverEvent::Type::PointerUp}) {
            DriverEvent e;
            e.type = type;
            e.x = r.x + r.w / 2;
            e.y = r.y + r.h / 2;
            pending_.push_back(e);
        }
        ASSERT_TRUE(step()) << "input must be served at once";
    }
    [[nodiscard]] bool visible(const std::string& name) {
        return session_.scene().find(name)->isVisible();
    }

    testing::TempFolder data_;
    DesktopSession session_;
    InputMapper mapper_;
    FramePacer pacer_;
    std::vector<DriverEvent> pending_;
    double now_ = 0.0;
    long frames_ = 0;
};

TEST_F(SleepingWindow, APullAfterALongSleepPlaysItsClipFromTheStartAtItsOwnSpeed) {
    runUntil(1.0);
    tap("FirstLaunchEn");
    runUntil(10.0);
    const long before = frames_;
    runUntil(20.0);
    ASSERT_LT(frames_ - before, 20) << "the menu stands still: the window should sleep";

    VideoPlayer& player = *session_.menu().BgSummon;
    tap("PullOne_1");
    ASSERT_TRUE(player.isPlaying());
    EXPECT_EQ(player.frame(), 0);
    const double fps = player.clip()->fps();
    const double clipSeconds = static_cast<double>(player.frameCount()) / fps;
    const double started = now_;

    runUntil(started + 0.5);
    ASSERT_TRUE(player.isPlaying());
    EXPECT_NEAR(static_cast<double>(player.frame()), 0.5 * fps, 2.0);
    while (!visible("BgLoot") && now_ < started + 10.0) {
        runUntil(now_ + 0.01);
    }
    ASSERT_TRUE(visible("BgLoot"));
    EXPECT_NEAR(now_ - started, clipSeconds, 0.2) << "the whole clip, at its own speed";

    // The result is up and its entrance has settled; after another long sleep, closing it
    // and pulling again plays the next clip from its start too.
    runUntil(now_ + 12.0);
    tap("BgLootTap");
    runUntil(now_ + 0.05);
    tap("PullOne_1");
    ASSERT_TRUE(player.isPlaying()) << "the second pull did not start";
    EXPECT_EQ(player.frame(), 0);
}

TEST_F(SleepingWindow, AResultRevealedAfterALongSleepStartsItsEntranceFromTheBeginning) {
    runUntil(1.0);
    tap("FirstLaunchEn");
    runUntil(2.0);
    tap("PullTen_2");
    runUntil(now_ + 0.2);
    tap("SkipBg");
    runUntil(now_ + 3.0);  // the first result has come in and settled
    ASSERT_TRUE(visible("BgLoot"));
    const long before = frames_;
    runUntil(now_ + 10.0);
    ASSERT_LT(frames_ - before, 20);

    Animation& name = *session_.menu().BlockNameLootAnimation;
    tap("BgLootTap");  // the next of the ten
    runUntil(now_ + 1.0 / 60.0);
    EXPECT_TRUE(name.isPlaying()) << "the entrance of the next result ended at once";
    EXPECT_LT(name.elapsed(), 0.1);
}

TEST_F(SleepingWindow, TheKittenSlideshowMovesOnByItselfWhileTheWindowSleepsBetweenPhotos) {
    runUntil(1.0);
    tap("FirstLaunchEn");
    runUntil(5.0);
    session_.scene().find("CatBg")->setShown(true);
    pending_.push_back({});  // a frame to show it, as the press that opens it would give
    pending_.back().type = DriverEvent::Type::PointerMove;
    ASSERT_TRUE(step());

    const Image& photo = *session_.scene().find("KittenPhoto")->get<Image>();
    std::set<const Sprite*> seen{photo.sprite()};
    const long before = frames_;
    for (int k = 0; k < 40; ++k) {
        runUntil(now_ + 0.25);
        seen.insert(photo.sprite());
    }
    EXPECT_GE(seen.size(), 3U) << "ten seconds of slideshow";
    EXPECT_LT(frames_ - before, 60) << "between photos the window sleeps";
}

}  // namespace
}  // namespace ww
