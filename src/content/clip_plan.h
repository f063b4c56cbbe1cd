// clip_plan.h — the timing of each pull clip, shared by its pictures and its
// sound so the chime lands on the frame where the meteor bursts.
#pragma once

#include <string_view>

namespace ww::content {

struct ClipPlan {
    std::string_view name;
    int stars;
    int frameCount;
    double fps;
    double impactSeconds;  // when the meteor hits and bursts
};

// nullptr for an unknown clip name.
const ClipPlan* findClipPlan(std::string_view name);

}  // namespace ww::content
