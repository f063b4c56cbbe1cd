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
#include <span>
#include <string>

namespace ww {

class SeededRandom;

class Random {
  public:
    Random() = default;
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;
    virtual ~Random() = default;
    // A uniform integer with minInclusive <= n < maxExclusive. An empty range
    // (maxExclusive <= minInclusive) yields minInclusive.
    virtual int range(int minInclusive, int maxExclusive) = 0;
    // The same draw, straight from the generator without a virtual call while nothing else
    // answers the draws (every draw of a simulation, and of play): the pulls draw so.
    int draw(int minInclusive, int maxExclusive);
    // One draw for each value of `out`, in order, all from the same range: the same values
    // as that many draw() calls, with the generator's state kept at hand between them.
    void drawEach(std::span<int> out, int minInclusive, int maxExclusive);

  protected:
    // The generator that answers every draw for now, or none when range() must decide.
    SeededRandom* plain_ = nullptr;
};

// Defined here so that a source holding one (the scripted source) draws without a call.
class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed);
    SeededRandom(const SeededRandom& other) : s_(other.s_) { plain_ = this; }
    SeededRandom& operator=(const SeededRandom& other) {
        s_ = other.s_;
        return *this;
    }
    int range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) {
            return minInclusive;
        }
        // Lemire's multiply-and-reject: unbiased, and almost never loops.
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) -
                                                     static_cast<std::int64_t>(minInclusive));
        std::uint64_t m = (next() >> 32U) * span;
        auto low = static_cast<std::uint32_t>(m);
        if (low < span) {
            const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
            while (low < threshold) {
                m = (next() >> 32U) * span;
                low = static_cast<std::uint32_t>(m);
            }
        }
        return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                                static_cast<std::int64_t>(m >> 32U));
    }
    std::uint64_t next() {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17U;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

  private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::array<std::uint64_t, 4> s_{};
};

class ScriptedRandom final : public Random {
  public:
    explicit ScriptedRandom(std::uint64_t seed) : seeded_(seed) { plain_ = &seeded_; }

    void queue(int value) {
        queued_.push_back(value);
        plain_ = nullptr;
    }
    [[nodiscard]] std::size_t queued() const { return queued_.size(); }
    void clearQueue() {
        queued_.clear();
        plain_ = answer_ ? nullptr : &seeded_;
    }

    // A draw with nothing queued and no answerer (every draw of a simulation) goes straight
    // to the generator.
    int range(int minInclusive, int maxExclusive) override {
        if (plain_ != nullptr) [[likely]] {
            return seeded_.range(minInclusive, maxExclusive);
        }
        return scriptedRange(minInclusive, maxExclusive);
    }

    // Answers the draws the queue holds no value for, in place of the seeded generator:
    // an enumeration of every roll sequence picks each draw itself. Empty: the generator.
    // An answer outside the draw's range is a fault, as a queued one is.
    void answerUnqueued(std::function<int(int minInclusive, int maxExclusive)> answer) {
        answer_ = std::move(answer);
        plain_ = queued_.empty() && !answer_ ? &seeded_ : nullptr;
    }

    // Set when a queued value fell outside the range of its draw: the draw then returns
    // the range's lower bound, and whoever queued the value should stop and report this.
    [[nodiscard]] const std::optional<std::string>& fault() const { return fault_; }
    void clearFault() { fault_.reset(); }

  private:
    int scriptedRange(int minInclusive, int maxExclusive);

    SeededRandom seeded_;
    std::deque<int> queued_;
    std::function<int(int, int)> answer_;
    std::optional<std::string> fault_;
};

inline int Random::draw(int minInclusive, int maxExclusive) {
    if (plain_ != nullptr) [[likely]] {
        return plain_->range(minInclusive, maxExclusive);
    }
    return range(minInclusive, maxExclusive);
}

inline void Random::drawEach(std::span<int> out, int minInclusive, int maxExclusive) {
    if (plain_ != nullptr) [[likely]] {
        // A copy on the stack: its state stays in registers for the batch, and nothing
        // else draws before it is written back.
        SeededRandom generator(*plain_);
        for (int& value : out) {
            value = generator.range(minInclusive, maxExclusive);
        }
        *plain_ = generator;
        return;
    }
    for (int& value : out) {
        value = range(minInclusive, maxExclusive);
    }
}

}  // namespace ww
