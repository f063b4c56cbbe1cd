// The start-up's own work done on its threads while the window opens changes nothing on
// screen: the first frame drawn from what was painted ahead is, pixel for pixel, the first
// frame drawn without it, for a returning player's store, with the fonts looked up or taken
// from the font cache and the pictures painted or kept from the last start (or painted
// again when what was kept is damaged); painted for another size it is
// left unused; and a start-up whose video never started ends and leaves the store alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../reliability/temp_folder.h"
#include "desktop/desktop_session.h"
#include "desktop/font_chain.h"
#include "desktop/kept_screen.h"
#include "desktop/sdl_system.h"
#include "desktop/snapshot.h"
#include "desktop/startup_work.h"
#include "platform/sprite.h"
#include "state/menu_script.h"
#include "view/window_frame.h"

namespace ww {
namespace {

constexpr int kWidth = 432;  // the window SDL's dummy driver gets: the layout letterboxed
constexpr int kHeight = 768;

struct Drawn {
    FramePixels pixels;
    RenderStats stats;
    bool fontsFromCache = false;
    bool picturesKept = false;
    bool textsKept = false;
};

// The first frame's logic as the window runs it.
struct FirstFrameRunner {
    FramePacer pacer;
    std::unique_ptr<InputMapper> mapper;
    std::vector<DriverEvent> pending;
    DrawList run(DesktopSession& s) {
        mapper = std::make_unique<InputMapper>(s.scene(), s.engine());
        return runWindowFrame(s.engine(), s.scene(), pacer, *mapper, pending, 0.0, false).list;
    }
};

// Drawn as the window's renderer draws it, on a software renderer of the window's size.
Drawn drawFirstFrame(const Scene& scene, Renderer::Ahead* ahead) {
    Snapshot snapshot(true, kWidth, kHeight);
    snapshot.setPainterThreads(2);
    if (ahead != nullptr) {
        snapshot.takeAhead(std::move(*ahead));
    }
    snapshot.render(scene);
    return {snapshot.pixels(), snapshot.stats()};
}

class Startup : public ::testing::Test {
  protected:
    void SetUp() override {
        options_.dataDir = folder_.path();
        // A returning player: a language chosen and saved, so the menu shows.
        DesktopSession first(options_);
        first.menu().language = 2;
        first.pause();
    }

    Drawn drawnWithout() {
        DesktopSession session(options_);
        FirstFrameRunner frame;
        (void)frame.run(session);
        return drawFirstFrame(session.scene(), nullptr);
    }

    Drawn drawnAhead(PixelSize paintedFor) {
        FirstFrameRunner frame;
        StartupWork work(
            options_, std::chrono::steady_clock::now(),
            [&](DesktopSession& s) { return frame.run(s); }, caches_);
        work.paintFor(paintedFor);
        StartupWork::Ready ready = work.finish();
        EXPECT_GE(ready.phases.size(), 4U);
        // One chain of fonts at a time (each lets fontconfig go when it goes); the texts
        // painted ahead are pictures already.
        ready.fonts.reset();
        Drawn drawn = drawFirstFrame(ready.session->scene(), &ready.ahead);
        const auto had = [&](const char* phase) {
            return std::any_of(ready.phases.begin(), ready.phases.end(),
                               [&](const StartupPhase& p) { return p.name == phase; });
        };
        drawn.fontsFromCache = had("fontcache");
        drawn.picturesKept = had("kept");
        drawn.textsKept = had("kepttexts");
        return drawn;
    }

