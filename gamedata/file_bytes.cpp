#include "gamedata/file_bytes.h"

#include "gamedata/game_data_error.h"
#include "gamedata/name_case.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gamedata {

namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// O_NONBLOCK keeps a FIFO of the same name from blocking the open; an
// ordinary file reads the same with or without it.
int OpenForReading(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

// An open file that is closed however the read ends.
class OpenFile {
public:
    // Opens `path` as given; only when that fails is it looked up without
    // regard to letter case (a path that exists as given is its own answer)
    // and opened again. The lookup's result then names the file in every
    // failure. `whenShort`, when given, must outlive the object.
    explicit OpenFile(const std::string& path, const ShortFileAdvice* whenShort = nullptr)
        : whenShort_(whenShort), path_(path) {
        fd_ = OpenForReading(path_);
        int error = errno;
        if (fd_ < 0 && (error == ENOENT || error == ENOTDIR)) {
            path_ = ResolveNameCase(path);
            if (path_ != path) {
                fd_ = OpenForReading(path_);
                error = errno;
            }
        }
        if (fd_ < 0) {
            if (error == ENOENT || error == ENOTDIR) {
                throw GameDataError(ErrorKind::Missing, path_, "file not found");
            }
            throw GameDataError(ErrorKind::Unreadable, path_,
                                "cannot be opened for reading: " + ErrnoText(error));
        }
        struct stat info {};
        if (::fstat(fd_, &info) != 0) {
            const int error = errno;
            ::close(fd_);
            throw GameDataError(ErrorKind::Unreadable, path_,
                                "cannot be read: " + ErrnoText(error));
        }
        if (!S_ISREG(info.st_mode)) {
            ::close(fd_);
            throw GameDataError(ErrorKind::Unreadable, path_,
                                S_ISDIR(info.st_mode) ? "is a folder, not a file"
                                                      : "is not an ordinary file");
        }
        size_ = info.st_size;
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(fd_); }

    std::int64_t size() const { return size_; }
    const std::string& path() const { return path_; }

    std::vector<std::byte> Read(std::int64_t offset, std::size_t count, const std::string& what) {
        if (offset < 0 || offset > size_ || count > static_cast<std::uint64_t>(size_ - offset)) {
            throw TooShort(offset, count, what);
        }
        std::vector<std::byte> bytes(count);
        const std::size_t done = ReadInto(bytes, offset);
        if (done < count) {
            // The file ends before its size said: it shrank while it was
            // read, or it is one of the files (those of /sys) whose size is
            // a page whatever they hold.
            throw TooShort(offset, count, what,
                           done > 0 ? static_cast<std::uint64_t>(offset) + done
                                    : ReadableUpTo(offset));
        }
        return bytes;
    }

    // Reads the file from its start until it ends or `limit` bytes are read;
    // at most `limit` bytes are ever taken at once.
    std::vector<std::byte> ReadUntilEnd(std::int64_t limit) {
        std::vector<std::byte> bytes(static_cast<std::size_t>(std::max<std::int64_t>(limit, 0)));
        bytes.resize(ReadInto(bytes, 0));
        return bytes;
    }

private:
    // Fills `bytes` from `offset` on, until they are full or the file ends;
    // returns how many were read. A failed read is a GameDataError.
    std::size_t ReadInto(std::vector<std::byte>& bytes, std::int64_t offset) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got =
                ::pread(fd_, bytes.data() + done, bytes.size() - done,
                        static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                throw GameDataError(ErrorKind::Unreadable, path_,
                                    "cannot be read: " + ErrnoText(errno));
            }
            if (got == 0) {
                break;
            }
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

    // Unsigned and capped, so no offset or count can overflow the sum.
    static std::uint64_t Needs(std::int64_t offset, std::size_t count) {
        const auto start = static_cast<std::uint64_t>(std::max<std::int64_t>(offset, 0));
        return std::min<std::uint64_t>(count, UINT64_MAX - start) + start;
    }

    // The failure of a read that runs past the end, naming the bytes the
    // file really gives: its size when it gives them all, otherwise the
    // bytes that could be read (never more than its size says).
    GameDataError TooShort(std::int64_t offset, std::size_t count, const std::string& what) {
        return TooShort(offset, count, what, ReadableUpTo(size_));
    }
    GameDataError TooShort(std::int64_t offset, std::size_t count, const std::string& what,
                           std::uint64_t readable) const {
        const std::string held = readable == static_cast<std::uint64_t>(size_)
                                     ? "holds " + std::to_string(readable)
                                     : "only " + std::to_string(readable) + " could be read";
        const std::string cause = "file too short for " + what + ": it needs " +
                                  std::to_string(Needs(offset, count)) + " bytes and " + held;
        return GameDataError(ErrorKind::TooShort, path_, cause,
                             whenShort_ != nullptr && *whenShort_ ? (*whenShort_)(readable)
                                                                  : std::string());
    }

    // How many bytes the file really gives, counted up to `limit`, a small
    // piece at a time.
    std::uint64_t ReadableUpTo(std::int64_t limit) {
        std::byte piece[4096];
        std::uint64_t done = 0;
        while (done < static_cast<std::uint64_t>(limit)) {
            const std::uint64_t left = static_cast<std::uint64_t>(limit) - done;
            const ssize_t got = ::pread(fd_, piece, std::min<std::uint64_t>(sizeof piece, left),
                                        static_cast<off_t>(done));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            done += static_cast<std::uint64_t>(got);
        }
        return done;
    }

    const ShortFileAdvice* whenShort_;
    std::string path_;
    int fd_ = -1;
    std::int64_t size_ = 0;
};

} // namespace

std::vector<std::byte> ReadFileBytes(const std::string& path, std::int64_t offset,
                                     std::size_t count, const std::string& what,
                                     const ShortFileAdvice& whenShort) {
    OpenFile file(path, &whenShort);
    return file.Read(offset, count, what);
}

std::vector<std::byte> ReadWholeFile(const std::string& path, std::int64_t maxSize,
                                     const std::string& what) {
    OpenFile file(path);
    const std::string& real = file.path();
    if (file.size() > maxSize) {
        throw GameDataError(ErrorKind::Damaged, real,
                            "file too large for " + what + ": it holds " +
                                std::to_string(file.size()) + " bytes, at most " +
                                std::to_string(maxSize) + " are read");
    }
    // Only what the file really gives is used: a file may end before the
    // size it claims (the files of /sys claim a page whatever they hold).
    std::vector<std::byte> bytes = file.ReadUntilEnd(file.size());
    if (bytes.empty()) {
        throw GameDataError(ErrorKind::TooShort, real, "file is empty");
    }
    return bytes;
}

bool IsOrdinaryFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        return S_ISREG(info.st_mode);
    }
    const std::string real = ResolveNameCase(path);
    return real != path && ::stat(real.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace gamedata
