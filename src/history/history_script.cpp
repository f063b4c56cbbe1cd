// Listening to the results, telling their pull apart, and loading and saving the history.
#include "history/history_script.h"

#include <exception>
#include <string>

#include "platform/debug_log.h"
#include "platform/key_value_store.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/wall_clock.h"
#include "state/menu_script.h"
#include "warp/wish_table.h"

namespace ww {

using history::PullHistory;
using history::PullResult;

void HistoryScript::onCreate() {
    SceneObject* camera = scene().find("Main Camera");
    menu_ = camera != nullptr ? camera->get<MenuScript>() : nullptr;
    if (menu_ == nullptr) {
        return;
    }
    KeyValueStore& store = services().store;
    const std::string key = PullHistory::kStoreKey;
    if (store.hasKey(key)) {
        const std::string text = store.getString(key, {});
        std::string why;
        if (auto loaded = PullHistory::parse(text, &why)) {
            history_ = std::move(*loaded);
        } else {
            // Kept aside for whoever can read it (a newer game, a person): never lost.
            const std::int64_t now =
                services().wallClock != nullptr ? services().wallClock->unixSeconds() : 0;
            const std::string aside = key + ".damaged-" + std::to_string(now);
            store.setString(aside, text);
            services().log.write("History: " + why + "; it was kept as " + aside +
                                 " and a new history begins");
            dirty_ = true;
        }
    }
    takeCounters();
    menu_->resultListener = this;
}

void HistoryScript::onRecordSaved(bool countedAhead) {
    KeyValueStore& store = services().store;
    if (!countedAhead) {
        // The record was saved as it stands: so is the history.
        ahead_.clear();
    }
    if (undoDropped_) {
        store.setString(kUndoKey, {});
        undoDropped_ = false;
    }
    if (!ahead_.empty()) {
        // The record counts the pull to its end; the history written beside it holds the
        // same results, while the history kept here waits for the reveal to show them.
        store.setString(PullHistory::kStoreKey, history_.serialiseWith(ahead_));
        written_.assign(ahead_.begin(), ahead_.end());
        ahead_.clear();
        dirty_ = false;
    } else if (dirty_ || !written_.empty()) {
        // Results written ahead and never shown (the pull was left some other way) are not
        // kept: the record does not count them either.
        store.setString(PullHistory::kStoreKey, history_.serialise());
        written_.clear();
        dirty_ = false;
    }
}

void HistoryScript::onDestroy() {
    if (menu_ != nullptr && menu_->resultListener == this) {
        menu_->resultListener = nullptr;
    }
}

void HistoryScript::takeCounters() {
    for (int w = 1; w <= kWishCount; ++w) {
        seen_.counters[static_cast<std::size_t>(w - 1)] = menu_->*wishRow(w).pulls;
    }
}

void HistoryScript::replaceHistory(PullHistory h) {
    history_ = std::move(h);
    dirty_ = true;
    if (menu_ != nullptr) {
        takeCounters();
    }
    seen_.lastWish = 0;
    ahead_.clear();
    written_.clear();
}

PullResult HistoryScript::attribute(Attribution& seen) {
    // A pull moves its wish's counter just before its first result is drawn: by one for a
    // single pull, by the batch (less a spent guarantee) for a ten-pull. Results that move
    // no counter are the later steps of the same pull.
    PullResult r;
    r.pullStart = false;
    for (int w = 1; w <= kWishCount; ++w) {
        const WishRow& row = wishRow(w);
        int& counted = seen.counters[static_cast<std::size_t>(w - 1)];
        const int now = menu_->*row.pulls;
        if (now != counted) {
            const bool single = now - counted == 1 && menu_->*row.singleFlag;
            counted = now;
            seen.lastWish = w;
            seen.lastTen = !single;
            r.pullStart = true;
        }
    }
    if (seen.lastWish == 0) {
        // No counter moved since the start: the pull on show is the one its flags mark.
        for (int w = 1; w <= kWishCount && seen.lastWish == 0; ++w) {
            const WishRow& row = wishRow(w);
            if (menu_->*row.singleFlag != menu_->*row.tenFlag) {
                seen.lastWish = w;
                seen.lastTen = menu_->*row.tenFlag;
            }
        }
        seen.lastWish = seen.lastWish == 0 ? 1 : seen.lastWish;
    }
    r.wish = seen.lastWish;
    r.tenPull = seen.lastTen;
    return r;
}

namespace {

// The same draw of the same pull, whenever it was stamped.
bool sameDraw(PullResult a, const PullResult& b) {
    a.time = b.time;
    a.pity = b.pity;
    return a == b;
}

}  // namespace

PullResult HistoryScript::stamp(Attribution& seen, content::ItemClass itemClass, int index,
                                const PullResult* earlier) {
    PullResult r = attribute(seen);
    r.time = services().wallClock != nullptr ? services().wallClock->unixSeconds() : 0;
    r.itemClass = itemClass;
    r.item = index;
    r.fiveStarThreshold = menu_->garantFiveStar;
    r.fourStarThreshold = menu_->garantFoStar;
    if (earlier != nullptr && sameDraw(r, *earlier)) {
        r.time = earlier->time;
    }
    return r;
}

void HistoryScript::onResultCounted(content::ItemClass itemClass, int index) {
    // Called in the middle of a draw: whatever goes wrong here must not reach the game.
    try {
        if (menu_->lookingAhead()) {
            if (ahead_.empty()) {
                seenAhead_ = seen_;
            }
            const std::size_t next = ahead_.size();
            ahead_.push_back(stamp(seenAhead_, itemClass, index,
                                   next < written_.size() ? &written_[next] : nullptr));
            return;
        }
        const PullResult* expected = written_.empty() ? nullptr : &written_.front();
        const PullResult r = stamp(seen_, itemClass, index, expected);
        if (expected != nullptr) {
            if (sameDraw(r, *expected)) {
                written_.pop_front();
            } else {
                written_.clear();
            }
        }
        history_.add(r);
        dirty_ = true;
        undoDropped_ = undoDropped_ || canUndo();
        if (onResult_) {
            onResult_();
        }
    } catch (const std::exception& e) {
        services().log.write(std::string("History: a result was not kept: ") + e.what());
    }
}

}  // namespace ww
