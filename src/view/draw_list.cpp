// The walk from the scene to the draw list, and the poses of the reveal animations.
#include "view/draw_list.h"

#include <cmath>
#include <numbers>

#include "comfort/comfort_script.h"
#include "content/picture.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/slider.h"
#include "platform/sprite.h"
#include "platform/video_player.h"
#include "platform/video_surface.h"
#include "view/keyboard_focus.h"

namespace ww {
namespace {

constexpr float kDimmedShade = 0.5F;
constexpr float kDimmedOpacity = 0.6F;
// With reduced motion, the share of a clip its fade-in takes: a few tenths of a second
// for the name block and the displays, a little less of the glow's longer clip.
constexpr double kStillFadeShare = 0.3;
constexpr double kStillGlowFadeShare = 0.15;

double easeOut(double p) {
    const double q = 1.0 - p;
    return 1.0 - q * q * q;
}

// How a control out of use looks: darker and partly see-through, so it reads as there
// but not pressable on any background.
Color dim(const Color& c) {
    return {c.r * kDimmedShade, c.g * kDimmedShade, c.b * kDimmedShade, c.a * kDimmedOpacity};
}

class Walker {
  public:
    Walker(DrawList& out, bool reducedMotion) : out_(out), reducedMotion_(reducedMotion) {}

    void visit(const SceneObject& object, const DrawTransform& outer, bool dimmed = false) {
        if (!object.isShown()) {
            return;
        }
        // A button that can't be pressed says so: it and everything on it (its caption)
        // are drawn dimmed.
        if (const Button* button = object.get<Button>();
            button != nullptr && !button->interactable()) {
            dimmed = true;
        }
        DrawTransform t = outer;
        if (const Animation* a = object.get<Animation>()) {
            if (a->isPlaying()) {
                out_.moving = true;
                t = compose(outer, transformFor(a->currentMotion(), a->progress(), object.rect(),
                                                reducedMotion_));
            }
        }
        emit(object, t, dimmed);
        for (const SceneObject* child : object.children()) {
            visit(*child, t, dimmed);
        }
    }

  private:
    // The inner transform happens first, in the parent's frame; the outer one moves the
    // result. Both scale uniformly, so the composition is again a scale and an offset.
    static DrawTransform compose(const DrawTransform& outer, const DrawTransform& inner) {
        if (outer.isIdentity()) {
            return inner;
        }
        // inner: p -> c_i + s_i (p - c_i) + d_i ; outer: q -> c_o + s_o (q - c_o) + d_o
        // together: p -> s_o s_i p + [s_o (c_i (1 - s_i) + d_i - c_o) + c_o + d_o]
        DrawTransform t;
        t.scale = outer.scale * inner.scale;
        t.centreX = 0.0F;
        t.centreY = 0.0F;
        t.dx = outer.scale * (inner.centreX * (1.0F - inner.scale) + inner.dx - outer.centreX) +
               outer.centreX + outer.dx;
        t.dy = outer.scale * (inner.centreY * (1.0F - inner.scale) + inner.dy - outer.centreY) +
               outer.centreY + outer.dy;
        t.opacity = outer.opacity * inner.opacity;
        return t;
    }

    void emit(const SceneObject& object, const DrawTransform& t, bool dimmed) {
        const Rect rect = t.apply(object.rect());
        if (const Image* image = object.get<Image>();
            image != nullptr && image->sprite() != nullptr) {
            DrawItem item;
            item.kind = DrawKind::Picture;
            item.rect = rect;
            item.tint = image->color().clamped();
            item.tint.a *= t.opacity;
            if (dimmed) {
                item.tint = dim(item.tint);
            }
            item.sprite = image->sprite();
            item.settled = t.isIdentity();
            if (item.tint.a > 0.0F) {
                out_.items.push_back(item);
            }
        }
        if (const VideoSurface* surface = object.get<VideoSurface>()) {
            const VideoPlayer* player = surface->player();
            if (player != nullptr && player->clip() != nullptr) {
                DrawItem item;
                item.kind = DrawKind::ClipFrame;
                item.rect = rect;
                item.tint = {1.0F, 1.0F, 1.0F, t.opacity};
                item.clipName = player->clip()->name();
                const long last = player->frameCount() - 1;
                // Held still, the clip is its last frame from the start: its light
                // without its bursts.
                item.clipFrame = player->frame() < last && !reducedMotion_ ? player->frame() : last;
                out_.items.push_back(std::move(item));
                if (player->isPlaying()) {
                    out_.moving = true;
                }
            }
        }
        if (const Slider* slider = object.get<Slider>()) {
            DrawItem item;
            item.kind = DrawKind::Slider;
            item.rect = rect;
            item.tint = {1.0F, 1.0F, 1.0F, t.opacity};
            item.value = slider->value();
            out_.items.push_back(std::move(item));
        }
        if (const TextLabel* label = object.get<TextLabel>();
            label != nullptr && !label->text().empty()) {
            DrawItem item;
            item.kind = DrawKind::Text;
            item.rect = rect;
            item.layoutRect = object.rect();
            item.text = label->text();
            item.style = label->style();
            item.style.color = item.style.color.clamped();
            if (dimmed) {
                item.style.color = dim(item.style.color);
            }
            item.tint = {1.0F, 1.0F, 1.0F, t.opacity};
            out_.items.push_back(std::move(item));
        }
    }

    DrawList& out_;
    bool reducedMotion_;
};

}  // namespace

Rect DrawTransform::apply(const Rect& r) const {
    return {centreX + scale * (r.x - centreX) + dx, centreY + scale * (r.y - centreY) + dy,
            r.w * scale, r.h * scale};
}

DrawTransform transformFor(AnimationMotion motion, double progress, const Rect& r,
                           bool reducedMotion) {
    DrawTransform t;
    t.centreX = r.x + r.w * 0.5F;
    t.centreY = r.y + r.h * 0.5F;
    if (progress >= 1.0) {
        return t;
    }
    const double p = progress < 0.0 ? 0.0 : progress;
    if (reducedMotion) {
        const double share =
            motion == AnimationMotion::Pulse ? kStillGlowFadeShare : kStillFadeShare;
        t.opacity = static_cast<float>(std::min(1.0, p / share));
        return t;
    }
    const double e = easeOut(p);
    switch (motion) {
        case AnimationMotion::SlideIn:
            // The name block comes in from the left and settles.
            t.dx = static_cast<float>(-(1.0 - e) * 0.6 * r.w);
            t.opacity = static_cast<float>(std::min(1.0, p * 1.6));
            break;
        case AnimationMotion::ScaleIn:
            t.scale = static_cast<float>(0.55 + 0.45 * e);
            t.opacity = static_cast<float>(std::min(1.0, p * 2.0));
            break;
        case AnimationMotion::Pulse: {
            // Two soft beats that start and end at rest, after a quick fade-in.
            const double beat = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * 2.0 * p);
            t.scale = static_cast<float>(1.0 + 0.12 * beat);
            t.opacity = static_cast<float>(std::min(1.0, p * 6.0) * (1.0 - 0.35 * beat));
            break;
        }
    }
    return t;
}

DrawList buildDrawList(const Scene& scene, const SceneObject* focus) {
    DrawList list;
    Walker walker(list, reducedMotionIn(scene));
    for (const SceneObject* root : scene.roots()) {
        walker.visit(*root, DrawTransform{});
    }
    if (focus != nullptr) {
        appendFocusRing(list, scene, *focus);
    }
    return list;
}

}  // namespace ww
