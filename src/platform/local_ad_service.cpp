/*
 * Simulates an ad provider with timers and a few scene objects. Each request settles its outcome
 * from the start-up state, the current mode and the placement id, then queues the listener's
 * callback on the scheduler with this service as owner. A full-screen ad goes from a load that
 * raises a count, through a show that lowers it, to a countdown that ends by itself or through the
 * close control. The draw functions copy the state kept here into whatever scene is attached, so
 * they can be run again after any change, and they skip objects that were not found.
 */
#include "platform/local_ad_service.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/rect.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/scheduler.h"
#include "platform/text_label.h"

namespace ww {
namespace {

// Both name() and parseLocalAdMode() read this table, so the two directions agree. A new mode
// needs a row here and a larger array size, otherwise name() gives "?" for it.
constexpr std::array<std::pair<std::string_view, LocalAdMode>, 4> kModes = {{
    {"fill", LocalAdMode::Fill},
    {"nofill", LocalAdMode::NoFill},
    {"fail-init", LocalAdMode::FailInit},
    {"fail-show", LocalAdMode::FailShow},
}};

// The service's own words, in the game's three languages: Russian, English, Chinese.
struct AdWords {
    std::string_view ru;
    std::string_view en;
    std::string_view zh;

    // Any value other than 1 or 3 falls through to English, so an unknown language still yields
    // text.
    [[nodiscard]] std::string_view in(int language) const {
        return language == 1 ? ru : language == 3 ? zh : en;
    }
};

// clang-format off
constexpr AdWords kHouseAdLine{
    "WISHWELL: ВОСЕМЬ ЖЕЛАНИЙ И НИ ОДНОЙ МОНЕТЫ. ВОЗВРАЩАЙСЯ И ТЯНИ СНОВА!",
    "WISHWELL: EIGHT WISHES, NOT ONE COIN. COME BACK AND PULL AGAIN!",
    "WISHWELL：八个愿望，一分钱都不花。回来再抽一次吧！"};
constexpr AdWords kHouseAdCall{"ИГРАТЬ", "PLAY FREE", "免费玩"};
constexpr AdWords kCloseWords{"✕ Закрыть", "✕ Close", "✕ 关闭"};
// After the number of seconds left.
constexpr AdWords kSecondsUnit{" с", " s", " 秒"};
constexpr AdWords kTestLine{
    "ТЕСТОВАЯ РЕКЛАМА: ЗДЕСЬ НЕТ НАСТОЯЩЕЙ РЕКЛАМЫ",
    "TEST AD: NOTHING HERE IS A REAL ADVERTISEMENT",
    "测试广告：这里没有任何真实的广告"};
constexpr AdWords kBannerLine{
    "WISHWELL · ИГРАЙ БЕЗ СЕТИ, ТЯНИ БЕСПЛАТНО",
    "WISHWELL · PLAY OFFLINE, PULL FOR FREE",
    "WISHWELL · 离线游玩，免费抽取"};
// clang-format on

TextLabel* labelNamed(Scene& scene, std::string_view name) {
    // Gives nullptr both when the object is missing and when it has no label, so callers need a
    // single check.
    SceneObject* o = scene.find(name);
    return o != nullptr ? o->get<TextLabel>() : nullptr;
}

// Lets the drawing code run with no scene attached, or with a scene that lacks some of the labels.
void write(TextLabel* label, std::string_view text) {
    if (label != nullptr) {
        label->setText(text);
    }
}

// Where the strip sits for each position, on the portrait reference screen.
Rect bannerRect(BannerPosition position) {
    constexpr float w = LocalAdService::kBannerWidth;
    constexpr float h = LocalAdService::kBannerHeight;
    constexpr float left = 0.0F;
    // Half of the width left over goes on each side; the right edge below takes all of it on the
    // left instead.
    constexpr float centre = (kReferenceWidth - w) / 2.0F;
    constexpr float right = kReferenceWidth - w;
    constexpr float top = 0.0F;
    constexpr float middle = (kReferenceHeight - h) / 2.0F;
    constexpr float bottom = kReferenceHeight - h;
    switch (position) {
        case BannerPosition::TOP_LEFT:
            return {left, top, w, h};
        case BannerPosition::TOP_CENTER:
            return {centre, top, w, h};
        case BannerPosition::TOP_RIGHT:
            return {right, top, w, h};
        case BannerPosition::BOTTOM_LEFT:
            return {left, bottom, w, h};
        case BannerPosition::BOTTOM_CENTER:
            return {centre, bottom, w, h};
        case BannerPosition::BOTTOM_RIGHT:
            return {right, bottom, w, h};
        case BannerPosition::CENTER:
            return {centre, middle, w, h};
    }
    // Reached only by a value outside the enumerators, which gets the top left corner. With no
    // default case above, a compiler can still warn when a new position is not handled.
    return {left, top, w, h};
}

// Moves an object and everything under it, since layout rectangles are absolute.
void moveTree(SceneObject& object, float dx, float dy) {
    // Each object is shifted by the same offset, so children keep their place relative to the
    // parent. Sizes are left as they are.
    Rect r = object.rect();
    r.x += dx;
    r.y += dy;
    object.setRect(r);
    for (SceneObject* child : object.children()) {
        moveTree(*child, dx, dy);
    }
}

}  // namespace

std::string_view name(LocalAdMode mode) {
    for (const auto& [word, value] : kModes) {
        if (value == mode) {
            return word;
        }
    }
    return "?";
}

// Matches the whole word exactly, including case: "nofill" is found, "NoFill" is not.
std::optional<LocalAdMode> parseLocalAdMode(std::string_view word) {
    for (const auto& [known, value] : kModes) {
        if (known == word) {
            return value;
        }
    }
    return std::nullopt;
}

LocalAdService::LocalAdService(const Clock& clock, Scheduler& scheduler, LocalAdMode mode)
    : clock_(clock), scheduler_(scheduler), mode_(mode) {}

// Callbacks waiting in the scheduler hold this service or a listener by pointer. They were all
// queued with `this` as owner, which is what lets one call drop them together.
LocalAdService::~LocalAdService() {
    // The scene may already be gone here, so only the scheduler is touched.
    scheduler_.cancelOwner(this);
}

// Detaching first keeps a second attach from leaving the old button bindings in place beside the
// new ones. The scene may be attached at any moment, even with an ad or banner already on, so the
// end of the function draws the current state at once.
void LocalAdService::attach(Scene& scene) {
    detach();
    view_.overlay = scene.find(ad_view::kOverlay);
    view_.testLine = scene.find(ad_view::kTestLine);
    view_.banner = scene.find(ad_view::kBanner);
    view_.countdown = labelNamed(scene, ad_view::kCountdown);
    view_.houseAdText = labelNamed(scene, ad_view::kHouseAdText);
    view_.houseAdCall = labelNamed(scene, ad_view::kHouseAdCall);
    view_.closeCaption = labelNamed(scene, ad_view::kCloseCaption);
    view_.testLineText = labelNamed(scene, ad_view::kTestLine);
    view_.bannerText = labelNamed(scene, ad_view::kBannerText);
    if (SceneObject* o = scene.find(ad_view::kClose)) {
        view_.close = o->get<Button>();
    }
    if (SceneObject* o = scene.find(ad_view::kHouseAd)) {
        view_.houseAd = o->get<Button>();
    }
    if (view_.close != nullptr) {
        view_.closeBinding = view_.close->addBinding([this] { skipShowing(); });
    }
    if (view_.houseAd != nullptr) {
        view_.houseAdBinding = view_.houseAd->addBinding([this] {
            // A tap counts as a click only while an ad is running. The listener and id are copied
            // into the callback because the ad may have ended, and showing_ been emptied, by the
            // time it runs.
            if (showing_) {
                scheduler_.after(
                    0.0,
                    [listener = showing_->listener, id = showing_->placementId] {
                        listener->OnAdShowClick(id);
                    },
                    this);
            }
        });
    }
    drawTexts();
    drawOverlay();
    drawBanner();
}

// Clearing the whole view makes a repeated call harmless and turns later drawing into a no-op. An
// ad in progress is not ended: its countdown goes on and its listener still hears the result.
void LocalAdService::detach() {
    if (view_.close != nullptr) {
        view_.close->removeBinding(view_.closeBinding);
    }
    if (view_.houseAd != nullptr) {
        view_.houseAd->removeBinding(view_.houseAdBinding);
    }
    view_ = {};
}

// Looks the id up with find() so that asking about an unknown placement does not add an entry to
// the map.
int LocalAdService::loadedCount(const std::string& placementId) const {
    const auto it = loaded_.find(placementId);
    return it == loaded_.end() ? 0 : it->second;
}

// ---- start-up ----------------------------------------------------------------------

void LocalAdService::initialize(const std::string& gameId, bool testMode,
                                AdInitializationListener* listener) {
    // Only the first request sets the game id, test mode and outcome; later ones just wait for the
    // answer. An empty id is checked before the mode, so it gives INVALID_ARGUMENT even under
    // FailInit.
    if (startUp_ == StartUp::NotAsked) {
        gameId_ = gameId;
        testMode_ = testMode;
        if (gameId.empty()) {
            startUpFailure_ = {AdInitializationError::INVALID_ARGUMENT, "no game id was given"};
        } else if (mode_ == LocalAdMode::FailInit) {
            startUpFailure_ = {AdInitializationError::INTERNAL_ERROR,
                               "the local ad service was told to fail its start-up"};
        }
        // The failure is already decided at this point, although startUp_ stays Starting until the
        // delay is over. answerForLoad() relies on this to answer loads made in between.
        startUp_ = StartUp::Starting;
        startUpEndsAt_ = clock_.now() + kStartUpSeconds;
        scheduler_.after(
            kStartUpSeconds,
            [this] { startUp_ = startUpFailure_ ? StartUp::Failed : StartUp::Ready; }, this);
        // Test mode may just have been switched on, and this is what makes the test line appear.
        drawOverlay();
    }
    // A second request is answered with the first one's outcome, once that is known.
    if (listener == nullptr) {
        return;
    }
    // Waits for whatever remains of the start-up. If it was asked for at 10.0 it ends at 10.5: a
    // second request at 10.2 waits 0.3, and one at 12.0 gets a negative remainder that is raised
    // to 0.
    scheduler_.after(
        std::max(0.0, startUpEndsAt_ - clock_.now()),
        [this, listener] {
            // Tests the stored failure and not startUp_, so the answer does not depend on which of
            // two callbacks due at the same time runs first.
            if (startUpFailure_) {
                listener->OnInitializationFailed(startUpFailure_->error, startUpFailure_->message);
            } else {
                listener->OnInitializationComplete();
            }
        },
        this);
}

// ---- full-screen ads ---------------------------------------------------------------

LocalAdService::LoadAnswer LocalAdService::answerForLoad(const std::string& placementId) const {
    // A load made during start-up is accepted if that start-up is going to succeed, since
    // loadDelay() holds the answer back until then. The start-up is checked first, then the id,
    // then the mode.
    const bool willStart =
        startUp_ == StartUp::Ready || (startUp_ == StartUp::Starting && !startUpFailure_);
    if (!willStart) {
        return LoadAnswer::NotInitialized;
    }
    if (placementId.empty()) {
        return LoadAnswer::BadPlacement;
    }
    return mode_ == LocalAdMode::NoFill ? LoadAnswer::NoFill : LoadAnswer::Fill;
}

double LocalAdService::loadDelay() const {
    if (startUp_ == StartUp::Starting) {
        // With the present constants the load delay wins: right after the request this is max(1.0,
        // 0.5) = 1.0. The other term matters only if start-up is made longer than a load.
        return std::max(kLoadSeconds, startUpEndsAt_ - clock_.now());
    }
    return kLoadSeconds;
}

void LocalAdService::load(const std::string& placementId, AdLoadListener* listener) {
    if (listener == nullptr) {
        return;
    }
    // Decided now and carried into the callback, so a setMode() call during the delay does not
    // change this load.
    const LoadAnswer answer = answerForLoad(placementId);
    scheduler_.after(
        loadDelay(),
        [this, listener, placementId, answer] {
            switch (answer) {
                case LoadAnswer::Fill:
                    // Loads add up: two filled loads of one placement allow two shows. The count
                    // goes up before the listener is told, so the listener can call show()
                    // straight from OnAdLoaded.
                    ++loaded_[placementId];
                    listener->OnAdLoaded(placementId);
                    return;
                case LoadAnswer::NoFill:
                    listener->OnAdFailedToLoad(placementId, AdLoadError::NO_FILL,
                                               "no ad is available for " + placementId);
                    return;
                case LoadAnswer::NotInitialized:
                    listener->OnAdFailedToLoad(placementId, AdLoadError::INITIALIZE_FAILED,
                                               "the ad service has not started");
                    return;
                case LoadAnswer::BadPlacement:
                    listener->OnAdFailedToLoad(placementId, AdLoadError::INVALID_ARGUMENT,
                                               "the placement id is empty");
                    return;
            }
        },
        this);
}

void LocalAdService::showFailure(const std::string& placementId, AdShowListener* listener,
                                 AdShowError error, std::string message) {
    scheduler_.after(
        0.0,
        [listener, placementId, error, message = std::move(message)] {
            listener->OnAdShowFailure(placementId, error, message);
        },
        this);
}

void LocalAdService::show(const std::string& placementId, AdShowListener* listener) {
    if (listener == nullptr) {
        return;
    }
    // Stricter than a load: start-up must have finished, not merely be on its way to success.
    if (startUp_ != StartUp::Ready) {
        showFailure(placementId, listener, AdShowError::NOT_INITIALIZED,
                    "the ad service has not started");
        return;
    }
    if (showing_) {
        showFailure(placementId, listener, AdShowError::ALREADY_SHOWING, "another ad is on screen");
        return;
    }
    const auto it = loaded_.find(placementId);
    // An entry stays in the map after its last ad is taken, so a count of 0 has to be refused as
    // well as a missing id.
    if (it == loaded_.end() || it->second <= 0) {
        showFailure(placementId, listener, AdShowError::NOT_READY,
                    "no ad is loaded for " + placementId);
        return;
    }
    // A show takes the loaded ad, whether it then plays or not.
    --it->second;
    // The mode is read at show time, so an ad loaded under Fill still fails if the mode has
    // changed to FailShow since.
    if (mode_ == LocalAdMode::FailShow) {
        showFailure(placementId, listener, AdShowError::VIDEO_PLAYER_ERROR,
                    "the house ad could not be played");
        return;
    }
    // Set before anything is queued, so a second show() from here on is answered with
    // ALREADY_SHOWING.
    showing_ = Showing{placementId, listener, kAdSeconds, 0};
    showing_->tick = scheduler_.after(
        1.0, [this] { countDown(); }, this);
    scheduler_.after(
        0.0, [listener, placementId] { listener->OnAdShowStart(placementId); }, this);
    drawOverlay();
}

void LocalAdService::countDown() {
    if (!showing_) {
        return;
    }
    // Starting from 5, the steps leave 4, 3, 2, 1 and then 0, so the ad completes on the fifth
    // step, about five seconds in. Zero finishes the ad before drawing, so it is not displayed.
    --showing_->secondsLeft;
    if (showing_->secondsLeft <= 0) {
        finish(AdShowCompletionState::COMPLETED);
        return;
    }
    // Each step queues the next and records its id, which finish() needs to cancel the step still
    // waiting.
    showing_->tick = scheduler_.after(
        1.0, [this] { countDown(); }, this);
    drawOverlay();
}

bool LocalAdService::completeShowing() {
    if (!showing_) {
        return false;
    }
    finish(AdShowCompletionState::COMPLETED);
    return true;
}

bool LocalAdService::skipShowing() {
    if (!showing_) {
        return false;
    }
    finish(AdShowCompletionState::SKIPPED);
    return true;
}

// Callers must have checked that an ad is showing, because showing_ is dereferenced without a
// test.
void LocalAdService::finish(AdShowCompletionState state) {
    // The ad is moved out and showing_ emptied before the listener hears of it, so the listener
    // may start another show from its callback. Cancelling the tick matters after an early close:
    // a leftover step would otherwise take a second off the next ad.
    Showing ended = std::move(*showing_);
    showing_.reset();
    scheduler_.cancel(ended.tick);
    scheduler_.after(
        0.0,
        [listener = ended.listener, id = std::move(ended.placementId), state] {
            listener->OnAdShowComplete(id, state);
        },
        this);
    drawOverlay();
}

// ---- banner ------------------------------------------------------------------------

void LocalAdService::setBannerPosition(BannerPosition position) {
    // The position is kept even with no scene attached; attach() applies it later.
    position_ = position;
    drawBanner();
}

// Unlike load(), this does its work without any callbacks set. One banner id is remembered, so a
// new fill replaces the previous one, while a failed load leaves it in place.
void LocalAdService::loadBanner(const std::string& placementId, BannerLoadCallbacks callbacks) {
    const LoadAnswer answer = answerForLoad(placementId);
    scheduler_.after(
        loadDelay(),
        [this, placementId, answer, callbacks = std::move(callbacks)] {
            if (answer == LoadAnswer::Fill) {
                bannerLoaded_ = placementId;
                if (callbacks.loaded) {
                    callbacks.loaded();
                }
                return;
            }
            if (!callbacks.error) {
                return;
            }
            switch (answer) {
                case LoadAnswer::NoFill:
                    callbacks.error("no banner is available for " + placementId);
                    return;
                case LoadAnswer::NotInitialized:
                    callbacks.error("the ad service has not started");
                    return;
                // Fill has already returned above and is listed so that the switch names every
                // value.
                case LoadAnswer::BadPlacement:
                case LoadAnswer::Fill:
                    callbacks.error("the placement id is empty");
                    return;
            }
        },
        this);
}

void LocalAdService::showBanner(const std::string& placementId, BannerShowCallbacks callbacks) {
    // Only a loaded banner can be shown; the show request has no way to report otherwise.
    if (bannerLoaded_.empty() || bannerLoaded_ != placementId) {
        return;
    }
    // Showing does not use up the loaded banner, unlike a full-screen ad. These callbacks replace
    // those of an earlier show, and hideBanner() later reports through them.
    bannerCallbacks_ = std::move(callbacks);
    bannerOnScreen_ = true;
    drawBanner();
    if (bannerCallbacks_.shown) {
        scheduler_.after(0.0, bannerCallbacks_.shown, this);
    }
}

void LocalAdService::hideBanner(bool destroy) {
    // The hidden callback is queued only when a banner was really on screen, so hiding twice
    // reports once.
    if (bannerOnScreen_) {
        bannerOnScreen_ = false;
        drawBanner();
        if (bannerCallbacks_.hidden) {
            scheduler_.after(0.0, bannerCallbacks_.hidden, this);
        }
    }
    // Applies even if the banner was already hidden. Without destroy, the same placement can be
    // shown again with no new load.
    if (destroy) {
        bannerLoaded_.clear();
    }
}

// ---- drawing -----------------------------------------------------------------------

void LocalAdService::drawOverlay() {
    if (view_.overlay != nullptr) {
        view_.overlay->setShown(showing_.has_value());
    }
    if (view_.testLine != nullptr) {
        view_.testLine->setShown(testMode_);
    }
    // The text is touched only during an ad, for example "5 s" in English at the start.
    if (view_.countdown != nullptr && showing_) {
        std::string seconds = std::to_string(showing_->secondsLeft);
        seconds += kSecondsUnit.in(language_);
        view_.countdown->setText(seconds);
    }
}

void LocalAdService::setInterfaceLanguage(int language) {
    if (language == language_) {
        return;
    }
    language_ = language;
    drawTexts();
    // The countdown's unit is also translated but is not among the texts drawTexts() writes, so a
    // running ad needs this call too.
    drawOverlay();
}

void LocalAdService::drawTexts() {
    write(view_.houseAdText, kHouseAdLine.in(language_));
    write(view_.houseAdCall, kHouseAdCall.in(language_));
    write(view_.closeCaption, kCloseWords.in(language_));
    write(view_.testLineText, kTestLine.in(language_));
    write(view_.bannerText, kBannerLine.in(language_));
}

void LocalAdService::drawBanner() {
    if (view_.banner == nullptr) {
        return;
    }
    const Rect target = bannerRect(position_);
    const Rect& now = view_.banner->rect();
    if (!(now == target)) {
        // The offsets are worked out before the call, so they stay right while the strip itself
        // moves. Moving the tree carries the children along; the size is then set on the strip
        // alone, from its rectangle read again after the move.
        moveTree(*view_.banner, target.x - now.x, target.y - now.y);
        Rect sized = view_.banner->rect();
        sized.w = target.w;
        sized.h = target.h;
        view_.banner->setRect(sized);
    }
    // Done whether or not the strip moved, because showing and hiding also come through here.
    view_.banner->setShown(bannerOnScreen_);
}

}  // namespace ww
