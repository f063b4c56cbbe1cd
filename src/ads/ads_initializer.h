// Starts the ad service once, when its object is created, with the game id of the
// running platform, and notes in the debug log how the start-up went.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ad_service.h"
#include "platform/controller.h"

namespace ww {

class AdsInitializer final : public Controller, public AdInitializationListener {
  public:
    // Settings of the scene; there are no built-in values.
    std::string _androidGameId;
    std::string _iOSGameId;
    bool _testMode = false;
    // Chosen for the running platform when the service is started.
    std::string _gameId;

    // Runs when the object is created: the service must be up before anything loads.
    void onCreate() override { InitializeAds(); }
    [[nodiscard]] std::string_view className() const override { return "AdsInitializer"; }
    [[nodiscard]] std::vector<Operation> operations() override;

    void InitializeAds();
    void OnInitializationComplete() override;
    void OnInitializationFailed(AdInitializationError error, const std::string& message) override;
};

}  // namespace ww
