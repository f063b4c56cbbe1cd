// The file store: reading and checking the store file at start, and the atomic save.
#include "os/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

#include "os/crc32.h"
#include "platform/debug_log.h"
#include "platform/store_report.h"

namespace ww {
namespace {

// A flat JSON object of string values, read without building a document, so that deep
// nesting or a huge array in a damaged file costs nothing.
class BodyReader final : public nlohmann::json_sax<nlohmann::json> {
  public:
    std::map<std::string, std::string> values;

    bool null() override { return false; }
    bool boolean(bool /*v*/) override { return false; }
    bool number_integer(number_integer_t /*v*/) override { return false; }
    bool number_unsigned(number_unsigned_t /*v*/) override { return false; }
    bool number_float(number_float_t /*v*/, const string_t& /*s*/) override { return false; }
    bool string(string_t& v) override {
        if (depth_ != 1 || !key_) {
            return false;
        }
        values[*key_] = std::move(v);
        key_.reset();
        return true;
    }
    bool binary(binary_t& /*v*/) override { return false; }
    bool start_object(std::size_t /*elements*/) override { return depth_++ == 0; }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t /*elements*/) override { return false; }
    bool end_array() override { return false; }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*ex*/) override {
        return false;
    }

  private:
    int depth_ = 0;
    std::optional<std::string> key_;
};

std::optional<std::map<std::string, std::string>> parseBody(std::string_view body) {
    BodyReader reader;
    const bool ok = nlohmann::json::sax_parse(body.data(), body.data() + body.size(), &reader,
                                              nlohmann::json::input_format_t::json, true);
    if (!ok) {
        return std::nullopt;
    }
    return std::move(reader.values);
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

namespace {

std::string withError(const char* what, int error) {
    return std::string(what) + " (" + std::strerror(error) + ")";
}

// A folder that allows nothing, for the call that just failed.
FileStore::FolderCheck unusable(const char* what, int error, StoreReason reason) {
    return {false, false, reason, withError(what, error)};
}
FileStore::FolderCheck unusable(const char* what, int error) {
    return unusable(what, error, reasonForErrno(error));
}

// Makes every missing folder above `folder`, the way mkdir -p does.
void makeParents(const std::filesystem::path& folder, FileOps& ops) {
    std::filesystem::path at;
    for (const auto& part : folder.parent_path()) {
        at /= part;
        if (at != at.root_path()) {
            ops.mkdir(at.c_str(), 0777);  // a failure shows when the folder itself is made
        }
    }
}

}  // namespace

FileStore::FolderCheck FileStore::prepareFolder(const std::filesystem::path& folder) {
    SystemFileOps ops;
    return prepareFolder(folder, ops);
}

FileStore::FolderCheck FileStore::prepareFolder(const std::filesystem::path& folder, FileOps& ops) {
    struct stat st {};
    if (ops.stat(folder.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            return unusable("cannot look at it", errno);
        }
        makeParents(folder, ops);
        if (ops.mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            return unusable("cannot create it", errno);
        }
        if (ops.stat(folder.c_str(), &st) != 0) {
            // Still not there after it was made: a symbolic link that leads nowhere.
            const int error = errno;
            return unusable("cannot look at it", error,
                            error == ENOENT ? StoreReason::NotAFolder : reasonForErrno(error));
        }
    }
    if (!S_ISDIR(st.st_mode)) {
        return {false, false, StoreReason::NotAFolder, "it is not a folder"};
    }
    const std::filesystem::path probe = folder / "store.json.probe";
    ops.unlink(probe.c_str());
    const int fd = ops.open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0) {
        // What is in it may still be read; only saving is out. A folder that takes no new
        // file is one that cannot be written to, unless the disk said why.
        const int error = errno;
        const StoreReason reason = error == ENOSPC || error == EDQUOT || error == EIO
                                       ? reasonForErrno(error)
                                       : StoreReason::ReadOnly;
        return {true, false, reason, withError("cannot write in it", error)};
    }
    ops.close(fd);
    ops.unlink(probe.c_str());
    return {};
}

FileStore::FileStore(std::filesystem::path folder, StoreReport& report, FileOps* ops)
    : folder_(std::move(folder)),
      path_(folder_ / kFileName),
      backupPath_(folder_ / kBackupName),
      tempPath_(folder_ / kTempName),
      report_(report),
      ops_(ops != nullptr ? *ops : systemOps_) {
    load();
}

FileStore::FileStore(std::filesystem::path folder, DebugLog& log, FileOps* ops)
    : folder_(std::move(folder)),
      path_(folder_ / kFileName),
      backupPath_(folder_ / kBackupName),
      tempPath_(folder_ / kTempName),
      ownReport_(std::make_unique<StoreReport>(log)),
      report_(*ownReport_),
      ops_(ops != nullptr ? *ops : systemOps_) {
    load();
}

