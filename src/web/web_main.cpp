// The functions the page calls: boot, frames, input, pause, storage answers, picked backup
// files, and for the browser tests a probe of the game's state and the headless script runner.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "web/test_probe.h"
#include "web/web_game.h"

namespace {

// The page's one game; the driver owns it, as the desktop's main loop owns its window.
std::unique_ptr<ww::web::WebGame> game;
std::string answer;  // the text last handed to the page

const char* hand(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

extern "C" {

// Starts the game on the store bytes the page read. Returns the WebStore damage bits: what
// the page must move aside.
EMSCRIPTEN_KEEPALIVE int ww_boot(const char* primary, int primaryLength, const char* backup,
                                 int backupLength, int storageAvailable, std::uint32_t seedLow,
                                 std::uint32_t seedHigh) {
    ww::web::BootData boot;
    if (primary != nullptr && primaryLength > 0) {
        boot.primary.assign(primary, static_cast<std::size_t>(primaryLength));
    }
    if (backup != nullptr && backupLength > 0) {
        boot.backup.assign(backup, static_cast<std::size_t>(backupLength));
    }
    boot.storageAvailable = storageAvailable != 0;
    boot.seed = (static_cast<std::uint64_t>(seedHigh) << 32U) | seedLow;
    game = std::make_unique<ww::web::WebGame>(boot);
    return game->store().damaged();
}

// Which copy the store opened from: 0 none, 1 the saved data, 2 the backup.
EMSCRIPTEN_KEEPALIVE int ww_store_source() {
    return game ? static_cast<int>(game->store().source()) : 0;
}

EMSCRIPTEN_KEEPALIVE int ww_frame(double seconds, int width, int height) {
    return game ? game->frame(seconds, width, height) : -1;
}

EMSCRIPTEN_KEEPALIVE void ww_pointer(int type, float x, float y) {
    if (game) {
        game->pointer(type, x, y);
    }
}

EMSCRIPTEN_KEEPALIVE void ww_key(int which) {
    if (game) {
        game->key(which);
    }
}

EMSCRIPTEN_KEEPALIVE void ww_prefers_reduced_motion(int prefers) {
    if (game) {
        game->prefersReducedMotion(prefers != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void ww_pause() {
    if (game) {
        game->pause();
    }
}

EMSCRIPTEN_KEEPALIVE void ww_resume() {
    if (game) {
        game->resume();
    }
}

EMSCRIPTEN_KEEPALIVE void ww_audio_started() {
    if (game) {
        game->audioStarted();
    }
}

// `result`: 1 on disk, 2 refused for the quota, 0 any other failure.
EMSCRIPTEN_KEEPALIVE void ww_store_written(int sequence, int result) {
    if (game) {
        game->storeWritten(sequence, result == 1   ? ww::web::WebStore::Written::Ok
                                     : result == 2 ? ww::web::WebStore::Written::QuotaExceeded
                                                   : ww::web::WebStore::Written::Failed);
    }
}

// The file the player picked for a restore: its first bytes (the page reads no more than
// the game asked for), or, when the browser could not read it, nothing.
EMSCRIPTEN_KEEPALIVE void ww_backup_picked(const char* bytes, int length) {
    if (game) {
        game->backupPicked(bytes != nullptr && length > 0
                               ? std::string(bytes, static_cast<std::size_t>(length))
                               : std::string());
    }
}

EMSCRIPTEN_KEEPALIVE void ww_backup_pick_failed() {
    if (game) {
        game->backupPickFailed("the browser could not read the file");
    }
}

// For the browser tests: the game's state as one line of JSON, and where to tap an
// object (canvas pixels), or nothing when it cannot be tapped.
EMSCRIPTEN_KEEPALIVE const char* ww_probe() {
    return hand(game ? ww::web::probe(*game) : "{}");
}

EMSCRIPTEN_KEEPALIVE const char* ww_tap_point(const char* name) {
    return hand(game ? ww::web::tapPoint(*game, name) : "null");
}

EMSCRIPTEN_KEEPALIVE int ww_set_field(const char* name, const char* value) {
    return game && ww::web::setField(*game, name, value) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* ww_object_rect(const char* name) {
    return hand(game ? ww::web::objectRect(*game, name) : "null");
}

// The next random draws answer these values first, as a script's `rolls`.
EMSCRIPTEN_KEEPALIVE void ww_queue_roll(int value) {
    if (game) {
        game->random().queue(value);
    }
}

// Shows or hides an object, as a script's `show` and `hide`, and draws the scene so at
// once, before any controller runs again; 0 when there is no such object.
EMSCRIPTEN_KEEPALIVE int ww_set_shown(const char* name, int shown) {
    ww::SceneObject* o = game ? game->scene().find(name) : nullptr;
    if (o == nullptr) {
        return 0;
    }
    o->setShown(shown != 0);
    game->redraw();
    return 1;
}

// Runs a headless script (the command line's --headless --script) on virtual time with
// its own in-memory store; returns {"code":..,"out":..,"err":..}.
EMSCRIPTEN_KEEPALIVE const char* ww_run_script(const char* text, std::uint32_t seed) {
    return hand(ww::web::runScript(text, seed));
}
}
