// One game in the page: the real scene on the browser's clock, with the page's store,
// links and sound, drawn on the canvas only when something changed or moves. The page
// calls frame() from an animation frame or a timer and sleeps for as long as it answers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/debug_log.h"
#include "platform/engine.h"
#include "platform/local_ad_service.h"
#include "platform/random.h"
#include "platform/runtime_platform.h"
#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/store_report.h"
#include "platform/url_opener.h"
#include "platform/wall_clock.h"
#include "view/frame_pacer.h"
#include "view/input_mapper.h"
#include "web/canvas_renderer.h"
#include "web/page_backup_exchange.h"
#include "web/web_audio.h"
#include "web/web_store.h"

namespace ww {
class MenuScript;
}

namespace ww::web {

// Links open in a new tab that gets no handle on this page.
class PageUrlOpener final : public UrlOpener {
  public:
    explicit PageUrlOpener(DebugLog& log) : log_(log) {}
    void open(const std::string& url) override;

  private:
    DebugLog& log_;
};

struct BootData {
    std::string primary;  // the store's bytes as the page read them (empty: none)
    std::string backup;
    bool storageAvailable = true;
    std::uint64_t seed = 1;
};

class WebGame {
  public:
    // How long the page may sleep after a frame: until the next animation frame, for a
    // number of milliseconds, or until the player does something.
    static constexpr int kNextAnimationFrame = 0;
    static constexpr int kUntilInput = -1;

    explicit WebGame(const BootData& boot);
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;
    ~WebGame();

    // One frame at `seconds` since the page started, on a canvas of that many pixels.
    // Returns the sleep, as above.
    int frame(double seconds, int width, int height);
    // A pointer event at a canvas pixel (0 down, 1 move, 2 up), or a key (0 confirm, 1 back).
    void pointer(int type, float x, float y);
    // 0 Enter or Space, 1 Escape, 2 Tab, 3 Shift+Tab, 4 to 7 the arrows up, down, left,
    // right; any other code is ignored.
    void key(int which);
    // The browser's prefers-reduced-motion, at start and whenever it changes.
    void prefersReducedMotion(bool prefers);
    // The page is hidden, frozen or left: the game saves (once per disappearance).
    void pause();
    void resume();
    void audioStarted() { audio_.start(); }
    // Draws the scene as it stands, without a frame (the controllers do not run): what a
    // test that changed the scene by hand looks at.
    void redraw();
    void storeWritten(int sequence, WebStore::Written result) { store_.written(sequence, result); }
    // The page's answer to the file picker: the file's bytes, or why they could not be read.
    // The next frame hands them to the screen that asked.
    void backupPicked(std::string bytes);
    void backupPickFailed(std::string problem);

    [[nodiscard]] ScriptedRandom& random() { return random_; }
    [[nodiscard]] Scene& scene() { return scene_; }
    [[nodiscard]] MenuScript& menu() const { return *menu_; }
    [[nodiscard]] DebugLog& log() { return log_; }
    [[nodiscard]] const WebStore& store() const { return store_; }
    [[nodiscard]] const CanvasRenderer& renderer() const { return renderer_; }
    [[nodiscard]] LocalAdService& ads() { return ads_; }
    // The control the keys act on, or nullptr.
    [[nodiscard]] const SceneObject* focused() const { return mapper_->focused(); }
    [[nodiscard]] std::uint64_t framesRun() const { return framesRun_; }
    [[nodiscard]] std::uint64_t framesDrawn() const { return framesDrawn_; }

  private:
    DebugLog log_;
    StoreReport report_{log_};
    WebStore store_;
    ScriptedRandom random_;  // the seeded draws, unless a test queued values first
    PageUrlOpener urls_;
    RuntimePlatform runtime_;
    Clock clock_;
    Scheduler scheduler_;
    LocalAdService ads_;
    SystemWallClock wallClock_;  // the date in backup names and history stamps
    PageBackupExchange backups_;
    Services services_;
    Scene scene_;
    Engine engine_;
    MenuScript* menu_ = nullptr;
    std::unique_ptr<InputMapper> mapper_;
    CanvasRenderer renderer_;
    WebAudio audio_;
    std::vector<DriverEvent> pending_;
    FramePacer pacer_;
    int width_ = 0;
    int height_ = 0;
    bool hidden_ = false;
    bool dirty_ = true;
    std::uint64_t framesRun_ = 0;
    std::uint64_t framesDrawn_ = 0;
};

}  // namespace ww::web
