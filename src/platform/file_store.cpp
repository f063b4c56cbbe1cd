/*
 * Holds the whole store in a map and mirrors it to one JSON object of strings. The constructor
 * loads the file once; after that, reads are answered from memory and each setString encodes the
 * full map and rewrites the file. File system failures are reported through return values, the log
 * or stderr, so the game can go on without a working disk.
 */
#include "platform/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/debug_log.h"

namespace ww {
namespace {

// Larger than any store of ours could be; anything bigger is not ours and is not read.
constexpr std::uintmax_t kMaxFileSize = 1024 * 1024;

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// A write may take only part of the text or be interrupted by a signal, hence the loop: of 5000
// bytes, a first call may take 4096 and the next the other 904. On false, errno still holds the
// reason.
bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// path_ is built from the member folder_, because the parameter has been moved from by then; this
// relies on folder_ being declared before path_.
FileStore::FileStore(std::filesystem::path folder, DebugLog& log)
    : folder_(std::move(folder)), path_(folder_ / kFileName), log_(log) {
    std::error_code ec;
    // An error is not raised here: without a folder, load finds no file and the first save fails
    // at open, which is logged.
    std::filesystem::create_directories(folder_, ec);
    ::chmod(folder_.c_str(), 0700);
    load();
}

std::optional<std::filesystem::path> FileStore::defaultFolder() {
    // A relative XDG_DATA_HOME such as "data" is ignored and HOME is tried instead, so the store
    // does not depend on the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "wishwell";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "wishwell";
    }
    return std::nullopt;
}

std::string FileStore::encode(const std::map<std::string, std::string>& values) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : values) {
        j[k] = v;
    }
    // With the replace handler, bytes that are not valid UTF-8 become a replacement character; the
    // default handler would throw out of setString. Such a value therefore reads back changed
    // after a restart.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<std::map<std::string, std::string>> FileStore::decode(const std::string& text) {
    if (text.size() > kMaxFileSize) {
        return std::nullopt;
    }
    // The false turns off exceptions: bad text gives a discarded value, tested next.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& [k, v] : j.items()) {
        // One value that is not a string refuses the whole file, so load sets it aside intact
        // rather than silently losing a key.
        if (!v.is_string()) {
            return std::nullopt;
        }
        values[k] = v.get<std::string>();
    }
    return values;
}

void FileStore::load() {
    std::error_code ec;
    // No file is the normal first run: the store starts empty and nothing is moved aside.
    if (!std::filesystem::exists(path_, ec)) {
        return;
    }
    std::optional<std::map<std::string, std::string>> values;
    const auto size = std::filesystem::file_size(path_, ec);
    // Checked before reading, so an oversized file is never pulled into memory. An empty file
    // passes, but decode refuses its text and it is moved aside.
    if (!ec && size <= kMaxFileSize) {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (in) {
            values = decode(text.str());
        }
    }
    if (values) {
        values_ = std::move(*values);
        return;
    }
    const std::filesystem::path aside = path_.string() + ".damaged-" + timestamp();
    std::filesystem::rename(path_, aside, ec);
    std::fprintf(stderr,
                 "wishwell: the saved progress in %s could not be read; it was moved to %s "
                 "and the game starts fresh\n",
                 path_.c_str(), ec ? "(could not move it)" : aside.c_str());
}

bool FileStore::hasKey(const std::string& key) const {
    return values_.contains(key);
}

std::string FileStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

std::vector<std::string> FileStore::keys() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : values_) {
        out.push_back(k);
    }
    return out;
}

void FileStore::setString(const std::string& key, const std::string& value) {
    // Memory changes first and stays changed if the write fails; since each save encodes the whole
    // map, the next successful one includes this value.
    values_[key] = value;
    lastWriteOk_ = writeFile(encode(values_));
}

bool FileStore::writeFile(const std::string& text) {
    const std::filesystem::path temp = path_.string() + ".tmp";
    // Reads errno for its message, so the failure paths below save it and restore it around close
    // and unlink, which may overwrite it.
    auto fail = [&](const char* step) {
        log_.write(std::string("Store: could not save (") + step + ": " + std::strerror(errno) +
                   "); the previous save is kept");
        return false;
    };
    ::unlink(temp.c_str());
    // O_EXCL insists on a new file, so a temporary left by an interrupted save has to be unlinked
    // first.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return fail("open");
    }
    if (!writeAll(fd, text)) {
        const int saved = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = saved;
        return fail("write");
    }
    // Must come before the rename; otherwise a crash could leave the final name on contents that
    // never reached the disk.
    if (::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = saved;
        return fail("fsync");
    }
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return fail("close");
    }
    if (::rename(temp.c_str(), path_.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return fail("rename");
    }
    // The rename is a change to the folder, which the file's own fsync does not cover. If the
    // folder cannot be opened, the save still counts as done.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        const bool synced = ::fsync(dir) == 0;
        ::close(dir);
        if (!synced) {
            return fail("folder sync");
        }
    }
    return true;
}

}  // namespace ww