    SdlSystem sdl_{0};
    testing::TempFolder folder_;
    SessionOptions options_;
    testing::TempFolder cacheFolder_;
    StartupCaches caches_{cacheFolder_ / "fonts", cacheFolder_ / "first-frame",
                          cacheFolder_ / "first-texts", cacheFolder_ / "first-screen"};
};

TEST_F(Startup, TheFirstFramePaintedAheadIsTheFirstFrameDrawnWithoutIt) {
    const Drawn without = drawnWithout();
    EXPECT_EQ(without.stats.fromAhead, 0);
    ASSERT_GT(without.stats.spritesPainted, 5);
    ASSERT_GT(without.stats.textsRasterised, 5);

    const Drawn ahead = drawnAhead({kWidth, kHeight});
    EXPECT_FALSE(ahead.fontsFromCache);  // the first start asks fontconfig
    // Every picture and text of the frame came from the threads, none was made here.
    EXPECT_EQ(ahead.stats.fromAhead, ahead.stats.spritesPainted + ahead.stats.textsRasterised);
    EXPECT_EQ(ahead.stats.spritesPainted, without.stats.spritesPainted);
    EXPECT_EQ(ahead.stats.textsRasterised, without.stats.textsRasterised);
    ASSERT_EQ(ahead.pixels.width, kWidth);
    EXPECT_TRUE(ahead.pixels.rgba == without.pixels.rgba);

    // A returning start takes the fonts and the pictures from what the first one kept, and
    // draws the same.
    const Drawn cached = drawnAhead({kWidth, kHeight});
    EXPECT_TRUE(cached.fontsFromCache);
    EXPECT_TRUE(cached.picturesKept);
    EXPECT_TRUE(cached.textsKept);
    EXPECT_EQ(cached.stats.fromAhead, ahead.stats.fromAhead);
    EXPECT_TRUE(cached.pixels.rgba == without.pixels.rgba);

    // Kept pictures and texts damaged on the disk: made again, the same frame.
    for (const auto& file : {*caches_.pictures, *caches_.texts}) {
        std::string kept = testing::readBytes(file);
        kept[kept.size() / 2] = static_cast<char>(kept[kept.size() / 2] ^ 0x40);
        testing::writeBytes(file, kept);
    }
    const Drawn damaged = drawnAhead({kWidth, kHeight});
    EXPECT_FALSE(damaged.picturesKept);
    EXPECT_FALSE(damaged.textsKept);
    EXPECT_TRUE(damaged.pixels.rgba == without.pixels.rgba);

    // Painted for a window that came out another size: nothing of it is used.
    const Drawn elsewhere = drawnAhead({kWidth + 10, kHeight});
    EXPECT_EQ(elsewhere.stats.fromAhead, 0);
    EXPECT_TRUE(elsewhere.pixels.rgba == without.pixels.rgba);
}

TEST_F(Startup, TheFirstFrameComposedAheadIsTheFirstFrameDrawnWithoutIt) {
    const Drawn without = drawnWithout();
    const auto start = [&](PixelSize paintedFor, bool compose) {
        FirstFrameRunner frame;
        int sessions = 0;
        StartupWork::Ready ready;
        {
            StartupWork work(
                options_, std::chrono::steady_clock::now(),
                [&](DesktopSession& s) {
                    ++sessions;
                    return frame.run(s);
                },
                caches_);
            work.paintFor(paintedFor, compose);
            // Time for the composing thread to take both sides' work before finish() is
            // asked (the window takes longer than all of it): finish() starts nothing more.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ready = work.finish();
        }
        EXPECT_EQ(sessions, 1);
        EXPECT_EQ(std::any_of(ready.phases.begin(), ready.phases.end(),
                              [](const StartupPhase& p) { return p.name == "compose"; }),
                  compose);
        ready.fonts.reset();  // one chain of fonts at a time
        return ready;
    };
    // The first start paints everything, the second takes what it kept: the same frame,
    // and the window's own drawing of the next frame, from what was painted ahead, too.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        StartupWork::Ready ready = start({kWidth, kHeight}, true);
        ASSERT_TRUE(ready.composed.has_value());
        EXPECT_EQ(ready.composed->stats.fromAhead,
                  without.stats.spritesPainted + without.stats.textsRasterised);
        Snapshot window(true, kWidth, kHeight);
        window.setPainterThreads(2);
        window.takeAhead(std::move(ready.ahead));
        ASSERT_TRUE(window.showComposed(*ready.composed));
        EXPECT_TRUE(window.pixels().rgba == without.pixels.rgba);
        window.render(ready.session->scene());
        EXPECT_EQ(window.stats().fromAhead, ready.composed->stats.fromAhead);
        EXPECT_TRUE(window.pixels().rgba == without.pixels.rgba);
    }

    // Composed for a window that came out another size: not shown.
    const StartupWork::Ready elsewhere = start({kWidth + 10, kHeight}, true);
    ASSERT_TRUE(elsewhere.composed.has_value());
    Snapshot window(true, kWidth, kHeight);
    EXPECT_FALSE(window.showComposed(*elsewhere.composed));
    EXPECT_EQ(window.framesRendered(), 0);

