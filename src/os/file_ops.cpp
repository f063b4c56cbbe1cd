// The real file-system calls behind FileOps, and the fault-injecting FileOps of the tests.
#include "os/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ww {

// Tried again while a signal interrupts it. Close-on-exec is added whatever flags the caller
// gives, and `mode` matters only when the flags create a file.
int SystemFileOps::open(const char* path, int flags, mode_t mode) {
    int fd = -1;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Only interruptions are retried: the count may be less than `size`, and 0 means the end of the
// file.
ssize_t SystemFileOps::read(int fd, void* buffer, std::size_t size) {
    ssize_t n = -1;
    do {
        n = ::read(fd, buffer, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

// A short count is handed back as it is, so the caller must go on with the rest, as writeSynced
// does.
ssize_t SystemFileOps::write(int fd, const void* data, std::size_t size) {
    ssize_t n = -1;
    do {
        n = ::write(fd, data, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

int SystemFileOps::fsync(int fd) {
    return ::fsync(fd);
}

int SystemFileOps::close(int fd) {
    // Linux frees the descriptor even when close reports EINTR: never retry it.
    return ::close(fd);
}

// A file already at `to` is replaced in one step, which replaceFile relies on.
int SystemFileOps::rename(const char* from, const char* to) {
    return ::rename(from, to);
}

// Unlike rename, this fails with EEXIST when `added` is taken; placeNewFile tells NameTaken by
// that.
int SystemFileOps::link(const char* existing, const char* added) {
    return ::link(existing, added);
}

int SystemFileOps::unlink(const char* path) {
    return ::unlink(path);
}

// A file's name is kept in its folder, so syncing the file alone does not make a new name durable;
// the folder is opened and synced itself.
int SystemFileOps::syncFolder(const char* path) {
    const int fd = open(path, O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0) {
        return -1;
    }
    const int synced = ::fsync(fd);
    // The close may overwrite errno, and the caller reads it for the reason the sync failed.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return synced;
}

int SystemFileOps::stat(const char* path, struct stat* st) {
    return ::stat(path, st);
}

int SystemFileOps::fstat(int fd, struct stat* st) {
    return ::fstat(fd, st);
}

int SystemFileOps::mkdir(const char* path, mode_t mode) {
    return ::mkdir(path, mode);
}

// Starts a fresh run: `failAt` counts from 1, and 0 or less fails nothing. For placeNewFile with
// one full write the calls are unlink, open, write, fsync, close, link, unlink, folder sync, so 4
// fails the fsync; with `persistent`, all counted calls after it fail too.
void FaultyFileOps::arm(int failAt, bool persistent, WriteFault writeFault) {
    failAt_ = failAt;
    persistent_ = persistent;
    writeFault_ = writeFault;
    calls_ = 0;
    failures_ = 0;
    journal_.clear();
}

// The call is counted and journalled before its fate is decided, so the journal holds failed calls
// as well.
bool FaultyFileOps::next(const char* name) {
    ++calls_;
    journal_.emplace_back(name);
    const bool fail = failAt_ > 0 && (calls_ == failAt_ || (persistent_ && calls_ > failAt_));
    if (fail) {
        ++failures_;
    }
    return fail;
}

int FaultyFileOps::open(const char* path, int flags, mode_t mode) {
    if (next("open")) {
        errno = ENOSPC;
        return -1;
    }
    return real_.open(path, flags, mode);
}

// Reads are passed on without being counted, so they neither fail here nor shift the number of a
// later call.
ssize_t FaultyFileOps::read(int fd, void* buffer, std::size_t size) {
    return real_.read(fd, buffer, size);
}

ssize_t FaultyFileOps::write(int fd, const void* data, std::size_t size) {
    if (next("write")) {
        // One byte cannot be halved, so it fails outright. With persistent short writes, 10 bytes
        // go as 5, 2, 1 and 1, and the last byte gets ENOSPC, which ends a caller's loop.
        if (writeFault_ == WriteFault::Short && size > 1) {
            // What a filling disk does first: part of the data goes, the call succeeds.
            return real_.write(fd, data, size / 2);
        }
        errno = ENOSPC;
        return -1;
    }
    return real_.write(fd, data, size);
}

int FaultyFileOps::fsync(int fd) {
    if (next("fsync")) {
        errno = EIO;
        return -1;
    }
    return real_.fsync(fd);
}

int FaultyFileOps::close(int fd) {
    if (next("close")) {
        // The descriptor is gone all the same, as on Linux.
        real_.close(fd);
        // Set after the real close, which could otherwise leave its own errno.
        errno = EIO;
        return -1;
    }
    return real_.close(fd);
}

int FaultyFileOps::rename(const char* from, const char* to) {
    if (next("rename")) {
        errno = EIO;
        return -1;
    }
    return real_.rename(from, to);
}

int FaultyFileOps::link(const char* existing, const char* added) {
    if (next("link")) {
        // Not EEXIST, so placeNewFile reports No for this failure and not NameTaken.
        errno = ENOSPC;
        return -1;
    }
    return real_.link(existing, added);
}

int FaultyFileOps::unlink(const char* path) {
    // A failed unlink leaves the file where it is, since the real call is not made.
    if (next("unlink")) {
        errno = EIO;
        return -1;
    }
    return real_.unlink(path);
}

// Counts as one call: the open and fsync inside it are made by `real_` and do not pass through
// next().
int FaultyFileOps::syncFolder(const char* path) {
    if (next("folder sync")) {
        errno = EIO;
        return -1;
    }
    return real_.syncFolder(path);
}

}  // namespace ww

namespace ww {

// The calls from here on share the same counter and journal, so each one made moves the position
// that `failAt` hits.
int FaultyFileOps::stat(const char* path, struct stat* st) {
    if (next("stat")) {
        errno = EIO;
        return -1;
    }
    return real_.stat(path, st);
}

int FaultyFileOps::fstat(int fd, struct stat* st) {
    if (next("fstat")) {
        errno = EIO;
        return -1;
    }
    return real_.fstat(fd, st);
}

int FaultyFileOps::mkdir(const char* path, mode_t mode) {
    if (next("mkdir")) {
        errno = ENOSPC;
        return -1;
    }
    return real_.mkdir(path, mode);
}

}  // namespace ww
