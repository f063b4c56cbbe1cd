// sound.cpp — additive synthesis with soft envelopes. Everything renders into a
// float buffer, has its DC removed, and is scaled to a fixed headroom, so no
// sample can clip whatever the mix adds up to.
#include "content/sound.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "content/clip_plan.h"

namespace ww::content {
namespace {

constexpr double kTwoPi = 6.283185307179586;

double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Adds one note. With `wrap`, samples past the end fold back to the start, which
// is what makes the menu loop seamless: a chord ringing over the loop point
// carries on into the first bar.
void addNote(std::vector<float>& buf, int sampleRate, double start, double hz, double attack, double decay, double length, float gain,
             const float* harmonics, int harmonicCount, bool wrap) {
    const auto n = static_cast<long>(buf.size());
    const long first = static_cast<long>(start * sampleRate);
    const long count = static_cast<long>((length + decay * 5) * sampleRate);
    // Harmonics run as rotating phasors: one complex multiply per sample instead
    // of a sine call, which keeps the whole loop to a few tens of milliseconds.
    double re[8], im[8], stepRe[8], stepIm[8];
    harmonicCount = std::min(harmonicCount, 8);
    for (int h = 0; h < harmonicCount; ++h) {
        re[h] = 1;
        im[h] = 0;
        stepRe[h] = std::cos(kTwoPi * hz * (h + 1) / sampleRate);
        stepIm[h] = std::sin(kTwoPi * hz * (h + 1) / sampleRate);
    }
    // Exponential curves advance by a constant factor per sample.
    const double sag = std::exp(-1.0 / (decay * 6 * sampleRate)), release = std::exp(-1.0 / (decay * sampleRate));
    double held = 1;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        held *= t > length ? release : sag;  // gentle sag while held, then the release
        const double env = (t < attack ? t / attack : 1.0) * held;
        if (env < 1e-4 && t > attack) break;
        double s = 0;
        for (int h = 0; h < harmonicCount; ++h) {
            s += harmonics[h] * im[h];
            const double r = re[h] * stepRe[h] - im[h] * stepIm[h];
            im[h] = re[h] * stepIm[h] + im[h] * stepRe[h];
            re[h] = r;
        }
        long at = first + i;
        if (wrap) at %= n;
        else if (at >= n) break;
        buf[static_cast<std::size_t>(at)] += static_cast<float>(env * s) * gain;
    }
}

// Bell partials are inharmonic; these ratios give a clear, glassy chime.
void addChime(std::vector<float>& buf, int sampleRate, double start, double hz, double decay, float gain) {
    static constexpr double kRatios[] = {1.0, 2.01, 2.76, 4.07, 5.43};
    static constexpr double kLevels[] = {1.0, 0.55, 0.35, 0.2, 0.12};
    const auto n = static_cast<long>(buf.size());
    const long first = static_cast<long>(start * sampleRate);
    for (long i = 0; first + i < n; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double attack = std::min(1.0, t / 0.004);
        double s = 0;
        for (int p = 0; p < 5; ++p) s += kLevels[p] * std::exp(-t * (1 + p) / decay) * std::sin(kTwoPi * hz * kRatios[p] * t);
        if (t > decay * 8) break;
        buf[static_cast<std::size_t>(first + i)] += static_cast<float>(attack * s) * gain;
    }
}

std::vector<std::int16_t> finish(std::vector<float>& buf, float peakTarget) {
    double mean = 0;
    for (float v : buf) mean += v;
    mean /= static_cast<double>(std::max<std::size_t>(1, buf.size()));
    float peak = 0;
    for (float& v : buf) {
        v -= static_cast<float>(mean);
        peak = std::max(peak, std::fabs(v));
    }
    const float k = peak > 0 ? peakTarget * 32767.0f / peak : 0.0f;
    std::vector<std::int16_t> out(buf.size());
    for (std::size_t i = 0; i < buf.size(); ++i) out[i] = static_cast<std::int16_t>(std::lround(buf[i] * k));
    return out;
}

void checkRate(int sampleRate) {
    if (sampleRate < 8000) throw std::invalid_argument("sample rate too low: " + std::to_string(sampleRate));
}

// splitmix64 for the whoosh's noise: seeded, so a clip sounds the same every time.
struct Noise {
    std::uint64_t s;
    float next() {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) / static_cast<float>(1ull << 23) - 1.0f;
    }
};

}  // namespace

