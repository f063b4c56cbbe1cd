/*
 * Gives ad enum values their log spelling and turns plain integers into banner positions. Each
 * name() overload passes its value as an index to lookup() with its own table, so a table's order
 * must match the enumerator values in the header. The views returned point at string literals and
 * stay valid for the whole run.
 */
#include "platform/ad_service.h"

#include <array>
#include <cstddef>

namespace ww {
namespace {

// N comes from the table, so the bound follows its size: among the six load errors, 3 gives
// NO_FILL and 6 gives "?".
template <std::size_t N>
std::string_view lookup(const std::array<std::string_view, N>& names, int value) {
    if (value < 0 || static_cast<std::size_t>(value) >= N) {
        return "?";
    }
    return names[static_cast<std::size_t>(value)];
}

// Size and entries change together: one entry too many fails to compile, but one too few leaves an
// empty name at the end.
constexpr std::array<std::string_view, 7> kPositions = {
    "TOP_LEFT",      "TOP_CENTER",   "TOP_RIGHT", "BOTTOM_LEFT",
    "BOTTOM_CENTER", "BOTTOM_RIGHT", "CENTER"};
constexpr std::array<std::string_view, 4> kInitErrors = {"UNKNOWN", "INTERNAL_ERROR",
                                                         "INVALID_ARGUMENT", "AD_BLOCKER_DETECTED"};
constexpr std::array<std::string_view, 6> kLoadErrors = {
    "INITIALIZE_FAILED", "INTERNAL_ERROR", "INVALID_ARGUMENT", "NO_FILL", "TIMEOUT", "UNKNOWN"};
constexpr std::array<std::string_view, 8> kShowErrors = {
    "NOT_INITIALIZED", "NOT_READY",       "VIDEO_PLAYER_ERROR", "INVALID_ARGUMENT",
    "NO_CONNECTION",   "ALREADY_SHOWING", "INTERNAL_ERROR",     "UNKNOWN"};
constexpr std::array<std::string_view, 3> kCompletionStates = {"SKIPPED", "COMPLETED", "UNKNOWN"};

}  // namespace

std::string_view name(BannerPosition value) {
    return lookup(kPositions, static_cast<int>(value));
}
std::string_view name(AdInitializationError value) {
    return lookup(kInitErrors, static_cast<int>(value));
}
std::string_view name(AdLoadError value) {
    return lookup(kLoadErrors, static_cast<int>(value));
}
std::string_view name(AdShowError value) {
    return lookup(kShowErrors, static_cast<int>(value));
}
std::string_view name(AdShowCompletionState value) {
    return lookup(kCompletionStates, static_cast<int>(value));
}

// The range is checked before the cast, against the name table's size: 4 becomes BOTTOM_CENTER,
// while -1 and 7 become TOP_LEFT.
BannerPosition bannerPositionFrom(int value) {
    if (value < 0 || value >= static_cast<int>(kPositions.size())) {
        return BannerPosition::TOP_LEFT;
    }
    return static_cast<BannerPosition>(value);
}

}  // namespace ww
