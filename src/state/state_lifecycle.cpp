// Restore when the controller is created, normalisation when the scene starts, save at
// every pause (and, on a store that persists, whenever a pull has been seen to its end).
#include <string>

#include "platform/debug_log.h"
#include "platform/key_value_store.h"
#include "platform/services.h"
#include "state/menu_script.h"
#include "state/result_listener.h"
#include "state/save_record.h"

namespace ww {

void MenuScript::onCreate() {
    restoreState();
}

void MenuScript::onSceneStart() {
    normaliseState();
}

void MenuScript::onPause() {
    saveState();
}

void MenuScript::restoreState() {
    BgSummon = owner().get<VideoPlayer>();

    KeyValueStore& store = services().store;
    const std::string key(kSaveKey);
    if (!store.hasKey(key)) {
        return;
    }
    const std::string text = store.getString(key, {});
    QQXDave restored{};
    RecordParse parse = parseRecord(text, restored);
    if (!parse.readable) {
        // The state keeps its initial values and the next save replaces the text.
        services().log.write("QQXD: the stored text is not a readable record; starting fresh");
        return;
    }
    for (auto& note : parse.notes) {
        services().log.write(std::move(note));
    }
    qqxd = restored;
    // Whatever the record holds becomes the state: nothing is tested or clamped here.
#define WW_RESTORE_FIELD(type, name) name = qqxd.name;
    WW_SAVE_RECORD_FIELDS(WW_RESTORE_FIELD)
#undef WW_RESTORE_FIELD
}

void MenuScript::normaliseState() {
    FirstLaunchBg->setShown(language == 0);
    isSumOdinochni = false;
    isSumTen = false;
    FakeBg_1->setShown(false);
    if (garantFiveStar == 0 || garantFiveStar == 1) {
        garantFiveStar = 6;
    }
    if (garantFoStar == 0 || garantFoStar == 1) {
        garantFoStar = 7;
    }
    SetStartBg();
}

void MenuScript::saveState() {
    // A pause in the middle of a pull saves it finished: every result paid for is counted,
    // and the reveal, when the game comes back, shows the same results and counts nothing
    // twice.
    bool countedAhead = false;
    qqxd = finishedRecord(countedAhead);
    services().store.setString(std::string(kSaveKey), serialiseRecord(qqxd));
    // Told here rather than left to its own pause, so the history written beside the
    // record holds the same results whichever controller the engine pauses first.
    if (resultListener != nullptr) {
        resultListener->onRecordSaved(countedAhead);
    }
}

void MenuScript::saveAtPullEnd() {
    // The close has asked the store whether it persists.
    KeyValueStore& store = services().store;
    // Released however the save ends: a store left holding would keep every later save
    // off the disk.
    struct Held {
        KeyValueStore& store;
        explicit Held(KeyValueStore& s) : store(s) { store.holdWrites(); }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held() { store.releaseWrites(); }
    } held(store);
    saveState();
}

}  // namespace ww
