// Pull clips as the pull screen plays them: right length and rate, frames that
// move, the same frame every time, and an ending whose colour tells the rarity.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "content/clips.h"
#include "picture_test_util.h"

namespace {

using namespace ww::content;
using namespace ww::content::testing;

// Paints the three pull clips frame by frame and judges them by numbers. Loops take their length
// from clipInfo, so they follow a clip whose length changes within the allowed range. Movement is
// measured by byte equality between neighbouring frames and by thumbnail differences across the
// clip, while meanColour boils a frame down to average channels so that the endings can be
// compared between rarities.
const char* const kClips[] = {"clip_3star", "clip_4star", "clip_5star"};

struct Mean {
    double r = 0, g = 0, b = 0;
    // The weights add up to 1, so luma stays on the channels' 0 to 255 scale: full green alone
    // gives about 150, full blue alone about 29.
    double luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

Mean meanColour(const Picture& p) {
    Mean m;
    // Samples are divided by the pixel count as they are added, so the sums end up as averages.
    // Alpha is left out.
    const double n = static_cast<double>(p.width) * p.height;
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
        m.r += p.rgba[i] / n;
        m.g += p.rgba[i + 1] / n;
        m.b += p.rgba[i + 2] / n;
    }
    return m;
}

TEST(Clips, LastBetweenThreeAndFiveSecondsAtThirtyFps) {
    for (const char* name : kClips) {
        const ClipInfo info = clipInfo(name);
        // At 30 frames a second, 90 frames last three seconds and 150 last five.
        EXPECT_GE(info.frameCount, 90) << name;
        EXPECT_LE(info.frameCount, 150) << name;
        EXPECT_DOUBLE_EQ(info.fps, 30.0) << name;
    }
    // Names must match exactly: a trailing space or a change of case is refused just like a star
    // count that has no clip.
    for (const char* bad : {"", "clip_2star", "clip_6star", "clip_5star ", "CLIP_3STAR"}) EXPECT_THROW(clipInfo(bad), std::invalid_argument) << bad;
}

TEST(Clips, FramesAreOpaqueDeterministicAndKeepMoving) {
    for (const char* name : kClips) {
        SCOPED_TRACE(name);
        const int frames = clipInfo(name).frameCount;
        Picture prev;
        int still = 0;
        for (int f = 0; f < frames; ++f) {
            Picture p = paintClipFrame(name, f, 54, 96);
            ASSERT_EQ(p.width, 54);
            ASSERT_EQ(p.height, 96);
            ASSERT_EQ(p.rgba.size(), 54u * 96u * 4u);
            for (std::size_t i = 3; i < p.rgba.size(); i += 4) ASSERT_EQ(p.rgba[i], 255) << "frame " << f;
            // Frame 0 has no predecessor, and prev is still empty then, so counting starts at
            // frame 1.
            if (f > 0 && p.rgba == prev.rgba) ++still;
            prev = std::move(p);
        }
        // Integer division sets the allowance: a 90-frame clip may repeat 4 frames, a 150-frame
        // clip 7.
        EXPECT_LE(still, frames / 20) << "too many frames identical to the one before";
        const Picture first = paintClipFrame(name, 0, 108, 192);
        const Picture mid = paintClipFrame(name, frames / 2, 108, 192);
        const Picture last = paintClipFrame(name, frames - 1, 108, 192);
        EXPECT_EQ(mid.rgba, paintClipFrame(name, frames / 2, 108, 192).rgba);
        EXPECT_GT(meanAbsDiff(thumbnail(first, 12, 24), thumbnail(mid, 12, 24)), 1.0);
        EXPECT_GT(meanAbsDiff(thumbnail(first, 12, 24), thumbnail(last, 12, 24)), 3.0);
    }
}

TEST(Clips, EndingsShowTheRarity) {
    // Indexed by star count itself, so slots 0 to 2 stay at zero and unused.
    Mean end[6];
    for (int stars = 3; stars <= 5; ++stars) {
        const std::string name = "clip_" + std::to_string(stars) + "star";
        const int frames = clipInfo(name).frameCount;
        // Average the last five frames, not just one.
        for (int f = frames - 5; f < frames; ++f) {
            // Each of the five frames adds a fifth of its mean; in a 90-frame clip these are
            // frames 85 to 89.
            const Mean m = meanColour(paintClipFrame(name, f, 108, 192));
            end[stars].r += m.r / 5;
            end[stars].g += m.g / 5;
            end[stars].b += m.b / 5;
        }
        // Before the burst every clip looks alike, so the opening can't give it away.
        const Mean open = meanColour(paintClipFrame(name, 0, 108, 192));
        EXPECT_LT(open.luma(), 30) << name;
    }
    EXPECT_GT(end[3].b, end[3].r);                                   // blue
    EXPECT_GT(end[4].b, end[4].g);                                   // purple: red and blue over green
    EXPECT_GT(end[4].r, end[4].g);
    EXPECT_GT(end[5].r, end[5].b);                                   // gold
    EXPECT_GT(end[5].g, end[5].b);
    EXPECT_GT(end[5].luma(), end[3].luma() * 1.5);                   // a bigger burst
    // Red plus green minus twice blue is 0 for any grey, positive for gold and negative for blue,
    // so brightness alone can't pass this. A mean of (200, 160, 60) scores 240.
    EXPECT_GT(end[5].r + end[5].g - 2 * end[5].b, end[3].r + end[3].g - 2 * end[3].b + 20);  // more golden
}

TEST(Clips, RejectBadFramesSizesAndNames) {
    const int frames = clipInfo("clip_4star").frameCount;
    EXPECT_THROW(paintClipFrame("clip_4star", -1, 10, 10), std::out_of_range);
    // The frame count is one past the last valid index, so it is refused while frames - 1 still
    // paints.
    EXPECT_THROW(paintClipFrame("clip_4star", frames, 10, 10), std::out_of_range);
    EXPECT_NO_THROW(paintClipFrame("clip_4star", frames - 1, 10, 10));
    EXPECT_THROW(paintClipFrame("clip_4star", 0, 0, 10), std::invalid_argument);
    EXPECT_THROW(paintClipFrame("clip_9star", 0, 10, 10), std::invalid_argument);
}

}  // namespace
