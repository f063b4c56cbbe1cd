// Reading a player's place off the exact distributions.
#include "history/luck.h"

#include <algorithm>

namespace ww::history {

// Adds up the chances of every shorter gap and takes them from one, with half the chance of the
// gap itself. With chances 0.2 for a gap of 1 and 0.3 for 2, a gap of 2 gives 1 - 0.2 - 0.15 =
// 0.65.
double gapLuck(const LuckOdds& odds, int wish, bool tenPull, int gap) {
    double shorter = 0.0;
    for (int g = 1; g < gap; ++g) {
        shorter += odds.gapProbability(wish, tenPull, g);
    }
    const double same = odds.gapProbability(wish, tenPull, gap);
    return std::clamp(1.0 - shorter - same / 2.0, 0.0, 1.0);
}

double countLuck(const LuckOdds& odds, int wish, bool tenPull, int pulls, int fiveStars) {
    const std::vector<double> p = odds.fiveStarCountDistribution(wish, tenPull, pulls);
    double fewer = 0.0;
    for (int k = 0; k < fiveStars && k < static_cast<int>(p.size()); ++k) {
        fewer += p[static_cast<std::size_t>(k)];
    }
    // A count past the end of the distribution has no ties, and the loop above has then added up
    // the whole of it.
    const double same =
        fiveStars < static_cast<int>(p.size()) ? p[static_cast<std::size_t>(fiveStars)] : 0.0;
    return std::clamp(fewer + same / 2.0, 0.0, 1.0);
}

}  // namespace ww::history
