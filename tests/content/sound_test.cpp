// Sound as the mixer receives it: the right length, loud enough to hear, never
// clipping, centred on zero, repeatable, and for the menu loop no click at the seam.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "content/clips.h"
#include "content/sound.h"

namespace {

using namespace ww::content;

struct Stats {
    int peak = 0;
    double mean = 0;
    double rmsStep = 0;  // RMS of sample-to-sample change
};

Stats stats(const std::vector<std::int16_t>& s) {
    Stats st;
    double sum = 0, step2 = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        st.peak = std::max(st.peak, std::abs(static_cast<int>(s[i])));
        sum += s[i];
        if (i > 0) step2 += std::pow(static_cast<double>(s[i]) - s[i - 1], 2);
    }
    st.mean = sum / static_cast<double>(s.size());
    st.rmsStep = std::sqrt(step2 / static_cast<double>(s.size() - 1));
    return st;
}

double rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    double e = 0;
    for (std::size_t i = from; i < to; ++i) e += static_cast<double>(s[i]) * s[i];
    return std::sqrt(e / static_cast<double>(to - from));
}

void expectHealthy(const std::vector<std::int16_t>& s, const std::string& what) {
    const Stats st = stats(s);
    EXPECT_LT(st.peak, 32767) << what << " clips";
    EXPECT_GT(st.peak, 8000) << what << " too quiet";
    EXPECT_LT(std::fabs(st.mean), 30.0) << what << " has a DC offset";
}

TEST(MenuMusic, LoopsSeamlesslyForEightToTwentySeconds) {
    for (int rate : {22050, 44100, 48000}) {
        SCOPED_TRACE(rate);
        const auto music = synthMenuMusic(rate);
        const double seconds = static_cast<double>(music.size()) / rate;
        EXPECT_GE(seconds, 8.0);
        EXPECT_LE(seconds, 20.0);
        expectHealthy(music, "menu music");
        // Wrapping from the last sample to the first must look like any other step.
        const Stats st = stats(music);
        const double seam = std::abs(static_cast<double>(music.front()) - music.back());
        EXPECT_LT(seam, 3 * st.rmsStep + 20) << "click at the loop point";
        // And it should be music all the way through, not a burst and silence.
        const std::size_t q = music.size() / 4;
        for (int k = 0; k < 4; ++k) EXPECT_GT(rms(music, q * k, q * (k + 1)), 1000.0) << "quarter " << k;
    }
    EXPECT_EQ(synthMenuMusic(32000), synthMenuMusic(32000));
    EXPECT_THROW(synthMenuMusic(0), std::invalid_argument);
}

TEST(ClipSounds, MatchTheirClipsAndBuildUpToTheBurst) {
    for (const char* name : {"clip_3star", "clip_4star", "clip_5star"}) {
        const ClipInfo info = clipInfo(name);
        for (int rate : {22050, 44100}) {
            SCOPED_TRACE(std::string(name) + " @" + std::to_string(rate));
            const auto s = synthClipSound(name, rate);
            EXPECT_EQ(s.size(), static_cast<std::size_t>(std::lround(info.frameCount / info.fps * rate)));
            expectHealthy(s, name);
            // Quiet at the start, louder in the middle where the meteor lands,
            // and back to silence at the very end.
            const std::size_t n = s.size();
            EXPECT_LT(rms(s, 0, n / 10) * 2, rms(s, n * 4 / 10, n * 7 / 10));
            EXPECT_LT(rms(s, n - rate / 100, n), 200.0);
        }
        EXPECT_EQ(synthClipSound(name, 16000), synthClipSound(name, 16000));
    }
    EXPECT_NE(synthClipSound("clip_3star", 16000), synthClipSound("clip_5star", 16000));
    EXPECT_THROW(synthClipSound("clip_7star", 44100), std::invalid_argument);
    EXPECT_THROW(synthClipSound("clip_3star", 100), std::invalid_argument);
}

}  // namespace
