// The controller that keeps the pull history: it hears every result as the game counts
// it, tells which wish and kind of pull it came from, stamps it with the calendar and
// the thresholds, and saves the history whenever the game saves its record, beside it. It
// only listens: nothing of the game's state is changed by it.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "history/pull_history.h"
#include "platform/controller.h"
#include "state/result_listener.h"

namespace ww {

class MenuScript;

class HistoryScript final : public Controller, public ResultListener {
  public:
    // After the main controller has restored the record: loads the history and starts
    // listening. A history text that cannot be read is kept aside under a key of its own,
    // never overwritten, and the history starts empty.
    void onCreate() override;
    // Stops listening.
    void onDestroy() override;
    [[nodiscard]] std::string_view className() const override { return "HistoryScript"; }

    void onResultCounted(content::ItemClass itemClass, int index) override;
    // Writes the history when it changed since it was last written, with the results the
    // record counted ahead of the reveal.
    void onRecordSaved(bool countedAhead) override;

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
    // What tells a result's pull apart: the pull counters as last seen, and the wish and
    // kind of the pull the last result came from (a ten-pull's later steps leave the
    // counters alone).
    struct Attribution {
        std::array<int, 8> counters{};
        int lastWish = 0;
        bool lastTen = false;
    };

    void takeCounters();
    history::PullResult attribute(Attribution& seen);
    // The result as the game just counted it, stamped; the time of `earlier` when it is
    // that result, already written once.
    history::PullResult stamp(Attribution& seen, content::ItemClass itemClass, int index,
                              const history::PullResult* earlier);

    MenuScript* menu_ = nullptr;
    history::PullHistory history_;
    Attribution seen_;
    // Results a save read ahead to, not yet shown: written with the history at that save
    // and dropped after it, so that the reveal counts them once, as the game does. Told
    // apart with a copy of seen_, which they leave alone.
    std::vector<history::PullResult> ahead_;
    Attribution seenAhead_;
    // Results written ahead of the reveal at an earlier save, the next to come first. The
    // reveal's result takes the time it was written with, so the history written once is
    // never written differently; a result that is not the one expected drops them all.
    std::deque<history::PullResult> written_;
    bool dirty_ = false;
    // A result came after a reset: its undo is gone at the next pause.
    bool undoDropped_ = false;
    std::function<void()> onResult_;

    void keepUndo();
};

}  // namespace ww
