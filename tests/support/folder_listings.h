#pragma once

// Sees from outside which folders are listed, by this process or any other:
// the kernel reports (inotify) each open of a watched folder itself, which a
// listing needs and which neither a lookup of a name in the folder nor the
// open of a file in it makes. Header only.

#include <QString>
#include <QStringList>

#include <cerrno>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace fixture {

class FolderListings {
public:
    // Watches each of `folders` (each must exist) from now on.
    explicit FolderListings(const std::vector<std::string>& folders)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const std::string& folder : folders) {
            const int watch = fd_ < 0 ? -1 : ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
            if (watch < 0) {
                failed_ = true;
            }
            watched_[watch] = folder;
        }
    }
    ~FolderListings() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FolderListings(const FolderListings&) = delete;
    FolderListings& operator=(const FolderListings&) = delete;

    // False when some folder could not be watched.
    bool watching() const { return !failed_; }

    // The watched folders opened since the watch began or the last call, one
    // entry for each open, in order.
    QStringList opened() {
        QStringList folders;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return folders;
            }
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // A name: a file or folder inside was opened, not the folder.
                if ((event->mask & IN_OPEN) != 0 && event->len == 0) {
                    folders << QString::fromStdString(watched_[event->wd]);
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int fd_;
    bool failed_ = false;
    std::unordered_map<int, std::string> watched_;
};

} // namespace fixture
