// The pull history in the scene: its controller, on an object of its own after the main
// controller, so that it loads once the record has been restored.
#include "history/history_script.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"

namespace ww {

void buildHistory(SceneKit& kit, MenuScript& /*menu*/) {
    kit.node("History", nullptr, {}).add<HistoryScript>();
}

}  // namespace ww