    // Not asked to compose: nothing composed.
    EXPECT_FALSE(start({kWidth, kHeight}, false).composed.has_value());
}

TEST_F(Startup, AReturningStartShowsTheScreenTheLastOneKeptOnlyIfItIsItsFirstFrame) {
    const Drawn without = drawnWithout();
    const PixelSize size{kWidth, kHeight};
    std::vector<std::uint8_t> shown = without.pixels.rgba;  // as kept: B, G, R, A
    for (std::size_t i = 0; i + 3 < shown.size(); i += 4) {
        std::swap(shown[i], shown[i + 2]);
    }
    // What a start finds kept for `output`, and whether it is that start's first frame.
    struct Found {
        bool kept = false;
        bool isFirstFrame = false;
        std::vector<std::uint8_t> bytes;
    };
    const auto start = [&](PixelSize output, const std::vector<std::uint8_t>* keep) {
        FirstFrameRunner frame;
        StartupWork work(
            options_, std::chrono::steady_clock::now(),
            [&](DesktopSession& s) { return frame.run(s); }, caches_);
        work.paintFor(size);
        Found found;
        if (const auto screen = work.keptScreen(output)) {
            found.kept = true;
            found.isFirstFrame = work.firstFrameIs(*screen);
            found.bytes.assign(screen->bgra, screen->bgra + shown.size());
        }
        if (keep != nullptr) {
            work.keepScreen(*keep, size);
        }
        (void)work.finish();
        return found;
    };

    EXPECT_FALSE(start(size, &shown).kept);  // the first start finds nothing, keeps its own
    const Found returning = start(size, nullptr);
    ASSERT_TRUE(returning.kept);
    EXPECT_TRUE(returning.isFirstFrame);
    EXPECT_TRUE(returning.bytes == shown);
    EXPECT_FALSE(start({kWidth + 10, kHeight}, nullptr).kept);  // the window came out another size

    // The store changed since: the first frame is another one (the counts on the menu), and
    // the kept screen is not it.
    {
        DesktopSession session(options_);
        session.menu().countBillets += 5;
        session.pause();
    }
    const Found changed = start(size, nullptr);
    EXPECT_TRUE(changed.kept);
    EXPECT_FALSE(changed.isFirstFrame);

    // Damaged on the disk: nothing kept.
    std::string kept = testing::readBytes(*caches_.screen);
    kept[kept.size() / 2] = static_cast<char>(kept[kept.size() / 2] ^ 0x40);
    testing::writeBytes(*caches_.screen, kept);
    EXPECT_FALSE(start(size, nullptr).kept);
}

TEST(KeptScreen, EveryFieldTheRendererDrawsFromNamesTheScreen) {
    Sprite star("star");
    Sprite moon("moon");
    DrawList base;
    DrawItem picture;
    picture.sprite = &star;
    picture.rect = {10.0F, 20.0F, 30.0F, 40.0F};
    DrawItem text;
    text.kind = DrawKind::Text;
    text.text = "Wish";
    text.layoutRect = {0.0F, 0.0F, 100.0F, 50.0F};
    base.items = {picture, text};
    const std::string digest = drawListDigest(base, {432, 768});
    EXPECT_EQ(drawListDigest(base, {432, 768}), digest);

    const std::vector<std::pair<const char*, std::function<void(DrawList&)>>> changes = {
        {"kind", [](DrawList& l) { l.items[0].kind = DrawKind::Slider; }},
        {"rect", [](DrawList& l) { l.items[0].rect.w += 0.5F; }},
        {"tint", [](DrawList& l) { l.items[0].tint.a = 0.5F; }},
        {"sprite", [&](DrawList& l) { l.items[0].sprite = &moon; }},
        {"clip name", [](DrawList& l) { l.items[0].clipName = "pull"; }},
        {"clip frame", [](DrawList& l) { l.items[0].clipFrame = 3; }},
        {"slider", [](DrawList& l) { l.items[0].value = 0.25F; }},
        {"text", [](DrawList& l) { l.items[1].text = "Wishes"; }},
        {"text size", [](DrawList& l) { l.items[1].style.size = 41.0F; }},
        {"text colour", [](DrawList& l) { l.items[1].style.color.g = 0.0F; }},
        {"alignment", [](DrawList& l) { l.items[1].style.align = TextAlign::Left; }},
        {"bold", [](DrawList& l) { l.items[1].style.bold = true; }},
        {"wrap", [](DrawList& l) { l.items[1].style.wrap = false; }},
        {"text box", [](DrawList& l) { l.items[1].layoutRect.h = 51.0F; }},
        {"settled", [](DrawList& l) { l.items[0].settled = false; }},
        {"order", [](DrawList& l) { std::swap(l.items[0], l.items[1]); }},
        {"one more", [](DrawList& l) { l.items.push_back(l.items[0]); }},
        // A name's end moved into the next name: the same characters, another list.
        {"split",
         [](DrawList& l) {
             l.items[1].text = "W";
             l.items[1].clipName = "ish";
         }},
    };
    for (const auto& [what, change] : changes) {
        DrawList changed = base;
        change(changed);
        EXPECT_NE(drawListDigest(changed, {432, 768}), digest) << what;
    }
    EXPECT_NE(drawListDigest(base, {433, 768}), digest);
    EXPECT_NE(keptScreenName(digest, fontsDigest("a")), keptScreenName(digest, fontsDigest("b")));
}

TEST_F(Startup, AStartUpWhoseWindowNeverOpenedEndsWithoutTouchingTheStore) {
    const auto listing = [&] {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(folder_.path())) {
            files[e.path().filename().string()] = testing::readBytes(e.path());
        }
        return files;
    };
    const auto before = listing();
    ASSERT_FALSE(before.empty());
    {
        // SDL's video failed: no size was ever given, the fonts' thread gives up, and the
        // session (and with it the store) was never opened.
        FirstFrameRunner frame;
        StartupWork work(
            options_, std::chrono::steady_clock::now(),
            [&](DesktopSession& s) { return frame.run(s); }, caches_);
    }
    EXPECT_EQ(listing(), before);

    // A new player's folder is not even made.
    SessionOptions fresh = options_;
    fresh.dataDir = folder_ / "not-yet";
    {
        FirstFrameRunner frame;
        StartupWork work(
            fresh, std::chrono::steady_clock::now(),
            [&](DesktopSession& s) { return frame.run(s); }, caches_);
    }
    EXPECT_FALSE(std::filesystem::exists(*fresh.dataDir));
}

}  // namespace
}  // namespace ww
