// The game's sound: the menu music, looped, and the pull clip's sound, mixed in SDL's
// audio callback. The main thread only tells it, once a frame, what the scene wants (the
// music's volume and mute, the clip that plays, its track volume); the sounds themselves
// are synthesised on a worker thread so that start-up does not wait for them.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/scene.h"

namespace ww {

class AudioSource;
class VideoPlayer;

class AudioOutput {
  public:
    static constexpr int kSampleRate = 44100;

    // Starts SDL's audio subsystem (on the dummy driver where no sound system is found)
    // and opens the sound device; with none (or only SDL's dummy one) no device stays open
    // and one line on stderr says the game runs silent.
    explicit AudioOutput(std::vector<std::string> clipNames);
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    // Once a frame: follow the music source and the pull video's player.
    void follow(const AudioSource* music, const VideoPlayer* video);

    [[nodiscard]] bool open() const { return device_ != 0; }
    [[nodiscard]] bool silent() const { return silent_; }
    // True once the worker has handed over every sound.
    [[nodiscard]] bool ready() const { return ready_.load(); }

  private:
    static void callback(void* self, std::uint8_t* stream, int bytes);
    void mix(std::int16_t* out, int samples);
    void synthesise(std::vector<std::string> clipNames);

    std::uint32_t device_ = 0;
    bool silent_ = false;
    std::thread worker_;
    std::atomic<bool> ready_{false};

    // Owned by the audio thread once handed over (under the device lock).
    std::vector<std::int16_t> music_;
    std::map<std::string, std::vector<std::int16_t>> clips_;
    std::size_t musicPos_ = 0;
    const std::vector<std::int16_t>* clip_ = nullptr;
    std::size_t clipPos_ = 0;
    float musicGainNow_ = 0.0F;
    float clipGainNow_ = 0.0F;

    // Written by the main thread, read by the audio thread.
    std::atomic<float> musicGain_{0.0F};
    std::atomic<float> clipGain_{0.0F};
    std::atomic<std::uint32_t> clipRequest_{0};  // bumped to start the clip below
    std::uint32_t clipServed_ = 0;
    std::string requestedClip_;  // under the device lock
    std::size_t requestedOffset_ = 0;
    std::atomic<bool> clipStop_{false};

    // Main thread's memory of the video, to see a new playback start.
    const void* lastClip_ = nullptr;
    long lastFrame_ = -1;
    bool lastPlaying_ = false;
};

}  // namespace ww
