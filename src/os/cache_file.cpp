/*
 * Finds the cache folder, loads whole files from disk, replaces cache files and describes what a
 * path holds now. Both readers open first and then check the open descriptor, so the type and size
 * they test belong to the very file they read. Each goes through one loop that accepts nothing
 * less than the size fstat gave. Writing goes to a part file beside the target, and only a
 * complete one is renamed into place. Failures come back as an empty optional, a null pointer,
 * false or a Missing stamp, without a reason.
 */
#include "os/cache_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace ww {

std::optional<std::filesystem::path> cacheFolder(const EnvironmentLookup& env) {
    if (const auto xdg = env("XDG_CACHE_HOME"); xdg && !xdg->empty() && xdg->front() == '/') {
        return std::filesystem::path(*xdg) / "wishwell";
    }
    if (const auto home = env("HOME"); home && !home->empty() && home->front() == '/') {
        return std::filesystem::path(*home) / ".cache" / "wishwell";
    }
    return std::nullopt;
}

namespace {

// Reads all of `size` bytes; false on an error or a file that turned out shorter.
bool readAll(int fd, char* into, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, into + got, size - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero means the file ended before `size` bytes came, which counts as failure just as an
        // error does. A `size` of 0 succeeds without any read.
        if (n <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// Smaller files are read into the heap: one call less, and no mapping to tear down.
constexpr std::size_t kPopulateBytes = 1024U * 1024U;

// `mapped` and `size` must be those the memory was obtained with, since munmap needs the length
// and free takes only heap memory.
void release(char* data, std::size_t size, bool mapped) {
    if (mapped) {
        ::munmap(data, size);
    } else {
        std::free(data);
    }
}

}  // namespace

std::optional<std::string> readCacheFile(const std::filesystem::path& file, std::size_t limit) {
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer; the S_ISREG test below
    // then turns it away.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::string> out;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::uint64_t>(st.st_size) <= limit) {
        // An empty file gives an empty string here, not nullopt, unlike LoadedFile::read.
        std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
        if (readAll(fd, bytes.data(), bytes.size())) {
            out = std::move(bytes);
        }
    }
    ::close(fd);
    return out;
}

std::unique_ptr<const LoadedFile> LoadedFile::read(const std::filesystem::path& file,
                                                   std::size_t limit) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return nullptr;
    }
    struct stat st {};
    char* data = nullptr;
    std::size_t size = 0;
    bool mapped = false;
    // An empty file is refused: mmap fails for length 0, and malloc(0) may return null.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
        static_cast<std::uint64_t>(st.st_size) <= limit) {
        size = static_cast<std::size_t>(st.st_size);
        // A file of 1048576 bytes is mapped, one of 1048575 goes on the heap.
        mapped = size >= kPopulateBytes;
        if (mapped) {
            // Every page made at once: a page first touched by the read would cost a fault
            // of its own, and a megabyte of them costs more than the copy.
            void* pages = ::mmap(nullptr, size, PROT_READ | PROT_WRITE,
                                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
            data = pages == MAP_FAILED ? nullptr : static_cast<char*>(pages);
        } else {
            data = static_cast<char*>(std::malloc(size));
        }
        // No LoadedFile owns the memory yet, so a failed read has to give it back here.
        if (data != nullptr && !readAll(fd, data, size)) {
            release(data, size, mapped);
            data = nullptr;
        }
    }
    ::close(fd);
    if (data == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<const LoadedFile>(new LoadedFile(data, size, mapped));
}

LoadedFile::~LoadedFile() {
    release(data_, size_, mapped_);
}

bool writeCacheFile(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        return false;
    }
    std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ec);
    // A name of this process's own, so two games starting at once do not write one file.
    std::filesystem::path part = file;
    // For a file "a.bin" and process 4242 this is "a.bin.part4242". Staying in the same folder
    // lets the rename replace the target in one step.
    part += ".part" + std::to_string(::getpid());
    const int fd =
        ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return false;
    }
    std::size_t put = 0;
    while (put < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        put += static_cast<std::size_t>(n);
    }
    // close comes first in the condition so that the descriptor is closed even after a short
    // write.
    const bool whole = ::close(fd) == 0 && put == bytes.size();
    if (!whole || ::rename(part.c_str(), file.c_str()) != 0) {
        ::unlink(part.c_str());
        return false;
    }
    return true;
}

FileStamp stampOf(const std::filesystem::path& path) {
    struct stat st {};
    FileStamp out;
    // Any failure of stat leaves the stamp at Missing, not just an absent path.
    if (::stat(path.c_str(), &st) != 0) {
        return out;
    }
    out.kind = S_ISREG(st.st_mode)   ? FileStamp::Kind::File
               : S_ISDIR(st.st_mode) ? FileStamp::Kind::Folder
                                     : FileStamp::Kind::Other;
    out.size = static_cast<std::uint64_t>(st.st_size);
    // 5 s and 7 ns become 5000000007; the seconds are widened before multiplying.
    out.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000LL +
                     static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    return out;
}

std::string hexBytes(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // A plain char may be negative, which would index outside the digits. 0xAF gives 10 and
        // 15, so "af".
        const auto b = static_cast<unsigned char>(c);
        out.push_back(kDigits[b >> 4U]);
        out.push_back(kDigits[b & 15U]);
    }
    return out;
}

}  // namespace ww
