// The cover behind a pull, and the pull layer: the clip, its skip button and the result
// panel with the item's picture, glow, name, star line and path icon.
#include "platform/animation.h"
#include "platform/scene.h"
#include "platform/video_player.h"
#include "platform/video_surface.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "state/menu_script.h"

namespace ww {
namespace {

constexpr Rect kFullScreen{0.0F, 0.0F, kReferenceWidth, kReferenceHeight};

// Reveal animations: the name block slides in, the displays scale in, the glow pulses.
// The name block's clip is also the guard against taps while a result comes in.
Animation& revealAnimation(SceneObject& object, const char* clip, double seconds,
                           AnimationMotion motion) {
    Animation& a = object.add<Animation>();
    a.addClip(clip, seconds, motion);
    a.setPlayOnShow(clip);
    return a;
}

}  // namespace

void buildPullLayer(SceneKit& kit, MenuScript& menu) {
    menu.FakeBg_1 = &kit.panel("FakeBg_1", nullptr, kFullScreen, "star_field");

    SceneObject& layer = kit.node("BgSummonObj", nullptr, kFullScreen, false);
    menu.BgSummonObj = &layer;
    SceneObject& video = kit.node("PullVideo", &layer, kFullScreen);
    // The player sits on "Main Camera"; the controller takes it from there only when created.
    video.add<VideoSurface>(kit.scene().find("Main Camera")->get<VideoPlayer>());

    SceneObject& loot = kit.panel("BgLoot", &layer, kFullScreen, "star_field");
    menu.BgLoot = &loot;
    // The whole panel is the tap that moves on; it comes first so that everything drawn
    // over it lets the tap through.
    kit.button(
        "BgLootTap", &loot, kFullScreen, [&menu] { menu.CloseOneSummonCheck(); }, "");

    SceneObject& glow = kit.node("LightAnim2", &loot, {90.0F, 330.0F, 900.0F, 900.0F});
    menu.LightAnim2 = &revealAnimation(glow, "LightAnim2", 1.6, AnimationMotion::Pulse);
    menu.LightAnim2Image = &kit.image("LightAnim2Image", &glow, glow.rect(), "glow_0");

    const Rect picture{240.0F, 380.0F, 600.0F, 900.0F};
    SceneObject& book = kit.node("BookAnimObj", &loot, picture);
    menu.BookAnimObj = &book;
    SceneObject& bookAnim = kit.node("BookAnim", &book, picture);
    menu.BookAnim = &revealAnimation(bookAnim, "BookAnim", 0.5, AnimationMotion::ScaleIn);
    menu.LootBook = &kit.image("LootBook", &bookAnim, picture);

    SceneObject& heroes = kit.node("LootHeroesObj", &loot, picture, false);
    menu.LootHeroesObj = &heroes;
    SceneObject& heroAnim = kit.node("HeroesAnimation", &heroes, picture);
    menu.HeroesAnimation =
        &revealAnimation(heroAnim, "HeroesAnimation", 0.5, AnimationMotion::ScaleIn);
    menu.LootHeroes = &kit.image("LootHeroes", &heroAnim, picture);

    SceneObject& block =
        kit.node("BlockNameLootAnimation", &loot, {40.0F, 1330.0F, 1000.0F, 330.0F});
    menu.BlockNameLootAnimation =
        &revealAnimation(block, "BlockNameAnim", 0.7, AnimationMotion::SlideIn);
    menu.ImageLootStihiya =
        &kit.image("ImageLootStihiya", &block, {60.0F, 1350.0F, 120.0F, 120.0F});
    menu.NameLoot = &kit.label("NameLoot", &block, {190.0F, 1340.0F, 850.0F, 150.0F}, {},
                               {54.0F, {1, 1, 1, 1}, TextAlign::Left, true, true});
    menu.StarsLoot = &kit.label("StarsLoot", &block, {190.0F, 1500.0F, 850.0F, 90.0F}, {},
                                {60.0F, {1.0F, 0.85F, 0.35F, 1.0F}, TextAlign::Left, true, false});

    Button& skipReveal = kit.button("RevealSkip", &loot, {800.0F, 40.0F, 240.0F, 100.0F},
                                    [&menu] { menu.SkipCloseSummonCheck(); });
    kit.label("RevealSkipCaption", &skipReveal.owner(), {800.0F, 50.0F, 240.0F, 80.0F}, "»»",
              captionStyle());
    loot.setShown(false);

    // The clip's skip button, above the result panel's controls.
    Button& skip = kit.button("SkipBg", &layer, {800.0F, 40.0F, 240.0F, 100.0F},
                              [&menu] { menu.SkipVideo(); });
    menu.SkipBg = &skip.owner();
    menu.SkipText =
        &kit.label("SkipText", &skip.owner(), {800.0F, 50.0F, 240.0F, 80.0F}, {}, captionStyle());
    skip.owner().setShown(false);
}

}  // namespace ww
