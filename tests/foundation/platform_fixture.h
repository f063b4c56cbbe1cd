// A bare scene with its own services, for tests of the platform model alone.
#pragma once

#include "platform/debug_log.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/runtime_platform.h"
#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/url_opener.h"

namespace ww::testing {

struct BareScene {
    Clock clock;
    Scheduler scheduler{clock};
    SeededRandom random{7};
    MemoryStore store;
    DebugLog log;
    LoggingUrlOpener urls{log};
    RuntimePlatform runtime;
    Services services{clock, scheduler, random, store, log, urls, runtime};
    Scene scene{services};
    Engine engine{scene};
    double now = 0.0;

    void frame() {
        now += 1.0 / 60.0;
        engine.frame(now);
    }
};

}  // namespace ww::testing
