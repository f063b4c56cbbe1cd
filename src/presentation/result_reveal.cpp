// Moving on from a result: back to the menu after a single pull, the next result of a
// ten-pull, or the grid after its tenth. Taps and the skip are accepted only once the
// name block of the current result has come in.
#include <array>
#include <cstddef>
#include <utility>

#include "platform/key_value_store.h"
#include "platform/services.h"
#include "presentation/panel_draft.h"
#include "state/menu_script.h"
#include "warp/pool_draws.h"
#include "warp/wish_table.h"

namespace ww {
namespace {

struct RevealFlags {
    bool MenuScript::*single;
    bool MenuScript::*ten;
    int step;  // the Summon argument of the wish's ten-pull step
};

constexpr std::array<RevealFlags, 8> kWishes{{
    {&MenuScript::isSumOdinochni, &MenuScript::isSumTen, 1},
    {&MenuScript::isSumOdinochni_2, &MenuScript::isSumTen_2, 3},
    {&MenuScript::isSumOdinochni_3, &MenuScript::isSumTen_3, 5},
    {&MenuScript::isSumOdinochni_4, &MenuScript::isSumTen_4, 7},
    {&MenuScript::isSumOdinochni_5, &MenuScript::isSumTen_5, 9},
    {&MenuScript::isSumOdinochni_6, &MenuScript::isSumTen_6, 11},
    {&MenuScript::isSumOdinochni_7, &MenuScript::isSumTen_7, 13},
    {&MenuScript::isSumOdinochni_8, &MenuScript::isSumTen_8, 15},
}};

constexpr int kSkipSteps = 10;

// The entrance of the next result, whatever the close did: each clip from its start
// (playing one restarts it, so a clip still running needs no stop first).
void playEntrances(MenuScript& menu) {
    menu.BookAnim->playConstant("BookAnim");
    menu.BlockNameLootAnimation->playConstant("BlockNameAnim");
    menu.LightAnim2->playConstant("LightAnim2");
    menu.HeroesAnimation->playConstant("HeroesAnimation");
}

// The first wish with exactly one of its flags set is the pull being revealed. Unrolled
// over the table, so each test reads two fixed fields: every close asks.
template <std::size_t... K>
const RevealFlags* firstOnShow(const MenuScript& menu, std::index_sequence<K...> /*wishes*/) {
    const RevealFlags* found = nullptr;
    static_cast<void>(
        ((menu.*kWishes[K].single != menu.*kWishes[K].ten && (found = &kWishes[K], true)) || ...));
    return found;
}

const RevealFlags* wishOnShow(const MenuScript& menu) {
    return firstOnShow(menu, std::make_index_sequence<kWishes.size()>{});
}

}  // namespace

bool MenuScript::pullOnShow() const {
    return wishOnShow(*this) != nullptr;
}

MenuScript::Closed MenuScript::closeResult() {
    // Only a five-star pull moves the thresholds here; asked first, without a call.
    if (maxDropRare == 2) {
        ResetGarant();
    }
    maxDropRare = 0;

    const RevealFlags* w = wishOnShow(*this);
    if (w == nullptr) {
        return Closed::Nothing;
    }
    if (this->*w->single) {
        if (!lookingAhead_) {
            BgSummonObj->setShown(false);
            MenuBg->setShown(true);
            FakeBg_1->setShown(false);
        }
        this->*w->single = false;
        return Closed::SingleResult;
    }
    if (summonTenIndex <= 9) {
        Summon(w->step);
        return Closed::NextResult;
    }
    if (!lookingAhead_) {
        BgSummonObj->setShown(false);
        GetLootBgEndx10->setShown(true);
        FakeBg_1->setShown(false);
    }
    this->*w->ten = false;
    return Closed::ReachedTheGrid;
}

void MenuScript::settleClose(Closed closed) {
    if (closed == Closed::SingleResult || closed == Closed::ReachedTheGrid) {
        // Every result of the pull is in the player's hands now; draws read ahead for it
        // are spent or stale.
        heldDraws_.clear();
        // A crash from here on loses nothing. A store that keeps nothing beyond the run
        // gains nothing from a save, and simulations close millions of pulls: asked here,
        // without a call.
        if (services().store.persists()) {
            saveAtPullEnd();
        }
    }
}

void MenuScript::CloseOneSummon() {
    const Closed closed = closeResult();
    playEntrances(*this);
    settleClose(closed);
}

void MenuScript::CloseOneSummonCheck() {
    if (BlockNameLootAnimation->isPlaying()) {
        return;
    }
    CloseOneSummon();
}

void MenuScript::SkipCloseSummonCheck() {
    if (BlockNameLootAnimation->isPlaying()) {
        return;
    }
    // The skip's closes run with no frame between them, so of the entrances each close
    // starts only the last can be seen: the clips start once, after the closes, in the
    // state ten starts leave them in. A close that throws leaves the entrance of the
    // closes before it, as a close starting its own would have.
    bool entranceDue = false;
    try {
        int run = 0;
        // The closes that bring the next result of a ten-pull on show: what they write on
        // the panel is overwritten before anything could show it, so they reveal into a
        // draft of the panel, which the panel takes once they are done (or one throws).
        const RevealFlags* w = wishOnShow(*this);
        if (w != nullptr && !(this->*w->single) && !lookingAhead_ && summonTenIndex <= 9) {
            const WishRow& wish = wishRowOfStep(w->step);
            panel::PanelDraft draft(*this);
            try {
                for (; run < kSkipSteps && summonTenIndex <= 9; ++run) {
                    // closeResult's close of a result that is not a ten-pull's last.
                    if (maxDropRare == 2) {
                        ResetGarant();
                    }
                    maxDropRare = 0;
                    draft.startStep();
                    PoolDraws::step(*this, wish, draft);
                    entranceDue = true;
                    settleClose(Closed::NextResult);
                }
            } catch (...) {
                draft.putOnPanel();
                throw;
            }
            draft.putOnPanel();
        }
        for (; run < kSkipSteps; ++run) {
            const Closed closed = closeResult();
            entranceDue = true;
            settleClose(closed);
        }
    } catch (...) {
        if (entranceDue) {
            playEntrances(*this);
        }
        throw;
    }
    playEntrances(*this);
}

}  // namespace ww
