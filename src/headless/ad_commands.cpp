/*
 * Registers one handler that takes exactly one word, tries it first as an order to end the showing
 * ad, then as a mode name, and throws ScriptError for anything else.
 */
#include "headless/ad_commands.h"

#include <string>
#include <vector>

#include "headless/headless_game.h"
#include "headless/script_runner.h"
#include "platform/local_ad_service.h"

namespace ww {

void installAdCommands(ScriptRunner& runner, HeadlessGame& game) {
    // Holds the game, not its ad service, and asks for ads() on each call: a restart replaces the
    // service, so a kept reference would dangle.
    runner.addCommand("ads", [&game](const std::vector<std::string>& args, std::string_view) {
        constexpr const char* kUsage =
            "usage: ads fill|nofill|fail-init|fail-show, or ads complete|skip";
        if (args.size() != 1) {
            throw ScriptError(kUsage);
        }
        const std::string& word = args[0];
        if (word == "complete" || word == "skip") {
            LocalAdService& ads = game.ads();
            const bool ended = word == "complete" ? ads.completeShowing() : ads.skipShowing();
            if (!ended) {
                throw ScriptError("ads " + word + ": no ad is on screen");
            }
            return;
        }
        const auto mode = parseLocalAdMode(word);
        if (!mode) {
            throw ScriptError(std::string(kUsage) + " (not '" + word + "')");
        }
        game.ads().setMode(*mode);
    });
}

}  // namespace ww
