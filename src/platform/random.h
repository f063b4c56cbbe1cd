// Random integers for the pulls. The seeded generator is our own (xoshiro256** with
// Lemire's unbiased bounded range), so a seed replays the same draws with every compiler
// and standard library. The scripted source serves queued values first, for tests and
// scripts, and checks each one against the range of the draw it answers.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace ww {

class Random {
  public:
    virtual ~Random() = default;
    // A uniform integer with minInclusive <= n < maxExclusive. An empty range
    // (maxExclusive <= minInclusive) yields minInclusive.
    virtual int range(int minInclusive, int maxExclusive) = 0;
};

class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed);
    int range(int minInclusive, int maxExclusive) override;
    std::uint64_t next();

  private:
    std::array<std::uint64_t, 4> s_{};
};

class ScriptedRandom final : public Random {
  public:
    explicit ScriptedRandom(std::uint64_t seed) : seeded_(seed) {}

    void queue(int value) { queued_.push_back(value); }
    [[nodiscard]] std::size_t queued() const { return queued_.size(); }
    void clearQueue() { queued_.clear(); }

    int range(int minInclusive, int maxExclusive) override;

    // Answers the draws the queue holds no value for, in place of the seeded generator:
    // an enumeration of every roll sequence picks each draw itself. Empty: the generator.
    void answerUnqueued(std::function<int(int minInclusive, int maxExclusive)> answer) {
        answer_ = std::move(answer);
    }

    // Set when a queued value fell outside the range of its draw: the draw then returns
    // the range's lower bound, and whoever queued the value should stop and report this.
    [[nodiscard]] const std::optional<std::string>& fault() const { return fault_; }
    void clearFault() { fault_.reset(); }

  private:
    SeededRandom seeded_;
    std::deque<int> queued_;
    std::function<int(int, int)> answer_;
    std::optional<std::string> fault_;
};

}  // namespace ww
