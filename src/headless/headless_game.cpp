/*
 * Separates what lasts from what a restart replaces: the store, log and random source belong to
 * HeadlessGame, while the clock, scheduler, ad service, scene and engine live in one Run. begin()
 * builds a Run and starts its engine, end() takes it apart, and restart() does one after the
 * other. The ad mode and the calendar are copied out in end() and read by the next Run. Frames,
 * clicks and lookups work on the current Run.
 */
#include "headless/headless_game.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "headless/scene_pool.h"
#include "os/store_setup.h"
#include "scene/scene_builder.h"
#include "screens/store_notice.h"

namespace ww {

// Members are built in declaration order, and the order matters: the ad service needs the clock
// and scheduler, services refers to them, and makeScene() needs the finished services.
HeadlessGame::Run::Run(HeadlessGame& game)
    : scheduler(clock),
      ads(clock, scheduler, game.adsMode_),
      wallClock(clock, game.wallStart_),
      services{clock,
               scheduler,
               game.random_,
               *game.store_,
               game.log_,
               game.urls_,
               game.runtime_,
               &ads,
               game.storeReport_.get(),
               &wallClock,
               game.options_.backups,
               game.options_.backupExchange},
      scene(game.makeScene(services)),
      engine(*scene) {}

std::unique_ptr<Scene> HeadlessGame::makeScene(Services& services) {
    if (options_.scenes != nullptr) {
        ScenePool::Taken taken = options_.scenes->take(services, options_.settings);
        menu_ = taken.menu;
        return std::move(taken.scene);
    }
    auto scene = std::make_unique<Scene>(services);
    menu_ = buildScene(*scene, options_.settings).menu;
    return scene;
}

HeadlessGame::HeadlessGame(HeadlessOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      urls_(log_),
      runtime_(options_.iOS),
      adsMode_(options_.ads),
      wallStart_(options_.wallStart) {
    log_.setEcho(options_.verbose);
    log_.setKeep(options_.keepLog);
    GameStoreOptions storeOptions;
    storeOptions.folder = options_.dataDir;
    storeOptions.ops = options_.fileOps;
    if (options_.echoStoreNotices) {
        storeOptions.listener = [](const StoreNotice& n) {
            std::fprintf(stderr, "%s\n", storeNoticeLine(n).c_str());
        };
    }
    GameStore opened = openGameStore(storeOptions, log_);
    storeReport_ = std::move(opened.report);
    store_ = std::move(opened.store);
    savesToFile_ = opened.onDisk;
    begin();
}

HeadlessGame::~HeadlessGame() {
    end();
}

void HeadlessGame::begin() {
    run_ = std::make_unique<Run>(*this);
    run_->ads.attach(*run_->scene);
    run_->engine.start();
}

void HeadlessGame::end() {
    if (run_) {
        run_->engine.destroy();
        run_->ads.detach();
        adsMode_ = run_->ads.mode();
        // One second past the end, so the next run's calendar starts strictly later: ending at
        // second 1000 gives a start of 1001.
        wallStart_ = run_->wallClock.unixSeconds() + 1;
        if (options_.scenes != nullptr) {
            // The engine was built on this scene, so it is destroyed and the ads detached before
            // the scene leaves the Run.
            options_.scenes->giveBack(std::move(run_->scene));
        }
        run_.reset();
        menu_ = nullptr;
    }
}

void HeadlessGame::frames(long count) {
    for (long i = 0; i < count; ++i) {
        ++run_->frame;
        // Time is worked out from the frame number rather than added up, so rounding does not
        // accumulate: frame 90 is at 1.5 seconds.
        run_->engine.frame(static_cast<double>(run_->frame) / kFramesPerSecond);
        if (afterFrame_) {
            afterFrame_();
        }
    }
}

void HeadlessGame::wait(double seconds) {
    const double target = run_->clock.now() + seconds;
    // The slack keeps a rounding error just below the target from costing an extra frame. A part
    // frame runs whole: 0.51 seconds is 30.6 frames, so 31 run.
    while (run_->clock.now() + 1e-9 < target) {
        frames(1);
    }
}

void HeadlessGame::pause() {
    run_->engine.pause();
}

void HeadlessGame::restart() {
    end();
    begin();
}

SceneObject& HeadlessGame::object(std::string_view name) const {
    SceneObject* o = run_->scene->find(name);
    if (o == nullptr) {
        throw std::invalid_argument("no scene object named '" + std::string(name) + "'");
    }
    return *o;
}

ClickResult HeadlessGame::click(std::string_view name) {
    return run_->engine.click(object(name));
}

}  // namespace ww
