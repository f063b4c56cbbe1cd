// A small fixture for the ad controllers: the real scene on a virtual clock, with an ad
// service that only records what it is asked and answers when the test says so. It shows
// exactly which request was made when, which the real local service keeps to itself.
#pragma once

#include <string>
#include <vector>

#include "platform/ad_service.h"
#include "platform/debug_log.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/runtime_platform.h"
#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/url_opener.h"
#include "scene/scene_builder.h"
#include "scene/scene_settings.h"
#include "state/menu_script.h"

namespace ww::testing {

class RecordingAdService final : public AdService {
  public:
    struct Call {
        std::string what;  // "initialize", "load", "show", "position", "loadBanner", ...
        std::string arg;   // placement id, game id or position name
        double at = 0.0;   // clock time of the call
        AdLoadListener* loadListener = nullptr;
        AdShowListener* showListener = nullptr;
        AdInitializationListener* initListener = nullptr;
        BannerLoadCallbacks bannerLoad;
        BannerShowCallbacks bannerShow;
        bool flag = false;  // test mode, or hideBanner's destroy
    };

    explicit RecordingAdService(const Clock& clock) : clock_(clock) {}

    std::vector<Call> calls;

    [[nodiscard]] std::vector<const Call*> named(const std::string& what) const {
        std::vector<const Call*> out;
        for (const Call& c : calls) {
            if (c.what == what) {
                out.push_back(&c);
            }
        }
        return out;
    }

    void initialize(const std::string& gameId, bool testMode,
                    AdInitializationListener* listener) override {
        Call c = record("initialize", gameId);
        c.initListener = listener;
        c.flag = testMode;
        calls.push_back(std::move(c));
    }
    void load(const std::string& placementId, AdLoadListener* listener) override {
        Call c = record("load", placementId);
        c.loadListener = listener;
        calls.push_back(std::move(c));
    }
    void show(const std::string& placementId, AdShowListener* listener) override {
        Call c = record("show", placementId);
        c.showListener = listener;
        calls.push_back(std::move(c));
    }
    void setBannerPosition(BannerPosition position) override {
        calls.push_back(record("position", std::string(name(position))));
    }
    void loadBanner(const std::string& placementId, BannerLoadCallbacks callbacks) override {
        Call c = record("loadBanner", placementId);
        c.bannerLoad = std::move(callbacks);
        calls.push_back(std::move(c));
    }
    void showBanner(const std::string& placementId, BannerShowCallbacks callbacks) override {
        Call c = record("showBanner", placementId);
        c.bannerShow = std::move(callbacks);
        calls.push_back(std::move(c));
    }
    void hideBanner(bool destroy) override {
        Call c = record("hideBanner", {});
        c.flag = destroy;
        calls.push_back(std::move(c));
    }

  private:
    Call record(std::string what, std::string arg) const {
        Call c;
        c.what = std::move(what);
        c.arg = std::move(arg);
        c.at = clock_.now();
        return c;
    }
    const Clock& clock_;
};

// The whole scene, built as the game builds it, over the recording service.
class ScriptedAdsScene {
  public:
    static constexpr int kFps = 60;

    explicit ScriptedAdsScene(bool iOS = false, SceneSettings settings = {})
        : scheduler(clock),
          random(1),
          urls(log),
          runtime(iOS),
          ads(clock),
          services{clock, scheduler, random, store, log, urls, runtime, &ads},
          scene(services),
          engine(scene) {
        menu = buildScene(scene, settings).menu;
        engine.start();
    }
    ScriptedAdsScene(const ScriptedAdsScene&) = delete;
    ScriptedAdsScene& operator=(const ScriptedAdsScene&) = delete;
    ~ScriptedAdsScene() { engine.destroy(); }

    void frames(long n) {
        for (long i = 0; i < n; ++i) {
            ++frame;
            engine.frame(static_cast<double>(frame) / kFps);
        }
    }
    // Runs frames until the clock reads `seconds` since the scene started.
    void runUntil(double seconds) {
        while (clock.now() + 1e-9 < seconds) {
            frames(1);
        }
    }

    template <class T>
    T& controller() {
        for (Controller* c : scene.controllers()) {
            if (auto* t = dynamic_cast<T*>(c)) {
                return *t;
            }
        }
        throw std::logic_error("no such controller in the scene");
    }
    Button& button(const std::string& name) { return *scene.find(name)->get<Button>(); }

    Clock clock;
    Scheduler scheduler;
    DebugLog log;
    MemoryStore store;
    SeededRandom random;
    LoggingUrlOpener urls;
    RuntimePlatform runtime;
    RecordingAdService ads;
    Services services;
    Scene scene;
    Engine engine;
    MenuScript* menu = nullptr;
    long frame = 0;
};

}  // namespace ww::testing
