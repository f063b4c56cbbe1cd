// The end of the pull video as the frame loop sees it: skip button and muted music while
// it plays, the result panel in the first frame after it has stopped.
#include <string>

#include "menu_fixture.h"
#include "platform/audio_source.h"
#include "platform/video_player.h"

namespace ww::testing {
namespace {

class PullVideo : public MenuFixture {
  protected:
    VideoPlayer& player() { return *game.object("Main Camera").get<VideoPlayer>(); }
    bool musicMuted() { return game.object("MenuMusic").get<AudioSource>()->mute(); }
};

TEST_F(PullVideo, APullPlaysItsClipThenShowsTheResult) {
    chooseLanguage(2);
    const int passes = menu().countBillets;
    tap("PullOne_1");
    ASSERT_LT(menu().countBillets, passes) << "the pull did not start";
    ASSERT_TRUE(player().isPlaying());
    EXPECT_FALSE(shown("SkipBg"));  // not before the next frame

    long playingFrames = 0;
    while (player().isPlaying()) {
        frame();
        ++playingFrames;
        ASSERT_TRUE(shown("SkipBg")) << "frame " << playingFrames;
        ASSERT_TRUE(musicMuted()) << "frame " << playingFrames;
        ASSERT_FALSE(shown("BgLoot")) << "frame " << playingFrames;
        ASSERT_LT(playingFrames, 60 * 10) << "the clip never ends";
    }
    EXPECT_GT(playingFrames, 60);

    // The first frame that finds it stopped shows the result; skip and mute stay for it.
    frame();
    EXPECT_TRUE(shown("BgLoot"));
    EXPECT_EQ(player().clip(), nullptr);
    EXPECT_FALSE(menu().pullVideoPending());
    EXPECT_TRUE(shown("SkipBg"));
    EXPECT_TRUE(musicMuted());

    frame();
    EXPECT_FALSE(shown("SkipBg"));
    EXPECT_FALSE(musicMuted());
    EXPECT_TRUE(shown("BgLoot"));
}

TEST_F(PullVideo, SkipEndsTheClipAndTheNextFrameShowsTheResult) {
    chooseLanguage(1);
    tap("PullOne_1");
    frame(10);
    ASSERT_TRUE(player().isPlaying());
    tap("SkipBg");
    EXPECT_FALSE(player().isPlaying());
    EXPECT_FALSE(shown("BgLoot"));
    frame();
    EXPECT_TRUE(shown("BgLoot"));
    EXPECT_FALSE(menu().pullVideoPending());
}

TEST_F(PullVideo, SkipWithTheVideoStoppedDoesNothing) {
    chooseLanguage(1);
    player().setClip(menu().SumVideo.at(1));
    player().setFrame(7);
    menu().SkipVideo();
    EXPECT_EQ(player().frame(), 7);
    frame();
    EXPECT_FALSE(shown("BgLoot"));
    EXPECT_FALSE(shown("SkipBg"));
}

TEST_F(PullVideo, AVideoThatNeverPlaysEndsThePullAtOnce) {
    chooseLanguage(2);
    ASSERT_EQ(player().clip(), nullptr);
    menu().SetSum(3);  // keeps the clip it has: none
    frame();
    EXPECT_TRUE(shown("BgLoot"));
    EXPECT_FALSE(menu().pullVideoPending());
    // Even then the skip button and the mute take their one frame.
    EXPECT_TRUE(shown("SkipBg"));
    EXPECT_TRUE(musicMuted());
    frame();
    EXPECT_FALSE(shown("SkipBg"));
    EXPECT_FALSE(musicMuted());
}

TEST_F(PullVideo, WithoutALanguageTheLoopStillRunsEverythingButTheTexts) {
    frame();
    ASSERT_EQ(menu().language, 0);
    menu().countBillets = 77;
    menu().counCards_3star_2 = 5;
    menu().MenuBgPhone->setSprite(menu().MenuBgSprites.at(13));
    menu().SetSum(0);
    frame();
    EXPECT_EQ(text("countBilletText"), "77");
    EXPECT_EQ(text("CountCards_3Star[1]"), "x5");
    EXPECT_TRUE(shown("SumButton_6"));
    EXPECT_TRUE(shown("SkipBg"));
    EXPECT_TRUE(musicMuted());
    EXPECT_EQ(text("SkipText"), "");
}

}  // namespace
}  // namespace ww::testing
