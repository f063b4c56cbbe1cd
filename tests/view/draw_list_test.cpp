// The draw list is what a player sees: these tests build the real scene and check what
// the walk hands to the renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/item_names.h"
#include "content/picture.h"
#include "headless/headless_game.h"
#include "platform/animation.h"
#include "platform/image.h"
#include "platform/video_player.h"
#include "state/menu_script.h"
#include "view/draw_list.h"

namespace ww {
namespace {

// Each scene test brings a HeadlessGame into one state, calls buildDrawList, and looks items up by
// sprite and rect or by caption. Position in the list is paint order, so a larger index means
// drawn later and on top. A list is a snapshot: after the scene changes, a test builds a new one
// instead of reading the old. The Motions cases need no scene and call transformFor on a plain
// rect.
const DrawItem* pictureOf(const DrawList& list, const SceneObject& object) {
    const Sprite* sprite = object.get<Image>()->sprite();
    for (const DrawItem& item : list.items) {
        // A sprite alone could match another object's picture, so the rect must agree too. The
        // comparison is exact against the resting rect, so a picture displaced by a playing
        // animation is not found.
        if (item.kind == DrawKind::Picture && item.sprite == sprite && item.rect == object.rect()) {
            return &item;
        }
    }
    return nullptr;
}

// Returns the index, not the item, because callers compare paint order with it. The whole caption
// must match, the first match wins, and -1 means absent, hence the signed type.
std::ptrdiff_t indexOfText(const DrawList& list, const std::string& text) {
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        if (list.items[i].kind == DrawKind::Text && list.items[i].text == text) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return -1;
}

TEST(DrawList, HiddenObjectsAndTheirChildrenAreLeftOut) {
    HeadlessGame game;
    game.frames(1);
    SceneObject& panel = game.object("FirstLaunchBg");
    panel.setShown(true);
    EXPECT_GE(indexOfText(buildDrawList(game.scene()), "English"), 0);
    panel.setShown(false);
    // Only the panel's flag was changed, so the caption vanishes because the walk skips the whole
    // subtree of a hidden object.
    EXPECT_LT(indexOfText(buildDrawList(game.scene()), "English"), 0);
}

TEST(DrawList, ParentsComeBeforeChildrenAndLaterRootsOnTop) {
    HeadlessGame game;
    game.object("FirstLaunchBg").setShown(true);
    game.object("Settings_Bg").setShown(true);
    const DrawList list = buildDrawList(game.scene());
    // The first-launch panel is built after the settings screen, so it is drawn over it;
    // a button's caption is drawn over the button's own picture.
    const Sprite* backdrop = game.object("FirstLaunchBg").get<Image>()->sprite();
    std::ptrdiff_t panelAt = -1;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        // The width test picks the full-screen backdrop out of other items that may use the same
        // sprite. There is no break, so panelAt ends up at the last, topmost match.
        if (list.items[i].sprite == backdrop && list.items[i].rect.w == kReferenceWidth) {
            panelAt = static_cast<std::ptrdiff_t>(i);
        }
    }
    ASSERT_GE(panelAt, 0);
    EXPECT_GT(indexOfText(list, "English"), panelAt);
    EXPECT_LT(indexOfText(list, "✕"), panelAt);  // the settings' close caption, underneath
}

TEST(DrawList, TintsAreClampedWhenDrawnButKeptInTheModel) {
    HeadlessGame game;
    game.object("Settings_Bg").setShown(true);
    Image& tab = *game.object("SettingsScript.BT_Konusi").get<Image>();
    // One channel above the range, one below and two inside it: 255 must be drawn as 1, -3 as 0,
    // while 0 and 0.4 pass through unchanged.
    tab.setColor({0.0F, 255.0F, -3.0F, 0.4F});
    const DrawList list = buildDrawList(game.scene());
    const DrawItem* item = pictureOf(list, tab.owner());
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->tint.r, 0.0F);
    EXPECT_FLOAT_EQ(item->tint.g, 1.0F);
    EXPECT_FLOAT_EQ(item->tint.b, 0.0F);
    EXPECT_FLOAT_EQ(item->tint.a, 0.4F);
    // Clamping happens on the way into the list; the Image still holds the 255 it was given.
    EXPECT_FLOAT_EQ(tab.color().g, 255.0F);
}

