/*
 * Records a folder tree as a map from relative path to entry and words the differences between two
 * such maps. TakeSnapshot walks the tree, EntryOf describes each path it meets, and DigestOf
 * condenses the bytes of ordinary files. File system errors end up in the recorded data instead of
 * being thrown, so a damaged folder can still be compared.
 */
#include "folder_snapshot.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <system_error>

namespace badinput {

namespace fs = std::filesystem;

namespace {

QString Shown(const std::string& path) {
    return path.empty() ? QStringLiteral(".") : QString::fromStdString(path);
}

// An unreadable file yields the starting value, just as an empty one does; the size in the entry
// still tells them apart.
std::uint64_t DigestOf(const fs::path& path) {
    std::uint64_t digest = 14695981039346656037ULL;
    std::ifstream in(path, std::ios::binary);
    char buffer[65536];
    // The last, partial read sets the fail state but still delivers bytes, which gcount reveals:
    // 70000 bytes come as 65536 and then 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            // Without the cast, bytes from 0x80 up could be sign-extended and disturb the upper
            // bits of the digest.
            digest = (digest ^ static_cast<unsigned char>(buffer[i])) * 1099511628211ULL;
        }
    }
    return digest;
}

Entry EntryOf(const fs::path& path) {
    Entry entry;
    struct stat info {};
    // lstat describes a symlink itself, so a broken one still gets a proper entry. On failure the
    // type stays '?'.
    if (::lstat(path.c_str(), &info) != 0) {
        return entry;
    }
    entry.mode = static_cast<unsigned>(info.st_mode);
    entry.size = static_cast<std::uintmax_t>(info.st_size);
    entry.changedNs = std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec;
    // Only ordinary files are opened: reading a FIFO that has no writer would block the test.
    if (S_ISREG(info.st_mode)) {
        entry.type = 'f';
        entry.digest = DigestOf(path);
    } else if (S_ISDIR(info.st_mode)) {
        entry.type = 'd';
        entry.size = 0; // a folder's own size is the file system's business
    } else if (S_ISLNK(info.st_mode)) {
        entry.type = 'l';
        std::error_code error;
        entry.target = fs::read_symlink(path, error).string();
    } else if (S_ISFIFO(info.st_mode)) {
        entry.type = 'p';
    } else {
        entry.type = 'o';
    }
    return entry;
}

QString Describe(const Entry& entry) {
    return QStringLiteral("type %1, mode %2, %3 bytes, changed %4")
        .arg(QChar::fromLatin1(entry.type))
        .arg(entry.mode, 0, 8)
        .arg(entry.size)
        .arg(entry.changedNs);
}

} // namespace

Snapshot TakeSnapshot(const std::string& folder) {
    Snapshot snapshot;
    // The folder's own modification time can betray a file that was created and deleted again
    // during the run.
    snapshot[""] = EntryOf(folder);
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        snapshot[it->path().lexically_relative(folder).string()] = EntryOf(it->path());
    }
    if (error) {
        // An error ends the walk early, so its message becomes an entry; a walk that fails only
        // after the run then shows up as new.
        snapshot["<walk error>"].target = error.message();
    }
    return snapshot;
}

QString SnapshotDifference(const Snapshot& before, const Snapshot& after) {
    QString difference;
    for (const auto& [path, entry] : before) {
        const auto found = after.find(path);
        if (found == after.end()) {
            difference += QStringLiteral("  gone: %1\n").arg(Shown(path));
        } else if (!(found->second == entry)) {
            // The arguments go in with a single call, so a path containing "%2" is not itself
            // filled in.
            difference +=
                QStringLiteral("  changed: %1 (%2, now %3%4)\n")
                    .arg(Shown(path), Describe(entry), Describe(found->second),
                         entry.digest != found->second.digest ? QStringLiteral(", other bytes")
                                                              : QString());
        }
    }
    // The first pass cannot see added paths. A renamed file is reported twice, as gone and as new.
    for (const auto& [path, entry] : after) {
        if (before.find(path) == before.end()) {
            difference += QStringLiteral("  new: %1 (%2)\n").arg(Shown(path), Describe(entry));
        }
    }
    return difference;
}

} // namespace badinput
