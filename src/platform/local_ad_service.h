// Our own ad service, running inside the game: it starts up, fills (or refuses) loads
// after a delay, puts a house ad with a countdown and a close control over the scene,
// and shows a banner strip. How it behaves is chosen per run (the `--ads` option, the
// `ads` script command), so every path of the ad controllers can be played and tested.
// All of its answers come through the scheduler, on the main thread, never inside the
// call that asked.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ad_service.h"
#include "platform/button.h"

namespace ww {

class Clock;
class Scene;
class SceneObject;
class Scheduler;
class TextLabel;

enum class LocalAdMode {
    Fill,      // start-up completes, every load fills, every show plays
    NoFill,    // start-up completes, every load answers NO_FILL
    FailInit,  // start-up fails, so loads and shows fail too
    FailShow,  // loads fill, every show fails
};

[[nodiscard]] std::string_view name(LocalAdMode mode);
// "fill", "nofill", "fail-init", "fail-show"; nothing for any other word.
[[nodiscard]] std::optional<LocalAdMode> parseLocalAdMode(std::string_view word);

// The scene objects the service draws into; the scene's ads layer builds them under
// these names, above everything else.
namespace ad_view {
inline constexpr std::string_view kOverlay = "AdOverlay";          // full screen, swallows taps
inline constexpr std::string_view kHouseAd = "AdHouseAd";          // the picture; a tap is a click
inline constexpr std::string_view kHouseAdText = "AdHouseAdText";  // its line of text
inline constexpr std::string_view kHouseAdCall = "AdHouseAdCall";  // the words on its button
inline constexpr std::string_view kCountdown = "AdCountdown";      // seconds left
inline constexpr std::string_view kClose = "AdClose";              // ends the ad early
inline constexpr std::string_view kCloseCaption = "AdCloseCaption";  // the close control's words
inline constexpr std::string_view kTestLine = "AdTestLine";          // shown in test mode only
inline constexpr std::string_view kBanner = "AdBanner";              // the banner strip, no taps
inline constexpr std::string_view kBannerText = "AdBannerText";      // the strip's line
}  // namespace ad_view

class LocalAdService final : public AdService {
  public:
    static constexpr double kStartUpSeconds = 0.5;
    static constexpr double kLoadSeconds = 1.0;
    static constexpr int kAdSeconds = 5;
    static constexpr float kBannerWidth = 720.0F;
    static constexpr float kBannerHeight = 120.0F;

    LocalAdService(const Clock& clock, Scheduler& scheduler, LocalAdMode mode = LocalAdMode::Fill);
    LocalAdService(const LocalAdService&) = delete;
    LocalAdService& operator=(const LocalAdService&) = delete;
    ~LocalAdService() override;

    // Applies to requests made from now on; a start-up already asked for keeps its answer.
    void setMode(LocalAdMode mode) { mode_ = mode; }
    [[nodiscard]] LocalAdMode mode() const { return mode_; }

    // Finds the ad objects in the scene and takes the taps of the close control and the
    // house ad. detach() gives them back; call it before the scene goes. The banner takes
    // no taps, so it never steals one from the game's controls under it.
    // Without an attached scene the service still answers, it just draws nothing.
    void attach(Scene& scene);
    void detach();

    // End the ad on screen as a player would: watched to the end, or closed early.
    // False when no ad is on screen.
    bool completeShowing();
    bool skipShowing();

    [[nodiscard]] bool isShowing() const { return showing_.has_value(); }
    [[nodiscard]] int secondsLeft() const { return showing_ ? showing_->secondsLeft : 0; }
    [[nodiscard]] int loadedCount(const std::string& placementId) const;
    [[nodiscard]] bool bannerShown() const { return bannerOnScreen_; }
    [[nodiscard]] BannerPosition bannerPosition() const { return position_; }
    [[nodiscard]] bool testMode() const { return testMode_; }
    [[nodiscard]] const std::string& gameId() const { return gameId_; }

    void initialize(const std::string& gameId, bool testMode,
                    AdInitializationListener* listener) override;
    void load(const std::string& placementId, AdLoadListener* listener) override;
    void show(const std::string& placementId, AdShowListener* listener) override;
    void setBannerPosition(BannerPosition position) override;
    void loadBanner(const std::string& placementId, BannerLoadCallbacks callbacks) override;
    void showBanner(const std::string& placementId, BannerShowCallbacks callbacks) override;
    void hideBanner(bool destroy) override;
    // Every text the service writes (house ad, countdown, close control, test line, banner)
    // is in this language from now on; English for any value but 1, 2 or 3.
    void setInterfaceLanguage(int language) override;
    [[nodiscard]] int interfaceLanguage() const { return language_; }

  private:
    enum class StartUp { NotAsked, Starting, Ready, Failed };
    // What a load will answer, decided when it is asked.
    enum class LoadAnswer { Fill, NoFill, NotInitialized, BadPlacement };

    struct StartUpFailure {
        AdInitializationError error;
        std::string message;
    };

    struct Showing {
        std::string placementId;
        AdShowListener* listener = nullptr;
        int secondsLeft = 0;
        std::uint64_t tick = 0;  // the scheduled countdown step
    };

    struct View {
        SceneObject* overlay = nullptr;
        SceneObject* testLine = nullptr;
        TextLabel* countdown = nullptr;
        TextLabel* houseAdText = nullptr;
        TextLabel* houseAdCall = nullptr;
        TextLabel* closeCaption = nullptr;
        TextLabel* testLineText = nullptr;
        TextLabel* bannerText = nullptr;
        SceneObject* banner = nullptr;
        Button* close = nullptr;
        Button* houseAd = nullptr;
        Button::BindingId closeBinding = 0;
        Button::BindingId houseAdBinding = 0;
    };

    [[nodiscard]] LoadAnswer answerForLoad(const std::string& placementId) const;
    // How long until a load may answer: its own delay, and never before start-up ends.
    [[nodiscard]] double loadDelay() const;
    void showFailure(const std::string& placementId, AdShowListener* listener, AdShowError error,
                     std::string message);
    void countDown();
    void finish(AdShowCompletionState state);
    void drawOverlay();
    void drawBanner();
    void drawTexts();

    const Clock& clock_;
    Scheduler& scheduler_;
    LocalAdMode mode_;
    StartUp startUp_ = StartUp::NotAsked;
    std::optional<StartUpFailure> startUpFailure_;  // decided when start-up is asked
    double startUpEndsAt_ = 0.0;                    // clock time of the start-up's answer
    std::string gameId_;
    bool testMode_ = false;
    std::map<std::string, int, std::less<>> loaded_;
    std::optional<Showing> showing_;

    std::string bannerLoaded_;  // empty: no banner loaded
    bool bannerOnScreen_ = false;
    BannerPosition position_ = BannerPosition::TOP_LEFT;
    BannerShowCallbacks bannerCallbacks_;

    int language_ = 2;
    View view_;
};

}  // namespace ww
