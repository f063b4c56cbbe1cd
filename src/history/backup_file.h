// The backup file a player keeps and moves: one versioned JSON file with the game's record
// and the pull history, and a checksum over both. Reading one checks everything (size,
// shape, version, every value's type and range, the checksum) before anything is taken,
// and says in plain words what is wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "history/pull_history.h"
#include "state/menu_script.h"

namespace ww::history {

inline constexpr int kBackupVersion = 1;
inline constexpr std::string_view kBackupFormat = "wishwell backup";
// A full history makes a backup of about 1.2 MB; a file far bigger is not one of ours.
inline constexpr std::size_t kMaxBackupSize = 8 * 1024 * 1024;

struct Backup {
    MenuScript::QQXDave record{};
    PullHistory history;
    std::int64_t created = 0;  // Unix seconds
};

[[nodiscard]] std::string writeBackup(const Backup& b);

struct BackupRead {
    std::optional<Backup> backup;
    std::string problem;  // what is wrong, for the player, when there is no backup
};
[[nodiscard]] BackupRead readBackup(std::string_view text);

// The state a store holds, as a backup: its record (a fresh one when there is none) and
// its history (an empty one when there is none). `problem` says when either cannot be
// read, and then there is no backup.
struct KeyValueTexts {
    std::optional<std::string> record;
    std::optional<std::string> history;
};
[[nodiscard]] BackupRead backupOfStore(const KeyValueTexts& texts, std::int64_t created);

// The game's state as it stands, as a backup.
[[nodiscard]] Backup backupOf(const MenuScript& menu, const PullHistory& h, std::int64_t created);
// Puts the backup's record into the game's saved fields.
void applyRecord(const MenuScript::QQXDave& record, MenuScript& menu);

// What a player recognises a state by.
struct BackupFigures {
    long long passes = 0;
    long long attempts = 0;
    long long pulls = 0;  // on the wishes' counters
    long long collection = 0;
    long long results = 0;  // in the history
};
[[nodiscard]] BackupFigures figuresOf(const Backup& b);
// One line for the player: passes, attempts, pulls, collection and history size.
[[nodiscard]] std::string describeBackup(const Backup& b);

}  // namespace ww::history
