// The one rule every ad controller uses to pick its id: the iOS id on iOS, the Android
// id everywhere else (Android, the desktop, headless runs).
#pragma once

#include <string>

#include "platform/runtime_platform.h"

namespace ww {

[[nodiscard]] inline const std::string& placementFor(const RuntimePlatform& runtime,
                                                     const std::string& androidId,
                                                     const std::string& iOSId) {
    return runtime.isIOS() ? iOSId : androidId;
}

}  // namespace ww
