// Opens the game's store the one way every driver does, so the game, the headless runner
// and the tests agree on a data folder: what can be read is read, what can't be written
// is said plainly with the reason, and a good file is never called damaged.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/key_value_store.h"
#include "platform/store_report.h"

namespace ww {

class DebugLog;
class FileOps;

// The exit code of a run whose progress was not kept at the end: the last save failed, or
// no save could be made at all.
inline constexpr int kExitProgressNotKept = 3;

struct GameStore {
    std::unique_ptr<StoreReport> report;
    std::unique_ptr<KeyValueStore> store;
    bool onDisk = false;  // a file store (which may still be unable to save)
};

struct GameStoreOptions {
    std::optional<std::filesystem::path> folder;  // the data folder given, if any
    // With no folder given: the player's data folder (the game) or memory (scripts).
    bool defaultFolder = false;
    FileOps* ops = nullptr;  // the file store's calls; the real ones by default
    // Every notice for the player as it is told; a driver echoes it to stderr.
    std::function<void(const StoreNotice&)> listener;
};

// The data folder, in order: a folder that can't be used at all (a file, or one that
// can't be made) leaves the progress in memory; a symbolic link to a folder is followed;
// a folder that can't be written is still read, and the player is told that the progress
// is not being kept and why. `log` must outlive the result.
GameStore openGameStore(const GameStoreOptions& options, DebugLog& log);

}  // namespace ww
