// The controller that keeps the pull history: it hears every result as the game counts
// it, tells which wish and kind of pull it came from, stamps it with the calendar and
// the thresholds, and saves the history at every pause beside the game's record. It
// only listens: nothing of the game's state is changed by it.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "history/pull_history.h"
#include "platform/controller.h"
#include "presentation/result_listener.h"

namespace ww {

class MenuScript;

class HistoryScript final : public Controller, public ResultListener {
  public:
    // After the main controller has restored the record: loads the history and starts
    // listening. A history text that cannot be read is kept aside under a key of its own,
    // never overwritten, and the history starts empty.
    void onCreate() override;
    // Saves the history when it changed since the last save.
    void onPause() override;
    // Stops listening.
    void onDestroy() override;
    [[nodiscard]] std::string_view className() const override { return "HistoryScript"; }

    void onResultCounted(content::ItemClass itemClass, int index) override;

    [[nodiscard]] const history::PullHistory& history() const { return history_; }
    // Puts a whole history in place (a restore or a reset) and takes the pull counters
    // as they stand now, so the next result is told apart from them.
    void replaceHistory(history::PullHistory h);
    // Called after each result is kept.
    void setOnResult(std::function<void()> fn) { onResult_ = std::move(fn); }

    // ---- reset (history_reset.cpp) ------------------------------------------------
    // Each keeps the state it replaces under kUndoKey, undoable until the next result.
    static constexpr const char* kUndoKey = "History.undo";
    // Every saved field back to a first start's value, except the language and volume;
    // the history stays.
    void resetProgress();
    // Forgets every result and every sum; the game's state stays.
    void clearHistory();
    [[nodiscard]] bool canUndo() const;
    // Puts back the state the last reset replaced. False when there is nothing to undo.
    bool undoReset();

  private:
    void takeCounters();
    history::PullResult attribute();

    MenuScript* menu_ = nullptr;
    history::PullHistory history_;
    std::array<int, 8> counters_{};
    // The wish and kind of the pull the last result came from: a ten-pull's later steps
    // leave the pull counters alone.
    int lastWish_ = 0;
    bool lastTen_ = false;
    bool dirty_ = false;
    // A result came after a reset: its undo is gone at the next pause.
    bool undoDropped_ = false;
    std::function<void()> onResult_;

    void keepUndo();
};

}  // namespace ww
