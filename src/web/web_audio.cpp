// Following the scene's music and clip with the page's Web Audio nodes.
#include "web/web_audio.h"

#include <algorithm>

#include "content/sound.h"
#include "platform/audio_source.h"
#include "platform/video_clip.h"
#include "platform/video_player.h"
#include "web/host.h"

namespace ww::web {
namespace {
// Sound 0 is the music; clip i is sound i + 1.
int soundOf(const std::vector<std::string>& names, const std::string& clip) {
    const auto it = std::find(names.begin(), names.end(), clip);
    // An unknown name gives -1, which follow() tests before it asks the page for a clip.
    return it == names.end() ? -1 : static_cast<int>(it - names.begin()) + 1;
}
}  // namespace

void WebAudio::start() {
    if (started_) {
        return;
    }
    started_ = true;
    // The samples are made once, on the first call. Clips are numbered by their place in
    // clipNames_, the same list soundOf searches, so the two must stay in step.
    const std::vector<std::int16_t> music = content::synthMenuMusic(kSampleRate);
    ww_host_audio_sound(0, music.data(), static_cast<int>(music.size()), kSampleRate);
    for (std::size_t i = 0; i < clipNames_.size(); ++i) {
        const std::vector<std::int16_t> s = content::synthClipSound(clipNames_[i], kSampleRate);
        ww_host_audio_sound(static_cast<int>(i) + 1, s.data(), static_cast<int>(s.size()),
                            kSampleRate);
    }
    musicGain_ = -1.0F;  // sent again on the next follow
}

void WebAudio::follow(const AudioSource* music, const VideoPlayer* video) {
    // Nothing is recorded before start(), so a video already playing by then counts as just begun
    // on the next call, and its sound joins at the current frame.
    if (!started_) {
        return;
    }
    if (music != nullptr) {
        const float g = music->mute() ? 0.0F : std::clamp(music->volume(), 0.0F, 1.0F);
        // A clamped gain is never negative, so the -1 left by start() always differs and the
        // volume is sent.
        if (g != musicGain_) {
            musicGain_ = g;
            ww_host_audio_music(g);
        }
    }
    if (video == nullptr) {
        return;
    }
    const float gain = std::clamp(video->trackVolume(0), 0.0F, 1.0F);
    const bool playing = video->isPlaying();
    const void* clip = video->clip();
    // A clip begins when playback starts, when another clip takes over, or when the frame number
    // falls, as on a replay.
    const bool began =
        playing && (!lastPlaying_ || clip != lastClip_ || video->frame() < lastFrame_);
    if (began && video->clip() != nullptr) {
        const int id = soundOf(clipNames_, video->clip()->name());
        if (id >= 0) {
            // The frame number becomes seconds into the clip: frame 45 at 30 fps gives 1.5.
            ww_host_audio_clip(id, static_cast<double>(video->frame()) / video->clip()->fps(),
                               gain);
        }
        clipGain_ = gain;
    } else if (!playing && lastPlaying_) {
        ww_host_audio_clip_stop();  // skipped or ended: the sound ends with the picture
    } else if (playing && gain != clipGain_) {
        clipGain_ = gain;
        ww_host_audio_clip_gain(gain);
    }
    lastPlaying_ = playing;
    lastClip_ = clip;
    lastFrame_ = video->frame();
}

}  // namespace ww::web
