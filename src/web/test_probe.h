// What the browser tests read of a running game: the controller's fields and the store's
// counters as JSON, where an object can be tapped, and the headless script runner.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ww::web {

class WebGame;

[[nodiscard]] std::string probe(WebGame& game);
// {"x":..,"y":..} in canvas pixels at a visible part of the object that takes the tap, or
// "null".
[[nodiscard]] std::string tapPoint(WebGame& game, std::string_view name);
// The canvas rectangle of an object, {"x","y","w","h","visible"} and its label's "text",
// or "null".
[[nodiscard]] std::string objectRect(WebGame& game, std::string_view name);
// A public field of the main controller set as a script's `set FIELD VALUE` does.
bool setField(WebGame& game, std::string_view name, std::string_view value);
[[nodiscard]] std::string runScript(std::string_view script, std::uint64_t seed);

}  // namespace ww::web
