// The settings screen's controller, on Settings_Bg: it applies the saved volume when the
// scene starts, and while the screen is shown it takes the slider as the volume every
// frame, for the menu music and the pull video alike. It also colours the two tabs.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio_source.h"
#include "platform/controller.h"
#include "platform/image.h"
#include "platform/scene_object.h"
#include "platform/slider.h"
#include "platform/sprite.h"
#include "platform/video_player.h"
#include "screens/main_camera.h"

namespace ww {

class SettingsScript final : public Controller {
  public:
    // ---- scene references, bound by the scene builder ---------------------------------
    Image* BT_Konusi = nullptr;
    Image* BT_Heroes = nullptr;
    Slider* SoundSlider = nullptr;
    Image* SoundImage = nullptr;
    std::vector<Sprite*> SoundSprites;  // 0: muted icon, 1: sounding icon
    VideoPlayer* BgSummon = nullptr;
    SceneObject* Settings_Bg = nullptr;
    AudioSource* MenuMusic = nullptr;

    // When the scene starts (the saved state is already restored): the slider, the pull
    // video's sound and the music take the saved volume. The icon keeps its picture.
    void onSceneStart() override;
    // Every frame while the screen is shown: the slider is the volume.
    void onFrame() override;

    // 0 marks the first tab as current, 1 the second; other values change nothing.
    void ChangeBtSettings(int i);
    // A tap on the sound icon: silence, and the next tap the volume from before it. Only
    // the slider is moved, so what is saved is what the slider shows.
    void ToggleMute();

    [[nodiscard]] std::string_view className() const override { return "SettingsScript"; }
    [[nodiscard]] std::vector<Operation> operations() override;

  private:
    MainCameraLink menu_;
    void applyVolume(float volume);

    // The volume an unmute brings back: the one the last mute silenced, or the saved one;
    // a game that starts silent comes back at full volume, a fresh game's.
    float volumeBeforeMute_ = 1.0F;
};

}  // namespace ww
