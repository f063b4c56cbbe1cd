// The settings of the scene, kept in one place: the ad service's game ids and test mode,
// the banner position, and the two outside links of the prompts. The links point at this
// project's own pages, not at any store listing.
#pragma once

#include <string>

namespace ww {

struct SceneSettings {
    std::string androidGameId = "wishwell-android-0001";
    std::string iOSGameId = "wishwell-ios-0001";
    bool testMode = true;
    // BOTTOM_CENTER: keeps the top bar free for the passes label; every layer leaves the
    // bottom strip (scene/layout.h) free of controls, so the banner covers nothing needed.
    int bannerPosition = 4;
    std::string storeLink = "https://wishwell.example.org/rate";
    std::string communityLink = "https://wishwell.example.org/community";
    // The pull history and its screens; off only to show that the game plays the same.
    bool keepHistory = true;
    // What the game adds for the player's comfort (the settings of their own, the mark of
    // the wish on show, rarity in words); off only to show that the game plays the same.
    bool comfort = true;

    bool operator==(const SceneSettings&) const = default;
};

}  // namespace ww
