// The store's notice on screen: a small strip mid-screen that tells the player, in the
// chosen language, that the progress is not being kept and why, or that the last save was
// damaged and an older one was used. Each notice stays a few seconds; the strip takes no
// taps, so play goes on under it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controller.h"
#include "platform/scene_object.h"
#include "platform/store_report.h"
#include "platform/text_label.h"

namespace ww {

class MenuScript;

class StoreNoticeScript final : public Controller {
  public:
    static constexpr double kShowSeconds = 8.0;

    // ---- scene references, bound by the scene builder ---------------------------------
    SceneObject* NoticeStrip = nullptr;
    TextLabel* NoticeText = nullptr;
    const MenuScript* Menu = nullptr;  // whose language the notice speaks

    // Every frame: takes up the notices told since the last one shown, and hides the
    // strip when its time is up.
    void onFrame() override;

    [[nodiscard]] std::string_view className() const override { return "StoreNoticeScript"; }

  private:
    // What is on show: at most the two newest notices, as a start may tell both what was
    // loaded and that saving is out.
    std::vector<StoreNotice> showing_;
    std::uint64_t seenSerial_ = 0;
    double shownAt_ = 0.0;
};

// The notice in a language: 1 Russian, 2 English, 3 Chinese; before a language has been
// chosen (0), English.
[[nodiscard]] std::string_view storeNoticeText(const StoreNotice& notice, int language);

// The line a driver writes to stderr: the English words, then the file or folder and the
// system's own words.
[[nodiscard]] std::string storeNoticeLine(const StoreNotice& notice);

}  // namespace ww
