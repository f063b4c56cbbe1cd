// The player's comfort settings and their saved text: a small versioned JSON object
// under a store key of its own, written at the same pause as the game's record (the
// store makes the keys of one pause durable together). Never part of the game's record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ww::comfort {

struct ComfortSettings {
    static constexpr int kVersion = 1;
    static constexpr const char* kStoreKey = "Comfort";

    // The pull's clip is skipped as the skip button does, at once.
    bool skipClip = false;
    // No flashes or pulsing glow, short fades instead of flights, the clip's last frame
    // instead of the clip. None: as the system asks (the player never chose).
    std::optional<bool> reducedMotion;

    [[nodiscard]] std::string serialise() const;
    // nullopt, with the reason in `why`, for a text this version does not read.
    static std::optional<ComfortSettings> parse(std::string_view text, std::string* why = nullptr);

    friend bool operator==(const ComfortSettings&, const ComfortSettings&) = default;
};

}  // namespace ww::comfort
