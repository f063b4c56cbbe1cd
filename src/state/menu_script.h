// The main controller of the game's one scene, on the object "Main Camera". It owns the
// whole simulator state and carries the menu, the warp engine, the result presentation and
// the rating prompts. Fields keep the game's own names and documented order; the member
// functions are defined in the folder of the subsystem they belong to (menu/, warp/,
// presentation/, ads/, state/).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/controller.h"
#include "state/held_draws.h"
#include "state/menu_operation_list.h"
#include "state/menu_scene_refs.h"
#include "state/save_record_fields.h"

namespace ww {

struct WishRow;
class ResultListener;

// The scene references come from MenuSceneRefs, so every part keeps writing menu.NameLoot.
class MenuScript final : public Controller, public MenuSceneRefs {
  public:
    // The save record: a plain mirror of the persisted fields, in record order. A fresh
    // record holds 0, false and 0.0 everywhere.
    struct QQXDave {
#define WW_DECLARE_RECORD_FIELD(type, name) type name{};
        WW_SAVE_RECORD_FIELDS(WW_DECLARE_RECORD_FIELD)
#undef WW_DECLARE_RECORD_FIELD
    };

    // ---- persistent state -------------------------------------------------------------
    int language = 0;
    int countStartWarp = 50;
    int countBillets = 160;
    int countWarp_1 = 0;
    int countWarp_2 = 0;
    int countWarp_3 = 0;
    int countWarp_4 = 0;
    int countWarp_5 = 0;
    int countWarp_6 = 0;
    int countWarp_7 = 0;
    int countWarp_8 = 0;
    int pullGameIsOcenena = 0;
    bool gameIsOcenena = false;
    float soundValue = 1.0F;
#define WW_DECLARE_COUNTER(type, name) type name = 0;
    WW_COLLECTION_COUNTERS(WW_DECLARE_COUNTER)
#undef WW_DECLARE_COUNTER

    // ---- one-time offer, run-time state and the pity thresholds -----------------------
    bool IsWatchingCat = false;
    std::array<int, 10> randomDrop_First{};
    int maxDropRare = 0;

  private:
    bool bgSummonClip = false;

  public:
    bool isSumOdinochni = false;
    bool isSumTen = false;
    int summonTenIndex = 0;
    bool isSumOdinochni_2 = false;
    bool isSumTen_2 = false;
    bool isSumOdinochni_3 = false;
    bool isSumTen_3 = false;
    bool isSumOdinochni_4 = false;
    bool isSumTen_4 = false;
    bool isSumOdinochni_5 = false;
    bool isSumTen_5 = false;
    bool isSumOdinochni_6 = false;
    bool isSumTen_6 = false;
    bool isSumOdinochni_7 = false;
    bool isSumTen_7 = false;
    bool isSumOdinochni_8 = false;
    bool isSumTen_8 = false;
    int garantFiveStar = 6;
    int garantFoStar = 7;
    int pullGameIsVk = 0;
    bool VkIsOcenena = false;

  private:
    int thisPage = 0;
    QQXDave qqxd{};
    // The delayed cover of the newest pull, while it may still be waiting.
    std::uint64_t menuHide_ = 0;
    HeldDraws heldDraws_;
    bool lookingAhead_ = false;

  public:
    // ---- life cycle (state/) ----------------------------------------------------------
    void onCreate() override;      // restore the saved state
    void onSceneStart() override;  // normalise the thresholds, show wish 1
    void onFrame() override;       // the menu frame loop (menu/)
    void onPause() override;       // save
    [[nodiscard]] std::string_view className() const override {
        return "MenuScript";
    }
    [[nodiscard]] std::vector<Operation> operations() override;

    // ---- the public operations, as scene controls and scripts call them ---------------
#define WW_DECLARE_OPERATION(name, argument) void name(argument);
#define WW_DECLARE_TEN_PULL(name, wish) void name();
    WW_MENU_OPERATIONS(WW_DECLARE_OPERATION, WW_DECLARE_TEN_PULL)
#undef WW_DECLARE_TEN_PULL
#undef WW_DECLARE_OPERATION

