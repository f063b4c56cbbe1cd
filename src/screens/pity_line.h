// The pity in plain words on the menu, for the wish on show: the next pull's chance of a
// five-star and how it grows with each pull that misses, and on the wish with the
// five-star guarantee how many ten-pulls bring it. It only reads the main controller, which
// it finds on "Main Camera" every frame.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "odds/pity_state.h"
#include "platform/controller.h"
#include "platform/scene_object.h"
#include "platform/text_label.h"
#include "screens/main_camera.h"
#include "screens/wish_on_show.h"

namespace ww {

struct WishRow;

class PityLine final : public Controller {
  public:
    // ---- scene references, bound by the scene builder ---------------------------------
    SceneObject* PityPanel = nullptr;  // the plate with the words and the odds button
    TextLabel* PityText = nullptr;
    TextLabel* OddsButtonText = nullptr;

    // Every frame: the panel follows the wish on show and its pity. The words are worked
    // out again only when what they read has changed (a pull, another wish, a language),
    // so an idle menu costs a comparison.
    void onFrame() override;

    [[nodiscard]] std::string_view className() const override { return "PityLine"; }

  private:
    struct Reading {
        int wish = 0;
        odds::PityState state;
        int language = 0;
        bool operator==(const Reading&) const = default;
    };
    void write(const Reading& reading);
    // The words for a reading, worked out from the odds (no scene involved).
    [[nodiscard]] static std::string words(const Reading& reading);

    MainCameraLink menu_;
    WishOnShowReader wishOnShow_;
    std::optional<Reading> shown_;
    // The row of the wish read last: the table is the program's own.
    const WishRow* row_ = nullptr;
    int rowWish_ = 0;
    // The last few readings written and their words: pulls move the pity back and forth
    // between a few states (a ten-pull to the cap, a five-star back to rest), and working
    // the odds and the per cent figures out again each time is most of a frame.
    struct Written {
        Reading reading;
        std::string text;
    };
    static constexpr std::size_t kRemembered = 4;
    std::array<std::optional<Written>, kRemembered> written_;
    std::size_t nextSlot_ = 0;
};

}  // namespace ww
