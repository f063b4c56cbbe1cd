// A long, varied session played through the game's own operations, the same every time
// for a seed: pulls of both kinds on every wish, reveals by taps and by skips, results
// left unrevealed, pauses and restarts. The history tests play it with and without the
// history and compare what the game saved.
#pragma once

#include <functional>

#include "headless/headless_game.h"
#include "platform/random.h"
#include "presentation/item_catalogue.h"
#include "state/menu_script.h"
#include "warp/wish_table.h"

namespace ww::testing {

// Every item the collection has counted.
inline long collectionSize(const MenuScript& m) {
    long n = 0;
    for (auto c : catalogue::kClasses) {
        for (int k = 1; k <= catalogue::itemCount(c); ++k) {
            n += m.*catalogue::counterField(c, k);
        }
    }
    return n;
}

inline bool anyPullOnShow(const MenuScript& m) {
    for (int w = 1; w <= kWishCount; ++w) {
        const WishRow& row = wishRow(w);
        if (m.*row.singleFlag || m.*row.tenFlag) {
            return true;
        }
    }
    return false;
}

// `afterPause` runs after every pause the session makes.
inline void playLongSession(HeadlessGame& game, int actions, std::uint64_t seed,
                            const std::function<void()>& afterPause) {
    SeededRandom choose(seed);
    auto pause = [&] {
        game.pause();
        afterPause();
    };
    game.frames(2);
    game.menu().SetLanguage(2);
    for (int a = 0; a < actions; ++a) {
        MenuScript& m = game.menu();
        // Passes and attempts never run out, so every pull goes through.
        m.countBillets = 1000;
        m.countStartWarp = 1000;
        const int wish = choose.range(1, kWishCount + 1);
        const int kind = choose.range(0, 10);
        if (kind < 6) {
            m.Summon(wishRow(wish).singleStep());
        } else {
            (m.*(std::array{&MenuScript::Summon_x10, &MenuScript::Summon_x10_2,
                            &MenuScript::Summon_x10_3, &MenuScript::Summon_x10_4,
                            &MenuScript::Summon_x10_5, &MenuScript::Summon_x10_6,
                            &MenuScript::Summon_x10_7,
                            &MenuScript::Summon_x10_8}[static_cast<std::size_t>(wish - 1)]))();
        }
        game.frames(choose.range(1, 40));
        const int ending = choose.range(0, 20);
        if (ending == 0) {
            // The app goes away in the middle of a reveal.
            pause();
            game.restart();
            continue;
        }
        for (int step = 0; step < 12 && anyPullOnShow(game.menu()); ++step) {
            game.menu().CloseOneSummon();
            game.frames(1);
            if (ending == 1 && step == 3) {
                pause();
            }
        }
        // Leaving the grid, as its close control does.
        game.menu().GetLootBgEndx10->setShown(false);
        game.menu().MenuBg->setShown(true);
        game.frames(2);
        if (choose.range(0, 8) == 0) {
            pause();
        }
    }
    pause();
}

}  // namespace ww::testing
