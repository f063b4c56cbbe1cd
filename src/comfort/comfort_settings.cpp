// Writing and reading the comfort settings' text; every value is checked.
#include "comfort/comfort_settings.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace ww::comfort {
namespace {

// Ours is about 60 bytes; anything near this is not ours, and parsing it would cost.
constexpr std::size_t kMaxText = 4096;

void fail(std::string* why, const char* reason) {
    if (why != nullptr) {
        *why = reason;
    }
}

}  // namespace

std::string ComfortSettings::serialise() const {
    nlohmann::ordered_json j;
    j["version"] = kVersion;
    j["skipClip"] = skipClip;
    j["reducedMotion"] = reducedMotion ? nlohmann::ordered_json(*reducedMotion) : nullptr;
    return j.dump();
}

std::optional<ComfortSettings> ComfortSettings::parse(std::string_view text, std::string* why) {
    if (text.size() > kMaxText) {
        fail(why, "the comfort settings are far larger than ours");
        return std::nullopt;
    }
    // Ours are flat: anything nested is dropped as it is read.
    const nlohmann::json j = nlohmann::json::parse(
        text.begin(), text.end(),
        [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) { return depth <= 1; },
        false);
    if (!j.is_object()) {
        fail(why, "the comfort settings are not a JSON object");
        return std::nullopt;
    }
    const auto version = j.find("version");
    if (version == j.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != kVersion) {
        fail(why, "the comfort settings have a version this game does not read");
        return std::nullopt;
    }
    ComfortSettings out;
    const auto skip = j.find("skipClip");
    const auto reduced = j.find("reducedMotion");
    if (skip == j.end() || !skip->is_boolean() || reduced == j.end() ||
        !(reduced->is_boolean() || reduced->is_null())) {
        fail(why, "a comfort setting is missing or of the wrong type");
        return std::nullopt;
    }
    out.skipClip = skip->get<bool>();
    if (reduced->is_boolean()) {
        out.reducedMotion = reduced->get<bool>();
    }
    return out;
}

}  // namespace ww::comfort
