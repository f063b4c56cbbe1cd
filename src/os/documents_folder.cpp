// Finding the documents folder and keeping backup files in it.
#include "os/documents_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "os/durable_file.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

// The value of XDG_DOCUMENTS_DIR in a user-dirs.dirs file: a quoted absolute path or one
// under "$HOME"; anything else is not a value the desktop writes, and is passed over.
std::optional<fs::path> documentsLine(const std::string& line, const fs::path& home) {
    // The key takes in the opening quote, so a line whose value is not quoted does not match and
    // is passed over.
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
    std::string_view l = line;
    while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) {
        l.remove_prefix(1);
    }
    if (!l.starts_with(kKey)) {
        return std::nullopt;
    }
    l.remove_prefix(kKey.size());
    const auto close = l.find('"');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view value = l.substr(0, close);
    if (value == "$HOME") {
        return home;
    }
    if (value.starts_with("$HOME/")) {
        // The six characters of "$HOME/" are cut, slash included: with a home of /home/a,
        // "$HOME/Docs" gives /home/a/Docs. A slash left in front would make the right side
        // absolute, and joining would then drop the home.
        return home / fs::path(std::string(value.substr(6)));
    }
    if (value.starts_with("/")) {
        return fs::path(std::string(value));
    }
    return std::nullopt;
}

}  // namespace

EnvironmentLookup processEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        // A variable set to nothing counts as not set, so callers have one case to test for.
        if (v == nullptr || *v == '\0') {
            return std::nullopt;
        }
        return std::string(v);
    };
}

std::optional<fs::path> documentsFolder(const EnvironmentLookup& env) {
    const auto home = env("HOME");
    if (!home) {
        return std::nullopt;
    }
    const auto config = env("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored in favour of .config under the home.
    const fs::path dirs =
        (config && config->starts_with("/") ? fs::path(*config) : fs::path(*home) / ".config") /
        "user-dirs.dirs";
    // When the file cannot be opened, the first getline fails, nothing is found and the folder
    // falls back to Documents under the home.
    std::ifstream in(dirs);
    std::optional<fs::path> found;
    std::string line;
    while (std::getline(in, line)) {
        if (auto p = documentsLine(line, *home)) {
            found = std::move(p);  // the last one counts, as for the shell that reads it
        }
    }
    return found ? *found : fs::path(*home) / "Documents";
}

std::optional<std::vector<std::string>> DocumentsBackupFolder::list(std::string& problem) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder_, ec);
    if (ec) {
        // A folder that does not exist yet holds no backups: that is an empty list, while other
        // errors give nullopt with the reason in `problem`.
        if (ec == std::errc::no_such_file_or_directory) {
            return names;
        }
        problem = ec.message();
        return std::nullopt;
    }
    // An increment that fails sets `ec` and turns the iterator into the end one, so the loop stops
    // and the check after it tells a failure from a finished listing.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (isBackupFileName(name)) {
            names.push_back(name);
        }
    }
    if (ec) {
        problem = ec.message();
        return std::nullopt;
    }
    return names;
}

BackupFolder::Written DocumentsBackupFolder::write(const std::string& name,
                                                   const std::string& bytes, std::string& problem) {
    // Checked before the name is joined to the folder, so nothing is created for a name that is
    // refused.
    if (!isBackupFileName(name)) {
        problem = "not a backup file name of the game";
        return Written::No;
    }
    std::error_code ec;
    // A folder already there is no error, so `ec` is tested and not the returned bool, which is
    // false in that case too.
    fs::create_directories(folder_, ec);
    if (ec) {
        problem = ec.message();
        return Written::No;
    }
    // The temporary name is in the same folder because a hard link cannot cross file systems. The
    // No result also covers a file that has its name but whose folder could not be synced;
    // `problem` then says so.
    switch (placeNewFile(ops_, folder_ / name, folder_ / ("." + name + ".part"), bytes, problem)) {
        case Placed::Yes:
            return Written::Yes;
        case Placed::NameTaken:
            return Written::NameTaken;
        case Placed::No:
            break;
    }
    return Written::No;
}

std::optional<std::string> DocumentsBackupFolder::read(const std::string& name, std::size_t limit,
                                                       std::string& problem) {
    if (!isBackupFileName(name)) {
        problem = "not a backup file name of the game";
        return std::nullopt;
    }
    const fs::path path = folder_ / name;
    // Not blocking on a pipe or a device that wears the name; only a plain file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    // The open descriptor is examined, not the path, so the file checked is the very one read
    // below, even if the name is moved meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem = "it is not a plain file";
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    // The limit is tested before each read, so a longer file comes back with more than `limit`
    // bytes, by at most one buffer. With a limit of 100000, a large file read in full buffers
    // stops at 131072; a result longer than the limit means the file is too.
    while (bytes.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // The reason is taken before the close, which may change errno.
            problem = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

}  // namespace ww
