// The script fuzz target's promise: every input starts from the same fresh game, so an
// input run after any other gives exactly what it gives when run first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/fuzz_entry.h"
#include "headless/headless_game.h"
#include "headless/scene_pool.h"
#include "headless/state_dump.h"
#include "state/save_record.h"

namespace ww {
namespace {

// What an input left behind: the whole scene and state, its log, and its stored record.
std::string outcome(fuzz::ScriptFuzzer& fuzzer, const std::string& script) {
    fuzzer.run(script);
    HeadlessGame& game = fuzzer.game();
    return dumpState(game) + "\nstore: " + game.store().getString(std::string(kSaveKey), "-");
}

TEST(ScriptFuzzer, AnInputAfterAnyOtherGivesWhatItGivesFirst) {
    // Inputs that leave the game far from where it started: a pull, a restored record and
    // a save, fields and rolls set, panels shown, an ad service that fails, frames run on.
    const std::vector<std::string> inputs = {
        "frames 1\nclick FirstLaunchEn\nframes 2\nrolls 5 900\ncall Summon 0\nwait 5\n"
        "click BgLootTap\npause\n",
        "store QQXD {\"countBillets\":7,\"language\":2,\"garantFiveStar\":12}\nrestart\nframes 3\n",
        "set countBillets -5\nset soundValue 0.5\nshow NoBilletsBg\nrolls 1 2 3\nframes 2\n",
        "ads nofill\ncall Summon_x10_2\nframes 2\nset counCards_3star_4 41\npause\n",
        "frames 2\n",
    };
    fuzz::ScriptFuzzer fuzzer;
    std::vector<std::string> first;
    for (const std::string& input : inputs) {
        fuzz::ScriptFuzzer fresh;
        first.push_back(outcome(fresh, input));
    }
    for (std::size_t before = 0; before < inputs.size(); ++before) {
        for (std::size_t after = 0; after < inputs.size(); ++after) {
            (void)outcome(fuzzer, inputs[before]);
            EXPECT_EQ(outcome(fuzzer, inputs[after]), first[after])
                << "input " << after << " run after input " << before;
        }
    }
    // The inputs do leave different games behind, so the comparison above can fail.
    EXPECT_NE(first[0], first[4]);
    EXPECT_NE(first[1], first[4]);
    // And every game after the first ran on the one scene put back, not on a new one:
    // one build, then a reuse for each further input and for each restart (input 1).
    const std::size_t runs = 2 * inputs.size() * inputs.size();
    const std::size_t restarts = 2 * inputs.size();
    EXPECT_EQ(fuzzer.scenes().built(), 1U);
    EXPECT_EQ(fuzzer.scenes().reused(), runs + restarts - 1);
}

}  // namespace
}  // namespace ww
