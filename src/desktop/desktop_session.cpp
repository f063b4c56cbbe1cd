#include "desktop/desktop_session.h"

#include <SDL.h>

#include <iostream>

#include "platform/file_store.h"
#include "scene/scene_builder.h"

namespace ww {
namespace {

std::unique_ptr<KeyValueStore> openStore(const SessionOptions& options, DebugLog& log) {
    log.setEcho(options.verbose);
    std::optional<std::filesystem::path> folder = options.dataDir;
    if (!folder) {
        folder = FileStore::defaultFolder();
    }
    if (!folder) {
        std::cerr << "wishwell: no data folder (set XDG_DATA_HOME or HOME, or use --data-dir); "
                     "progress will not be kept\n";
        return std::make_unique<MemoryStore>();
    }
    return std::make_unique<FileStore>(*folder, log);
}

}  // namespace

void DesktopUrlOpener::open(const std::string& url) {
    log_.write("Open URL: " + url);
    SDL_OpenURL(url.c_str());
}

DesktopSession::DesktopSession(const SessionOptions& options)
    : store_(openStore(options, log_)),
      random_(options.seed),
      urls_(log_),
      runtime_(options.iOS),
      scheduler_(clock_),
      ads_(clock_, scheduler_, options.ads),
      services_{clock_, scheduler_, random_, *store_, log_, urls_, runtime_, &ads_},
      scene_(services_),
      engine_(scene_) {
    menu_ = buildScene(scene_, options.settings).menu;
    ads_.attach(scene_);
    engine_.start();
}

DesktopSession::~DesktopSession() {
    engine_.destroy();
    ads_.detach();
}

void DesktopSession::quit() {
    if (quit_) {
        return;
    }
    quit_ = true;
    engine_.pause();
    engine_.destroy();
    ads_.detach();
}

}  // namespace ww