std::vector<std::int16_t> synthMenuMusic(int sampleRate) {
    checkRate(sampleRate);
    // 90 bpm, four chords of two bars each: 8 bars x 4 beats x 2/3 s = 21.3 s is
    // too long, so bars are three beats (a slow waltz): 8 x 3 x 2/3 = 16 s.
    constexpr double kBeat = 2.0 / 3.0;
    constexpr int kBeatsPerBar = 3, kBars = 8;
    const double loop = kBeat * kBeatsPerBar * kBars;
    std::vector<float> buf(static_cast<std::size_t>(std::lround(loop * sampleRate)), 0.0f);
    // I - vi - IV - V in D major, voiced close and low.
    static constexpr int kChords[4][3] = {{62, 66, 69}, {59, 62, 66}, {55, 59, 62}, {57, 61, 64}};
    static constexpr float kPad[] = {1.0f, 0.25f, 0.08f};
    static constexpr float kPluck[] = {1.0f, 0.4f, 0.18f, 0.08f};
    static constexpr float kBass[] = {1.0f, 0.15f};
    static constexpr int kArp[6] = {0, 1, 2, 1, 2, 1};  // chord-tone order, one per eighth note
    for (int bar = 0; bar < kBars; ++bar) {
        const int* chord = kChords[bar / 2];
        const double barStart = bar * kBeatsPerBar * kBeat;
        if (bar % 2 == 0) {
            for (int k = 0; k < 3; ++k)
                addNote(buf, sampleRate, barStart, noteHz(chord[k]), 0.6, 0.9, 2 * kBeatsPerBar * kBeat - 0.3, 0.08f, kPad, 3, true);
            addNote(buf, sampleRate, barStart, noteHz(chord[0] - 24), 0.05, 0.6, kBeatsPerBar * kBeat * 2 - 0.2, 0.16f, kBass, 2, true);
        }
        for (int e = 0; e < kBeatsPerBar * 2; ++e) {
            const int note = chord[kArp[e]] + 12 + ((bar % 2 == 1 && e == 3) ? 12 : 0);
            addNote(buf, sampleRate, barStart + e * kBeat / 2, noteHz(note), 0.006, 0.35, 0.05, 0.1f, kPluck, 4, true);
        }
    }
    return finish(buf, 0.6f);
}

std::vector<std::int16_t> synthClipSound(std::string_view clipName, int sampleRate) {
    checkRate(sampleRate);
    const ClipPlan* plan = findClipPlan(clipName);
    if (!plan) throw std::invalid_argument("unknown clip: " + std::string(clipName));
    const double seconds = plan->frameCount / plan->fps;
    std::vector<float> buf(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0f);
    const double impact = plan->impactSeconds;

    // Whoosh: noise through a low-pass whose cutoff climbs as the meteor speeds up.
    Noise noise{0x5EEDull + static_cast<std::uint64_t>(plan->stars)};
    float lp1 = 0, lp2 = 0;
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double x = std::min(1.0, t / impact);
        const double after = t > impact ? std::exp(-(t - impact) * 6) : 1.0;
        const double cutoff = 300 + 5000 * x * x;
        const float a = static_cast<float>(1 - std::exp(-kTwoPi * cutoff / sampleRate));
        lp1 += a * (noise.next() - lp1);
        lp2 += a * (lp1 - lp2);
        buf[i] += lp2 * static_cast<float>((0.1 + 0.9 * x * x) * after) * 0.9f;
    }

    // Chime on the burst: one note for three stars, a rising pair for four, a
    // full arpeggio with a low bloom and a shimmer for five.
    const int root = 76;  // E5
    if (plan->stars == 3) {
        addChime(buf, sampleRate, impact, noteHz(root), 0.5, 0.5f);
    } else if (plan->stars == 4) {
        addChime(buf, sampleRate, impact, noteHz(root), 0.6, 0.45f);
        addChime(buf, sampleRate, impact + 0.14, noteHz(root + 7), 0.7, 0.45f);
    } else {
        static constexpr int kSteps[] = {0, 4, 7, 12, 16};
        for (int k = 0; k < 5; ++k) addChime(buf, sampleRate, impact + 0.09 * k, noteHz(root - 4 + kSteps[k]), 0.8, 0.35f);
        static constexpr float kBloom[] = {1.0f, 0.3f};
        addNote(buf, sampleRate, impact, noteHz(root - 28), 0.02, 0.5, 0.4, 0.5f, kBloom, 2, false);
        Noise sparkle{0xC0FFEEull};
        for (int k = 0; k < 14; ++k) {
            const double at = impact + 0.25 + 0.12 * k + 0.05 * sparkle.next();
            addChime(buf, sampleRate, at, noteHz(root + 19 + (k % 3) * 5), 0.15, 0.08f);
        }
    }
    // Fade the last 0.3 s so the clip ends on silence, not a cut.
    const auto fade = static_cast<std::size_t>(0.3 * sampleRate);
    for (std::size_t i = 0; i < fade && i < buf.size(); ++i) buf[buf.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    const float peak = plan->stars == 5 ? 0.8f : (plan->stars == 4 ? 0.7f : 0.6f);
    return finish(buf, peak);
}

}  // namespace ww::content
