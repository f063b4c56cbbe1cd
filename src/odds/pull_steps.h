// One purchase as the odds see it: a single pull (one result) or a ten-pull (ten), from
// a threshold, written as a few weighted product laws over its results. Within one law the
// results are independent; the ten-pull needs three (a signed mixture) because whether
// its batch holds a five-star decides how the other rolls are revealed.
#pragma once

#include <array>
#include <vector>

namespace ww::odds {

// The chances of one result's rarity.
struct ResultLaw {
    double five = 0.0;
    double four = 0.0;
    double three = 0.0;
};

struct StepLaw {
    double weight = 0.0;  // may be negative: the mixture sums to the purchase's law
    int results = 0;
    std::array<ResultLaw, 10> result{};
    // garantFiveStar after the purchase when it brought no five-star; after one it is
    // the resting value (the result's close or the grid resets it).
    int fiveWithoutFiveStar = 0;
};

// garantFiveStar is the state's (garantFoStar one above it); `guarantee`: this ten-pull
// brings wish 1's five-star guarantee.
[[nodiscard]] std::vector<StepLaw> singlePullLaws(int garantFiveStar);
[[nodiscard]] std::vector<StepLaw> tenPullLaws(int garantFiveStar, bool guarantee);

// The guarantee counter after one purchase, and whether that purchase brings the guarantee.
struct CounterStep {
    int pullsAfter;
    bool guarantee;
};
[[nodiscard]] CounterStep tenPullCounter(int wishPulls, bool wishHasGuarantee);

}  // namespace ww::odds
