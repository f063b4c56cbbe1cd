// The game's services for a real run: the clock the window loop drives, a seeded random
// source, the file store in the player's data folder, the debug log, a URL opener that
// really opens links, and the scene built and started on them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "os/documents_folder.h"
#include "os/store_setup.h"
#include "platform/debug_log.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/local_ad_service.h"
#include "platform/random.h"
#include "platform/runtime_platform.h"
#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/url_opener.h"
#include "platform/wall_clock.h"
#include "scene/scene_settings.h"

namespace ww {

class MenuScript;

struct SessionOptions {
    std::optional<std::filesystem::path> dataDir;  // default: the player's data folder
    std::uint64_t seed = 1;
    bool verbose = false;
    bool iOS = false;
    LocalAdMode ads = LocalAdMode::Fill;
    SceneSettings settings;
};

// Writes the line every other driver writes, then hands the link to the desktop.
class DesktopUrlOpener final : public UrlOpener {
  public:
    explicit DesktopUrlOpener(DebugLog& log) : log_(log) {}
    void open(const std::string& url) override;

  private:
    DebugLog& log_;
};

class DesktopSession {
  public:
    explicit DesktopSession(const SessionOptions& options);
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;
    // Destroys the controllers (if quit() did not) and closes the store.
    ~DesktopSession();

    void pause() { engine_.pause(); }
    // The app pause, then the controllers' destruction: what quitting does.
    void quit();

    [[nodiscard]] Scene& scene() { return scene_; }
    [[nodiscard]] Engine& engine() { return engine_; }
    [[nodiscard]] MenuScript& menu() const { return *menu_; }
    [[nodiscard]] const Clock& clock() const { return clock_; }
    [[nodiscard]] const Scheduler& scheduler() const { return scheduler_; }
    [[nodiscard]] DebugLog& log() { return log_; }
    [[nodiscard]] LocalAdService& ads() { return ads_; }
    // False when the progress is not being kept: the last save failed, or none can be made.
    [[nodiscard]] bool keepingProgress() const { return store_.report->keeping(); }

  private:
    DebugLog log_;
    GameStore store_;
    SeededRandom random_;
    DesktopUrlOpener urls_;
    RuntimePlatform runtime_;
    Clock clock_;
    Scheduler scheduler_;
    LocalAdService ads_;
    SystemWallClock wallClock_;
    std::optional<DocumentsBackupFolder> documents_;  // none without a home
    Services services_;
    Scene scene_;
    Engine engine_;
    MenuScript* menu_ = nullptr;
    bool quit_ = false;
};

}  // namespace ww
