// What the platform gives the controllers: clock, delayed calls, randomness, the store,
// the debug log, the URL opener, the running platform, the ad service, the store's report,
// the calendar and the player's backup folder (or, in the browser, downloads and a file
// picker). One instance per run, owned by the driver.
#pragma once

namespace ww {

class AdService;
class BackupExchange;
class BackupFolder;
class Clock;
class DebugLog;
class KeyValueStore;
class Random;
class RuntimePlatform;
class Scheduler;
class StoreReport;
class UrlOpener;
class WallClock;

struct Services {
    Clock& clock;
    Scheduler& scheduler;
    Random& random;
    KeyValueStore& store;
    DebugLog& log;
    UrlOpener& urls;
    RuntimePlatform& runtime;
    AdService* ads = nullptr;
    StoreReport* storeReport = nullptr;  // what the store tells the player; none in memory
    WallClock* wallClock = nullptr;      // none: results are stamped 0 (time unknown)
    BackupFolder* backups = nullptr;     // where backup files go; none: no backup buttons
    // Without a folder: backups handed over as downloads and taken from picked files.
    BackupExchange* backupExchange = nullptr;
};

}  // namespace ww