TEST(DrawList, WishBackgroundCarriesItsTitleInItsLanguage) {
    HeadlessGame game;
    game.frames(1);
    Image& bg = *game.object("MenuBgPhone").get<Image>();
    for (int index : {0, 5, 13, 23}) {
        bg.setSprite(game.menu().MenuBgSprites.at(static_cast<std::size_t>(index)));
        game.frames(1);  // the title follows the background within the frame
        const DrawList list = buildDrawList(game.scene());
        // The expected title comes from the same index that picked the sprite, so the order of
        // MenuBgSprites and the content lookups have to agree.
        const std::string title(content::wishTitle(content::wishOfBackground(index),
                                                   content::languageOfBackground(index)));
        const std::ptrdiff_t at = indexOfText(list, title);
        ASSERT_GE(at, 0) << "background " << index;
        // On the background itself, in its upper half.
        const DrawItem& t = list.items[static_cast<std::size_t>(at)];
        EXPECT_GT(t.rect.y, 0.0F);
        EXPECT_LT(t.rect.y + t.rect.h, kReferenceHeight / 2.0F);
    }
}

TEST(DrawList, AButtonOutOfUseIsDrawnDimmedCaptionIncluded) {
    HeadlessGame game;
    game.frames(1);
    MenuScript& menu = game.menu();
    menu.NoBilletsBg->setShown(true);
    // A known text lets the loop below recognise the button's caption among all the others.
    menu.NoCrystallsBgTexts.at(2)->setText("WATCH AD");
    menu.SeeBilletsButton->setInteractable(true);  // as once the passes ad has loaded
    const DrawList usable = buildDrawList(game.scene());
    menu.SeeBilletsButton->setInteractable(false);
    const DrawList dimmed = buildDrawList(game.scene());
    // The loop pairs items by index, which works only if dimming neither adds nor drops an item.
    // No frame runs between the two lists, so the interactable flag is their only difference.
    ASSERT_EQ(usable.items.size(), dimmed.items.size());

    int pictures = 0;
    int texts = 0;
    for (std::size_t i = 0; i < usable.items.size(); ++i) {
        const DrawItem& a = usable.items[i];
        const DrawItem& b = dimmed.items[i];
        // Text carries its colour in the style, other kinds in the tint, so each side is read
        // according to its kind.
        const Color& ca = a.kind == DrawKind::Text ? a.style.color : a.tint;
        const Color& cb = b.kind == DrawKind::Text ? b.style.color : b.tint;
        if (ca == cb) {
            continue;  // everything else on screen is as it was
        }
        EXPECT_LT(cb.a, ca.a) << i;
        // The sum of the three channels must fall to 60% or less: a white item, 3.0 in total, may
        // reach at most 1.8.
        EXPECT_LE(cb.r + cb.g + cb.b, 0.6F * (ca.r + ca.g + ca.b)) << i;
        // Any changed picture is counted, so dimming that spread to a second one would give 2 and
        // fail below.
        pictures += b.kind == DrawKind::Picture ? 1 : 0;
        texts += b.kind == DrawKind::Text && b.text == "WATCH AD" ? 1 : 0;
    }
    EXPECT_EQ(pictures, 1);  // the button's own plate
    EXPECT_EQ(texts, 1);     // and its caption

    menu.SeeBilletsButton->setInteractable(true);
    const DrawList again = buildDrawList(game.scene());
    const std::ptrdiff_t at = indexOfText(again, "WATCH AD");
    ASSERT_GE(at, 0);
    // The colour must come back exactly, which shows that dimming left nothing behind in the
    // label. The index fits both lists because they were built from the same state.
    EXPECT_EQ(again.items[static_cast<std::size_t>(at)].style.color,
              usable.items[static_cast<std::size_t>(at)].style.color);
}

// The flags are the expected results of the checks, so false demands that the effect is absent.
struct MotionCase {
    AnimationMotion motion;
    bool scales;
    bool slides;
};

