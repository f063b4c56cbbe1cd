// Builds the game's one scene in code: every object, its layout rectangle, sprites and
// texts, every controller with every reference field bound, and the controls' bindings.
// The game and the tests build the same scene, so tests exercise the real wiring.
#pragma once

#include "scene/scene_settings.h"

namespace ww {

class MenuScript;
class Scene;
class SceneKit;

struct BuiltScene {
    MenuScript* menu = nullptr;
};

BuiltScene buildScene(Scene& scene, const SceneSettings& settings = {});

// The layers, in drawing order; each lives in its own file.
void bindMenuSprites(SceneKit& kit, MenuScript& menu);
void buildMenuLayer(SceneKit& kit, MenuScript& menu);
void buildWishTitle(SceneKit& kit, MenuScript& menu);
void buildPullLayer(SceneKit& kit, MenuScript& menu);
void buildGridLayer(SceneKit& kit, MenuScript& menu);
void buildInventoryScreen(SceneKit& kit, MenuScript& menu);
void buildOddsScreen(SceneKit& kit, MenuScript& menu);
void buildSettingsScreen(SceneKit& kit, MenuScript& menu);
void buildMenuPanels(SceneKit& kit, MenuScript& menu);
void buildPromptPanels(SceneKit& kit, MenuScript& menu, const SceneSettings& settings);
void buildAdsLayer(SceneKit& kit, MenuScript& menu, const SceneSettings& settings);
void buildNoticeLayer(SceneKit& kit, MenuScript& menu);
void buildHistoryScreen(SceneKit& kit, MenuScript& menu);
void buildProgressScreen(SceneKit& kit, MenuScript& menu);
void buildHistory(SceneKit& kit, MenuScript& menu);
void buildComfortLayer(SceneKit& kit, MenuScript& menu);

}  // namespace ww