std::optional<std::filesystem::path> FileStore::defaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "wishwell";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "wishwell";
    }
    return std::nullopt;
}

std::string FileStore::encode(const std::map<std::string, std::string>& values) {
    StoreEncoding fresh;
    return std::string(fresh.file(values));
}

std::uint32_t FileStore::checksum(std::string_view bytes) {
    return crc32(bytes);
}

std::string FileStore::withHeader(std::string_view body) {
    return StoreEncoding::header(body) + std::string(body);
}

std::optional<std::map<std::string, std::string>> FileStore::decode(std::string_view bytes) {
    if (bytes.size() > kMaxFileSize) {
        return std::nullopt;
    }
    if (!bytes.starts_with(StoreEncoding::kMagic)) {
        // Files from before the checksum was added: a bare JSON object of strings.
        if (!bytes.empty() && bytes.front() == '{') {
            return parseBody(bytes);
        }
        return std::nullopt;
    }
    // The header must be exactly the one we would write for this body: the length and
    // the checksum match, and not one byte of the header itself is off.
    const std::size_t newline = bytes.find('\n');
    if (newline == std::string_view::npos || newline > 128) {
        return std::nullopt;
    }
    const std::string_view body = bytes.substr(newline + 1);
    if (bytes.substr(0, newline + 1) != StoreEncoding::header(body)) {
        return std::nullopt;
    }
    return parseBody(body);
}

FileStore::ReadResult FileStore::readFile(const std::filesystem::path& file) {
    using State = ReadResult::State;
    ReadResult result;
    // O_NOFOLLOW: a store file that is a symbolic link is not ours, whatever it points at.
    const int fd = ops_.open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK, 0);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return result;
        }
        // A link (ELOOP) or a FIFO that no one writes to is not a store file; a file we
        // may not open, or a disk that fails, says nothing about what the file holds.
        result.error = errno;
        result.state = errno == ELOOP || errno == ENXIO ? State::Damaged : State::Unreadable;
        return result;
    }
    result.state = State::Unreadable;
    struct stat st {};
    if (ops_.fstat(fd, &st) != 0) {
        result.error = errno;
        ops_.close(fd);
        return result;
    }
    result.state = State::Damaged;
    if (S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) <= kMaxFileSize) {
        std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t got = 0;
        bool ok = true;
        while (got < bytes.size()) {
            const ssize_t n = ops_.read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0) {
                result.state = State::Unreadable;
                result.error = errno;
            }
            if (n <= 0) {
                ok = false;  // a read error, or the file shrank under us
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        // One more byte would mean the file grew while we read it: not a file at rest.
        char extra = 0;
        if (ok && ops_.read(fd, &extra, 1) == 0) {
            result.values = decode(bytes);
            if (result.values) {
                result.state = State::Intact;
            }
        }
    }
    ops_.close(fd);
    return result;
}