    // ---- read-only views for drivers, dumps and tests ---------------------------------
    [[nodiscard]] bool pullVideoPending() const {
        return bgSummonClip;
    }
    [[nodiscard]] int page() const {
        return thisPage;
    }
    [[nodiscard]] const QQXDave& record() const {
        return qqxd;
    }
    // A save is reading ahead to the end of the pull on show: results are drawn and
    // counted, and nothing on screen may change.
    [[nodiscard]] bool lookingAhead() const {
        return lookingAhead_;
    }

    // Every field that is not a scene reference, private ones included, in declaration
    // order: for state dumps, and (public ones only) for scripts that set a field.
    using FieldRef = std::variant<int MenuScript::*, bool MenuScript::*, float MenuScript::*>;
    struct StateField {
        std::string_view name;
        FieldRef ref;
        bool isPublic;
    };
    [[nodiscard]] static const std::vector<StateField>& stateFields();

    // The outside links of the prompts, settings of the scene.
    std::string storeLink;
    std::string communityLink;
    // Told of every result as it is counted; none when nobody keeps a history.
    ResultListener* resultListener = nullptr;

  private:
    // ---- state/ -----------------------------------------------------------------------
    void restoreState();
    void normaliseState();
    // Saves what the player has once the pull on show, if any, has been seen to its end,
    // and has the result listener save what it keeps beside the record.
    void saveState();
    // saveState as a pull ends, on a store that outlives the run: the record and what is
    // kept beside it leave in one write, as at a pause.
    void saveAtPullEnd();
    // The record of that state. The state and the screen are left as they were; the
    // results still to come are drawn now and kept for the reveal that shows them.
    // `countedAhead`: the record holds results read ahead.
    [[nodiscard]] QQXDave finishedRecord(bool& countedAhead);
    class LookAhead;

    // ---- menu/ ------------------------------------------------------------------------
    void refreshSelectors();
    void refreshArrows();
    void runFrameLoop();
    void writeInterfaceTexts();
    void writeAttemptsLabel();
    void resetGarantOnGrid();
    void writeCountLabels();
    // The count each count label was last given by the frame loop (item order), so a frame
    // rewrites only the labels whose counters moved, and each counter's label; both
    // taken at the first frame.
    struct CountsShown {
        std::array<int, 75> counts{};
        std::array<TextLabel*, 75> labels{};
        bool taken = false;
    };
    CountsShown countsShown_;
    // The background CheckMenuBgToChangeButtons last matched and which wishes' pull
    // controls it shows: the backgrounds are bound with the scene, so the same one shows
    // the same controls, and a frame only sets their flags again.
    struct BackgroundControls {
        const Sprite* background = nullptr;
        std::array<bool, 8> shown{};
        bool known = false;
    };
    BackgroundControls backgroundControls_;
    void offerKittens();
    void watchPullVideo();

    // ---- warp/ ------------------------------------------------------------------------
    // U(first..last): one draw of the random source, both ends included.
    int rollBetween(int first, int last);
    void writeDrawLog(std::string_view prefix, int number);
    void singlePull(const WishRow& wish);
    void tenPull(const WishRow& wish);
    void tenPullStep(const WishRow& wish);
    // SetSum with the batch's best rarity, the cover, and the delayed WaitSumExit.
    void startPullVideo();
    void drawFiveStar(const WishRow& wish, bool tenPullStep);
    void drawFourStar(const WishRow& wish, bool tenPullStep);
    void drawThreeStar(bool tenPullStep);
    // The reveal step and the pools' draws written once for the panel and once for the
    // skip's draft of it (warp/pool_draws.h).
    class PoolDraws;

    // ---- presentation/ ----------------------------------------------------------------
    // A pull's results are on their way to the player: its clip, a result on the panel, or
    // a ten-pull's reveal before the grid.
    [[nodiscard]] bool pullOnShow() const;
    // One close of the pull on show, as CloseOneSummon makes it; looking ahead, only the
    // state moves.
    enum class Closed { Nothing, NextResult, SingleResult, ReachedTheGrid };
    Closed closeResult();
    // After a close that ended the pull (its single result, or the grid): the held draws
    // dropped and the save.
    void settleClose(Closed closed);

    // ---- ads/ -------------------------------------------------------------------------
    struct PromptRow;
    [[nodiscard]] static const std::array<PromptRow, 2>& promptRows();
    void promptStep();
    void startPromptTask(const PromptRow& row);
    // A wait of that prompt is running; a further press then only opens the page again.
    std::array<bool, 2> promptTaskWaiting_{};
};

}  // namespace ww
