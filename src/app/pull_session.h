// One simulated player: a fresh game on one wish, pulling through the real buttons,
// closing every result and leaving every grid, and counting what the screens showed.
#pragma once

#include <cstdint>
#include <string>

#include "app/simulate.h"
#include "app/simulate_stats.h"
#include "headless/headless_game.h"

namespace ww {

class Button;
class MenuScript;
class SceneObject;

// Plays the pulls the way a player does: the wish's pull button, the result closed, the
// grid left through its own control.
class PullSession {
  public:
    explicit PullSession(const SimulateOptions& options);

    // `count` single pulls or ten-pulls in a row: the loop is here, beside the pull, so a
    // run of millions calls out once a batch rather than once a pull.
    void singles(std::int64_t count);
    void tens(std::int64_t count);
    // The last frame, so the delayed calls of the last pulls run.
    void finish();

    // The collection's counts and the gaps the screens showed.
    [[nodiscard]] Report report();

    // Five-stars as the panel and grid showed them, against the collection's own count.
    [[nodiscard]] std::int64_t fiveStarsSeen() const { return gaps_.count(); }

  private:
    Button* buttonOf(const std::string& name);
    void single();
    void ten();
    void topUp(int passes);
    void step(double seconds);

    SimulateOptions options_;
    HeadlessGame game_;
    MenuScript& menu_;
    Button* pullOne_ = nullptr;
    Button* pullTen_ = nullptr;
    SceneObject* gridClose_ = nullptr;
    GapHistogram gaps_;
    int sinceFrame_ = 0;
};

}  // namespace ww
