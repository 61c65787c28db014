#include "hullfinder/saved_file.h"

#include "shipcard/termination_signals_held.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

namespace hullfinder {

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& what, int error) {
    throw SaveError(path + ": " + what + ": " + std::strerror(error));
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Closes the descriptor with the object.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int fd() const { return fd_; }
    // Closes now, for its error; false with errno set when closing failed.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Writes every byte and flushes them to the disk, or fails naming `path`.
void WriteAndFlush(const Descriptor& file, const std::string& path, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(file.fd(), bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            Fail(path, "cannot write", wrote < 0 ? errno : ENOSPC);
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (::fsync(file.fd()) != 0) {
        Fail(path, "cannot write", errno);
    }
}

// The permissions the new file takes: those of the file it replaces, if
// any; a path that holds something other than a file is refused.
void TakeOverPermissions(const Descriptor& file, const std::string& path) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) != 0) {
        if (errno != ENOENT) {
            Fail(path, "cannot save there", errno);
        }
        return;
    }
    if (!S_ISREG(existing.st_mode)) {
        throw SaveError(path + ": cannot save there: not a file");
    }
    if (::fchmod(file.fd(), existing.st_mode & 07777) != 0) {
        Fail(path, "cannot save there", errno);
    }
}

// A name beside `path` that no file is likely to have: ".NAME." and six
// random letters or digits.
std::string PassingName(const std::string& path) {
    static constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::string folder = FolderOf(path);
    if (folder != "/") {
        folder += '/';
    }
    std::string name = folder + "." + NameOf(path) + ".";
    std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
    for (int i = 0; i < 6; ++i) {
        name += kLetters[letter(random)];
    }
    return name;
}

void FlushFolder(const std::string& path) {
    // The rename itself on the disk too; a folder that cannot be flushed
    // still holds the file.
    const Descriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd() >= 0) {
        ::fsync(folder.fd());
    }
}

// Where the file system has no unnamed files: written under a passing name,
// renamed when whole, removed on any failure.
void SaveUnderPassingName(const std::string& path, std::string_view bytes) {
    const shipcard::TerminationSignalsHeld held;
    std::string passing = PassingName(path);
    Descriptor file(::open(passing.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.fd() < 0) {
        Fail(path, "cannot save there", errno);
    }
    try {
        TakeOverPermissions(file, path);
        WriteAndFlush(file, path, bytes);
        if (!file.close()) {
            Fail(path, "cannot write", errno);
        }
        if (::rename(passing.c_str(), path.c_str()) != 0) {
            Fail(path, "cannot save there", errno);
        }
    } catch (...) {
        ::unlink(passing.c_str());
        throw;
    }
    FlushFolder(path);
}

} // namespace

void SaveWholeFile(const std::string& path, std::string_view bytes, SaveWay way) {
    if (path.empty() || path.back() == '/') {
        throw SaveError(path + ": cannot save there: no file name");
    }
    if (way == SaveWay::PassingName) {
        SaveUnderPassingName(path, bytes);
        return;
    }
    Descriptor file(::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.fd() < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
            SaveUnderPassingName(path, bytes);
            return;
        }
        Fail(path, "cannot save there", errno);
    }
    TakeOverPermissions(file, path);
    WriteAndFlush(file, path, bytes);
    // Whole and on the disk: now it takes a name, and at once the one asked
    // for, which replaces any file of that name in one step.
    const std::string self = "/proc/self/fd/" + std::to_string(file.fd());
    const shipcard::TerminationSignalsHeld held;
    std::string passing;
    for (int attempt = 0;; ++attempt) {
        passing = PassingName(path);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, passing.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            break;
        }
        if (errno == EEXIST && attempt < 100) {
            continue;
        }
        if (errno == ENOENT) {
            // No /proc to name the file by.
            SaveUnderPassingName(path, bytes);
            return;
        }
        Fail(path, "cannot save there", errno);
    }
    if (::rename(passing.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(passing.c_str());
        Fail(path, "cannot save there", error);
    }
    FlushFolder(path);
}

} // namespace hullfinder