class Motions : public ::testing::TestWithParam<MotionCase> {};

TEST_P(Motions, MoveTheirTargetAndSettleAtRest) {
    const Rect r{100.0F, 200.0F, 400.0F, 300.0F};
    const MotionCase c = GetParam();
    const DrawTransform early = transformFor(c.motion, 0.1, r);
    const Rect moved = early.apply(r);
    EXPECT_EQ(moved.w != r.w, c.scales);
    // Scaling about the centre shifts x as well, so only a shift with unchanged width counts as a
    // slide. At half size this rect would go from x 100, width 400 to x 200, width 200, with its
    // middle still at 300.
    EXPECT_EQ(moved.x != r.x && moved.w == r.w, c.slides);
    EXPECT_LT(early.opacity, 1.0F);
    if (c.scales) {
        // About the centre: the middle stays put.
        EXPECT_NEAR(moved.x + moved.w / 2, r.x + r.w / 2, 1e-3);
        EXPECT_NEAR(moved.y + moved.h / 2, r.y + r.h / 2, 1e-3);
    }
    EXPECT_TRUE(transformFor(c.motion, 1.0, r).isIdentity());
}

// A motion is tested only if it has a row here, with flags saying whether it changes the width or
// just the position.
INSTANTIATE_TEST_SUITE_P(AllMotions, Motions,
                         ::testing::Values(MotionCase{AnimationMotion::SlideIn, false, true},
                                           MotionCase{AnimationMotion::ScaleIn, true, false},
                                           MotionCase{AnimationMotion::Pulse, true, false}));

TEST(DrawList, PlayingAnimationMovesEverythingUnderItUntilItEnds) {
    HeadlessGame game;
    game.frames(1);
    MenuScript& menu = game.menu();
    menu.BgSummonObj->setShown(true);
    menu.BgLoot->setShown(true);
    menu.NameLoot->setText("Test name");
    game.frames(2);  // the entrance clips start as the panel turns visible
    // Without a running clip the comparison of positions below would say nothing about animation.
    ASSERT_TRUE(menu.BlockNameLootAnimation->isPlaying());
    DrawList list = buildDrawList(game.scene());
    EXPECT_TRUE(list.moving);
    std::ptrdiff_t at = indexOfText(list, "Test name");
    ASSERT_GE(at, 0);
    // The animation shifts only what is drawn: the label's own rect stays at its resting place,
    // and the item starts to the left of it.
    EXPECT_LT(list.items[static_cast<std::size_t>(at)].rect.x, menu.NameLoot->owner().rect().x);

    game.wait(2.0);
    list = buildDrawList(game.scene());
    at = indexOfText(list, "Test name");
    ASSERT_GE(at, 0);
    EXPECT_EQ(list.items[static_cast<std::size_t>(at)].rect, menu.NameLoot->owner().rect());
    EXPECT_FALSE(list.moving);
}

TEST(DrawList, PullVideoShowsTheCurrentFrameOfItsClip) {
    HeadlessGame game;
    game.frames(1);
    MenuScript& menu = game.menu();
    menu.BgSummonObj->setShown(true);
    menu.BgLoot->setShown(false);
    menu.BgSummon->setClip(menu.SumVideo.at(2));
    menu.BgSummon->play();
    game.frames(30);  // half a second of a 30-frames-a-second clip
    const DrawList list = buildDrawList(game.scene());
    const auto clip = std::find_if(list.items.begin(), list.items.end(),
                                   [](const DrawItem& i) { return i.kind == DrawKind::ClipFrame; });
    ASSERT_NE(clip, list.items.end());
    EXPECT_EQ(clip->clipName, menu.SumVideo.at(2)->name());
    // No frame runs between building the list and this check, so the player still stands on the
    // frame that was listed.
    EXPECT_EQ(clip->clipFrame, menu.BgSummon->frame());
    // Half a second at 30 frames a second is 15 frames; the bound of 14 leaves one frame of slack.
    EXPECT_GE(clip->clipFrame, 14);
    EXPECT_TRUE(list.moving);
}

}  // namespace
}  // namespace ww
