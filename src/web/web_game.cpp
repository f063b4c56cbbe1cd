// The page's game: services, the frame with its input, drawing on change, and the pause.
#include "web/web_game.h"

#include <cmath>

#include "platform/video_clip.h"
#include "scene/scene_builder.h"
#include "state/menu_script.h"
#include "web/host.h"

namespace ww::web {
namespace {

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

WebGame::WebGame(const BootData& boot)
    : store_(boot.primary, boot.backup, boot.storageAvailable, log_),
      random_(boot.seed),
      urls_(log_),
      scheduler_(clock_),
      ads_(clock_, scheduler_),
      services_{clock_, scheduler_, random_, store_, log_, urls_, runtime_, &ads_},
      scene_(services_),
      engine_(scene_),
      audio_({}) {
    menu_ = buildScene(scene_, SceneSettings{}).menu;
    ads_.attach(scene_);
    engine_.start();
    mapper_ = std::make_unique<InputMapper>(scene_, engine_);
    audio_ = WebAudio(clipNames(*menu_));
}

WebGame::~WebGame() {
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
    const std::uint64_t before = scene_.revision();
    engine_.frame(seconds, [this] {
        for (const DriverEvent& e : pending_) {
            mapper_->handle(e);
        }
        pending_.clear();
    });
    ++framesRun_;
    audio_.follow(menu_->MenuMusic, menu_->BgSummon);
    const DrawList list = buildDrawList(scene_);
    const bool changed = scene_.revision() != before;
    if (first_ || changed || list.moving || dirty_) {
        renderer_.draw(list, width_, height_);
        ++framesDrawn_;
        dirty_ = false;
        first_ = false;
    }
    // A change can make the controllers write again on the next frame, so one more frame
    // follows every change before the page may sleep.
    if (changed || list.moving || mapper_->dragging() || !pending_.empty()) {
        return kNextAnimationFrame;
    }
    const double due = scheduler_.nextDue();
    if (due < 0.0) {
        return kUntilInput;
    }
    return std::max(1, static_cast<int>(std::ceil((due - clock_.now()) * 1000.0)));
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
    renderer_.view().toReference(x, y, e.x, e.y);
    pending_.push_back(e);
}

void WebGame::key(int which) {
    DriverEvent e;
    e.type = DriverEvent::Type::Key;
    e.key = which == 0 ? DriverKey::Confirm : DriverKey::Back;
    pending_.push_back(e);
}

void WebGame::pause() {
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
