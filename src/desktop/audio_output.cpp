// The sound device, its mixing callback and the hand-over of the synthesised sounds.
#include "desktop/audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "content/sound.h"
#include "platform/audio_source.h"
#include "platform/video_player.h"

namespace ww {
namespace {

// How fast a gain follows its target, per sample: about 20 ms from silence to full, so a
// mute or a volume step never clicks.
constexpr float kGainStep = 1.0F / (0.02F * AudioOutput::kSampleRate);
// Samples per device buffer: about 46 ms. The audio thread wakes once a buffer, so the
// bigger the buffer, the less an idle menu with its music costs; a clip's sound still
// starts within a buffer of its picture.
constexpr Uint16 kBufferSamples = 2048;

float approach(float now, float target) {
    if (now < target) {
        return std::min(target, now + kGainStep);
    }
    return std::max(target, now - kGainStep);
}

SDL_AudioDeviceID openDevice(SDL_AudioSpec& want) {
    SDL_AudioSpec have{};
    return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

// Whether anything could play sound: a sound server's socket or a sound card. A driver
// chosen by the player (SDL_AUDIODRIVER) is always tried.
bool soundSystemPresent() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (std::getenv("SDL_AUDIODRIVER") != nullptr || std::getenv("PULSE_SERVER") != nullptr ||
        fs::exists("/dev/snd", ec)) {
        return true;
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr) {
        const fs::path dir(runtime);
        return fs::exists(dir / "pulse" / "native", ec) || fs::exists(dir / "pipewire-0", ec);
    }
    return false;
}

// Starts SDL's audio subsystem on the sound system there is, or on the dummy driver.
void startAudioSubsystem() {
    if (!soundSystemPresent()) {
        // Probing ALSA on a machine without a sound card fills stderr with the library's
        // own errors; the player only needs our one line.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        SDL_InitSubSystem(SDL_INIT_AUDIO);
    }
}

}  // namespace

AudioOutput::AudioOutput(std::vector<std::string> clipNames) {
    startAudioSubsystem();
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferSamples;
    want.callback = &AudioOutput::callback;
    want.userdata = this;
    device_ = openDevice(want);
    if (device_ == 0) {
        // No sound card: the dummy device keeps the same timing, without a sound.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            device_ = openDevice(want);
        }
        silent_ = true;
        std::cerr << "wishwell: no audio device, the game runs silent\n";
    } else {
        const char* driver = SDL_GetCurrentAudioDriver();
        silent_ = driver != nullptr && std::string_view(driver) == "dummy";
        if (silent_) {
            std::cerr << "wishwell: no audio device, the game runs silent\n";
        }
    }
    if (silent_ && device_ != 0) {
        // Nothing can be heard on the dummy device: mixing for it would only wake a thread
        // some twenty times a second while the menu stands still.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, 0);
        worker_ = std::thread(
            [this, names = std::move(clipNames)]() mutable { synthesise(std::move(names)); });
    }
}

AudioOutput::~AudioOutput() {
    if (worker_.joinable()) {
        worker_.join();
    }
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
}

void AudioOutput::synthesise(std::vector<std::string> clipNames) {
    std::vector<std::int16_t> music = content::synthMenuMusic(kSampleRate);
    std::map<std::string, std::vector<std::int16_t>> clips;
    for (const std::string& name : clipNames) {
        clips.emplace(name, content::synthClipSound(name, kSampleRate));
    }
    SDL_LockAudioDevice(device_);
    music_ = std::move(music);
    clips_ = std::move(clips);
    musicPos_ = 0;
    SDL_UnlockAudioDevice(device_);
    ready_ = true;
}

void AudioOutput::follow(const AudioSource* music, const VideoPlayer* video) {
    if (device_ == 0) {
        return;
    }
    if (music != nullptr) {
        musicGain_ = music->mute() ? 0.0F : std::clamp(music->volume(), 0.0F, 1.0F);
    }
    if (video == nullptr) {
        return;
    }
    clipGain_ = std::clamp(video->trackVolume(0), 0.0F, 1.0F);
    const bool playing = video->isPlaying();
    const void* clip = video->clip();
    const bool started =
        playing && (!lastPlaying_ || clip != lastClip_ || video->frame() < lastFrame_);
    if (started && video->clip() != nullptr) {
        SDL_LockAudioDevice(device_);
        requestedClip_ = video->clip()->name();
        requestedOffset_ = static_cast<std::size_t>(static_cast<double>(video->frame()) /
                                                    video->clip()->fps() * kSampleRate);
        SDL_UnlockAudioDevice(device_);
        clipStop_ = false;
        ++clipRequest_;
    } else if (!playing && lastPlaying_) {
        clipStop_ = true;  // skipped or ended: the sound ends with the picture
    }
    lastPlaying_ = playing;
    lastClip_ = clip;
    lastFrame_ = video->frame();
}

void AudioOutput::callback(void* self, std::uint8_t* stream, int bytes) {
    static_cast<AudioOutput*>(self)->mix(reinterpret_cast<std::int16_t*>(stream),
                                         bytes / static_cast<int>(sizeof(std::int16_t)));
}

void AudioOutput::mix(std::int16_t* out, int samples) {
    const std::uint32_t request = clipRequest_.load();
    if (request != clipServed_) {
        clipServed_ = request;
        auto it = clips_.find(requestedClip_);
        clip_ = it != clips_.end() && !it->second.empty() ? &it->second : nullptr;
        clipPos_ = requestedOffset_;
    }
    if (clipStop_.exchange(false)) {
        clip_ = nullptr;
    }
    const float musicTarget = musicGain_.load();
    const float clipTarget = clipGain_.load();
    const std::size_t musicLength = music_.size();
    for (int i = 0; i < samples; ++i) {
        musicGainNow_ = approach(musicGainNow_, musicTarget);
        clipGainNow_ = approach(clipGainNow_, clipTarget);
        float v = 0.0F;
        if (musicLength != 0) {
            v += static_cast<float>(music_[musicPos_]) * musicGainNow_;
            if (++musicPos_ == musicLength) {
                musicPos_ = 0;
            }
        }
        if (clip_ != nullptr) {
            if (clipPos_ < clip_->size()) {
                v += static_cast<float>((*clip_)[clipPos_++]) * clipGainNow_;
            } else {
                clip_ = nullptr;
            }
        }
        out[i] = static_cast<std::int16_t>(std::clamp(v, -32768.0F, 32767.0F));
    }
}

}  // namespace ww
