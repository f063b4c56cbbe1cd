// The measures every layer of the portrait 1080 x 1920 layout shares: the full screen,
// the bottom strip the banner ad may cover, and where a screen keeps its close control.
#pragma once

#include "platform/local_ad_service.h"
#include "platform/rect.h"

namespace ww {

inline constexpr Rect kFullScreen{0.0F, 0.0F, kReferenceWidth, kReferenceHeight};

// The banner sits at the bottom of the screen (the scene's banner position), so nothing a
// player needs goes lower than this, with a little air above the strip.
inline constexpr float kBannerFreeBottom = kReferenceHeight - LocalAdService::kBannerHeight - 10.0F;

// Full-screen screens close from the top right corner, well away from the banner.
inline constexpr Rect kScreenClose{950.0F, 40.0F, 100.0F, 100.0F};

// What lies under a modal dialog is dimmed this much.
inline constexpr float kScrimOpacity = 0.6F;

}  // namespace ww
