// The export and import subcommands.
#include "history/backup_command.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "history/backup_file.h"
#include "os/durable_file.h"
#include "os/file_ops.h"
#include "os/file_store.h"
#include "platform/debug_log.h"
#include "state/save_record.h"

namespace ww {
namespace {

using history::Backup;
using history::BackupRead;

// An empty file means that none has been given yet; an unset dataDir leaves the choice to the
// default folder.
struct Command {
    bool import = false;
    std::string file;
    std::optional<std::filesystem::path> dataDir;
    bool yes = false;
};

std::string usage() {
    return "usage: wishwell export FILE [--data-dir DIR]\n"
           "       wishwell import FILE [--data-dir DIR] [--yes]\n";
}

// Needs at least the subcommand in args, since at(0) throws on an empty list. Options and the file
// may come in either order: "import a.json --yes" and "import --yes a.json" give the same Command.
std::optional<Command> parse(const std::vector<std::string>& args, std::string& error) {
    Command c;
    c.import = args.at(0) == "import";
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // As the last word, --data-dir has no value to take, so it fails this test and ends as an
        // unexpected argument. So does --yes on an export.
        if (a == "--data-dir" && i + 1 < args.size()) {
            c.dataDir = args[++i];
        } else if (a == "--yes" && c.import) {
            // A second file name is refused because c.file is already set. A name that begins with
            // a dash has to be written as a path, such as ./-a.json.
            c.yes = true;
        } else if (!a.empty() && a[0] != '-' && c.file.empty()) {
            c.file = a;
        } else {
            error = "unexpected argument '" + a + "'";
            return std::nullopt;
        }
    }
    if (c.file.empty()) {
        error = "which file?";
        return std::nullopt;
    }
    return c;
}

// Reads at most `limit` + 1 bytes: enough to know a file is too big without reading it.
std::optional<std::string> readFile(FileOps& ops, const std::string& path, std::size_t limit,
                                    std::string& error) {
    // O_NONBLOCK lets the open return at once on a named pipe that has no writer, where a plain
    // open would wait.
    const int fd = ops.open(path.c_str(), O_RDONLY | O_NONBLOCK, 0);
    if (fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    // The loop ends once the text is longer than the limit, so an oversized file comes back just
    // long enough for readBackup to refuse it by size.
    while (bytes.size() <= limit) {
        const ssize_t n = ops.read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // The error text is taken before the close, which may change errno.
            error = std::strerror(errno);
            ops.close(fd);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ops.close(fd);
    return bytes;
}

// A missing key leaves its optional unset, which backupOfStore treats as a first start. A key that
// exists with bad text is passed on and refused there, so the two cases stay apart.
history::KeyValueTexts textsOf(const FileStore& store) {
    history::KeyValueTexts t;
    if (store.hasKey(std::string(kSaveKey))) {
        t.record = store.getString(std::string(kSaveKey), {});
    }
    if (store.hasKey(history::PullHistory::kStoreKey)) {
        t.history = store.getString(history::PullHistory::kStoreKey, {});
    }
    return t;
}

int exportTo(const Command& c, FileStore& store, BackupCommandContext& ctx) {
    // The store's texts go through the full reading first, so a state that cannot be read stops
    // the export before the target file is touched.
    const BackupRead current = history::backupOfStore(textsOf(store), ctx.now);
    if (!current.backup) {
        ctx.err << "wishwell: nothing was exported: " << current.problem << "\n";
        return 1;
    }
    std::string error;
    if (!replaceFile(ctx.ops, c.file, c.file + ".tmp", history::writeBackup(*current.backup),
                     error)) {
        ctx.err << "wishwell: cannot write " << c.file << ": " << error << "\n";
        return 1;
    }
    ctx.out << "Exported to " << c.file << ": " << history::describeBackup(*current.backup)
            << ".\n";
    return 0;
}

// The steps run from harmless to final: read and check the file, show both states, ask, keep the
// current state, then write. Each return before the store write leaves the store's two keys as
// they were.
int importFrom(const Command& c, FileStore& store, const std::filesystem::path& folder,
               BackupCommandContext& ctx) {
    std::string error;
    const auto bytes = readFile(ctx.ops, c.file, history::kMaxBackupSize, error);
    if (!bytes) {
        ctx.err << "wishwell: cannot read " << c.file << ": " << error << "\n";
        return 2;
    }
    const BackupRead incoming = history::readBackup(*bytes);
    if (!incoming.backup) {
        ctx.err << "wishwell: " << c.file << " was not imported: " << incoming.problem
                << ". Nothing was changed.\n";
        return 2;
    }
    // A current state that cannot be read does not stop the import; the reason is shown in place
    // of its figures.
    const BackupRead current = history::backupOfStore(textsOf(store), ctx.now);
    ctx.out << "The game now holds: "
            << (current.backup ? history::describeBackup(*current.backup)
                               : "a state that cannot be read (" + current.problem + ")")
            << ".\n"
            << "The backup holds:   " << history::describeBackup(*incoming.backup) << ".\n";
    if (!c.yes) {
        // With no terminal the input is not read for an answer, so piped text cannot count as
        // consent.
        if (!ctx.terminal) {
            ctx.err << "wishwell: not imported: without a terminal to ask, add --yes to "
                       "replace the game's state.\n";
            return 2;
        }
        ctx.out << "Replace the game's state with the backup? [y/N] " << std::flush;
        std::string answer;
        // At end of input the answer stays empty and counts as no. So does "Yes", since only the
        // three exact spellings below are accepted.
        std::getline(ctx.in, answer);
        if (answer != "y" && answer != "Y" && answer != "yes") {
            ctx.out << "Nothing was changed.\n";
            return 3;
        }
    }
    // The state being replaced is kept, whole, as a backup of its own.
    const std::string keptFile = "before-import-" + std::to_string(ctx.now) + ".json";
    const std::string keptName = (folder / keptFile).string();
    if (current.backup) {
        // This must come before the store is written, so that a failure here can still leave
        // everything unchanged. With now at 1700000000 the copy is before-import-1700000000.json,
        // and its part file has a leading dot and ends in .part.
        if (placeNewFile(ctx.ops, keptName, folder / ("." + keptFile + ".part"),
                         history::writeBackup(*current.backup), error) != Placed::Yes) {
            ctx.err << "wishwell: not imported: the current state could not be kept in " << keptName
                    << " (" << error << "). Nothing was changed.\n";
            return 1;
        }
    }
    // Both keys are set while writes are held, and the outcome is asked for only after the
    // release. A write between the two calls could leave the new record beside the old history.
    store.holdWrites();
    // The record is written out again from the checked values, not copied from the file's own
    // text.
    store.setString(std::string(kSaveKey), serialiseRecord(incoming.backup->record));
    store.setString(history::PullHistory::kStoreKey, incoming.backup->history.serialise());
    store.releaseWrites();
    if (!store.lastWriteOk()) {
        ctx.err << "wishwell: the store could not be written; the game keeps its state as it "
                   "was.\n";
        return 1;
    }
    ctx.out << "Imported. The state it replaced is kept in " << keptName << ".\n";
    return 0;
}

}  // namespace

int backupCommand(const std::vector<std::string>& args, BackupCommandContext& ctx) {
    std::string error;
    const auto command = parse(args, error);
    if (!command) {
        ctx.err << "wishwell: " << error << "\n\n" << usage();
        return 2;
    }
    // The folder given on the command line wins; the default is looked up only without one.
    std::optional<std::filesystem::path> folder = command->dataDir;
    if (!folder) {
        folder = FileStore::defaultFolder();
    }
    if (!folder) {
        ctx.err << "wishwell: no data folder (set XDG_DATA_HOME or HOME, or use --data-dir)\n";
        return 2;
    }
    // An export only reads the folder; an import must be able to write in it as well.
    const FileStore::FolderCheck check = FileStore::prepareFolder(*folder, ctx.ops);
    if (!check.canRead || (command->import && !check.canWrite)) {
        ctx.err << "wishwell: cannot use " << folder->string() << ": " << check.problem << "\n";
        return 1;
    }
    DebugLog log;
    log.setEcho(true);
    // The log is declared before the store it is handed to, so it is destroyed after it.
    FileStore store(*folder, log, &ctx.ops);
    return command->import ? importFrom(*command, store, *folder, ctx)
                           : exportTo(*command, store, ctx);
}

}  // namespace ww
