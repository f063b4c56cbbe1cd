// The store's setup for every driver: folder check, file store or memory, the first notice.
#include "os/store_setup.h"

#include <string>
#include <utility>

#include "os/file_store.h"

namespace ww {

GameStore openGameStore(const GameStoreOptions& options, DebugLog& log) {
    GameStore out;
    // The file store below is handed a reference to this report; on the heap, it keeps its address
    // when `out` goes to the caller. `store` is declared after `report`, so it is destroyed first.
    out.report = std::make_unique<StoreReport>(log);
    StoreReport& report = *out.report;
    // Set before the first notSaving() below, so that notice can already reach the listener.
    report.setListener(options.listener);

    std::optional<std::filesystem::path> folder = options.folder;
    if (!folder && options.defaultFolder) {
        folder = FileStore::defaultFolder();
        if (!folder) {
            report.line("Store: no data folder (neither XDG_DATA_HOME nor HOME is set)");
            report.notSaving(StoreReason::NoFolder,
                             "set XDG_DATA_HOME or HOME, or give --data-dir");
        }
    }
    // Two ways lead here: no folder was given or wanted, which is silent, or the default lookup
    // failed, which has been reported above.
    if (!folder) {
        out.store = std::make_unique<MemoryStore>();
        return out;
    }
    FileStore::FolderCheck check = options.ops != nullptr
                                       ? FileStore::prepareFolder(*folder, *options.ops)
                                       : FileStore::prepareFolder(*folder);
    const std::string problem = folder->string() + ": " + check.problem;
    // Tested before canWrite: past this return the folder can at least be read, so the file store
    // is made even when saving will fail.
    if (!check.canRead) {
        report.line("Store: cannot keep the progress in " + problem);
        report.notSaving(check.reason, problem);
        out.store = std::make_unique<MemoryStore>();
        return out;
    }
    out.store = std::make_unique<FileStore>(*folder, report, options.ops);
    out.onDisk = true;
    if (!check.canWrite) {
        report.line("Store: the progress in " + folder->string() +
                    " is read but cannot be saved there (" + check.problem + ")");
        report.notSaving(check.reason, problem);
    }
    return out;
}

}  // namespace ww
