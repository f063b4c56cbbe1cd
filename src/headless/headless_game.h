// The real scene on virtual time: 60 frames per virtual second, a seeded (and scriptable)
// random source, and the in-memory store or a file store. Tests, scripts and the
// simulator all play the game through this.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/debug_log.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/local_ad_service.h"
#include "platform/random.h"
#include "platform/runtime_platform.h"
#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/store_report.h"
#include "platform/url_opener.h"
#include "platform/wall_clock.h"
#include "scene/scene_settings.h"

namespace ww {

class BackupExchange;
class BackupFolder;
class FileOps;
class MenuScript;
class ScenePool;

struct HeadlessOptions {
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> dataDir;  // file store here; in memory otherwise
    FileOps* fileOps = nullptr;                    // the file store's calls (tests fail them)
    bool echoStoreNotices = false;                 // write the store's notices to stderr
    bool verbose = false;                          // echo the debug log to stderr
    bool keepLog = true;                           // false: nothing reads the log
    bool iOS = false;
    LocalAdMode ads = LocalAdMode::Fill;  // how the local ad service answers
    SceneSettings settings;
    std::int64_t wallStart = 1798761600;  // the calendar at the first frame: 2027-01-01 UTC
    BackupFolder* backups = nullptr;      // the player's backup folder; none by default
    // Or the browser's way with backups: downloads and a file picker.
    BackupExchange* backupExchange = nullptr;
    // Where the scene comes from and goes back to at the end of a run; none: every run
    // builds its own. Either way a run starts on a scene as freshly built.
    ScenePool* scenes = nullptr;
};

class HeadlessGame {
  public:
    static constexpr int kFramesPerSecond = 60;

    explicit HeadlessGame(HeadlessOptions options = {});
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame();

    void frames(long count);
    // Runs frames until `seconds` more of virtual time have passed.
    void wait(double seconds);
    void pause();
    // Ends this run without a pause and starts a new one on the same store.
    void restart();
    // Called after every frame (a renderer drawing each one); empty for none.
    void setAfterFrame(std::function<void()> fn) { afterFrame_ = std::move(fn); }

    [[nodiscard]] MenuScript& menu() const { return *menu_; }
    [[nodiscard]] Scene& scene() const { return *run_->scene; }
    [[nodiscard]] Engine& engine() const { return run_->engine; }
    [[nodiscard]] ScriptedRandom& random() { return random_; }
    [[nodiscard]] DebugLog& log() { return log_; }
    [[nodiscard]] KeyValueStore& store() { return *store_; }
    [[nodiscard]] double now() const { return run_->clock.now(); }
    // This run's ad service; its mode carries over to the next run after restart().
    [[nodiscard]] LocalAdService& ads() const { return run_->ads; }
    [[nodiscard]] const HeadlessOptions& options() const { return options_; }
    // False when a data folder was given but cannot hold a store: the game then plays on
    // with the in-memory store, and saves nothing.
    [[nodiscard]] bool savesToFile() const { return savesToFile_; }
    // What the store has told the player.
    [[nodiscard]] const StoreReport& storeReport() const { return *storeReport_; }
    // False when the progress is not being kept: the last save failed, or none can be made.
    [[nodiscard]] bool keepingProgress() const { return storeReport_->keeping(); }

    // The object of that name, or a std::invalid_argument naming it.
    [[nodiscard]] SceneObject& object(std::string_view name) const;
    // A player's tap on the named object's button: the result says whether it took.
    ClickResult click(std::string_view name);

  private:
    struct Run {
        explicit Run(HeadlessGame& game);
        Clock clock;
        Scheduler scheduler;
        LocalAdService ads;
        VirtualWallClock wallClock;
        Services services;
        std::unique_ptr<Scene> scene;
        Engine engine;
        long frame = 0;
    };
    void begin();
    void end();
    // This run's scene, built or taken from the pool; sets menu_.
    std::unique_ptr<Scene> makeScene(Services& services);

    HeadlessOptions options_;
    DebugLog log_;
    ScriptedRandom random_;
    std::unique_ptr<StoreReport> storeReport_;
    std::unique_ptr<KeyValueStore> store_;
    LoggingUrlOpener urls_;
    RuntimePlatform runtime_;
    std::unique_ptr<Run> run_;
    MenuScript* menu_ = nullptr;
    std::function<void()> afterFrame_;
    bool savesToFile_ = false;
    LocalAdMode adsMode_;
    // The calendar goes on across restarts, as it does for a player.
    std::int64_t wallStart_;
};

}  // namespace ww
