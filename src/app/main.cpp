// build/wishwell: the game, its headless script runner and its tools.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/simulate.h"
#include "headless/ad_commands.h"
#include "headless/headless_game.h"
#include "headless/script_runner.h"

namespace {

// What ./play shows until the desktop window exists: a short session on virtual time, the
// way a player goes through it, then the state it leaves.
constexpr const char* kDemoSession =
    "# choose English on the first-launch panel\n"
    "frames 1\n"
    "click FirstLaunchEn\n"
    "frames 1\n"
    "# turn to the second page and pick wish 6\n"
    "click nextPage\n"
    "frames 1\n"
    "click WishButtons[5]\n"
    "frames 1\n"
    "# one pull: watch the clip, then close the result\n"
    "click PullOne_6\n"
    "wait 5\n"
    "click BgLootTap\n"
    "frames 1\n"
    "# look at the collection, then turn the volume down a little\n"
    "click InventoryButton\n"
    "click InventoryScript.BT_Heroes\n"
    "click HeroRow[0]\n"
    "frames 1\n"
    "click InventoryClose\n"
    "click SettingsButton\n"
    "slide SoundSlider 0.6\n"
    "frames 1\n"
    "click SettingsClose\n"
    "frames 1\n"
    "pause\n"
    "dump\n";

int runHeadless(const ww::Options& options) {
    ww::HeadlessOptions h;
    h.seed = options.seed.value_or(1);
    h.dataDir = options.dataDir;
    h.verbose = options.verbose;
    h.iOS = options.iOS;
    h.ads = options.ads;
    ww::HeadlessGame game(h);
    ww::ScriptRunner runner(game, std::cout);
    ww::installAdCommands(runner, game);
    if (!options.script) {
        std::istringstream demo(kDemoSession);
        return runner.run(demo, "demo", std::cerr);
    }
    if (*options.script == "-") {
        return runner.run(std::cin, "stdin", std::cerr);
    }
    std::ifstream file(*options.script);
    if (!file) {
        std::cerr << "wishwell: cannot open script " << *options.script << "\n";
        return 2;
    }
    return runner.run(file, *options.script, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "simulate") {
        return ww::simulateCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    }
    const ww::ParsedOptions parsed = ww::parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "wishwell: " << parsed.error << "\n\n" << ww::usageText();
        return 2;
    }
    const ww::Options& options = parsed.options;
    switch (options.mode) {
        case ww::Options::Mode::Help:
            std::cout << ww::usageText();
            return 0;
        case ww::Options::Mode::Version:
            std::cout << "wishwell 0.1\n";
            return 0;
        case ww::Options::Mode::Headless:
            return runHeadless(options);
        case ww::Options::Mode::Play:
            // The desktop window is not built yet: show what a session does instead.
            return runHeadless(options);
    }
    return 0;
}
