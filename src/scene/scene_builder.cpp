#include "scene/scene_builder.h"

#include "platform/audio_source.h"
#include "platform/scene.h"
#include "platform/video_player.h"
#include "presentation/panel_sets.h"
#include "scene/scene_kit.h"
#include "state/menu_script.h"

namespace ww {

namespace {

// About what the whole scene holds, with the history and the comfort layer: a hint for the
// scene's tables, which still grow if the screens ever make more.
constexpr std::size_t kExpectedObjects = 1024;
constexpr std::size_t kExpectedSprites = 512;

}  // namespace

BuiltScene buildScene(Scene& scene, const SceneSettings& settings) {
    scene.reserve(kExpectedObjects, kExpectedSprites);
    SceneKit kit(scene);

    // The main controller and the pull video's player share "Main Camera"; the player
    // comes first because the controller takes it from its own object when created.
    SceneObject& camera = kit.node("Main Camera", nullptr, {});
    camera.add<VideoPlayer>();
    MenuScript& menu = camera.add<MenuScript>();
    menu.storeLink = settings.storeLink;
    menu.communityLink = settings.communityLink;
    menu.MenuMusic = &kit.node("MenuMusic", nullptr, {}).add<AudioSource>("menu_music");

    // One colour, for the bars of rings and marks (the keyboard's focus ring among them).
    kit.sprite("solid");
    bindMenuSprites(kit, menu);
    buildMenuLayer(kit, menu);
    buildWishTitle(kit, menu);
    buildPullLayer(kit, menu);
    buildGridLayer(kit, menu);
    buildInventoryScreen(kit, menu);
    buildOddsScreen(kit, menu);
    buildSettingsScreen(kit, menu);
    if (settings.keepHistory) {
        buildHistoryScreen(kit, menu);
        buildProgressScreen(kit, menu);
    }
    buildMenuPanels(kit, menu);
    buildPromptPanels(kit, menu, settings);
    buildAdsLayer(kit, menu, settings);
    buildNoticeLayer(kit, menu);
    if (settings.keepHistory) {
        buildHistory(kit, menu);
    }
    if (settings.comfort) {
        buildComfortLayer(kit, menu);
    }
    // Once here, so that a pull indexes the sets it knows the size of without a check.
    panel::checkSceneSets(menu);
    return {&menu};
}

}  // namespace ww
