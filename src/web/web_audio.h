// The game's sound through Web Audio: the menu music, looped, and the pull clip's sound,
// synthesised by the content module and handed to the page once sound may start (the
// browser allows it only after the player's first tap). Once a frame it follows what the
// scene wants: the music's volume and mute, the clip that plays and its track volume.
#pragma once

#include <string>
#include <vector>

namespace ww {
class AudioSource;
class VideoPlayer;
}  // namespace ww

namespace ww::web {

class WebAudio {
  public:
    static constexpr int kSampleRate = 44100;

    explicit WebAudio(std::vector<std::string> clipNames) : clipNames_(std::move(clipNames)) {}

    // The page has an AudioContext running: synthesise and hand over every sound.
    void start();
    void follow(const AudioSource* music, const VideoPlayer* video);
    [[nodiscard]] bool started() const { return started_; }

  private:
    std::vector<std::string> clipNames_;
    bool started_ = false;
    float musicGain_ = -1.0F;
    float clipGain_ = -1.0F;
    const void* lastClip_ = nullptr;
    long lastFrame_ = -1;
    bool lastPlaying_ = false;
};

}  // namespace ww::web
