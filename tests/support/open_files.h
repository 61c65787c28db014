#pragma once

// The files and folders of a game folder (itself included) that this
// process holds open, read from the process's own file descriptor table.

#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <system_error>

namespace fixture {

inline QStringList OpenFilesUnder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    const std::string root = fs::canonical(folder, error).string();
    QStringList open;
    for (const fs::directory_entry& fd : fs::directory_iterator("/proc/self/fd", error)) {
        std::error_code linkError;
        const std::string target = fs::read_symlink(fd.path(), linkError).string();
        // The folder itself counts too: a listing left open holds it.
        if (!linkError && (target == root || target.starts_with(root + "/"))) {
            open << QString::fromStdString(fd.path().filename().string() + " -> " + target);
        }
    }
    return open;
}

} // namespace fixture
