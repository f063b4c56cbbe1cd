// The store's report channel: debug-log lines, and the notices for the player.
#include "platform/store_report.h"

#include <cerrno>
#include <utility>

#include "platform/debug_log.h"

namespace ww {

StoreReason reasonForErrno(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
            return StoreReason::ReadOnly;
        case ENOSPC:
        case EDQUOT:
            return StoreReason::DiskFull;
        case ENOTDIR:
        case EEXIST:
            return StoreReason::NotAFolder;
        default:
            return StoreReason::DiskError;
    }
}

void StoreReport::line(std::string text) {
    log_.write(std::move(text));
}

void StoreReport::notSaving(StoreReason reason, std::string detail) {
    // Further failures in the same run are dropped here without a log line, so a caller that wants
    // each one recorded must also call line().
    if (!keeping_) {
        return;
    }
    keeping_ = false;
    tell({StoreNoticeKind::NotSaving, reason, std::move(detail), 0});
}

void StoreReport::saved() {
    keeping_ = true;
}

void StoreReport::loaded(StoreNoticeKind kind, StoreReason reason, std::string detail) {
    tell({kind, reason, std::move(detail), 0});
}

void StoreReport::tell(StoreNotice notice) {
    // The serial keeps counting when old notices are dropped: after ten notices the list holds
    // serials 3 to 10, so a reader can spot a new one though the size stays at 8.
    notice.serial = ++serial_;
    notices_.push_back(std::move(notice));
    if (notices_.size() > kKept) {
        notices_.pop_front();
    }
    // Reads the stored copy, since `notice` has been moved from.
    if (listener_) {
        listener_(notices_.back());
    }
}

}  // namespace ww
