// Every file-system call the store makes, behind one small interface, so tests can make
// any one of them fail (a full disk, an I/O error, a rename that does not take, a folder
// that can't be made or looked at) and check that the store survives it. Every call mirrors its
// POSIX namesake: -1 with errno set on failure.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace ww {

class FileOps {
  public:
    virtual ~FileOps() = default;
    virtual int open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t read(int fd, void* buffer, std::size_t size) = 0;
    virtual ssize_t write(int fd, const void* data, std::size_t size) = 0;
    virtual int fsync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const char* from, const char* to) = 0;
    virtual int link(const char* existing, const char* added) = 0;
    virtual int unlink(const char* path) = 0;
    // Makes the folder's entries (a rename, a new link) durable: open, fsync, close.
    virtual int syncFolder(const char* path) = 0;
    // stat follows a symbolic link, as the data folder may be one.
    virtual int stat(const char* path, struct stat* st) = 0;
    virtual int fstat(int fd, struct stat* st) = 0;
    virtual int mkdir(const char* path, mode_t mode) = 0;
};

// The real calls.
class SystemFileOps final : public FileOps {
  public:
    int open(const char* path, int flags, mode_t mode) override;
    ssize_t read(int fd, void* buffer, std::size_t size) override;
    ssize_t write(int fd, const void* data, std::size_t size) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const char* from, const char* to) override;
    int link(const char* existing, const char* added) override;
    int unlink(const char* path) override;
    int syncFolder(const char* path) override;
    int stat(const char* path, struct stat* st) override;
    int fstat(int fd, struct stat* st) override;
    int mkdir(const char* path, mode_t mode) override;
};

// The real calls, except that the k-th call after arm() fails (and, when persistent, every
// call after it too), each the way a failing disk makes it fail: open and link with
// ENOSPC, a write short or with ENOSPC, fsync, close and folder sync with EIO, rename and
// unlink with EIO, mkdir with ENOSPC, stat and fstat with EIO. Reads never fail. Every
// call is recorded by name so a test can see what the store did.
class FaultyFileOps final : public FileOps {
  public:
    enum class WriteFault { Enospc, Short };

    // Counts calls from now on; the `failAt`-th (1-based) fails. 0 disarms.
    void arm(int failAt, bool persistent, WriteFault writeFault = WriteFault::Enospc);
    void disarm() { arm(0, false); }

    [[nodiscard]] int calls() const { return calls_; }
    [[nodiscard]] int failures() const { return failures_; }
    // Names of the calls since arm(), in order ("open", "write", "fsync", ...).
    [[nodiscard]] const std::vector<std::string>& journal() const { return journal_; }

    int open(const char* path, int flags, mode_t mode) override;
    ssize_t read(int fd, void* buffer, std::size_t size) override;
    ssize_t write(int fd, const void* data, std::size_t size) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const char* from, const char* to) override;
    int link(const char* existing, const char* added) override;
    int unlink(const char* path) override;
    int syncFolder(const char* path) override;
    int stat(const char* path, struct stat* st) override;
    int fstat(int fd, struct stat* st) override;
    int mkdir(const char* path, mode_t mode) override;

  private:
    // Records the call; true when this one is to fail.
    bool next(const char* name);

    SystemFileOps real_;
    int failAt_ = 0;
    bool persistent_ = false;
    WriteFault writeFault_ = WriteFault::Enospc;
    int calls_ = 0;
    int failures_ = 0;
    std::vector<std::string> journal_;
};

}  // namespace ww
