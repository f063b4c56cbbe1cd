// Writing a file in full and syncing it before it gets its name, then syncing its folder.
#include "os/durable_file.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

namespace ww {
namespace {

std::string reason(int error) {
    return std::strerror(error);
}

// Writes `bytes` to a new file at `temp` (never through a link, never over a file), syncs
// and closes it. On failure nothing is left at `temp`.
bool writeSynced(FileOps& ops, const std::filesystem::path& temp, std::string_view bytes,
                 std::string& problem) {
    ops.unlink(temp.c_str());  // left by a write cut short; O_EXCL then refuses anything else
    const int fd =
        ops.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        problem = reason(errno);
        return false;
    }
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t n = ops.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = ENOSPC;  // no progress at all: the disk is full
            }
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // The data must be on the disk before any name leads to it.
    ok = ok && ops.fsync(fd) == 0;
    int error = errno;
    if (ops.close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        problem = reason(error);
        ops.unlink(temp.c_str());
    }
    return ok;
}

// The new name made durable; says so in `problem` when it is not.
bool syncFolderOf(FileOps& ops, const std::filesystem::path& file, std::string& problem) {
    const std::filesystem::path folder = file.parent_path();
    if (ops.syncFolder(folder.empty() ? "." : folder.c_str()) != 0) {
        problem = "the file is written but its folder could not be synced (" + reason(errno) +
                  "), so it may not survive a power cut";
        return false;
    }
    return true;
}

}  // namespace

Placed placeNewFile(FileOps& ops, const std::filesystem::path& target,
                    const std::filesystem::path& temp, std::string_view bytes,
                    std::string& problem) {
    if (!writeSynced(ops, temp, bytes, problem)) {
        return Placed::No;
    }
    // A link never replaces what is there: a name taken meanwhile is refused, not lost.
    const bool linked = ops.link(temp.c_str(), target.c_str()) == 0;
    const int linkError = errno;
    ops.unlink(temp.c_str());
    if (!linked) {
        problem = reason(linkError);
        return linkError == EEXIST ? Placed::NameTaken : Placed::No;
    }
    return syncFolderOf(ops, target, problem) ? Placed::Yes : Placed::No;
}

bool replaceFile(FileOps& ops, const std::filesystem::path& target,
                 const std::filesystem::path& temp, std::string_view bytes, std::string& problem) {
    if (!writeSynced(ops, temp, bytes, problem)) {
        return false;
    }
    if (ops.rename(temp.c_str(), target.c_str()) != 0) {
        problem = reason(errno);
        ops.unlink(temp.c_str());
        return false;
    }
    return syncFolderOf(ops, target, problem);
}

}  // namespace ww
