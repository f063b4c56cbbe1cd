/*
 * Brings up the services of a desktop run, builds the scene on them and starts the engine; quit()
 * and the destructor take it down again. The constructor relies on the member order in the class:
 * the log exists before the store is opened with it, and the services before the scene and engine
 * that use them.
 */
#include "desktop/desktop_session.h"

#include <SDL.h>

#include <iostream>

#include "os/store_setup.h"
#include "scene/scene_builder.h"
#include "screens/store_notice.h"

namespace ww {
namespace {

GameStore openStore(const SessionOptions& options, DebugLog& log) {
    // Set before the store opens, so the choice already holds for anything logged while opening.
    log.setEcho(options.verbose);
    GameStoreOptions store;
    store.folder = options.dataDir;
    store.defaultFolder = true;
    store.listener = [](const StoreNotice& n) { std::cerr << storeNoticeLine(n) << "\n"; };
    return openGameStore(store, log);
}

// The backup buttons write into the player's documents folder.
std::optional<DocumentsBackupFolder> documentsBackups() {
    const std::optional<std::filesystem::path> folder = documentsFolder(processEnvironment());
    if (!folder) {
        return std::nullopt;
    }
    return std::optional<DocumentsBackupFolder>(std::in_place, *folder);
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
      documents_(documentsBackups()),
      services_{clock_, scheduler_, random_, *store_.store,       log_,
                urls_,  runtime_,   &ads_,   store_.report.get(), &wallClock_},
      scene_(services_),
      engine_(scene_) {
    // The scene holds the services by reference: set before anything is built on them.
    services_.backups = documents_ ? &*documents_ : nullptr;
    // The ads are attached to a finished scene, and the engine starts only after both.
    menu_ = buildScene(scene_, options.settings).menu;
    ads_.attach(scene_);
    engine_.start();
}

DesktopSession::~DesktopSession() {
    engine_.destroy();
    ads_.detach();
}

// The pause has to come before the destruction, while there are still controllers to pause; a
// second call does nothing.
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
