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

void HistoryScript::onPause() {
    if (undoDropped_) {
        services().store.setString(kUndoKey, {});
        undoDropped_ = false;
    }
    if (dirty_) {
        services().store.setString(PullHistory::kStoreKey, history_.serialise());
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
        counters_[static_cast<std::size_t>(w - 1)] = menu_->*wishRow(w).pulls;
    }
}

void HistoryScript::replaceHistory(PullHistory h) {
    history_ = std::move(h);
    dirty_ = true;
    if (menu_ != nullptr) {
        takeCounters();
    }
    lastWish_ = 0;
}

PullResult HistoryScript::attribute() {
    // A pull moves its wish's counter just before its first result is drawn: by one for a
    // single pull, by the batch (less a spent guarantee) for a ten-pull. Results that move
    // no counter are the later steps of the same pull.
    PullResult r;
    r.pullStart = false;
    for (int w = 1; w <= kWishCount; ++w) {
        const WishRow& row = wishRow(w);
        int& seen = counters_[static_cast<std::size_t>(w - 1)];
        const int now = menu_->*row.pulls;
        if (now != seen) {
            const bool single = now - seen == 1 && menu_->*row.singleFlag;
            seen = now;
            lastWish_ = w;
            lastTen_ = !single;
            r.pullStart = true;
        }
    }
    if (lastWish_ == 0) {
        // No counter moved since the start: the pull on show is the one its flags mark.
        for (int w = 1; w <= kWishCount && lastWish_ == 0; ++w) {
            const WishRow& row = wishRow(w);
            if (menu_->*row.singleFlag != menu_->*row.tenFlag) {
                lastWish_ = w;
                lastTen_ = menu_->*row.tenFlag;
            }
        }
        lastWish_ = lastWish_ == 0 ? 1 : lastWish_;
    }
    r.wish = lastWish_;
    r.tenPull = lastTen_;
    return r;
}

void HistoryScript::onResultCounted(content::ItemClass itemClass, int index) {
    // Called in the middle of a draw: whatever goes wrong here must not reach the game.
    try {
        PullResult r = attribute();
        r.time = services().wallClock != nullptr ? services().wallClock->unixSeconds() : 0;
        r.itemClass = itemClass;
        r.item = index;
        r.fiveStarThreshold = menu_->garantFiveStar;
        r.fourStarThreshold = menu_->garantFoStar;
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
