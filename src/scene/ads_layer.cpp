// The ad controllers and what the ad service draws over the scene. The ad buttons
// themselves live on the panels that offer them (menu_panels.cpp).
#include "scene/scene_builder.h"

namespace ww {

void buildAdsLayer(SceneKit& /*kit*/, MenuScript& /*menu*/, const SceneSettings& /*settings*/) {}

}  // namespace ww
