// Reset progress, clear history, and undoing either until the next result: the replaced
// state is kept as a backup text under a store key of its own.
#include <ctime>

#include "history/backup_file.h"
#include "history/history_script.h"
#include "platform/key_value_store.h"
#include "platform/services.h"
#include "platform/wall_clock.h"
#include "state/menu_script.h"

namespace ww {

void HistoryScript::keepUndo() {
    const std::int64_t now =
        services().wallClock != nullptr ? services().wallClock->unixSeconds() : 0;
    services().store.setString(kUndoKey,
                               history::writeBackup(history::backupOf(*menu_, history_, now)));
    undoDropped_ = false;
}

void HistoryScript::resetProgress() {
    if (menu_ == nullptr) {
        return;
    }
    keepUndo();
    const MenuScript fresh;
    const int language = menu_->language;
    const float volume = menu_->soundValue;
#define WW_RESET_FIELD(type, name) menu_->name = fresh.name;
    WW_SAVE_RECORD_FIELDS(WW_RESET_FIELD)
#undef WW_RESET_FIELD
    menu_->language = language;
    menu_->soundValue = volume;
    takeCounters();
    seen_.lastWish = 0;
}

void HistoryScript::clearHistory() {
    if (menu_ == nullptr) {
        return;
    }
    keepUndo();
    history_.clear();
    dirty_ = true;
}

bool HistoryScript::canUndo() const {
    return !undoDropped_ && !services().store.getString(kUndoKey, {}).empty();
}

bool HistoryScript::undoReset() {
    if (menu_ == nullptr || !canUndo()) {
        return false;
    }
    // Written by us, but read back with every check a backup file gets.
    history::BackupRead kept = history::readBackup(services().store.getString(kUndoKey, {}));
    if (!kept.backup) {
        return false;
    }
    history::applyRecord(kept.backup->record, *menu_);
    replaceHistory(std::move(kept.backup->history));
    services().store.setString(kUndoKey, {});
    return true;
}

}  // namespace ww