std::string FileStore::moveAside(const std::filesystem::path& file) {
    // link + unlink rather than rename: rename would silently replace an older damaged
    // file of the same name, and a damaged file is never deleted.
    const std::string base = file.string() + ".damaged-" + timestamp();
    for (int n = 0; n < 100; ++n) {
        const std::string aside = n == 0 ? base : base + "-" + std::to_string(n);
        if (ops_.link(file.c_str(), aside.c_str()) == 0) {
            ops_.unlink(file.c_str());
            movedAside_.emplace_back(aside);
            return file.string() + " is damaged; it was moved to " + aside;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return file.string() + " is damaged and could not be moved aside (" + std::strerror(errno) +
           "); it is not used";
}

void FileStore::load() {
    using State = ReadResult::State;
    // A temporary file left by a save that failed or was cut short holds nothing we need.
    ops_.unlink(tempPath_.c_str());

    std::string found;  // what happened to the files that could not be used
    const auto note = [&](std::string what) {
        report_.line("Store: " + what);
        found += (found.empty() ? "" : "; ") + what;
    };
    ReadResult primary = readFile(path_);
    if (primary.state == State::Intact) {
        values_ = std::move(*primary.values);
        source_ = Source::Primary;
        primaryGood_ = true;
        return;
    }
    if (primary.state == State::Damaged) {
        note(moveAside(path_));
    } else if (primary.state == State::Unreadable) {
        unreadablePrimary_ =
            path_.string() + " cannot be read (" + std::strerror(primary.error) + ")";
        note(unreadablePrimary_ + "; it is left as it is and not replaced");
    }
    // The player is told that the last save was damaged only when it was.
    const StoreReason lastSaveReason =
        primary.state == State::Unreadable ? StoreReason::UnreadableSave : StoreReason::None;
    ReadResult backup = readFile(backupPath_);
    if (backup.state == State::Intact) {
        values_ = std::move(*backup.values);
        source_ = Source::Backup;
        if (primary.state != State::Missing) {
            note("the progress was restored from the backup " + backupPath_.string());
            report_.loaded(StoreNoticeKind::UsedBackup, lastSaveReason, found);
        }
    } else {
        if (backup.state == State::Damaged) {
            note(moveAside(backupPath_));
        } else if (backup.state == State::Unreadable) {
            note(backupPath_.string() + " cannot be read (" + std::strerror(backup.error) +
                 "); it is not used");
        }
        if (primary.state != State::Missing || backup.state != State::Missing) {
            note("no intact saved progress in " + folder_.string() + "; the game starts fresh");
            report_.loaded(StoreNoticeKind::StartedFresh, lastSaveReason, found);
        }
    }
    if (!unreadablePrimary_.empty()) {
        report_.notSaving(StoreReason::UnreadableSave, unreadablePrimary_);
    }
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
    // The same value again (a pause with nothing new) keeps its encoded piece.
    const auto [it, added] = values_.try_emplace(key, value);
    if (!added && it->second != value) {
        it->second = value;
        encoding_.changed(key);
    }
    if (held_) {
        heldDirty_ = true;
        return;
    }
    flush();
}

void FileStore::flush() {
    if (!unreadablePrimary_.empty()) {
        report_.line("Store: could not save (" + unreadablePrimary_ + ")");
        report_.notSaving(StoreReason::UnreadableSave, unreadablePrimary_);
        lastWriteOk_ = false;
        return;
    }
    lastWriteOk_ = writeFile(encoding_.file(values_));
    if (lastWriteOk_) {
        report_.saved();
    }
}

void FileStore::holdWrites() {
    held_ = true;
}

void FileStore::releaseWrites() {
    held_ = false;
    if (heldDirty_) {
        heldDirty_ = false;
        flush();
    }
}

bool FileStore::writeFile(std::string_view bytes) {
    const char* temp = tempPath_.c_str();
    auto fail = [&](const char* step, bool dropTemp) {
        const int saved = errno;
        if (dropTemp) {
            ops_.unlink(temp);
        }
        report_.line(std::string("Store: could not save (") + step + ": " + std::strerror(saved) +
                     "); the previous save is kept");
        report_.notSaving(reasonForErrno(saved),
                          folder_.string() + ": " + step + ": " + std::strerror(saved));
        return false;
    };

    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    int fd = ops_.open(temp, flags, 0600);
    if (fd < 0 && errno == EEXIST) {
        // Left by an earlier save whose clean-up failed; O_EXCL keeps us from writing
        // through anything that was put in its place.
        ops_.unlink(temp);
        fd = ops_.open(temp, flags, 0600);
    }
    if (fd < 0) {
        return fail("open", false);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ops_.write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            if (n == 0) {
                errno = ENOSPC;  // no progress at all: the disk is full
            }
            const int saved = errno;
            ops_.close(fd);
            errno = saved;
            return fail("write", true);
        }
        done += static_cast<std::size_t>(n);
    }
    // After a failed fsync the kernel may have dropped the dirty pages and a second fsync
    // would report success for data that is gone: the file is abandoned, and the next save
    // writes a new one from the start.
    if (ops_.fsync(fd) != 0) {
        const int saved = errno;
        ops_.close(fd);
        errno = saved;
        return fail("fsync", true);
    }
    if (ops_.close(fd) != 0) {
        return fail("close", true);
    }
    // The file being replaced becomes the backup (a second name for the same bytes).
    bool linkedBackup = false;
    if (primaryGood_) {
        if (ops_.unlink(backupPath_.c_str()) != 0 && errno != ENOENT) {
            return fail("backup", true);
        }
        if (ops_.link(path_.c_str(), backupPath_.c_str()) != 0) {
            return fail("backup", true);
        }
        linkedBackup = true;
    }
    if (ops_.rename(temp, path_.c_str()) != 0) {
        return fail("rename", true);
    }
    if (ops_.syncFolder(folder_.c_str()) != 0) {
        const int saved = errno;
        // The new file is in place but may not survive a power cut. Put the previous one
        // back, so that what we report (the previous save is kept) is what is on disk.
        if (linkedBackup && ops_.rename(backupPath_.c_str(), path_.c_str()) == 0) {
            errno = saved;
            return fail("folder sync", false);
        }
        primaryGood_ = true;
        report_.line(std::string("Store: could not save (folder sync: ") + std::strerror(saved) +
                     "); the new save is in place but may not survive a power cut");
        report_.notSaving(reasonForErrno(saved),
                          folder_.string() + ": folder sync: " + std::strerror(saved));
        return false;
    }
    primaryGood_ = true;
    return true;
}

}  // namespace ww
