// A long random session on the real scene and virtual time: taps on whatever can be
// tapped, frames, waits, pauses, restarts and every ad outcome, with the game's promises
// checked after every action. WISHWELL_MONKEY_ACTIONS=N plays longer (or shorter),
// WISHWELL_MONKEY_SEED=S plays another session; a failure prints the seed and the actions
// that led to it, and writes them all to a file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "headless/headless_game.h"
#include "platform/button.h"
#include "platform/local_ad_service.h"
#include "platform/random.h"
#include "state/menu_script.h"

namespace ww {
namespace {

using Record = MenuScript::QQXDave;

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::strtoull(v, nullptr, 10) : fallback;
}

std::uint64_t actionsWanted() {
    return fromEnvironment("WISHWELL_MONKEY_ACTIONS", 100'000);
}

Record persisted(const MenuScript& m) {
    Record r{};
#define WW_COPY_FIELD(type, name) r.name = m.name;
    WW_SAVE_RECORD_FIELDS(WW_COPY_FIELD)
#undef WW_COPY_FIELD
    return r;
}

std::string differences(const Record& a, const Record& b) {
    std::string out;
#define WW_DIFF_FIELD(type, name)                                        \
    if (!(a.name == b.name)) {                                           \
        out += std::string(" ") + #name + " " + std::to_string(a.name) + \
               " != " + std::to_string(b.name);                          \
    }
    WW_SAVE_RECORD_FIELDS(WW_DIFF_FIELD)
#undef WW_DIFF_FIELD
    return out;
}

std::int64_t collection(const MenuScript& m) {
    std::int64_t sum = 0;
#define WW_ADD_COUNTER(type, name) sum += m.name;
    WW_COLLECTION_COUNTERS(WW_ADD_COUNTER)
#undef WW_ADD_COUNTER
    return sum;
}

std::int64_t pullCounters(const MenuScript& m) {
    return std::int64_t{m.countWarp_1} + m.countWarp_2 + m.countWarp_3 + m.countWarp_4 +
           m.countWarp_5 + m.countWarp_6 + m.countWarp_7 + m.countWarp_8;
}

class Monkey {
  public:
    explicit Monkey(std::uint64_t seed) : seed_(seed), dice_(seed) {
        HeadlessOptions options;
        options.seed = seed;
        game_ = std::make_unique<HeadlessGame>(options);
        lastPaused_ = persisted(game_->menu());
    }

    // Plays one action and checks every promise; returns what broke, or nothing.
    std::string step() {
        const MenuScript& before = game_->menu();
        const std::int64_t collectionBefore = collection(before);
        const std::int64_t pullsBefore = pullCounters(before);
        const int tenIndexBefore = before.summonTenIndex;
        bool restarted = false;
        // A confirmed reset, clearing or restore, or their undo, puts a whole other state in
        // place on purpose: the collection then follows no result.
        bool replaced = false;

        const int roll = dice_.range(0, 100);
        if (roll < 55) {
            const std::string tapped = tap();
            replaced = tapped == "ConfirmYes" || tapped == "UndoResetButton";
        } else if (roll < 78) {
            const int n = dice_.range(1, 11);
            note("frames " + std::to_string(n));
            game_->frames(n);
            ++counts_.frames;
        } else if (roll < 85) {
            const double s = dice_.range(1, 13) * 0.5;
            note("wait " + std::to_string(s));
            game_->wait(s);
            ++counts_.waits;
        } else if (roll < 89) {
            note("pause");
            game_->pause();
            // What the pause wrote: the pull on show, if any, as it will have ended.
            lastPaused_ = game_->menu().record();
            ++counts_.pauses;
        } else if (roll < 90) {
            note("restart");
            game_->restart();
            restarted = true;
            ++counts_.restarts;
        } else {
            adOutcome();
        }

        const MenuScript& m = game_->menu();
        if (restarted) {
            // A new run starts from the last pause: whatever came after it is gone.
            const std::string diff = differences(persisted(m), lastPaused_);
            if (!diff.empty()) {
                return "after the restart the state is not the state of the last pause:" + diff;
            }
        } else if (!replaced) {
            // Every result drawn is counted once: a single pull (its wish's pull counter
            // goes up by one) draws one, and each step of a ten-pull draws one.
            const int tenIndex = m.summonTenIndex;
            const std::int64_t tenSteps =
                tenIndex >= tenIndexBefore ? tenIndex - tenIndexBefore : tenIndex;
            const std::int64_t singles = pullCounters(m) - pullsBefore == 1 ? 1 : 0;
            const std::int64_t grown = collection(m) - collectionBefore;
            counts_.results += grown;
            if (grown != singles + tenSteps) {
                return "the collection grew by " + std::to_string(grown) + " for " +
                       std::to_string(singles + tenSteps) + " results";
            }
        }
        if (m.garantFoStar != m.garantFiveStar + 1 || m.garantFiveStar < 6 ||
            m.garantFiveStar > 16) {
            return "pity thresholds " + std::to_string(m.garantFiveStar) + " and " +
                   std::to_string(m.garantFoStar);
        }
        if (m.countBillets < 0 || m.countStartWarp < 0) {
            return "passes " + std::to_string(m.countBillets) + ", attempts " +
                   std::to_string(m.countStartWarp);
        }
        for (const std::string& line : game_->log().takeNew()) {
            // The ad service's own failures are logged by design; a handler's exception,
            // a failed save or a roll outside its draw never are.
            if (line.find("Exception") != std::string::npos || line.rfind("Store:", 0) == 0) {
                return "debug log: " + line;
            }
        }
        if (const auto& fault = game_->random().fault()) {
            return "random source: " + *fault;
        }
        return {};
    }

    void report(std::uint64_t done, const std::string& failure) const {
        std::printf("monkey seed %llu: %s after action %llu\n",
                    static_cast<unsigned long long>(seed_), failure.c_str(),
                    static_cast<unsigned long long>(done));
        const std::string file = (std::filesystem::temp_directory_path() /
                                  ("wishwell-monkey-seed-" + std::to_string(seed_) + ".actions"))
                                     .string();
        std::ofstream out(file);
        for (const auto& a : actions_) {
            out << a << '\n';
        }
        const std::size_t from = actions_.size() > 40 ? actions_.size() - 40 : 0;
        std::printf("the last %zu of %zu actions (all of them in %s):\n", actions_.size() - from,
                    actions_.size(), file.c_str());
        for (std::size_t i = from; i < actions_.size(); ++i) {
            std::printf("  %zu: %s\n", i + 1, actions_[i].c_str());
        }
    }

    struct Counts {
        long taps = 0, tapsTaken = 0, frames = 0, waits = 0, pauses = 0, restarts = 0, ads = 0;
        std::int64_t results = 0;
    };
    [[nodiscard]] const Counts& counts() const { return counts_; }

  private:
    void note(std::string action) { actions_.push_back(std::move(action)); }

    // The name of the control tapped at, if any.
    std::string tap() {
        // Anything a player could try to tap: shown and interactable. The tap lands on
        // its middle, so a panel on top of it takes the tap, as on a real screen.
        std::vector<SceneObject*> targets;
        for (SceneObject* o : game_->scene().objects()) {
            const Button* b = o->get<Button>();
            if (b != nullptr && b->interactable() && o->isVisible()) {
                targets.push_back(o);
            }
        }
        ++counts_.taps;
        if (targets.empty()) {
            note("tap (nothing to tap)");
            return {};
        }
        SceneObject* target =
            targets.at(static_cast<std::size_t>(dice_.range(0, static_cast<int>(targets.size()))));
        const Rect r = target->rect();
        note("tap " + target->name());
        const SceneObject* taken = game_->engine().tapAt(r.x + r.w / 2, r.y + r.h / 2);
        if (taken == nullptr) {
            return {};
        }
        ++counts_.tapsTaken;
        return taken->name();
    }

    void adOutcome() {
        LocalAdService& ads = game_->ads();
        ++counts_.ads;
        switch (dice_.range(0, 6)) {
            case 0:
                note("ads fill");
                ads.setMode(LocalAdMode::Fill);
                break;
            case 1:
                note("ads nofill");
                ads.setMode(LocalAdMode::NoFill);
                break;
            case 2:
                note("ads fail-show");
                ads.setMode(LocalAdMode::FailShow);
                break;
            case 3:
                note("ads fail-init");
                ads.setMode(LocalAdMode::FailInit);
                break;
            case 4:
                note("ad watched to the end");
                ads.completeShowing();
                break;
            default:
                note("ad closed early");
                ads.skipShowing();
                break;
        }
    }

    std::uint64_t seed_;
    SeededRandom dice_;
    std::unique_ptr<HeadlessGame> game_;
    Record lastPaused_{};
    std::vector<std::string> actions_;
    Counts counts_;
};

TEST(MonkeySoak, ARandomSessionKeepsEveryPromiseOfTheGame) {
    const std::uint64_t seed = fromEnvironment("WISHWELL_MONKEY_SEED", 1);
    const std::uint64_t actions = actionsWanted();
    Monkey monkey(seed);
    for (std::uint64_t i = 1; i <= actions; ++i) {
        const std::string failure = monkey.step();
        if (!failure.empty()) {
            monkey.report(i, failure);
            FAIL() << failure << " (seed " << seed << ", action " << i << ")";
        }
    }
    const auto& c = monkey.counts();
    std::printf(
        "monkey actions: %llu (seed %llu): taps %ld (%ld taken), frames %ld, waits %ld, "
        "pauses %ld, restarts %ld, ad outcomes %ld; results counted %lld\n",
        static_cast<unsigned long long>(actions), static_cast<unsigned long long>(seed), c.taps,
        c.tapsTaken, c.frames, c.waits, c.pauses, c.restarts, c.ads,
        static_cast<long long>(c.results));
}

}  // namespace
}  // namespace ww
