#include "hullfinder/game_folder_watcher.h"

#include "gamedata/game_files.h"
#include "gamedata/name_case.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

namespace hullfinder {

namespace {

// Long enough for a writer to finish a file, short enough to show a change
// within a second.
constexpr int kSettleMs = 250;

// A data file: written in place, or replaced (its last link renamed over or
// removed, which the kernel tells as a change of its link count).
constexpr unsigned kFileChanges =
    IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF;
// The picture folder: a picture written, added, removed or renamed, or the
// folder itself moved away. Unlike a data file, a picture written in place
// is told to the folder's watch.
constexpr unsigned kFolderChanges = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE |
                                    IN_MOVED_FROM | IN_MOVED_TO | IN_MOVE_SELF | IN_DELETE_SELF |
                                    IN_ONLYDIR;
// The game folder, only for the names awaited there.
constexpr unsigned kArrivals = IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_ONLYDIR;

std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

std::string LastPart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

GameFolderWatcher::GameFolderWatcher(QObject* parent) : QObject(parent) {
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(kSettleMs);
    connect(settle_, &QTimer::timeout, this, &GameFolderWatcher::changed);
    inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_ >= 0) {
        notifier_ = new QSocketNotifier(inotify_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &GameFolderWatcher::readEvents);
    }
    // Without inotify (none left for this user) nothing is followed; F5 still
    // reloads.
}

GameFolderWatcher::~GameFolderWatcher() {
    if (inotify_ >= 0) {
        ::close(inotify_);
    }
}

void GameFolderWatcher::forgetWatches() {
    for (const auto& [descriptor, path] : watches_) {
        ::inotify_rm_watch(inotify_, descriptor);
    }
    watches_.clear();
    folderWatch_ = -1;
    awaited_.clear();
}

bool GameFolderWatcher::addWatch(const std::string& path, unsigned mask) {
    const int descriptor = ::inotify_add_watch(inotify_, path.c_str(), mask);
    if (descriptor < 0) {
        return false;
    }
    watches_[descriptor] = path;
    return true;
}

void GameFolderWatcher::watch(const std::string& dataDir, const std::string& pictureDir,
                              Pictures pictures) {
    if (inotify_ < 0) {
        return;
    }
    forgetWatches();
    for (const char* name : gamedata::kGameDataFiles) {
        const std::string path = gamedata::ResolveNameCase(dataDir + name);
        if (!addWatch(path, kFileChanges)) {
            awaited_.push_back(name);
        }
    }
    if (pictures == Pictures::Watched) {
        const std::string folder = gamedata::ResolveNameCase(WithoutTrailingSeparator(pictureDir));
        if (!addWatch(folder, kFolderChanges)) {
            awaited_.push_back(LastPart(folder));
        }
    }
    if (!awaited_.empty()) {
        const std::string folder = WithoutTrailingSeparator(dataDir);
        folderWatch_ = ::inotify_add_watch(inotify_, folder.c_str(), kArrivals);
        if (folderWatch_ >= 0) {
            watches_[folderWatch_] = folder;
        }
    }
}

std::vector<std::string> GameFolderWatcher::watchedPaths() const {
    std::vector<std::string> paths;
    for (const auto& [descriptor, path] : watches_) {
        if (descriptor != folderWatch_) {
            paths.push_back(path);
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

void GameFolderWatcher::readEvents() {
    // Events come whole, each a header and its name padded to the header's
    // alignment.
    alignas(inotify_event) std::array<char, 16 * 1024> buffer{};
    bool relevant = false;
    for (;;) {
        const ssize_t got = ::read(inotify_, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        for (ssize_t at = 0; at < got;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            at += static_cast<ssize_t>(sizeof event + event.len);
            if ((event.mask & IN_Q_OVERFLOW) != 0) {
                relevant = true; // events were lost: read again to be sure
                continue;
            }
            if (watches_.count(event.wd) == 0 || (event.mask & IN_IGNORED) != 0) {
                continue;
            }
            if (event.wd != folderWatch_) {
                relevant = true;
                continue;
            }
            const std::string arrived(name, ::strnlen(name, event.len));
            relevant =
                relevant ||
                std::any_of(awaited_.begin(), awaited_.end(), [&](const std::string& awaited) {
                    return gamedata::SameNameIgnoringCase(arrived, awaited);
                });
        }
    }
    if (relevant) {
        settle_->start();
    }
}

} // namespace hullfinder
