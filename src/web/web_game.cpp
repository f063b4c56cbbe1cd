// The page's game: services, the frame with its input, drawing on change, and the pause.
#include "web/web_game.h"

#include <cmath>
#include <iterator>

#include "comfort/comfort_script.h"
#include "platform/video_clip.h"
#include "scene/scene_builder.h"
#include "state/menu_script.h"
#include "view/window_frame.h"
#include "web/host.h"

namespace ww::web {
namespace {

// Runs one game for the page. Pointer and key calls only queue events; frame() asks the pacer
// whether to run, passes the queue to runWindowFrame, lets the sound follow the menu's music and
// video, and draws when the result asks for it. Its return value tells the page how long to sleep.
// Backup answers, the motion preference, a resize and resume() set dirty_, which the next frame
// shows to the pacer and a draw there clears.
std::vector<std::string> clipNames(const MenuScript& menu) {
    std::vector<std::string> names;
    for (const VideoClip* c : menu.SumVideo) {
        names.push_back(c->name());
    }
    return names;
}

}  // namespace

void PageUrlOpener::open(const std::string& url) {
    log_.write("Open URL: " + url);
    ww_host_open_url(url.c_str());
}

// Members are built in the order the class declares them, not the order here. report_ must stay
// ahead of store_, whose constructor may already report a problem.
WebGame::WebGame(const BootData& boot)
    : store_(boot.primary, boot.backup, boot.storageAvailable, report_),
      random_(boot.seed),
      urls_(log_),
      scheduler_(clock_),
      ads_(clock_, scheduler_),
      services_{clock_,   scheduler_, random_,  store_,      log_,    urls_,
                runtime_, &ads_,      &report_, &wallClock_, nullptr, &backups_},
      scene_(services_),
      engine_(scene_),
      audio_({}) {
    menu_ = buildScene(scene_, SceneSettings{}).menu;
    ads_.attach(scene_);
    engine_.start();
    mapper_ = std::make_unique<InputMapper>(scene_, engine_);
    // The clip names are known only once the scene is built, so the audio starts with an empty
    // list and is replaced here.
    audio_ = WebAudio(clipNames(*menu_));
}

WebGame::~WebGame() {
    // Undoes the constructor's steps in reverse, while every member is still alive.
    mapper_.reset();
    engine_.destroy();
    ads_.detach();
}

int WebGame::frame(double seconds, int width, int height) {
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        dirty_ = true;
    }
    // The page wakes for input, a timer or a resize; a frame runs only when the pacer
    // wants one, so an idle menu costs nothing per animation frame.
    if (pacer_.frameWanted(seconds, scheduler_.nextDue(), !pending_.empty(), dirty_)) {
        WindowFrame f =
            runWindowFrame(engine_, scene_, pacer_, *mapper_, pending_, seconds, dirty_);
        ++framesRun_;
        audio_.follow(menu_->MenuMusic, menu_->BgSummon);
        if (f.present) {
            renderer_.draw(f.list, width_, height_);
            ++framesDrawn_;
            // Cleared only after a draw, so a frame that presents nothing leaves the request
            // standing.
            dirty_ = false;
        }
    }
    if (pacer_.awake() || !pending_.empty()) {
        return kNextAnimationFrame;
    }
    // A negative due time means that no timer is waiting.
    if (scheduler_.nextDue() < 0.0) {
        return kUntilInput;
    }
    // At least 1, because 0 would read as kNextAnimationFrame and -1 as kUntilInput.
    return std::max(1, pacer_.sleepMs(seconds, scheduler_.nextDue()));
}

void WebGame::redraw() {
    renderer_.draw(buildDrawList(scene_), width_, height_);
    ++framesDrawn_;
}

void WebGame::pointer(int type, float x, float y) {
    DriverEvent e;
    e.type = type == 0   ? DriverEvent::Type::PointerDown
             : type == 1 ? DriverEvent::Type::PointerMove
                         : DriverEvent::Type::PointerUp;
    // Converted on arrival, with the renderer's view as it is now, not as it is when the frame
    // handles the event.
    renderer_.view().toReference(x, y, e.x, e.y);
    pending_.push_back(e);
}

void WebGame::key(int which) {
    // The page's key codes, in this order.
    constexpr DriverKey kKeys[] = {DriverKey::Confirm,  DriverKey::Back, DriverKey::Next,
                                   DriverKey::Previous, DriverKey::Up,   DriverKey::Down,
                                   DriverKey::Left,     DriverKey::Right};
    if (which < 0 || which >= static_cast<int>(std::size(kKeys))) {
        return;
    }
    DriverEvent e;
    e.type = DriverEvent::Type::Key;
    e.key = kKeys[which];
    pending_.push_back(e);
}

void WebGame::backupPicked(std::string bytes) {
    backups_.picked(std::move(bytes));
    dirty_ = true;
}

void WebGame::backupPickFailed(std::string problem) {
    backups_.pickFailed(std::move(problem));
    dirty_ = true;
}

void WebGame::prefersReducedMotion(bool prefers) {
    if (ComfortScript* comfort = findComfort(scene_)) {
        comfort->setSystemPrefersReducedMotion(prefers);
        dirty_ = true;
    }
}

void WebGame::pause() {
    // The flag holds until resume(), so repeated calls in between reach the engine once.
    if (!hidden_) {
        hidden_ = true;
        engine_.pause();
    }
}

void WebGame::resume() {
    hidden_ = false;
    dirty_ = true;
}

}  // namespace ww::web
