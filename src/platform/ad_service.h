// The ad service as the ad controllers see it: start-up, loading and showing full-screen
// ads by placement id, and the banner. Every answer comes back later through a listener
// or callback, on the main thread, never inside the call that asked for it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ww {

// Enumerators keep the service's own spelling, because the controllers write these names
// into the debug log as they stand.
enum class BannerPosition {
    TOP_LEFT = 0,
    TOP_CENTER = 1,
    TOP_RIGHT = 2,
    BOTTOM_LEFT = 3,
    BOTTOM_CENTER = 4,
    BOTTOM_RIGHT = 5,
    CENTER = 6,
};

enum class AdInitializationError {
    UNKNOWN = 0,
    INTERNAL_ERROR = 1,
    INVALID_ARGUMENT = 2,
    AD_BLOCKER_DETECTED = 3,
};

enum class AdLoadError {
    INITIALIZE_FAILED = 0,
    INTERNAL_ERROR = 1,
    INVALID_ARGUMENT = 2,
    NO_FILL = 3,
    TIMEOUT = 4,
    UNKNOWN = 5,
};

enum class AdShowError {
    NOT_INITIALIZED = 0,
    NOT_READY = 1,
    VIDEO_PLAYER_ERROR = 2,
    INVALID_ARGUMENT = 3,
    NO_CONNECTION = 4,
    ALREADY_SHOWING = 5,
    INTERNAL_ERROR = 6,
    UNKNOWN = 7,
};

enum class AdShowCompletionState {
    SKIPPED = 0,
    COMPLETED = 1,
    UNKNOWN = 2,
};

// The names as the log lines spell them ("NO_FILL"); "?" for a value outside the kind.
[[nodiscard]] std::string_view name(BannerPosition value);
[[nodiscard]] std::string_view name(AdInitializationError value);
[[nodiscard]] std::string_view name(AdLoadError value);
[[nodiscard]] std::string_view name(AdShowError value);
[[nodiscard]] std::string_view name(AdShowCompletionState value);

// The banner position with that value (0 to 6); TOP_LEFT, the service's first position,
// for any other value.
[[nodiscard]] BannerPosition bannerPositionFrom(int value);

class AdInitializationListener {
  public:
    virtual ~AdInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdInitializationError error,
                                        const std::string& message) = 0;
};

class AdLoadListener {
  public:
    virtual ~AdLoadListener() = default;
    virtual void OnAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdFailedToLoad(const std::string& placementId, AdLoadError error,
                                  const std::string& message) = 0;
};

class AdShowListener {
  public:
    virtual ~AdShowListener() = default;
    virtual void OnAdShowFailure(const std::string& placementId, AdShowError error,
                                 const std::string& message) = 0;
    virtual void OnAdShowStart(const std::string& placementId) = 0;
    virtual void OnAdShowClick(const std::string& placementId) = 0;
    virtual void OnAdShowComplete(const std::string& placementId, AdShowCompletionState state) = 0;
};

// What a banner load hands over: exactly one of the two is called later.
struct BannerLoadCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> error;
};

struct BannerShowCallbacks {
    std::function<void()> clicked;
    std::function<void()> hidden;
    std::function<void()> shown;
};

class AdService {
  public:
    virtual ~AdService() = default;

    // Exactly one of the listener's callbacks follows, later.
    virtual void initialize(const std::string& gameId, bool testMode,
                            AdInitializationListener* listener) = 0;
    // Later, OnAdLoaded or OnAdFailedToLoad on this listener, with this placement id.
    virtual void load(const std::string& placementId, AdLoadListener* listener) = 0;
    // Later, OnAdShowFailure, or OnAdShowStart and in the end OnAdShowComplete.
    virtual void show(const std::string& placementId, AdShowListener* listener) = 0;

    // Where banners shown from now on appear.
    virtual void setBannerPosition(BannerPosition position) = 0;
    virtual void loadBanner(const std::string& placementId, BannerLoadCallbacks callbacks) = 0;
    virtual void showBanner(const std::string& placementId, BannerShowCallbacks callbacks) = 0;
    // Takes the banner off the screen; with destroy false it stays loaded for a later show.
    virtual void hideBanner(bool destroy) = 0;

    // The language the player reads the game in (1 Russian, 2 English, 3 Chinese), for a
    // service that writes texts of its own on the screen; the rest ignore it.
    virtual void setInterfaceLanguage(int /*language*/) {}
};

}  // namespace ww
