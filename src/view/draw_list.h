// What the renderer draws, read from the scene without touching it: one entry per
// picture, clip frame, slider and text, in drawing order, each with the transform of the
// reveal animations above it. Every screen driver draws from it; no SDL or browser here,
// so the walk is tested on its own.
#pragma once

#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/color.h"
#include "platform/rect.h"
#include "platform/text_label.h"

namespace ww {

class Scene;
class SceneObject;
class Sprite;

// Where an animation moves its object (and everything under it) this frame: a uniform
// scale about a centre, then an offset, and an opacity, all in reference pixels.
struct DrawTransform {
    float scale = 1.0F;
    float centreX = 0.0F;
    float centreY = 0.0F;
    float dx = 0.0F;
    float dy = 0.0F;
    float opacity = 1.0F;

    [[nodiscard]] Rect apply(const Rect& r) const;
    [[nodiscard]] bool isIdentity() const {
        return scale == 1.0F && dx == 0.0F && dy == 0.0F && opacity == 1.0F;
    }
};

// The pose of an animation clip at `progress` (0..1) on the object's rectangle; the
// identity once the clip has ended. With reduced motion nothing moves, grows or pulses:
// the object only fades in, over the first part of its clip.
[[nodiscard]] DrawTransform transformFor(AnimationMotion motion, double progress,
                                         const Rect& objectRect, bool reducedMotion = false);

enum class DrawKind { Picture, ClipFrame, Slider, Text };

struct DrawItem {
    DrawKind kind = DrawKind::Picture;
    Rect rect;                       // where it lands, in reference pixels, after every transform
    Color tint;                      // clamped to 0..1, the animations' opacity folded into alpha
    const Sprite* sprite = nullptr;  // Picture
    std::string clipName;            // ClipFrame
    long clipFrame = 0;              // ClipFrame
    float value = 0.0F;              // Slider
    std::string text;                // Text
    TextStyle style;                 // Text, colour clamped
    Rect layoutRect;                 // Text: the label's own rectangle (wrapping is done
                                     // there, the transform only moves the result)
    bool settled = true;             // no animation moves it: its drawn size holds still
};

struct DrawList {
    std::vector<DrawItem> items;
    // Something moves by itself (a clip plays or an animation runs): frames must keep
    // coming even when nothing else happens.
    bool moving = false;
};

// Walks the visible tree in drawing order (roots in order, a parent before its children,
// earlier siblings first). An object draws its picture, then its clip, then its slider,
// then its text. With the player's reduced motion on (the scene's comfort settings) the
// reveal animations only fade and a clip shows its last frame throughout. `focus`, the
// control the keys have focused, gets its ring over everything.
[[nodiscard]] DrawList buildDrawList(const Scene& scene, const SceneObject* focus = nullptr);

}  // namespace ww
