// build/wishwell: the game, its headless script runner and its tools.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/odds_command.h"
#include "app/options.h"
#include "app/simulate.h"
#include "headless/ad_commands.h"
#include "headless/headless_game.h"
#include "headless/script_runner.h"
#include "history/backup_command.h"
#include "os/file_ops.h"
#include "platform/wall_clock.h"

#ifdef WISHWELL_HAVE_DESKTOP
#include "desktop/desktop_game.h"
#include "desktop/snapshot.h"
#endif

namespace {

// Feeds the runner from standard input when the script is named "-", otherwise from the file. The
// name passed along with the stream is the source's label. A script that cannot be opened gives 2,
// the same code as a bad command line.
int runScript(ww::ScriptRunner& runner, const ww::Options& options) {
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

// A run that ends with its progress not kept (the last save failed, or none could be
// made) says so in its exit code too, unless something worse already did.
int withStoreOutcome(int code, bool keptProgress) {
    // Only a clean 0 is replaced: a script that failed with 2 still returns 2 even if its progress
    // was not kept either.
    return code == 0 && !keptProgress ? ww::kExitProgressNotKept : code;
}

int runHeadless(const ww::Options& options) {
    ww::HeadlessOptions h;
    // A fixed default seed gives unseeded headless runs the same starting seed each time, unlike
    // runPlay, which draws a random one.
    h.seed = options.seed.value_or(1);
    h.dataDir = options.dataDir;
    h.verbose = options.verbose;
    h.iOS = options.iOS;
    h.ads = options.ads;
    h.echoStoreNotices = true;
#ifdef WISHWELL_HAVE_DESKTOP
    // The renderer is made before the game so that it outlives it.
    std::unique_ptr<ww::Snapshot> snapshot;
    // Screenshots are optional for a script run, so a renderer that cannot be made is only
    // reported, and the run goes on with snapshot empty. It ends the run with 1 only when
    // rendering was asked for.
    try {
        snapshot = std::make_unique<ww::Snapshot>();
    } catch (const std::exception& e) {
        std::cerr << "wishwell: screenshots are not available: " << e.what() << "\n";
        if (options.render) {
            return 1;
        }
    }
    ww::HeadlessGame game(h);
    ww::ScriptRunner runner(game, std::cout);
    ww::installAdCommands(runner, game);
    if (snapshot) {
        // Without a snapshot these commands are not installed at all, since they need a live one
        // to refer to.
        ww::installDesktopCommands(runner, game, *snapshot, options.render);
    }
    const int code = runScript(runner, options);
    // Locals are destroyed in reverse order, the runner before the game, so the after-frame
    // callback is cleared while everything it might use still exists.
    game.setAfterFrame({});
    return withStoreOutcome(code, game.keepingProgress());
#else
    if (options.render) {
        std::cerr << "wishwell: --render needs the desktop build (SDL2)\n";
        return 1;
    }
    ww::HeadlessGame game(h);
    ww::ScriptRunner runner(game, std::cout);
    ww::installAdCommands(runner, game);
    return withStoreOutcome(runScript(runner, options), game.keepingProgress());
#endif
}

int runPlay(const ww::Options& options, std::chrono::steady_clock::time_point startedAt) {
#ifdef WISHWELL_HAVE_DESKTOP
    ww::DesktopOptions d;
    d.startedAt = startedAt;
    d.session.dataDir = options.dataDir;
    // Without a given seed each start of the windowed game draws its own from the system.
    d.session.seed = options.seed ? *options.seed : std::random_device{}();
    d.session.verbose = options.verbose;
    d.session.iOS = options.iOS;
    d.session.ads = options.ads;
    d.fullscreen = options.fullscreen;
    d.redrawAlways = options.redrawAlways;
    d.measureStartup = options.measureStartup;
    for (const ww::Options::Tap& t : options.taps) {
        d.taps.push_back({t.at, t.x, t.y});
    }
    d.traceFrames = options.traceFrames;
    return ww::runDesktop(d);
#else
    (void)options;
    (void)startedAt;
    std::cerr << "wishwell: this build has no window (SDL2 was not found); use --headless\n";
    return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before anything else so that the start-up time handed to the window also covers
    // reading the command line.
    const auto startedAt = std::chrono::steady_clock::now();
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Subcommands are recognised only as the first word and are handled before parseOptions, so
    // they parse their own arguments. simulate and odds receive the words after their name.
    if (!args.empty() && args[0] == "simulate") {
        return ww::simulateCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    }
    if (!args.empty() && (args[0] == "export" || args[0] == "import")) {
        ww::SystemFileOps ops;
        ww::BackupCommandContext context{std::cin,  std::cout,
                                         std::cerr, ::isatty(0) == 1,
                                         ops,       ww::SystemWallClock{}.unixSeconds()};
        // The whole list is passed, name included, because export and import share this one
        // function and the first word tells them apart.
        return ww::backupCommand(args, context);
    }
    if (!args.empty() && args[0] == "odds") {
        return ww::oddsCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    }
    const ww::ParsedOptions parsed = ww::parseOptions(args);
    if (!parsed.error.empty()) {
        // A mistake prints the usage on the error stream and returns 2, while a request for help
        // prints it on standard output and returns 0.
        std::cerr << "wishwell: " << parsed.error << "\n\n" << ww::usageText();
        return 2;
    }
    const ww::Options& options = parsed.options;
    switch (options.mode) {
        case ww::Options::Mode::Help:
            std::cout << ww::usageText();
            return 0;
        case ww::Options::Mode::Version:
            std::cout << ww::versionText();
            return 0;
        case ww::Options::Mode::Headless:
            return runHeadless(options);
        case ww::Options::Mode::Play:
            return runPlay(options, startedAt);
    }
    // Each mode listed above returns by itself, so this is reached only if mode holds some other
    // value.
    return 0;
}
