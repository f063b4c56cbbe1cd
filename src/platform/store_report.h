// The store's one channel for what it has to say. Every line goes to the debug log; what
// the player must know (the progress is not being kept, or the last save was damaged and
// an older one was used) also becomes a notice, which the game shows on screen and a
// driver may echo to stderr. A failing save is told once, and again only after a save
// has landed in between.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ww {

class DebugLog;

// What the player is told.
enum class StoreNoticeKind {
    NotSaving,     // the progress of this session is not being kept
    UsedBackup,    // the saved file was damaged; the save before it was used instead
    StartedFresh,  // no saved file could be used; the game started from the beginning
};

// Why the progress is not being kept, in the few kinds a player can act on.
enum class StoreReason {
    None,
    NoFolder,        // no data folder is known at all
    NotAFolder,      // the data folder given is a file, or can't be made
    ReadOnly,        // no permission to write in the data folder
    DiskFull,        // no space left
    UnreadableSave,  // the saved file is there but cannot be read, so it is not replaced
    DiskError,       // any other failure of the disk
    NoStorage,       // the browser gives the page no storage (private mode, blocked)
};

struct StoreNotice {
    StoreNoticeKind kind = StoreNoticeKind::NotSaving;
    StoreReason reason = StoreReason::None;
    std::string detail;        // the folder or file and the system's words, for stderr
    std::uint64_t serial = 0;  // 1 for the first notice, then counting up
};

// The reason for a failed call's errno.
StoreReason reasonForErrno(int error);

class StoreReport {
  public:
    explicit StoreReport(DebugLog& log) : log_(log) {}
    StoreReport(const StoreReport&) = delete;
    StoreReport& operator=(const StoreReport&) = delete;

    // A line for the debug log only.
    void line(std::string text);
    // The progress is not being kept. Told once until saved() is called.
    void notSaving(StoreReason reason, std::string detail);
    // A save has landed: the next failure is told again.
    void saved();
    // What the start found: an older save used, or nothing usable at all; `reason` is
    // UnreadableSave when the last save could not be read rather than being damaged.
    void loaded(StoreNoticeKind kind, StoreReason reason, std::string detail);

    // False from a told failure until the next save lands.
    [[nodiscard]] bool keeping() const { return keeping_; }
    // The notices told, oldest first (the last few only).
    [[nodiscard]] const std::deque<StoreNotice>& notices() const { return notices_; }
    // Called with every notice as it is told; a driver echoes it to stderr.
    void setListener(std::function<void(const StoreNotice&)> listener) {
        listener_ = std::move(listener);
    }

  private:
    // Enough for the start's notices and a few failures after them: the screen reads them
    // every frame, and a disk that fails and recovers all day must not grow the list.
    static constexpr std::size_t kKept = 8;
    void tell(StoreNotice notice);

    DebugLog& log_;
    std::deque<StoreNotice> notices_;
    std::function<void(const StoreNotice&)> listener_;
    std::uint64_t serial_ = 0;
    bool keeping_ = true;
};

}  // namespace ww
