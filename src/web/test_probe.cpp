// The tests' view of the page's game, written with the same field tables as the state dump.
#include "web/test_probe.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <type_traits>
#include <variant>

#include "headless/ad_commands.h"
#include "headless/headless_game.h"
#include "headless/script_runner.h"
#include "platform/scene.h"
#include "platform/text_label.h"
#include "state/menu_script.h"
#include "view/input_mapper.h"
#include "web/web_game.h"

namespace ww::web {

using Json = nlohmann::ordered_json;

// Collects the game's state into one JSON object: menu fields, visible objects, focus, store,
// view, draw counters and recent log lines. It only reads, so calling it between frames does not
// change the numbers it reports. The ordered JSON type keeps the keys in the order they are added
// here.
std::string probe(WebGame& game) {
    Json out = Json::object();
    Json fields = Json::object();
    const MenuScript& menu = game.menu();
    for (const auto& field : MenuScript::stateFields()) {
        // The table holds member pointers of several types; the visitor reads each with its own
        // type, so numbers and booleans stay such in the JSON.
        std::visit([&](auto member) { fields[std::string(field.name)] = menu.*member; }, field.ref);
    }
    out["fields"] = std::move(fields);
    Json visible = Json::array();
    for (const SceneObject* o : game.scene().objects()) {
        if (o->isVisible()) {
            visible.push_back(o->name());
        }
    }
    out["visible"] = std::move(visible);
    const SceneObject* focused = game.focused();
    // Null means that nothing has the focus, which a test can tell apart from an object's name.
    out["focus"] = focused != nullptr ? Json(focused->name()) : Json(nullptr);
    const WebStore& s = game.store();
    out["store"] = {{"sent", s.lastSent()},
                    {"acknowledged", s.lastAcknowledged()},
                    {"source", static_cast<int>(s.source())},
                    {"damaged", s.damaged()},
                    {"available", s.available()},
                    {"QQXD", s.getString("QQXD", "")}};
    const CanvasView& v = game.renderer().view();
    out["view"] = {
        {"scale", v.scale}, {"x", v.x}, {"y", v.y}, {"width", v.width}, {"height", v.height}};
    const CanvasStats& st = game.renderer().stats();
    out["draw"] = {{"framesRun", game.framesRun()},
                   {"framesDrawn", game.framesDrawn()},
                   {"items", st.itemsDrawn},
                   {"imageBytes", st.imageBytes}};
    Json log = Json::array();
    const auto& lines = game.log().lines();
    // Keeps the last 40 lines: with 100 lines it starts at 60. The size is compared first because
    // the subtraction is unsigned and would wrap for a short log.
    const std::size_t from = lines.size() > 40 ? lines.size() - 40 : 0;
    for (std::size_t i = from; i < lines.size(); ++i) {
        log.push_back(lines[i]);
    }
    out["log"] = std::move(log);
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Returns canvas pixels where a press reaches the named object, or the text "null" when it is
// absent, hidden or covered at every point tried.
std::string tapPoint(WebGame& game, std::string_view name) {
    SceneObject* o = game.scene().find(name);
    if (o == nullptr || !o->isVisible()) {
        return "null";
    }
    // A player taps the part of the control that can be seen (the banner may cover some).
    const Rect& r = o->rect();
    // Starts at the centre and moves up in tenths of the height; the lower half is not tried.
    for (float fy = 0.5F; fy > 0.0F; fy -= 0.1F) {
        for (float fx = 0.5F; fx > 0.0F; fx -= 0.1F) {
            // Tries both sides at the same distance from the centre: 0.4 gives 0.4 and 0.6.
            for (float sx : {fx, 1.0F - fx}) {
                const float rx = r.x + r.w * sx;
                const float ry = r.y + r.h * fy;
                if (pressTarget(game.scene(), rx, ry) == o) {
                    const CanvasView& v = game.renderer().view();
                    return Json{{"x", v.x + rx * v.scale}, {"y", v.y + ry * v.scale}}.dump();
                }
            }
        }
    }
    return "null";
}

// Unlike tapPoint, it answers for hidden objects too and reports their visibility. The position
// gets the letterbox offset and the scale, the size only the scale.
std::string objectRect(WebGame& game, std::string_view name) {
    SceneObject* o = game.scene().find(name);
    if (o == nullptr) {
        return "null";
    }
    const Rect& r = o->rect();
    const CanvasView& v = game.renderer().view();
    Json out{{"x", v.x + r.x * v.scale},
             {"y", v.y + r.y * v.scale},
             {"w", r.w * v.scale},
             {"h", r.h * v.scale},
             {"visible", o->isVisible()}};
    if (const TextLabel* label = o->get<TextLabel>()) {
        out["text"] = label->text();
    }
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Writes a field from its text form. A name that is unknown or not public gives false.
bool setField(WebGame& game, std::string_view name, std::string_view value) {
    for (const auto& field : MenuScript::stateFields()) {
        if (field.name != name || !field.isPublic) {
            continue;
        }
        MenuScript& menu = game.menu();
        try {
            std::visit(
                [&](auto member) {
                    using T = std::remove_reference_t<decltype(menu.*member)>;
                    // The field's own type picks the parser at compile time; whatever is neither
                    // int nor bool is parsed as a float.
                    if constexpr (std::is_same_v<T, int>) {
                        menu.*member = parseInt(value);
                    } else if constexpr (std::is_same_v<T, bool>) {
                        menu.*member = parseBool(value);
                    } else {
                        menu.*member = parseFloat(value);
                    }
                },
                field.ref);
        } catch (const ScriptError&) {
            // The parser throws before the assignment, so the field keeps its old value.
            return false;
        }
        return true;
    }
    return false;
}

// Runs the script in a headless game of its own, built from the seed, so the page's game is not
// touched. The run's code, output and errors come back as separate values.
std::string runScript(std::string_view script, std::uint64_t seed) {
    HeadlessOptions options;
    options.seed = seed;
    HeadlessGame headless(options);
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(headless, out);
    // The ad commands must be installed before the run, or the script could not use them.
    installAdCommands(runner, headless);
    std::istringstream in{std::string(script)};
    const int code = runner.run(in, "script", err);
    return Json{{"code", code}, {"out", out.str()}, {"err", err.str()}}.dump(
        -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ww::web
