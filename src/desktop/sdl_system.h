// SDL, SDL_ttf and SDL_image started and stopped in the right order by one owner.
#pragma once

#include <cstdint>
#include <string>

namespace ww {

class SdlSystem {
  public:
    // `subsystems` are SDL_INIT_* flags (0 for fonts and images only). Throws
    // std::runtime_error with SDL's message when something cannot start.
    explicit SdlSystem(std::uint32_t subsystems);
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;
    ~SdlSystem();

    // Starts more of SDL (SDL_INIT_* flags), on the main thread; stopped with the rest.
    void start(std::uint32_t subsystems);
};

}  // namespace ww
