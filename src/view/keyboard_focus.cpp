// The reachable controls in reading order, focus moves, and the focus ring's bars.
#include "view/keyboard_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/button.h"
#include "platform/scene.h"
#include "platform/slider.h"
#include "view/input_mapper.h"

namespace ww {
namespace {

constexpr float kRingGap = 4.0F;
constexpr float kRingBand = 7.0F;
constexpr float kRingRim = 4.0F;
constexpr Color kRingBright{1.0F, 0.93F, 0.45F, 1.0F};
constexpr Color kRingDark{0.04F, 0.03F, 0.12F, 0.9F};
// An arrow prefers what lies straight ahead: a sideways gap counts this much more than
// distance ahead, and being off the line of the focused control's centre a little.
constexpr float kSidewaysWeight = 2.0F;
constexpr float kInLineWeight = 0.1F;

float centreX(const Rect& r) {
    return r.x + r.w / 2.0F;
}
float centreY(const Rect& r) {
    return r.y + r.h / 2.0F;
}

bool usable(const SceneObject& o) {
    if (const Button* b = o.get<Button>()) {
        return b->interactable();
    }
    return o.get<Slider>() != nullptr;
}

// A tap could press it: at one of a few points inside it, it is what takes the press.
bool reachable(const Scene& scene, const SceneObject& o) {
    const Rect& r = o.rect();
    const float xs[3] = {r.x + r.w * 0.5F, r.x + r.w * 0.2F, r.x + r.w * 0.8F};
    const float ys[3] = {r.y + r.h * 0.5F, r.y + r.h * 0.2F, r.y + r.h * 0.8F};
    for (float y : ys) {
        for (float x : xs) {
            if (pressTarget(scene, x, y) == &o) {
                return true;
            }
        }
    }
    return false;
}

bool candidate(const Scene& scene, const SceneObject& o) {
    return o.isVisible() && usable(o) && o.rect().w > 0.0F && o.rect().h > 0.0F &&
           reachable(scene, o);
}

// The gap between two spans on a line; 0 when they overlap.
float gapBetween(float a0, float a1, float b0, float b1) {
    return std::max(0.0F, std::max(b0 - a1, a0 - b1));
}

// How far `to` lies from `from` in the arrow's direction, or nothing when it does not lie
// that way: its centre must be past the edge of `from` on that side. What sits in the same
// column (or row) is nearer than what is off to the side; among those, the one most
// nearly in line wins a tie.
float arrowDistance(const Rect& from, const Rect& to, FocusMove move) {
    const bool vertical = move == FocusMove::Up || move == FocusMove::Down;
    float ahead = 0.0F;
    switch (move) {
        case FocusMove::Up:
            ahead = from.y - centreY(to);
            break;
        case FocusMove::Down:
            ahead = centreY(to) - (from.y + from.h);
            break;
        case FocusMove::Left:
            ahead = from.x - centreX(to);
            break;
        case FocusMove::Right:
            ahead = centreX(to) - (from.x + from.w);
            break;
        case FocusMove::Next:
        case FocusMove::Previous:
            return std::numeric_limits<float>::infinity();
    }
    if (ahead <= 0.0F) {
        return std::numeric_limits<float>::infinity();
    }
    const float gap = vertical ? gapBetween(from.x, from.x + from.w, to.x, to.x + to.w)
                               : gapBetween(from.y, from.y + from.h, to.y, to.y + to.h);
    const float offset = vertical ? centreX(to) - centreX(from) : centreY(to) - centreY(from);
    return ahead + kSidewaysWeight * gap + kInLineWeight * std::fabs(offset);
}

void bar(DrawList& list, const Sprite* solid, Rect r, Color c) {
    DrawItem item;
    item.kind = DrawKind::Picture;
    item.rect = r;
    item.tint = c;
    item.sprite = solid;
    list.items.push_back(item);
}

// Four bars along the inside of `r`, `thickness` wide.
void frameInside(DrawList& list, const Sprite* solid, Rect r, float thickness, Color c) {
    bar(list, solid, {r.x, r.y, r.w, thickness}, c);
    bar(list, solid, {r.x, r.y + r.h - thickness, r.w, thickness}, c);
    bar(list, solid, {r.x, r.y + thickness, thickness, r.h - 2 * thickness}, c);
    bar(list, solid, {r.x + r.w - thickness, r.y + thickness, thickness, r.h - 2 * thickness}, c);
}

Rect shrunk(Rect r, float by) {
    return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

}  // namespace

std::vector<SceneObject*> focusableControls(const Scene& scene) {
    std::vector<SceneObject*> found;
    for (SceneObject* o : scene.objects()) {
        if (candidate(scene, *o)) {
            found.push_back(o);
        }
    }
    // Rows: by top edge; a control joins the row of the first one it sits beside (its
    // centre within that one's height), and a row reads left to right.
    std::stable_sort(found.begin(), found.end(), [](const SceneObject* a, const SceneObject* b) {
        return a->rect().y < b->rect().y;
    });
    std::vector<SceneObject*> ordered;
    ordered.reserve(found.size());
    std::size_t i = 0;
    while (i < found.size()) {
        const Rect& head = found[i]->rect();
        std::size_t j = i + 1;
        while (j < found.size() && centreY(found[j]->rect()) <= head.y + head.h) {
            ++j;
        }
        std::vector<SceneObject*> row(found.begin() + static_cast<std::ptrdiff_t>(i),
                                      found.begin() + static_cast<std::ptrdiff_t>(j));
        std::stable_sort(row.begin(), row.end(), [](const SceneObject* a, const SceneObject* b) {
            return a->rect().x < b->rect().x;
        });
        ordered.insert(ordered.end(), row.begin(), row.end());
        i = j;
    }
    return ordered;
}

bool isFocusable(const Scene& scene, const SceneObject& control) {
    return candidate(scene, control);
}

SceneObject* moveFocus(const Scene& scene, const SceneObject* current, FocusMove move) {
    const std::vector<SceneObject*> controls = focusableControls(scene);
    if (controls.empty()) {
        return nullptr;
    }
    const auto at = std::find(controls.begin(), controls.end(), current);
    if (at == controls.end()) {
        return move == FocusMove::Previous ? controls.back() : controls.front();
    }
    const auto index = static_cast<std::size_t>(at - controls.begin());
    if (move == FocusMove::Next) {
        return controls[(index + 1) % controls.size()];
    }
    if (move == FocusMove::Previous) {
        return controls[(index + controls.size() - 1) % controls.size()];
    }
    SceneObject* best = *at;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (SceneObject* c : controls) {
        const float d = arrowDistance(current->rect(), c->rect(), move);
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

void appendFocusRing(DrawList& list, const Scene& scene, const SceneObject& focused) {
    const Sprite* solid = scene.findSprite("solid");
    if (solid == nullptr) {
        return;
    }
    // Around the control, but never off the screen: a control as large as the screen
    // (the result panel's tap) gets its ring along the screen's edges.
    const Rect& r = focused.rect();
    const float reach = kRingGap + kRingBand + kRingRim;
    const float left = std::max(0.0F, r.x - reach);
    const float top = std::max(0.0F, r.y - reach);
    const float right = std::min(kReferenceWidth, r.x + r.w + reach);
    const float bottom = std::min(kReferenceHeight, r.y + r.h + reach);
    const Rect outer{left, top, right - left, bottom - top};
    if (outer.w <= 2 * reach || outer.h <= 2 * reach) {
        return;
    }
    // A bright band between two dark lines, so it reads on light and dark pictures alike.
    frameInside(list, solid, outer, kRingRim, kRingDark);
    frameInside(list, solid, shrunk(outer, kRingRim), kRingBand, kRingBright);
    frameInside(list, solid, shrunk(outer, kRingRim + kRingBand), kRingRim / 2.0F, kRingDark);
}

}  // namespace ww
